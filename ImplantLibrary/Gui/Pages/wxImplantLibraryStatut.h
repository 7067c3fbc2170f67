#pragma once

#include "Manager/ImplantObserver.h"

#include <wx/panel.h>

class wxGauge;
class wxSizer;
class wxThreadEvent;

namespace VantelGUIFramework::Basics {
class StaticText;
}

namespace ImplantLibrary {

class ITabManager;

// The loading page of the implant dialog while the library works in the background: "Implant Library
// Loading ...", the current step's message and a progress bar. The library's notifications arrive on
// any thread and are only queued here; on the GUI thread progress moves the bar, and the end of the
// work refreshes the library list and returns the dialog to its library page. GUI thread, but OnNotify.
class wxImplantLibraryStatut : public wxPanel, public ImplantObserver {
public:
    // The dialog is not owned and outlives the panel.
    wxImplantLibraryStatut(ITabManager* tabManager, wxWindow* parent, wxWindowID id = wxID_ANY,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxTAB_TRAVERSAL);
    ~wxImplantLibraryStatut() override;

    // Any thread: a copy of the event is queued to the panel.
    void OnNotify(wxThreadEvent& event) override;

    wxGauge* GetGauge() const { return m_Gauge; }
    VantelGUIFramework::Basics::StaticText* GetMessage() const { return m_Message; }
    double GetProgress() const { return m_Progress; }

private:
    void OnProgress(wxThreadEvent& event);
    void OnFinished(wxThreadEvent& event);
    void OnIgnored(wxThreadEvent& event);

    wxGauge* m_Gauge = nullptr;
    wxSizer* m_Rows = nullptr;
    wxSizer* m_Main = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Message = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Title = nullptr;
    double m_Progress = 0.0;
    ITabManager* m_TabManager;
};

} // namespace ImplantLibrary
