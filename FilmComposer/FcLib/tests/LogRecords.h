#pragma once

// The trace log's records of one level, as the film composer's tests check them.
#include <mutex>
#include <string>
#include <vector>

#include "TraceLog/Outputter.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcTest {

// Appends the message of every record of the level to the caller's list (loader threads log too).
class LevelRecords : public TraceLog::Outputter {
public:
    LevelRecords(std::vector<std::string>* messages, int level) : m_Messages(messages), m_Level(level) {}
    bool Output(const TraceLog::Formatter& record) override {
        if (record.GetLevel() == m_Level) {
            std::lock_guard<std::mutex> lock(m_Lock);
            m_Messages->push_back(record.GetMessage());
        }
        return true;
    }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool IsOpen() override { return true; }
    bool Write(const std::string&) override { return true; }

private:
    std::mutex m_Lock;
    std::vector<std::string>* m_Messages;
    const int m_Level;
};

// How many of the messages start with the text.
inline int CountStartingWith(const std::vector<std::string>& messages, const std::string& start) {
    int n = 0;
    for (const std::string& message : messages)
        n += message.rfind(start, 0) == 0;
    return n;
}

} // namespace FcTest
