#pragma once

#include <cstdint>

namespace TarvosInterfaces {

// What every SOAP context of the archive-server client is bounded by. gSOAP's own defaults wait for ever on a
// silent server and read elements nested 10000 deep (the readers of fault codes recurse per level), so the
// client never runs on them.
struct SoapContextSettings {
    // Deepest element nesting read from an answer; an answer nested deeper fails. An answer of the server is
    // nested five levels deep, a fault with sub-codes a few more.
    unsigned maxNestingLevel = 32;
    // Longest answer read, in bytes (HTTP header included); a longer one fails.
    std::uint64_t maxAnswerLength = 64u << 20;
    // Time-outs in seconds: opening the connection, each stall while sending or receiving, and a whole
    // message. A value below one second is raised to one: no context ever waits for ever.
    int connectTimeoutSeconds = 10;
    int sendTimeoutSeconds = 30;
    int receiveTimeoutSeconds = 60;
    int transferTimeoutSeconds = 300;
};

} // namespace TarvosInterfaces
