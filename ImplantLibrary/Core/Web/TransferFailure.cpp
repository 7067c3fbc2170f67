/*
 * Puts a TransferFailure into words for the user and strips the log-in from a server address. The
 * code that records a failure passes the address through ShownServerAddress first, so
 * DescribeTransferFailure can print the server field as it is.
 */
#include "Web/TransferFailure.h"

#include <wx/intl.h>

namespace ImplantLibrary {

std::string ShownServerAddress(const std::string& address) {
    const std::string::size_type scheme = address.find("://");
    const std::string::size_type start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::string::size_type end = address.find_first_of("/?#", start);
    // Searched backwards from the end of the host part, so an "@" within the password or the path
    // does not mislead: "u:p@q@host/x@y" becomes "host/x@y".
    const std::string::size_type at = address.rfind('@', end == std::string::npos ? address.size() : end);
    // The backward search can run past the start into the scheme; an "@" found there belongs to no
    // log-in.
    if (at == std::string::npos || at < start) {
        return address;
    }
    return address.substr(0, start) + address.substr(at + 1);
}

wxString DescribeTransferFailure(const TransferFailure& failure) {
    const wxString server = wxString::FromUTF8(failure.server);
    const wxString reason = wxString::FromUTF8(failure.reason);
    using Kind = TransferFailure::Kind;
    // The switch has no default: a kind without a case of its own ends in the general sentence at
    // the bottom, as Other does. The number is an HTTP status for Status and seconds for Silent.
    switch (failure.kind) {
    case Kind::None:
        return wxString();
    case Kind::NoServer:
        return wxGetTranslation("No implant library update server is set");
    case Kind::NoLogIn:
        return wxString::Format(wxGetTranslation("The implant library update server %s has no log-in set"),
                                server);
    case Kind::Unreachable:
        return wxString::Format(
            wxGetTranslation("The implant library update server %s cannot be reached: %s"), server, reason);
    case Kind::Status:
        return wxString::Format(
            wxGetTranslation("The implant library update server %s answered with the error %ld"), server,
            failure.number);
    case Kind::Silent:
        return wxString::Format(
            wxGetTranslation("The implant library update server %s did not answer within %ld seconds"),
            server, failure.number);
    case Kind::NotAList:
        return wxString::Format(
            wxGetTranslation("The answer of the implant library update server %s is no update list"), server);
    case Kind::Unreadable:
        return wxString::Format(
            wxGetTranslation("The answer of the implant library update server %s cannot be read"), server);
    case Kind::Stopped:
        return wxString::Format(
            wxGetTranslation("The wait for the implant library update server %s was given up"), server);
    case Kind::Other:
        break;
    }
    return wxString::Format(wxGetTranslation("The implant library update server %s failed: %s"), server,
                            reason);
}

} // namespace ImplantLibrary
