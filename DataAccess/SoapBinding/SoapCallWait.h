#pragma once

#include "Services/ServiceSlot.h"

#include <chrono>
#include <string>

namespace TarvosInterfaces {

// A call of the archive server waiting for its answer, as the program's wait sees it.
struct CallWaitInfo {
    // The server as the call's endpoint names it.
    std::string host;
    int port = 0;
    // The call's SOAP action ("urn:getVolumeInfo"); empty when it has none.
    std::string action;
    // How long the call has waited for the bytes it waits for now.
    std::chrono::milliseconds waited{0};
};

// What a call of the archive server does around its waits, so that the program can show a wait and let
// the user give it up. Every SOAP context of the client calls it, on the calling thread: MaySend before a
// call opens its connection, KeepWaiting about every 50 ms while the call waits for the server's bytes
// (never for bytes that are there), WaitEnded once such a wait is over. Without one installed, calls
// wait silently for their time-outs.
class ICallWait {
public:
    // False refuses the call before a byte goes out: it fails as cancelled by the user.
    virtual bool MaySend() = 0;
    // False gives the wait up: the call fails as cancelled by the user.
    virtual bool KeepWaiting(const CallWaitInfo& info) = 0;
    // The wait KeepWaiting was told of is over: the bytes came, the time-out or the user ended it.
    virtual void WaitEnded() = 0;

protected:
    ~ICallWait() = default;
};

// The failure text of a call that the user cancelled, as LastCallFailure gives it.
inline constexpr char CancelledByTheUser[] = "Cancelled by the user";

namespace Services {
// The program's wait on the archive server; installed by the program's start-up. Any thread.
Orvane::ServiceSlot<ICallWait>& CallWait();
} // namespace Services

} // namespace TarvosInterfaces
