#pragma once

#include "TarvosServer/RecordedRequest.h"
#include "TarvosServer/ScriptedReply.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform::TarvosServer {

// The archive server for tests: a plain HTTP server on 127.0.0.1 at a free port, serving one connection at
// a time on a thread of its own, which the destructor stops and joins. It reads each request whole (headers
// and the body that Content-Length announces), records it, and answers with the next scripted reply, in
// the order scripted; once the script is used up, with the default reply (a SOAP fault unless set).
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>/tarvos/services/": where the server's services are.
    std::string ServicesAddress() const;

    // Appends a reply for the next connection not yet scripted.
    void Script(ScriptedReply reply);
    void SetDefaultReply(ScriptedReply reply);

    // The requests received so far, in order.
    std::vector<RecordedRequest> Requests() const;
    // Waits until `count` requests were received, for at most `timeout`; whether they were.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::TarvosServer
