#pragma once

#include "TraceLog/Outputter.h"

#include <vector>

// Keeps the records it is given; can be told to refuse Open.
class CapturingOutputter : public TraceLog::Outputter {
public:
    explicit CapturingOutputter(std::vector<TraceLog::Formatter>* sink, bool opens = true, bool* deleted = nullptr)
        : m_Sink(sink), m_Opens(opens), m_Deleted(deleted) {}
    ~CapturingOutputter() override {
        if (m_Deleted)
            *m_Deleted = true;
    }
    bool Output(const TraceLog::Formatter& record) override {
        m_Sink->push_back(record);
        return true;
    }
    bool Open() override { return m_Opens; }
    bool Close() override { return true; }
    bool IsOpen() override { return true; }
    bool Write(const std::string&) override { return true; }

private:
    std::vector<TraceLog::Formatter>* m_Sink;
    bool m_Opens;
    bool* m_Deleted;
};

// Leaves the process-wide manager as a fresh one would be, before and after each test.
class TraceManagerTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        TraceLog::RemoveOutputters();
        TraceLog::Manager::Instance()->ClearErrors();
        TraceLog::ResetLevels();
    }
};
