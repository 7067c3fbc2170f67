#pragma once

#include "Windows/ModalDialog.h"

#include <memory>

class wxGauge;
class wxTimer;
class wxTimerEvent;

namespace Velo {

// The patient dialog as start-up opens it: it loads the volume of the current data source on a thread
// of its own, showing the progress, and ends with OK once the volume is loaded (cancel when the load
// fails). Without a volume it only says so and waits to be closed. The loaded volume goes to the
// application core with the views; until then the dialog keeps it. GUI thread; the load on its thread.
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

    // The loaded volume's size in voxels (0 before a load ends).
    int GetLoadedSlices() const;

private:
    struct Load;
    void StartLoad();
    void OnTimer(wxTimerEvent& event);

    std::unique_ptr<Load> m_Load;
    int m_ResultCode = 0;
    wxGauge* m_Gauge = nullptr;
    wxTimer* m_Timer = nullptr;
};

} // namespace Velo
