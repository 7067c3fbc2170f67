#include "TarvosServer/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace Platform::TarvosServer {

namespace {

// A request's headers larger than this are not read on; the client of the tests never comes near.
constexpr std::size_t MaxHeaderBytes = 64 * 1024;
constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;

std::string Trimmed(const std::string& text) {
    const std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The request line and headers of `head` (up to its empty line); false when the request line is malformed.
bool ParseHead(const std::string& head, RecordedRequest& request) {
    std::string::size_type start = 0;
    bool first = true;
    while (start < head.size()) {
        std::string::size_type end = head.find("\r\n", start);
        if (end == std::string::npos)
            end = head.size();
        const std::string line = head.substr(start, end - start);
        start = end + 2;
        if (first) {
            first = false;
            const std::string::size_type space1 = line.find(' ');
            const std::string::size_type space2 =
                line.find(' ', space1 == std::string::npos ? 0 : space1 + 1);
            if (space1 == std::string::npos || space2 == std::string::npos)
                return false;
            request.method = line.substr(0, space1);
            request.target = line.substr(space1 + 1, space2 - space1 - 1);
            request.version = line.substr(space2 + 1);
            continue;
        }
        const std::string::size_type colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return !first;
}

// Whether all went out before the client hung up.
bool SendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t written = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

struct LoopbackServer::Impl {
    Impl() : fallback(ScriptedReply::Fault("Server", "No reply scripted")) {}

    int listener = -1;
    // Written once to stop the thread; never read, so that every later wait sees it.
    int wake[2] = {-1, -1};
    int port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable recorded;
    std::deque<ScriptedReply> script;
    ScriptedReply fallback;
    std::vector<RecordedRequest> requests;

    // Waits until `descriptor` can be read; false when the server stops first.
    bool WaitReadable(int descriptor) const {
        pollfd waits[2] = {{descriptor, POLLIN, 0}, {wake[0], POLLIN, 0}};
        for (;;) {
            const int ready = poll(waits, 2, -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0 || (waits[1].revents & POLLIN) != 0)
                return false;
            if (waits[0].revents != 0)
                return true;
        }
    }

    // Waits for the pause; true when the server stops meanwhile.
    bool Stopping(std::chrono::milliseconds pause) const {
        pollfd wait{wake[0], POLLIN, 0};
        int ready;
        do {
            ready = poll(&wait, 1, static_cast<int>(pause.count()));
        } while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    // Appends what the connection has to `data`; false at its end, on an error or when the server stops.
    bool Receive(int connection, std::string& data) const {
        if (!WaitReadable(connection))
            return false;
        char buffer[16384];
        ssize_t read;
        do {
            read = recv(connection, buffer, sizeof buffer, 0);
        } while (read < 0 && errno == EINTR);
        if (read <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(read));
        return true;
    }

    // Reads one request; false when no request line and headers came whole.
    bool ReadRequest(int connection, RecordedRequest& request) const {
        std::string data;
        std::string::size_type headEnd;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > MaxHeaderBytes || !Receive(connection, data))
                return false;
        }
        if (!ParseHead(data.substr(0, headEnd), request))
            return false;
        std::size_t length = 0;
        const std::string announced = request.Header("Content-Length");
        if (!announced.empty())
            length = std::min<std::size_t>(std::strtoull(announced.c_str(), nullptr, 10), MaxBodyBytes);
        request.body = data.substr(headEnd + 4);
        while (request.body.size() < length) {
            if (!Receive(connection, request.body)) {
                request.incomplete = true;
                break;
            }
        }
        request.ParseSoap();
        return true;
    }

    ScriptedReply NextReply() {
        std::lock_guard<std::mutex> lock(mutex);
        if (script.empty())
            return fallback;
        ScriptedReply reply = script.front();
        script.pop_front();
        return reply;
    }

    void Record(const RecordedRequest& request) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(request);
        }
        recorded.notify_all();
    }

    void Serve(int connection) {
        RecordedRequest request;
        if (!ReadRequest(connection, request))
            return;
        const ScriptedReply reply = NextReply();
        // Chosen before the request is recorded: a reply computed from the archive's state has taken the
        // call in once a client finds its request recorded.
        const ScriptedReply answer = reply.Resolved(request);
        // Recorded before the answer goes out: a client that has its answer finds its request recorded.
        Record(request);
        if (answer.IsSilent()) {
            // Holds the connection, reading whatever comes, until the client hangs up or the server stops.
            std::string ignored;
            while (Receive(connection, ignored))
                ignored.clear();
            return;
        }
        const std::string text = answer.Render(request);
        if (answer.PieceBytes() == 0) {
            SendAll(connection, text);
        } else {
            for (std::size_t sent = 0; sent < text.size(); sent += answer.PieceBytes()) {
                if (!SendAll(connection, text.substr(sent, answer.PieceBytes())) || Stopping(answer.Pause()))
                    break;
            }
        }
        shutdown(connection, SHUT_WR);
    }

    void Run() {
        while (WaitReadable(listener)) {
            const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            Serve(connection);
            close(connection);
        }
    }
};

LoopbackServer::LoopbackServer() : m_Impl(std::make_unique<Impl>()) {
    Impl& impl = *m_Impl;
    impl.listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (impl.listener < 0 || pipe2(impl.wake, O_CLOEXEC) != 0)
        throw std::runtime_error("the loopback server cannot make its sockets");
    const int reuse = 1;
    setsockopt(impl.listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (bind(impl.listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(impl.listener, 16) != 0 ||
        getsockname(impl.listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        close(impl.listener);
        close(impl.wake[0]);
        close(impl.wake[1]);
        throw std::runtime_error("the loopback server cannot listen on 127.0.0.1");
    }
    impl.port = ntohs(address.sin_port);
    impl.thread = std::thread([&impl] { impl.Run(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 1;
    while (write(m_Impl->wake[1], &stop, 1) < 0 && errno == EINTR) {
    }
    m_Impl->thread.join();
    close(m_Impl->listener);
    close(m_Impl->wake[0]);
    close(m_Impl->wake[1]);
}

int LoopbackServer::Port() const {
    return m_Impl->port;
}

std::string LoopbackServer::ServicesAddress() const {
    return "http://127.0.0.1:" + std::to_string(m_Impl->port) + "/tarvos/services/";
}

void LoopbackServer::Script(ScriptedReply reply) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->script.push_back(std::move(reply));
}

void LoopbackServer::SetDefaultReply(ScriptedReply reply) {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->fallback = std::move(reply);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->requests;
}

bool LoopbackServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(m_Impl->mutex);
    return m_Impl->recorded.wait_for(lock, timeout, [&] { return m_Impl->requests.size() >= count; });
}

} // namespace Platform::TarvosServer
