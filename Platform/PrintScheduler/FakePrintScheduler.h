#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::PrintScheduler {

// The print system's scheduler for tests: an IPP server over plain HTTP on 127.0.0.1 at a free port, on
// a thread of its own that the destructor stops and joins. It answers the scheduler's printer list
// (CUPS-Get-Printers) with the printers it was given, the default printer request with the first one,
// and every other operation with "not found". Clients reach it through CUPS_SERVER=Address().
class FakePrintScheduler {
public:
    explicit FakePrintScheduler(std::vector<std::string> printers);
    ~FakePrintScheduler();
    FakePrintScheduler(const FakePrintScheduler&) = delete;
    FakePrintScheduler& operator=(const FakePrintScheduler&) = delete;

    // False when no port could be opened.
    bool IsRunning() const;
    // "127.0.0.1:<port>".
    std::string Address() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::PrintScheduler
