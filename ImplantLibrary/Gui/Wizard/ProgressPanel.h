#pragma once

#include "Manager/ImplantObserver.h"

#include <wx/panel.h>

class wxBoxSizer;
class wxGauge;
class wxTextCtrl;

namespace ImplantLibrary {

// The wizard's last page: the implant manager's progress message, in a box that scrolls, and gauge. As
// an observer of the manager it queues each notification to itself (OnNotify, on the sending thread),
// and handles it on the GUI thread: progress shows, the start and end of work go to the wizard it is a
// page of. The message and gauge keep the last values across runs of work. GUI thread, but OnNotify.
class ProgressPanel : public wxPanel, public ImplantObserver {
public:
    ProgressPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~ProgressPanel() override;

    // Any thread: a copy of the event queued to the page.
    void OnNotify(wxThreadEvent& event) override;
    void ShowMessage(const wxString& message);
    void ShowProgress(double progress);

    wxString GetMessage() const;
    double GetProgress() const { return m_Progress; }
    wxGauge* GetGauge() const { return m_Gauge; }
    wxTextCtrl* GetMessageBox() const { return m_Message; }

private:
    void OnProgress(wxThreadEvent& event);
    void OnWorkStarted(wxThreadEvent& event);
    void OnWorkFinished(wxThreadEvent& event);
    void OnUpdatesAvailable(wxThreadEvent& event);

    wxGauge* m_Gauge = nullptr;
    wxBoxSizer* m_Inner = nullptr;
    wxBoxSizer* m_Outer = nullptr;
    wxTextCtrl* m_Message = nullptr;
    double m_Progress = 0.0;
};

} // namespace ImplantLibrary
