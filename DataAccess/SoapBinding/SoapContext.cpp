#include "SoapBinding/SoapContext.h"

#include "SoapBinding/ArchiveServerNamespaces.h"
#include "SoapBinding/SoapCallWait.h"

#include <stdsoap2.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace TarvosInterfaces {

namespace Services {
Orvane::ServiceSlot<ICallWait>& CallWait() {
    static Orvane::ServiceSlot<ICallWait> slot;
    return slot;
}
} // namespace Services

int ArchiveServerWaitSeconds() {
    constexpr int Default = 60;
    const char* text = std::getenv("ORVANE_ARCHIVE_SERVER_WAIT");
    if (text == nullptr || *text == '\0')
        return Default;
    char* end = nullptr;
    errno = 0;
    const long seconds = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || seconds < 1 || seconds > 24 * 3600)
        return Default;
    return static_cast<int>(seconds);
}

namespace {

// The run time's own connection and receive functions, which the watched ones hand on to.
struct RunTimeIo {
    SOAP_SOCKET (*open)(struct soap*, const char*, const char*, int);
    int (*post)(struct soap*, const char*, const char*, int, const char*, const char*, ULONG64);
    size_t (*receive)(struct soap*, char*, size_t);
};

// Taken from the first context set up, fresh from the run time's initialisation: every context starts
// with the same two.
const RunTimeIo& RunTime(const struct soap* fresh = nullptr) {
    static const RunTimeIo io{fresh->fopen, fresh->fpost, fresh->frecv};
    return io;
}

constexpr int WatchMilliseconds = 50;

SOAP_SOCKET OpenUnlessRefused(struct soap* context, const char* endpoint, const char* host, int port) {
    bool refused = false;
    Services::CallWait().With([&refused](ICallWait& wait) { refused = !wait.MaySend(); });
    if (refused) {
        soap_set_sender_error(context, CancelledByTheUser, nullptr, SOAP_TCP_ERROR);
        return SOAP_INVALID_SOCKET;
    }
    return RunTime().open(context, endpoint, host, port);
}

// The SOAP action of the call this thread made last, for the waits of its answer: the run time forgets it
// as it begins to read the answer. A call is sent and read on one thread.
std::string& ThreadAction() {
    static thread_local std::string action;
    return action;
}

int PostKeepingTheAction(struct soap* context, const char* endpoint, const char* host, int port, const char* path,
                         const char* action, ULONG64 count) {
    ThreadAction() = action != nullptr ? action : "";
    return RunTime().post(context, endpoint, host, port, path, action, count);
}

// The run time's receive once the socket has bytes; while it has none, the program's wait hears of it
// every 50 ms until they come, the receive time-out passes (the call then ends as one that received
// nothing, its error number ETIMEDOUT, which tells a silent server from one that closed) or the wait is
// given up.
size_t ReceiveWatched(struct soap* context, char* buffer, size_t length) {
    if (!soap_valid_socket(context->socket))
        return RunTime().receive(context, buffer, length);
    const auto wait = Services::CallWait().Acquire();
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::microseconds limit = context->recv_timeout > 0
                                                ? std::chrono::microseconds(std::chrono::seconds(context->recv_timeout))
                                                : std::chrono::microseconds(-context->recv_timeout);
    bool told = false;
    for (;;) {
        const auto before = std::chrono::steady_clock::now() - start;
        // Without a wait to tell, the poll waits for the bytes or the time-out at once.
        const int step =
            wait ? WatchMilliseconds
                 : static_cast<int>(std::max<std::chrono::milliseconds::rep>(
                       1, std::chrono::duration_cast<std::chrono::milliseconds>(limit - before).count() + 1));
        pollfd ready{context->socket, POLLIN, 0};
        const int polled = ::poll(&ready, 1, step);
        if (polled > 0 || (polled < 0 && errno != EINTR))
            break;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= limit) {
            if (told)
                wait->WaitEnded();
            context->errnum = ETIMEDOUT;
            return 0;
        }
        if (!wait)
            continue;
        CallWaitInfo info;
        info.host = context->host;
        info.port = context->port;
        info.action = ThreadAction();
        info.waited = std::chrono::duration_cast<std::chrono::milliseconds>(waited);
        told = true;
        if (!wait->KeepWaiting(info)) {
            wait->WaitEnded();
            context->errnum = ECANCELED;
            return 0;
        }
    }
    if (told)
        wait->WaitEnded();
    return RunTime().receive(context, buffer, length);
}

} // namespace

struct SoapContext::Impl {
    explicit Impl(const SoapContextSettings& settings) : settings(settings) {}

    SoapContextSettings settings;
    struct soap context;
    std::thread::id owner = std::this_thread::get_id();
};

SoapContext::SoapContext(const SoapContextSettings& settings) : m_Impl(std::make_unique<Impl>(settings)) {
    Configure(m_Impl->context, settings);
}

SoapContext::~SoapContext() {
    // The run time's C++ context only ends itself when destroyed; what it read and made goes first.
    Release();
}

soap* SoapContext::Get() {
    return &m_Impl->context;
}

const SoapContextSettings& SoapContext::Settings() const {
    return m_Impl->settings;
}

bool SoapContext::IsOwnThread() const {
    return std::this_thread::get_id() == m_Impl->owner;
}

void SoapContext::Release() {
    // Objects first: they are deleted through their destructors, while soap_end only frees memory.
    soap_destroy(&m_Impl->context);
    soap_end(&m_Impl->context);
}

void SoapContext::Configure(soap& context, const SoapContextSettings& settings) {
    soap_set_namespaces(&context, ArchiveServerNamespaces());
    soap_set_imode(&context, SOAP_C_UTFSTRING);
    soap_set_omode(&context, SOAP_C_UTFSTRING);
    context.maxlevel = std::max(1u, settings.maxNestingLevel);
    // Zero would mean no limit to the run time.
    context.recv_maxlength = std::max<std::uint64_t>(1, settings.maxAnswerLength);
    context.connect_timeout = std::max(1, settings.connectTimeoutSeconds);
    context.send_timeout = std::max(1, settings.sendTimeoutSeconds);
    context.recv_timeout = std::max(1, settings.receiveTimeoutSeconds);
    context.transfer_timeout = std::max(1, settings.transferTimeoutSeconds);
    context.socket_flags = MSG_NOSIGNAL;
    // The program's wait hears of every call that waits, and may refuse a call before it goes out.
    if (context.fopen != &OpenUnlessRefused) {
        RunTime(&context);
        context.fopen = &OpenUnlessRefused;
        context.fpost = &PostKeepingTheAction;
        context.frecv = &ReceiveWatched;
    }
}

} // namespace TarvosInterfaces
