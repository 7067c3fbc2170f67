/*
 * Steers the preloaded library through environment variables and learns what it saw from the log
 * it appends to. Each query reads that log anew, so it sees what the started programs have noted
 * by then, and a log not yet written counts as empty. Control goes back the other way through a
 * second file beside the log, whose mere existence ends the wait of held opens.
 */
#include "FileOpenWatch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace OrvaneTest {
namespace {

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
        // Only read lines end in a number, cut at the last blank so that a path with blanks stays
        // whole: "read /w/a b 512" gives "/w/a b" and 512.
        if (kind == "read" && space != std::string::npos) {
            number = std::atoll(rest.c_str() + space + 1);
            rest.resize(space);
        }
        lines.emplace(rest, number);
    }
    return lines;
}

// The log and its release file start afresh.
const std::string& Fresh(const std::string& log) {
    std::error_code error;
    std::filesystem::remove(log, error);
    // A release file left from an earlier watch would let held opens pass at once.
    std::filesystem::remove(log + ".release", error);
    return log;
}

} // namespace

FileOpenWatch::FileOpenWatch(const std::string& folder, const std::string& log, const std::string& held,
                             int heldOpen)
    : m_Log(Fresh(log)), m_Held(held), m_Folder("ORVANE_OPEN_WATCH_BELOW", folder.c_str()),
      m_LogName("ORVANE_OPEN_WATCH_LOG", m_Log.c_str()), m_Library(ORVANE_FILE_OPEN_WATCH_LIBRARY) {
    if (!m_Held.empty()) {
        m_Hold.emplace("ORVANE_OPEN_WATCH_HOLD", m_Held.c_str());
        m_Release.emplace("ORVANE_OPEN_WATCH_RELEASE", (m_Log + ".release").c_str());
        // Every open of it, unless one is named.
        m_HoldAt.emplace("ORVANE_OPEN_WATCH_HOLD_AT",
                         heldOpen > 0 ? std::to_string(heldOpen).c_str() : nullptr);
    }
}

FileOpenWatch::~FileOpenWatch() {
    // A held program polls for the release file without a time limit, so it would hang if the
    // watch went without writing it.
    Release();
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
