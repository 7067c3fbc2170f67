#pragma once

#include <cstdint>

namespace TarvosInterfaces {

// How long a silent archive server is waited for, in seconds: the environment's
// ORVANE_ARCHIVE_SERVER_WAIT when it holds a whole number of seconds from 1 on (a test's own server
// that stays silent is given up soon), else 60.
int ArchiveServerWaitSeconds();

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
    // message. A value below one second is raised to one: no context ever waits for ever. A stall while
    // receiving ends the call as "No answer within N s".
    int connectTimeoutSeconds = 10;
    int sendTimeoutSeconds = 30;
    int receiveTimeoutSeconds = ArchiveServerWaitSeconds();
    int transferTimeoutSeconds = 300;
};

} // namespace TarvosInterfaces
