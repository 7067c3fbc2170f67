/*
 * Hands a target to the desktop's opener and, when there is a parent window, polls the started
 * process from a timer until it ends. OpenOnDesktop tells a failed start itself; a start that
 * works passes the process to a Watch, which later either tells the failure through the same Tell
 * or calls the opened callback.
 */
#include "App/Windows/DesktopOpening.h"

#include "App/Windows/MessageBoxes.h"
#include "Core/Application/AppManager.h"
#include "Win32/ProcessLauncher.h"

#include <cstring>

#include <wx/intl.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace Velo {
namespace {

// The opener's own last words (its verdict, after whatever the programs it tried said), or what the
// system says of it when it said nothing.
wxString Answer(const Platform::Win32::ProcessResult& result) {
    if (!result.started)
        return wxString::Format(wxGetTranslation("The desktop's opener could not be started: %s."),
                                wxString::FromUTF8(std::strerror(result.error)));
    wxString words = wxString::FromUTF8(result.errorOutput.c_str(), result.errorOutput.size());
    // Trimmed before the last line is taken, or a closing newline would leave it empty: "no
    // handler\nfailed\n" becomes "failed".
    words.Trim().Trim(false);
    words = words.AfterLast('\n');
    words.Trim().Trim(false);
    if (!words.empty())
        return words;
    return result.exitCode < 0
               ? wxString(wxGetTranslation("The desktop's opener was ended."))
               : wxString::Format(wxGetTranslation("The desktop's opener ended with status %d."),
                                  result.exitCode);
}

void Tell(wxWindow* parent, const wxString& target, const wxString& failure, const wxString& caption,
          const Platform::Win32::ProcessResult& result) {
    const wxString answer = Answer(result);
    VeloCore::AppManager::GetInstance().Log(1, "The desktop's opener did not open %s: %s",
                                            target.utf8_str().data(), answer.utf8_str().data());
    ShowMessageBox(parent, failure + "\n\n" + answer, caption, wxICON_ERROR);
}

// One opener watched from the GUI thread, asked every tenth of a second whether it has ended. It goes
// with its parent window.
class Watch final : public wxTimer {
public:
    // Made with new and owned by nobody: it deletes itself in Notify or OnParentGone, whichever
    // comes first, so it must not live on the stack.
    Watch(wxWindow* parent, Platform::Win32::WatchedProcess process, const wxString& target,
          const wxString& failure, const wxString& caption, std::function<void()> opened)
        : m_Parent(parent), m_Process(std::move(process)), m_Target(target), m_Failure(failure),
          m_Caption(caption), m_Opened(std::move(opened)) {
        parent->Bind(wxEVT_DESTROY, &Watch::OnParentGone, this);
        // One shot, re-armed by Notify, so no further tick is pending while the result is handled.
        StartOnce(100);
    }
    ~Watch() override {
        if (m_Parent)
            m_Parent->Unbind(wxEVT_DESTROY, &Watch::OnParentGone, this);
    }

    void Notify() override {
        if (!m_Process.HasEnded()) {
            StartOnce(100);
            return;
        }
        // Told and called after the watch is gone: the box's own loop may close the parent meanwhile.
        const wxWeakRef<wxWindow> parent(m_Parent.get());
        const Platform::Win32::ProcessResult result = m_Process.Result();
        // Locals carry what is still needed past the delete, after which no member may be touched.
        const wxString target = m_Target, failure = m_Failure, caption = m_Caption;
        const std::function<void()> opened = std::move(m_Opened);
        delete this;
        if (!parent)
            return;
        if (result.exitCode != 0)
            Tell(parent, target, failure, caption, result);
        else if (opened)
            opened();
    }

private:
    void OnParentGone(wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows propagate up to the parent too; without this test a
        // closing child would end the watch.
        if (event.GetEventObject() == m_Parent.get())
            delete this;
    }

    wxWeakRef<wxWindow> m_Parent;
    Platform::Win32::WatchedProcess m_Process;
    wxString m_Target, m_Failure, m_Caption;
    std::function<void()> m_Opened;
};

} // namespace

// True means that the opener started, not that the target opened; that verdict comes through the
// watch. With a null parent there is no watch: a later failure goes untold and opened is not
// called.
bool OpenOnDesktop(wxWindow* parent, const wxString& target, const wxString& failure, const wxString& caption,
                   std::function<void()> opened) {
    Platform::Win32::WatchedProcess process =
        Platform::Win32::OpenWithDesktop(std::string(target.utf8_str()));
    if (!process.Started()) {
        Tell(parent, target, failure, caption, process.Result());
        return false;
    }
    if (parent != nullptr)
        new Watch(parent, std::move(process), target, failure, caption, std::move(opened));
    return true;
}

} // namespace Velo
