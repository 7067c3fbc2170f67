#pragma once

#include "App/Notifier/VeloMessageHandler.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "DataSources/PatientInfoRecord.h"
#include "Windows/ModalDialog.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <wx/timer.h>
#include <wx/weakref.h>

class VeloGraphicalObject;
class wxBoxSizer;
class wxGauge;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button2;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace VeloCore::ReformatTool {
class ReformatPanel;
}

namespace Velo {

class LoadingThread;

// The message of a load that failed, by the reader's status: the unrecognised modality first, then
// -3 the spacing between slices, -6 a volume that is not isotropic, any other the volume that cannot
// be loaded (translated).
wxString LoadingErrorText(int status, bool modalityNotRecognised);

// The window that opens a volume: given the volume (asked for in a file chooser when none is named)
// and the analysis, it reads the volume on a thread of its own (LoadingThread) while it shows the
// progress, says why a load failed, offers the reformat step for the device families that have it
// switched on, checks that the analysis belongs to the volume (asking what to do when it may not),
// creates one when needed, opens it in the main frame and announces the volume (notification 1) and
// the analysis (notification 2). It ends with OK once the analysis is open; declining to go on, or OK
// on an error, closes the main frame.
//
// GUI thread: only the read runs on the load's thread, which the dialog joins (or stops and joins)
// before anything else touches the volume.
class PatientDialog : public VantelGUIFramework::Advanced::ModalDialog,
                      public VeloMessageHandler,
                      public VeloNotificationHandlerDefault {
public:
    enum Mode { Loading = 0, Reformat = 1, Reformatting = 2, Error = 3, Question = 4, None = 5 };

    explicit PatientDialog(wxWindow* parent);
    // Stops a load still running and waits for its thread.
    ~PatientDialog() override;

    // Before ShowModal: a named volume is loaded (the analysis kept for later); without one the file
    // chooser is shown, and when it is cancelled the return code is cancel and the main frame is asked
    // to close.
    void Load(const wxString& volumeName, const wxString& analysisName);
    // Before ShowModal: the analysis (the default or a new one when empty) opened on the volume loaded
    // already, which is kept as it is, not read again: a slice that stopped reading since it opened
    // takes nothing away from it. The analysis left (`previous`) has been stored; an error on the way
    // opens it again rather than closing the main frame. Without that volume in the registry, as Load.
    void OpenOnTheLoadedVolume(const wxString& volumeName, const wxString& analysisName, const wxString& previous);
    // Answers at once, showing nothing, when the dialog already ended (a file chooser cancelled).
    int ShowModal() override;

    // Status messages (category 1) while loading: the gauge and the status line, showing the latest
    // status at most every StatusPeriod (the one that came last always shows).
    static constexpr std::chrono::milliseconds StatusPeriod{100};
    void OnMessage(const VeloMessage& message) override;
    // The patient information record of the announced volume.
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;

    // The loads the dialog runs; tests give slow or failing readers. The previous maker is answered.
    using LoadingMaker = std::function<std::unique_ptr<LoadingThread>()>;
    static LoadingMaker SetLoadingMaker(LoadingMaker maker);
    // Whether the reformat step is offered for the equipment code (code 7's flag for 0), by the stored
    // MPR settings.
    static bool IsReformatEnabled(int equipmentCode);

    Mode GetMode() const { return m_Mode; }
    const wxString& GetVolumeName() const { return m_VolumeName; }
    const wxString& GetAnalysisName() const { return m_AnalysisName; }
    int GetEquipmentCode() const { return m_EquipmentCode; }
    const VeloCore::PatientInfoRecord& GetPatientInformation() const { return m_PatientInformation; }
    wxString GetTitleText() const;
    wxString GetText() const;
    wxString GetStatusText() const;
    wxString GetErrorText() const;
    wxString GetQuestionText() const;
    wxGauge* GetGauge() const { return m_Gauge; }
    VeloCore::ReformatTool::ReformatPanel* GetReformatPanel() const { return m_ReformatPanel; }
    VantelGUIFramework::Basics::Button2* GetResetButton() const { return m_ResetButton; }
    VantelGUIFramework::Basics::Button2* GetCancelButton() const { return m_CancelButton; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_OkButton; }
    VantelGUIFramework::Basics::Button2* GetSkipButton() const { return m_SkipButton; }

private:
    void BuildControls();
    void StartLoading();
    void CancelLoading();
    void OnLoadingFinished(int number);
    void AnnounceVolume();
    void ShowReformat();
    bool ApplyReformat();
    bool IsReformatValid() const;
    bool OpenAnalysis(const wxString& name, bool forced);
    wxString CreateNewAnalysis();
    wxString GetDefaultOrNewAnalysis();
    void CloseDialog(bool quit);
    void ShowError(const wxString& text);
    // The volume's first file on a line of its own, with what keeps its files from being a volume when
    // that is seen (empty without a file).
    wxString InputText() const;
    void ShowQuestion(const wxString& text);
    void SetMode(Mode mode);
    void SetTexts(const wxString& title, const wxString& text);
    void UpdateButtons();
    void PostStatus(const wxString& text, double progress);
    // The latest status; drawn at once, or else at the event loop's next pass.
    void ShowStatus(bool now);
    void ClearNames();
    // While a load runs, the window behind the dialog (the main frame) is not repainted.
    void HoldParentRepaints(bool hold);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSkip(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    wxString m_VolumeName;
    wxString m_AnalysisName;
    VeloCore::PatientInfoRecord m_PatientInformation;
    int m_EquipmentCode = 0;
    std::unique_ptr<LoadingThread> m_Loading;
    // The number of the load whose end is awaited; 0 when none runs.
    int m_LoadNumber = 0;
    // What the archive server answered when it gave no files of the volume (a reference that is no
    // volume's, a server gone): the load's failure is told by it alone; empty otherwise.
    wxString m_ServerAnswer;
    // The parent held from repainting by the load, until it ends.
    wxWeakRef<wxWindow> m_HeldParent;
    std::unique_ptr<VeloGraphicalObject> m_Object;
    // What "yes" means for the question shown: true a new analysis, false the analysis despite the
    // warning.
    bool m_Answer = false;
    // The analysis the volume would open with could not be read: it stays the volume's default, so that
    // it opens again once it can be read, whichever analysis opens now.
    bool m_KeepDefault = false;
    // The name the clinician typed for a reformatted volume, given again to the reformat shown after one
    // that failed.
    wxString m_ReformatName;
    // The description of a reformat that failed, for the step shown again (an empty one included).
    wxString m_ReformatDescription;
    bool m_KeepsReformatDescription = false;
    Mode m_Mode = None;
    // Set once the dialog ended, shown or not.
    bool m_Ended = false;
    // While an analysis is opened on the volume loaded already: that volume, and the analysis the
    // main frame had.
    wxString m_LoadedVolume;
    wxString m_PreviousAnalysis;
    VeloCore::ReformatTool::ReformatPanel* m_ReformatPanel = nullptr;
    // The latest status message and when the status was last drawn; the timer draws a status that
    // came too soon after that.
    std::string m_StatusText;
    double m_StatusProgress = -1.0;
    std::chrono::steady_clock::time_point m_StatusShown;
    // Set at the dialog's first paint.
    bool m_Drawn = false;
    wxTimer m_StatusTimer;

    wxBoxSizer* m_Column = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Title = nullptr;
    wxStaticText* m_Text = nullptr;
    wxStaticBitmap* m_Picture = nullptr;
    wxBoxSizer* m_ProgressRow = nullptr;
    wxStaticText* m_Status = nullptr;
    wxGauge* m_Gauge = nullptr;
    wxBoxSizer* m_ErrorRow = nullptr;
    wxTextCtrl* m_ErrorBox = nullptr;
    wxBoxSizer* m_QuestionRow = nullptr;
    wxTextCtrl* m_QuestionBox = nullptr;
    VantelGUIFramework::Basics::Button2* m_ResetButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_CancelButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_OkButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_SkipButton = nullptr;
};

} // namespace Velo
