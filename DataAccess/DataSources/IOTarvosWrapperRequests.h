#pragma once

#include "DataSources/IOWrapperBase.h"

#include <list>
#include <string>

#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/string.h>

namespace TarvosHelper {
class StatusInfo;
}

// What the archive-server data source does around each request: its failure lines, its lists and the texts
// it sends.
namespace IOWrapper::TarvosRequests {

// What a failed request met, for the user and the log: "Archive server <host:port>" with the server's
// message when it answered, "Malformed answer" when its answer does not read whole (cut off, not XML, or
// holding a character no XML text can hold), else what met the call on its way (a server not there,
// closed or silent).
wxString FailureText(const TarvosHelper::StatusInfo& status);

// One error line of the data sources' log: the format with the answer's message (UTF-8) in place of "%s",
// or FailureText when the server gave none or its answer is malformed, so that the line always carries
// its reason. The request's
// FailureText is kept as the last failure of this thread.
void LogFailure(const char* format, const TarvosHelper::StatusInfo& status);

// The FailureText of the last request of this thread that failed (through LogFailure, and so through
// Listed, Succeeded and Found); empty after ForgetLastFailure until one fails.
const wxString& LastFailure();
void ForgetLastFailure();

using ListRequest = TarvosHelper::StatusInfo (*)(const wxString& uid, std::list<wxString>& uids);
// Sends a listing request for the UID; the list takes the answer's identifiers. The answer's success, after
// the failure line when it failed.
bool Listed(ListRequest request, const wxString& uid, UidList& uids, const char* failureFormat);

// The answer's success, after the failure line when it failed.
bool Succeeded(const TarvosHelper::StatusInfo& status, const char* failureFormat);

using ValueRequest = TarvosHelper::StatusInfo (*)(const wxString& uid, wxString& value);
// Sends a request that names one identifier: true, and the value written, only when the answer succeeded
// and names one; the failure line when it failed.
bool Found(ValueRequest request, const wxString& uid, wxString& value, const char* failureFormat);

// The stream's bytes up to its end.
std::string ReadWhole(wxInputStream& stream);

// The image file information text of the file, made by the installed writer; empty without one.
std::string ImageInformation(const wxFileName& file);

} // namespace IOWrapper::TarvosRequests
