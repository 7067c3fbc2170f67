/*
 * Runs a small HTTP server on a loopback socket that answers IPP requests about a fixed list of
 * printers. The constructor opens the listener and only then starts the thread, so the address is
 * final once it returns. That one thread accepts a connection, serves it until it ends and only
 * then accepts the next, so a second client waits in the listen queue meanwhile. Every wait passes
 * through one polling helper that watches the stop flag, which is how the destructor can end the
 * thread before it closes the listener.
 */
#include "PrintScheduler/FakePrintScheduler.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <thread>

namespace Platform::PrintScheduler {

namespace {

constexpr uint16_t GetPrinters = 0x4002;
constexpr uint16_t GetDefault = 0x4001;
constexpr uint16_t StatusOk = 0x0000;
constexpr uint16_t StatusNotFound = 0x0406;

// Appends the tag byte, then name and value, each behind a two-byte length, high byte first.
// "printer-name" has 12 characters, so its length goes out as 00 0C. Two bytes hold lengths up to
// 65535.
void Attribute(std::string& out, uint8_t tag, const std::string& name, const std::string& value) {
    out += static_cast<char>(tag);
    out += static_cast<char>(name.size() >> 8);
    out += static_cast<char>(name.size() & 0xFF);
    out += name;
    out += static_cast<char>(value.size() >> 8);
    out += static_cast<char>(value.size() & 0xFF);
    out += value;
}

// Puts the highest byte first whatever the machine's own byte order: the shifts are 24, 16, 8 and
// 0, so 3 becomes 00 00 00 03.
std::string Integer(uint32_t value) {
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[static_cast<size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
    return text;
}

void PrinterGroup(std::string& out, const std::string& name) {
    out += '\x04';
    Attribute(out, 0x42, "printer-name", name);
    Attribute(out, 0x45, "printer-uri-supported", "ipp://localhost/printers/" + name);
    Attribute(out, 0x45, "device-uri", "file:///dev/null");
    Attribute(out, 0x23, "printer-type", Integer(0));
    Attribute(out, 0x23, "printer-state", Integer(3));
    Attribute(out, 0x22, "printer-is-accepting-jobs", std::string(1, '\x01'));
    Attribute(out, 0x41, "printer-info", name);
    Attribute(out, 0x41, "printer-location", "");
    Attribute(out, 0x41, "printer-make-and-model", "Test printer");
}

// The IPP answer to a request (version, operation, request id read from its first eight bytes).
std::string Answer(const std::string& request, const std::vector<std::string>& printers) {
    const auto byte = [&request](size_t at) { return static_cast<uint8_t>(request[at]); };
    // The bytes 40 02 give 0x4002. The size test must come first because the lambda reads without
    // a bounds check; a shorter request gets operation 0, which matches neither known one and ends
    // as "not found".
    const uint16_t operation = request.size() >= 8 ? static_cast<uint16_t>(byte(2) << 8 | byte(3)) : 0;
    // The id is copied back byte for byte, so that the client can match the answer to its request.
    const std::string id = request.size() >= 8 ? request.substr(4, 4) : Integer(1);
    // An empty printer list also counts as "not found"; this is what makes the call to front()
    // below valid.
    const bool found = (operation == GetPrinters || operation == GetDefault) && !printers.empty();
    std::string out;
    out += '\x02';
    // Appended as a character, since a zero byte given as a C string would add nothing.
    out += '\x00';
    const uint16_t status = found ? StatusOk : StatusNotFound;
    out += static_cast<char>(status >> 8);
    out += static_cast<char>(status & 0xFF);
    out += id;
    out += '\x01';
    Attribute(out, 0x47, "attributes-charset", "utf-8");
    Attribute(out, 0x48, "attributes-natural-language", "en");
    if (found) {
        if (operation == GetDefault)
            PrinterGroup(out, printers.front());
        else
            for (const std::string& name : printers)
                PrinterGroup(out, name);
    }
    out += '\x03';
    return out;
}

// Loops because send may take only part of the text. MSG_NOSIGNAL turns a connection closed by the
// client into an error result instead of a SIGPIPE, which by default ends the whole process.
bool SendAll(int socket, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// The value of a header (case ignored) in the header block, or "".
std::string Header(const std::string& headers, const char* name) {
    const size_t length = std::strlen(name);
    size_t at = 0;
    // The search begins at the first line break, so the request line itself is never taken for a
    // header.
    while ((at = headers.find("\r\n", at)) != std::string::npos) {
        at += 2;
        // The colon right after the name keeps a longer header that merely starts with it from
        // matching.
        if (headers.size() >= at + length + 1 && strncasecmp(headers.c_str() + at, name, length) == 0 &&
            headers[at + length] == ':') {
            // For a header without a value, start lands on the line break, equal to end, and the
            // result is "".
            const size_t start = headers.find_first_not_of(' ', at + length + 1);
            const size_t end = headers.find("\r\n", at);
            return start == std::string::npos ? "" : headers.substr(start, end - start);
        }
    }
    return "";
}

} // namespace

struct FakePrintScheduler::Impl {
    // Filled before the thread starts and not changed afterwards, so the thread reads it without a
    // lock.
    std::vector<std::string> printers;
    int listener = -1;
    int port = 0;
    // Set by the destructor's thread and read by the server's, hence atomic.
    std::atomic<bool> stop{false};
    std::thread thread;

    // Whether the socket has something to read within 100 ms, or the server stops.
    bool Readable(int socket) {
        pollfd wanted{socket, POLLIN, 0};
        while (!stop) {
            // A timeout returns 0 and goes round again to look at stop, so an idle wait has no
            // limit of its own but notices a stop within about 100 ms. A closed connection also
            // counts as readable; recv then reports the end.
            const int ready = ::poll(&wanted, 1, 100);
            if (ready > 0)
                return true;
            if (ready < 0)
                return false;
        }
        return false;
    }

    // Appends what the socket brings next; false when it closed or the server stops.
    bool ReadMore(int socket, std::string& buffer) {
        char chunk[4096];
        if (!Readable(socket))
            return false;
        const ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }

    // Answers the requests of one connection, kept alive, until the client closes it.
    void Serve(int socket) {
        // Outlives a single request: bytes received beyond one body are the start of the next
        // request.
        std::string buffer;
        while (!stop) {
            size_t end;
            while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
                if (!ReadMore(socket, buffer))
                    return;
            // Keeps the line break of the last header, which Header needs to find the end of its
            // value; the erase then drops the blank line too.
            const std::string headers = buffer.substr(0, end + 2);
            buffer.erase(0, end + 4);
            // A client that sends this header may hold back its body until it is told to go on.
            if (strcasecmp(Header(headers, "Expect").c_str(), "100-continue") == 0 &&
                !SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n"))
                return;
            // Without the header the text is "", strtoul gives 0 and the body is empty.
            const size_t length = static_cast<size_t>(std::strtoul(Header(headers, "Content-Length").c_str(), nullptr, 10));
            while (buffer.size() < length)
                if (!ReadMore(socket, buffer))
                    return;
            const std::string body = buffer.substr(0, length);
            buffer.erase(0, length);
            // Answer always returns at least its header bytes, so an empty string can only mean a
            // method other than POST and selects the 404 reply.
            const std::string answer = headers.compare(0, 5, "POST ") == 0 ? Answer(body, printers) : std::string();
            const std::string reply = (answer.empty() ? std::string("HTTP/1.1 404 Not Found\r\n")
                                                      : std::string("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n")) +
                                      "Content-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer;
            if (!SendAll(socket, reply))
                return;
        }
    }

    void Run() {
        while (!stop) {
            if (!Readable(listener))
                continue;
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0)
                continue;
            Serve(client);
            ::close(client);
        }
    }
};

FakePrintScheduler::FakePrintScheduler(std::vector<std::string> printers) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->printers = std::move(printers);
    // Close-on-exec keeps programs started by this process from inheriting the listener.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0)
        return;
    // The port stays zero, which lets the system choose a free one; getsockname then writes the
    // chosen port into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listener);
        return;
    }
    // Stored only after every step has succeeded, so -1 keeps meaning that the server is not
    // running.
    m_Impl->listener = listener;
    m_Impl->port = ntohs(address.sin_port);
    m_Impl->thread = std::thread([impl = m_Impl.get()] { impl->Run(); });
}

FakePrintScheduler::~FakePrintScheduler() {
    // The order matters: the flag lets the thread finish, the join makes sure that it no longer
    // uses the listener or Impl, and only then may both go. After a failed start there is no
    // thread to join.
    m_Impl->stop = true;
    if (m_Impl->thread.joinable())
        m_Impl->thread.join();
    if (m_Impl->listener >= 0)
        ::close(m_Impl->listener);
}

bool FakePrintScheduler::IsRunning() const {
    return m_Impl->listener >= 0;
}

std::string FakePrintScheduler::Address() const {
    // After a failed start the port is still 0, so check IsRunning first.
    return "127.0.0.1:" + std::to_string(m_Impl->port);
}

} // namespace Platform::PrintScheduler
