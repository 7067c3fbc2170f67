#include "FileOpenWatch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace OrvaneTest {
namespace {

void Keep(const char* name, bool& set, std::string& value) {
    const char* now = std::getenv(name);
    set = now != nullptr;
    value = now != nullptr ? now : "";
}

void GiveBack(const char* name, bool set, const std::string& value) {
    if (set)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

// The log's lines of that kind: their path and, when they give one, their number.
std::multimap<std::string, long long> Lines(const std::string& log, const std::string& kind) {
    std::multimap<std::string, long long> lines;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(kind + " ", 0) != 0)
            continue;
        std::string rest = line.substr(kind.size() + 1);
        long long number = 0;
        const std::string::size_type space = rest.rfind(' ');
        if (kind == "read" && space != std::string::npos) {
            number = std::atoll(rest.c_str() + space + 1);
            rest.resize(space);
        }
        lines.emplace(rest, number);
    }
    return lines;
}

} // namespace

FileOpenWatch::FileOpenWatch(const std::string& folder, const std::string& log, const std::string& held)
    : m_Log(log), m_Held(held) {
    Keep("LD_PRELOAD", m_Preload.set, m_Preload.value);
    Keep("ORVANE_OPEN_WATCH_BELOW", m_Below.set, m_Below.value);
    Keep("ORVANE_OPEN_WATCH_LOG", m_LogName.set, m_LogName.value);
    Keep("ORVANE_OPEN_WATCH_HOLD", m_Hold.set, m_Hold.value);
    Keep("ORVANE_OPEN_WATCH_RELEASE", m_Release.set, m_Release.value);
    Keep("ASAN_OPTIONS", m_Sanitizer.set, m_Sanitizer.value);
    std::error_code error;
    std::filesystem::remove(m_Log, error);
    std::filesystem::remove(m_Log + ".release", error);
    ::setenv("ORVANE_OPEN_WATCH_BELOW", folder.c_str(), 1);
    ::setenv("ORVANE_OPEN_WATCH_LOG", m_Log.c_str(), 1);
    if (!m_Held.empty()) {
        ::setenv("ORVANE_OPEN_WATCH_HOLD", m_Held.c_str(), 1);
        ::setenv("ORVANE_OPEN_WATCH_RELEASE", (m_Log + ".release").c_str(), 1);
    }
    const std::string library = ORVANE_FILE_OPEN_WATCH_LIBRARY;
    ::setenv("LD_PRELOAD", (m_Preload.value.empty() ? library : library + ":" + m_Preload.value).c_str(), 1);
    // The address sanitizer wants its own library first among those loaded; this one asks nothing of it
    // and is not instrumented.
    const std::string order = "verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", (m_Sanitizer.value.empty() ? order : m_Sanitizer.value + ":" + order).c_str(), 1);
}

FileOpenWatch::~FileOpenWatch() {
    Release();
    GiveBack("LD_PRELOAD", m_Preload.set, m_Preload.value);
    GiveBack("ORVANE_OPEN_WATCH_BELOW", m_Below.set, m_Below.value);
    GiveBack("ORVANE_OPEN_WATCH_LOG", m_LogName.set, m_LogName.value);
    GiveBack("ORVANE_OPEN_WATCH_HOLD", m_Hold.set, m_Hold.value);
    GiveBack("ORVANE_OPEN_WATCH_RELEASE", m_Release.set, m_Release.value);
    GiveBack("ASAN_OPTIONS", m_Sanitizer.set, m_Sanitizer.value);
}

std::map<std::string, int> FileOpenWatch::Opens() const {
    std::map<std::string, int> opens;
    for (const auto& [path, unused] : Lines(m_Log, "open"))
        ++opens[path];
    return opens;
}

std::map<std::string, long long> FileOpenWatch::BytesRead() const {
    std::map<std::string, long long> bytes;
    for (const auto& [path, read] : Lines(m_Log, "read"))
        bytes[path] += read;
    return bytes;
}

bool FileOpenWatch::Holding() const {
    return !m_Held.empty() && Lines(m_Log, "held").count(m_Held) > 0;
}

void FileOpenWatch::Release() {
    if (m_Held.empty())
        return;
    std::ofstream(m_Log + ".release").put('\n');
}

} // namespace OrvaneTest
