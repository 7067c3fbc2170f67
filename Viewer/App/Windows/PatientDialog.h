#pragma once

#include "Windows/ModalDialog.h"

#include <memory>

class wxCommandEvent;
class wxGauge;
class wxTimer;
class wxTimerEvent;

namespace Velo {

// The patient dialog as start-up opens it: it loads the volume of the current data source on a thread
// of its own into the registry's 3D volume (named by the volume's identifier; the reader's status
// messages reach the main frame), hands it to the visualization library and has the main frame's tabs
// show it, then ends with OK (cancel when the load fails, the volume then leaving the registry).
// Without a volume it only says so and waits to be closed. GUI thread; the load on its thread, which
// the dialog joins before it touches the volume again. Cancel stops the load and removes the volume.
class PatientDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    PatientDialog(wxWindow* parent, wxWindowID id);
    // Stops a load still running and waits for its thread.
    ~PatientDialog() override;

    // The volume (the data source's volume identifier) and the analysis to open. A volume whose files the
    // data source cannot list makes the dialog fail at once (its result code is then cancel).
    void Prepare(const wxString& volumePath, const wxString& analysis);
    int GetResultCode() const { return m_ResultCode; }
    int ShowModal() override;

    // The loaded volume's slice count (0 before a load ends, or when it failed).
    int GetLoadedSlices() const;

private:
    struct Load;
    void StartLoad();
    void OnTimer(wxTimerEvent& event);
    // The load has ended (from its thread's posted call or the timer): joins it and goes on, once.
    void OnLoadEnded();
    // Cancel: stops the load and removes its volume, then ends with cancel.
    void OnCancel(wxCommandEvent& event);

    std::unique_ptr<Load> m_Load;
    int m_ResultCode = 0;
    wxGauge* m_Gauge = nullptr;
    wxTimer* m_Timer = nullptr;
};

} // namespace Velo
