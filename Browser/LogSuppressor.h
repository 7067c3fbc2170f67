#pragma once

class wxLog;

namespace Glimmer {

// For its life the toolkit's log messages go nowhere, from every thread (file errors, failed program
// starts and XML errors included): the browser reports through its own windows only. The previous log
// target comes back when it goes. GUI thread.
class LogSuppressor {
public:
    LogSuppressor();
    ~LogSuppressor();
    LogSuppressor(const LogSuppressor&) = delete;
    LogSuppressor& operator=(const LogSuppressor&) = delete;

private:
    wxLog* m_Previous;
};

} // namespace Glimmer
