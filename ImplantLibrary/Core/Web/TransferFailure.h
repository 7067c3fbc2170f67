#pragma once

#include <string>

#include <wx/string.h>

namespace ImplantLibrary {

// Why a request to the update server failed, as the user is told it: no server set, the server out
// of reach with the system's reason, an error status of the server, a server that stays silent, an
// answer that is not what was asked for, a wait given up. The server is named by its address without
// any log-in part.
struct TransferFailure {
    enum class Kind {
        None,
        NoServer,
        NoLogIn,
        Unreachable,
        Status,
        Silent,
        NotAList,
        Unreadable,
        Stopped,
        Other
    };
    Kind kind = Kind::None;
    std::string server;
    // The system's or the transfer's own words ("Connection refused").
    std::string reason;
    // The HTTP status of an error answer; the seconds waited for a silent server.
    long number = 0;
    // What a library's download asked for when it failed: the path below the server of the version's
    // catalogue, listing or file; empty for the update list.
    std::string asked;

    bool Failed() const { return kind != Kind::None; }
};

// The address as the user may be shown it: a "user:password@" part dropped.
std::string ShownServerAddress(const std::string& address);

// The failure in the user's words (translated); empty for none.
wxString DescribeTransferFailure(const TransferFailure& failure);

} // namespace ImplantLibrary
