/*
 * Runs archive requests passed in as function pointers and reduces each answer to a bool, a filled
 * output and, on failure, a log line. Listed and Found both go through Succeeded, which calls
 * LogFailure for a status that is not ok. The reason is kept per thread and a later success does
 * not clear it, so a caller that wants only its own request's reason calls ForgetLastFailure
 * first.
 */
#include "DataSources/IOTarvosWrapperRequests.h"

#include "DataSources/IOWrapperText.h"
#include "DataSources/PersistenceLog.h"
#include "TarvosClient/CallFailure.h"
#include "TarvosClient/StatusInfo.h"

#include <wx/mstream.h>

namespace IOWrapper::TarvosRequests {

wxString FailureText(const TarvosHelper::StatusInfo& status) {
    // What the call met on its way, else a malformed answer as such (its message may be cut or not be
    // the server's at all), else the refusal's message.
    const wxString met = wxString::FromUTF8(TarvosInterfaces::LastCallFailure());
    wxString answer =
        met.empty() && status.IsMalformed() ? wxString(wxS("Malformed answer")) : status.GetMessage();
    if (answer.empty())
        answer = met;
    // Code -1 adds no text, leaving the server's name alone; code 503 with no other text gives
    // "status 503".
    if (answer.empty() && status.GetCode() != -1)
        answer = wxString::Format("status %d", status.GetCode());
    return wxString::FromUTF8("Archive server " + TarvosInterfaces::ArchiveServerName()) +
           (answer.empty() ? wxString() : wxS(": ") + answer);
}

namespace {

wxString& LastFailureOfThread() {
    // One string per thread, so parallel requests do not overwrite each other's reason.
    static thread_local wxString failure;
    return failure;
}

} // namespace

const wxString& LastFailure() {
    return LastFailureOfThread();
}

void ForgetLastFailure() {
    LastFailureOfThread().clear();
}

void LogFailure(const char* format, const TarvosHelper::StatusInfo& status) {
    LastFailureOfThread() = FailureText(status);
    const wxString message = status.IsMalformed() ? wxString() : status.GetMessage();
    PersistenceLog::Instance().Print(1, format, ToStdString(message.empty() ? FailureText(status) : message).c_str());
}

bool Listed(ListRequest request, const wxString& uid, UidList& uids, const char* failureFormat) {
    std::list<wxString> listed;
    const TarvosHelper::StatusInfo status = request(uid, listed);
    // Done before the status is looked at: a failed request also replaces the former content of
    // uids.
    uids.assign(listed.begin(), listed.end());
    return Succeeded(status, failureFormat);
}

bool Succeeded(const TarvosHelper::StatusInfo& status, const char* failureFormat) {
    if (!status.IsOk())
        LogFailure(failureFormat, status);
    return status.IsOk();
}

bool Found(ValueRequest request, const wxString& uid, wxString& value, const char* failureFormat) {
    wxString found;
    // A successful answer with an empty identifier returns false without a log line; value stays
    // untouched in both cases.
    if (!Succeeded(request(uid, found), failureFormat) || found.empty())
        return false;
    value = found;
    return true;
}

std::string ReadWhole(wxInputStream& stream) {
    wxMemoryOutputStream memory;
    stream.Read(memory);
    return MemoryText(memory);
}

} // namespace IOWrapper::TarvosRequests
