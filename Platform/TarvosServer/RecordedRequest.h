#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Platform::TarvosServer {

// One request as the loopback archive server received it: the HTTP request line, headers and body as they
// came, and what the body's SOAP envelope holds when it parses (empty otherwise).
struct RecordedRequest {
    // A child element of the request element: its local name and text content.
    struct Member {
        std::string name;
        std::string text;
    };

    std::string method;
    std::string target;
    std::string version;
    // In the order received, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Whether the connection ended before the body that Content-Length announced.
    bool incomplete = false;

    std::string envelopeNamespace;
    // The first element of the Body: its local name (the operation, as "getVolumeInfo"), its namespace and
    // its child elements in order.
    std::string operation;
    std::string operationNamespace;
    std::vector<Member> members;
    // Whether the envelope carries a Header element.
    bool hasSoapHeader = false;

    // The value of the first header of that name, compared without regard to case; empty when there is none.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
    // Reads the SOAP parts from `body`.
    void ParseSoap();
};

} // namespace Platform::TarvosServer
