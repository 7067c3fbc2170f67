#include "Volume/ProcessMemory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace ProcessMemory {

namespace {

// A v1 group without a limit states the largest its page counter holds (about 2^63 less a page): any
// figure from 2^62 up is no bound.
constexpr int64_t NoBound = int64_t(1) << 62;

int64_t Add(int64_t a, int64_t b) {
    return a > Unlimited - b ? Unlimited : a + b;
}

// A small file of the system read whole; empty when it cannot be read.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
        else if (got < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(file);
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

std::optional<int64_t> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text == "max")
        return Unlimited;
    int64_t value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// A control group's file of one number ("max" for none); nothing when it is not there.
std::optional<int64_t> ReadNumber(const std::string& path) {
    const std::string text = ReadSmallFile(path);
    return text.empty() ? std::nullopt : ParseNumber(text);
}

// The number after `key` on its own line of `text` ("key value" or "key: value kB"); nothing when no
// line starts with it.
std::optional<int64_t> Field(const std::string& text, std::string_view key) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            (line[key.size()] != ' ' && line[key.size()] != '\t'))
            continue;
        line.remove_prefix(key.size());
        const bool kilobytes = line.size() >= 2 && line.substr(line.size() - 2) == "kB";
        if (kilobytes)
            line.remove_suffix(2);
        const std::optional<int64_t> value = ParseNumber(line);
        if (!value || !kilobytes)
            return value;
        return *value > Unlimited / 1024 ? Unlimited : *value * 1024;
    }
    return std::nullopt;
}

// The file cache the group holds, which the system takes back before it refuses the group memory.
int64_t FileCache(const std::string& stat, bool v2) {
    const std::optional<int64_t> active = Field(stat, v2 ? "active_file" : "total_active_file");
    const std::optional<int64_t> inactive = Field(stat, v2 ? "inactive_file" : "total_inactive_file");
    return Add(active.value_or(0), inactive.value_or(0));
}

// What a limit leaves of a group's use, its file cache taken as free.
int64_t Left(int64_t limit, int64_t use, int64_t cache) {
    return std::max<int64_t>(0, limit - std::max<int64_t>(0, use - cache));
}

// The room one group leaves, Unlimited where it sets no limit.
int64_t GroupLevelRoom(const std::string& folder, bool v2, int64_t swapFree) {
    const std::optional<int64_t> limit = ReadNumber(folder + (v2 ? "/memory.max" : "/memory.limit_in_bytes"));
    if (!limit || *limit >= NoBound)
        return Unlimited;
    const std::optional<int64_t> use = ReadNumber(folder + (v2 ? "/memory.current" : "/memory.usage_in_bytes"));
    const int64_t cache = FileCache(ReadSmallFile(folder + "/memory.stat"), v2);
    const int64_t memory = Left(*limit, use.value_or(0), cache);
    if (swapFree <= 0)
        return memory;
    if (v2) {
        // Without the file the system keeps no account of the group's swap: it may take what is free.
        const std::optional<int64_t> swapLimit = ReadNumber(folder + "/memory.swap.max");
        if (!swapLimit || *swapLimit >= NoBound)
            return Add(memory, swapFree);
        const int64_t swapUse = ReadNumber(folder + "/memory.swap.current").value_or(0);
        return Add(memory, std::min(swapFree, std::max<int64_t>(0, *swapLimit - swapUse)));
    }
    // v1 bounds memory and swap together.
    const std::optional<int64_t> bothLimit = ReadNumber(folder + "/memory.memsw.limit_in_bytes");
    if (!bothLimit || *bothLimit >= NoBound)
        return Add(memory, swapFree);
    const int64_t bothUse = ReadNumber(folder + "/memory.memsw.usage_in_bytes").value_or(0);
    return std::min(Add(memory, swapFree), Left(*bothLimit, bothUse, cache));
}

// The least room along a group's folder and its ancestors up to the mount's root.
int64_t GroupRoom(const std::string& root, std::string_view path, bool v2, int64_t swapFree) {
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    int64_t least = Unlimited;
    for (;;) {
        least = std::min(least, GroupLevelRoom(root + std::string(path), v2, swapFree));
        if (path.empty())
            return least;
        const size_t slash = path.rfind('/');
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    }
}

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::mutex g_SourcesLock;
std::optional<Sources> g_Sources;

} // namespace

int64_t Room::Least() const {
    return std::min({group, system, addressSpace});
}

Sources Sources::Own() {
    Sources own;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        own.addressLimit = limit.rlim_cur >= static_cast<rlim_t>(Unlimited) ? Unlimited
                                                                             : static_cast<int64_t>(limit.rlim_cur);
    return own;
}

Room Measure(const Sources& sources) {
    Room room;
    const std::string meminfo = ReadSmallFile(sources.proc + "/meminfo");
    const int64_t swapFree = Field(meminfo, "SwapFree:").value_or(0);
    if (const std::optional<int64_t> available = Field(meminfo, "MemAvailable:"))
        room.system = Add(*available, swapFree);
    // One line a hierarchy: "<id>:<controllers>:<path>"; v2's is "0::<path>".
    const std::string groups = ReadSmallFile(sources.proc + "/self/cgroup");
    std::string_view rest = groups;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const size_t first = line.find(':');
        const size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view id = line.substr(0, first);
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string_view path = line.substr(second + 1);
        if (id == "0" && controllers.empty()) {
            const std::string root =
                Exists(sources.cgroups + "/cgroup.controllers") ? sources.cgroups : sources.cgroups + "/unified";
            room.group = std::min(room.group, GroupRoom(root, path, true, swapFree));
            continue;
        }
        std::string_view names = controllers;
        while (!names.empty()) {
            const size_t comma = names.find(',');
            if (names.substr(0, comma) == "memory") {
                room.group = std::min(room.group, GroupRoom(sources.cgroups + "/memory", path, false, swapFree));
                break;
            }
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }
    if (sources.addressLimit != Unlimited) {
        const int64_t held = Field(ReadSmallFile(sources.proc + "/self/status"), "VmSize:").value_or(0);
        room.addressSpace = std::max<int64_t>(0, sources.addressLimit - held);
    }
    return room;
}

Room Measure() {
    std::optional<Sources> given;
    {
        const std::lock_guard<std::mutex> guard(g_SourcesLock);
        given = g_Sources;
    }
    return Measure(given ? *given : Sources::Own());
}

int64_t Available() {
    return Measure().Least();
}

void ReadFrom(const Sources* sources) {
    const std::lock_guard<std::mutex> guard(g_SourcesLock);
    if (sources != nullptr)
        g_Sources = *sources;
    else
        g_Sources.reset();
}

int64_t MegabytesUp(int64_t bytes) {
    constexpr int64_t Megabyte = int64_t(1) << 20;
    return bytes <= 0 ? 0 : bytes / Megabyte + (bytes % Megabyte != 0 ? 1 : 0);
}

int64_t MegabytesDown(int64_t bytes) {
    return bytes <= 0 ? 0 : bytes >> 20;
}

std::string NotEnoughForVolume(int64_t neededBytes) {
    std::string figures;
    if (neededBytes > 0)
        figures = std::to_string(MegabytesUp(neededBytes)) + " MB needed";
    // Told after an allocation failed too, where reading the figures may fail alike.
    int64_t available = Unlimited;
    try {
        available = Available();
    } catch (const std::bad_alloc&) {
    }
    if (available != Unlimited)
        figures += (figures.empty() ? "" : ", ") + std::to_string(MegabytesDown(available)) + " MB free";
    return figures.empty() ? "not enough memory for this volume" : "not enough memory for this volume: " + figures;
}

} // namespace ProcessMemory
