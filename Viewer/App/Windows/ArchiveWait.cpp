#include "App/Windows/ArchiveWait.h"

#include "App/Manager/AppManager.h"

#include "Controls/StaticText.h"
#include "Windows/ModalDialog.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>
#include <wx/utils.h>

namespace Velo {
namespace {

ArchiveWait*& Installed() {
    static ArchiveWait* wait = nullptr;
    return wait;
}

// How many StoringAnalysis scopes live (GUI thread).
int& StoringDepth() {
    static int depth = 0;
    return depth;
}

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

ArchiveWait::ArchiveWait() {
    Installed() = this;
}

ArchiveWait::~ArchiveWait() {
    m_Dialog.Close();
    if (Installed() == this)
        Installed() = nullptr;
}

bool ArchiveWait::IsCancelling() {
    return Installed() != nullptr && Installed()->m_Refusing;
}

wxString ArchiveWait::WaitText(const std::string& action, const wxString& server) {
    // "urn:getAnalysis3DInfo": the operation after the scheme.
    const std::string operation =
        action.substr(action.find(':') == std::string::npos ? 0 : action.find(':') + 1);
    const bool reads =
        operation.rfind("get", 0) == 0 || operation.rfind("list", 0) == 0 || operation.rfind("is", 0) == 0;
    const bool analysis = Has(operation, "nalys");
    if (StoringDepth() > 0 || (analysis && !reads))
        return wxString::Format(wxGetTranslation("Storing the analysis on the archive server %s..."), server);
    // A snapshot's request (the list of an analysis's snapshots, a snapshot's description) says so,
    // though the list names the analysis it is asked of.
    if (reads && Has(operation, "Image"))
        return wxString::Format(wxGetTranslation("Fetching the snapshots from the archive server %s..."),
                                server);
    if (analysis)
        return wxString::Format(wxGetTranslation("Fetching the analysis from the archive server %s..."),
                                server);
    if (reads && !Has(operation, "Image") && !Has(operation, "CrossSection") &&
        !Has(operation, "PresentationState"))
        return wxString::Format(wxGetTranslation("Fetching the volume from the archive server %s..."),
                                server);
    return wxString::Format(wxGetTranslation("Waiting for the archive server %s..."), server);
}

ArchiveWait::StoringAnalysis::StoringAnalysis() {
    ++StoringDepth();
}

ArchiveWait::StoringAnalysis::~StoringAnalysis() {
    --StoringDepth();
}

bool ArchiveWait::MaySend() {
    return !wxThread::IsMain() || !m_Refusing;
}

bool ArchiveWait::KeepWaiting(const TarvosInterfaces::CallWaitInfo& info) {
    if (!wxThread::IsMain())
        return true;
    if (!m_Dialog.IsShown() && info.waited >= ShowAfter)
        ShowDialog(info);
    // Only the dialog's own input and paints: no timer, idle pass or queued call of the program runs
    // while the call waits.
    m_Dialog.Yield(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    if (!m_Cancelled)
        return true;
    m_Cancelled = false;
    if (!m_Refusing) {
        m_Refusing = true;
        // The work that the cancel stopped ends before the event loop takes its next turn.
        CallAfter([this] { m_Refusing = false; });
    }
    return false;
}

void ArchiveWait::WaitEnded() {
    if (wxThread::IsMain())
        m_Dialog.Close();
}

void ArchiveWait::ShowDialog(const TarvosInterfaces::CallWaitInfo& info) {
    const wxString server = wxString::FromUTF8(info.host) + wxString::Format(":%d", info.port);
    const wxString text = WaitText(info.action, server);
    m_Dialog.Show(wxGetTranslation("Archive server"), text, "ArchiveWaitDialog",
                  [this](wxWindow* dialog, wxSizer* sizer) {
                      WaitDialog::AddCancel(dialog, sizer, [this] { m_Cancelled = true; });
                  });
    if (AppManager::HasInstance())
        AppManager::GetInstance().Log(3, "Waiting for the archive server %s (%s): shown after %d ms, saying \"%s\"",
                                      server.utf8_str().data(), info.action.c_str(),
                                      static_cast<int>(info.waited.count()), text.utf8_str().data());
}

} // namespace Velo
