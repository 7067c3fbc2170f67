#pragma once

#include "App/Notifier/VeloMessageHandler.h"
#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "DataSources/PatientInfoRecord.h"
#include "Manager/ImplantObserver.h"
#include "Windows/Frame.h"

#include <map>
#include <memory>
#include <string>

#include <wx/string.h>

class VeloContext;
class VeloGraphicalObject;
class VeloParamWnd;
class wxBookCtrlEvent;
class wxEventFilter;

namespace ImplantLibrary {
class CImplantManager;
}

namespace VantelGUIFramework::Advanced {
class Notebook;
}

namespace Velo {

class IImageGallery;
enum class UnstoredWorkMoment;

// The viewer's main window: the skinned frame (window name "Frame", at least 900 x 700) holding the
// notebook of the loaded volume's tabs, with five header buttons in the tab strip (implant library
// updates, patient information, about box, preferences, help), the gallery strip under it (hidden:
// the installed image gallery, which follows the page in front, else a plain panel) and the frame's
// status strip, which shows the status messages of categories 1 and 16. It follows the
// creation of graphic objects (header buttons disabled and page changes vetoed meanwhile), keeps the
// path of the patient's context document and saves the document when it closes (asking, when it cannot
// be stored, whether to try again, close without it or stay open), and remembers its
// place, size and maximised state between runs ("MainFrame" in the window geometry records). It
// observes the implant library: its "Implant Library Updates" button is enabled while an update is
// available and tells the progress of the library's work. GUI thread, except OnNotify.
class MainFrame : public VantelGUIFramework::Basics::Frame,
                  public VeloMessageHandler,
                  public VeloNotificationHandlerDefault,
                  public ImplantLibrary::ImplantObserver {
public:
    static constexpr int MinimumWidth = 900;
    static constexpr int MinimumHeight = 700;

    // Observes the given implant manager, the process's one when none is given.
    MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
              const wxSize& size, ImplantLibrary::CImplantManager* implants = nullptr);
    // Tells the application manager that the main frame is gone.
    ~MainFrame() override;

    // Showing restores the stored geometry (a first run opens maximised); hiding stores it.
    bool Show(bool show = true) override;
    // The record that hiding a frame with this rectangle and state stores: the size only when the frame
    // is neither maximised nor minimised (else the default size), the place (0, 0) when it is
    // minimised.
    static VeloParamWnd StoredGeometry(const wxRect& rect, bool maximised, bool minimised);

    // Rebuilds the tabs for a newly loaded volume, after closing the previous patient's analysis.
    void ResetForPatient();
    // Stores the open analysis (the tabs' state and the objects drawn on the volume) and forgets it, so
    // that nothing stores into it afterwards; nothing when no analysis is open. A new volume's read
    // begins by letting the open volume go, and its objects with it: the analysis is closed before.
    // When it cannot be stored (a medium that cannot be written, a full disk), the clinician is told why
    // and tries again, goes on without storing it, or cancels; when another viewer stored it since it
    // was opened here, they store this viewer's work as another analysis, replace it, or cancel. False
    // (the analysis still open, its work kept) when they cancelled.
    bool CloseAnalysis();
    // The view of the shown tab builds its content.
    void ActivateCurrentTab();
    // The tabs take their state from the analysis's context document, read through the data source,
    // and the views go back to the inactive mouse mode; false (nothing changed) when it cannot be read,
    // and then `error`, when given, says why (the data source's words, or that the document did not read).
    bool OpenAnalysis(const wxString& analysis, wxString* error = nullptr);
    // Saves every tab's state into the analysis's context document through the data source; false
    // (nothing touched) before a context was announced, when the document cannot be read or stored, or
    // when another viewer stored the analysis since it was opened here (its work is not replaced
    // without a question). Nothing is stored, and the answer is true, when the tabs hold nothing new.
    bool SaveContext(const wxString& analysis);
    // The same, with why it could not be read or stored in the user's words (the data source's answer)
    // when the store failed; empty otherwise.
    bool SaveContext(const wxString& analysis, wxString& why);
    // Before an export, which carries the open analysis as it is stored: stores it as the close does,
    // with the close's questions (another viewer's newer analysis: store as another analysis, replace
    // or cancel; a store that failed: why, try again or cancel). True when it is stored (or nothing is
    // open); false when the export is to be given up: the clinician cancelled, or stopped the wait for
    // the archive server.
    bool StoreBeforeExport();
    // Restores every tab's state from the context document at the path and puts the views back into
    // the inactive mouse mode; false (nothing changed) when the document cannot be read.
    bool LoadContext(const wxString& path);
    // Shows the named result in the review tab: 0 without a notebook, -1 without a review tab, else
    // whether selecting or activating it failed (0 on success).
    int OpenInReview(const wxString& name);
    // The review tab goes back to its invitation to double click a gallery item when the picture it
    // shows has been erased from the disc: nothing can be drawn on a picture no longer kept.
    void CloseErasedReview();
    // The name of the medical object the review tab shows: empty until the review tab is built.
    static const wxString& GetReviewedName();
    VeloGraphicalObject* GetCurrentGraphicalObject() const;
    // Shows or hides the gallery strip; false when its visibility does not change.
    bool ShowGallery(bool show);
    bool IsGalleryShown() const;

    VantelGUIFramework::Advanced::Notebook* GetNotebook() const { return m_Notebook; }
    wxWindow* GetGallery() const { return m_Gallery; }
    // The installed image gallery; null when none was installed.
    IImageGallery* GetImageGallery() const { return m_ImageGallery; }
    int GetReviewPageIndex() const { return m_ReviewPageIndex; }
    const wxString& GetContextPath() const { return m_ContextPath; }
    // The patient and volume lines shown in the patient information dialog; the patient name is also
    // the caption's subtitle.
    const VeloCore::PatientInfoRecord& GetPatientInformation() const { return m_PatientInformation; }
    bool IsHeaderEnabled() const { return m_HeaderEnabled; }
    // The notebook indices of the header buttons, in their order.
    int GetImplantUpdateButton() const { return m_ImplantUpdateButton; }
    int GetPatientInformationButton() const { return m_PatientInformationButton; }
    int GetAboutButton() const { return m_AboutButton; }
    int GetPreferencesButton() const { return m_PreferencesButton; }
    int GetHelpButton() const { return m_HelpButton; }

    void OnMessage(const VeloMessage& message) override;
    // Any thread: the event is queued on the frame and handled on the GUI thread.
    void OnNotify(wxThreadEvent& event) override;
    bool IsImplantUpdateAvailable() const { return m_ImplantUpdateAvailable; }
    bool IsImplantUpdateRunning() const { return m_ImplantUpdateRunning; }

    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnContextLoaded(const VeloParamContext* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;

    // The user's input is about to reach the window: the shown tab and the volume know what the viewer
    // laid out until then (see VeloGraphicalObject::SaveToContext).
    void KnowLaidOutBeforeInput(const wxWindow* target);

private:
    // What became of a store of the open analysis.
    enum class StoreOutcome { Stored, Failed, ChangedElsewhere };
    // Stores the tabs' state into the analysis; one that another viewer stored since it was opened here
    // is replaced only when asked to.
    StoreOutcome StoreAnalysis(const wxString& analysis, wxString& why, bool replace);
    // This viewer's work (the analysis as it opened it, with the tabs' state) stored as a new analysis of
    // the volume, which becomes the open one.
    StoreOutcome StoreAsAnotherAnalysis(wxString& why);
    // Writes each tab's state into the analysis, the first tab's first (only what the user changed when
    // asked: the work of this viewer's own).
    void WriteTabs(VeloContext& context, bool ownChangesOnly = false);
    // The analysis as stored now is the one this viewer knows (read back from the data source). False,
    // with why, when it could not be read back (the archive server silent, refusing, failing): the store
    // is then not known to be done, and the bytes written are known in its place, so that another try
    // finds this viewer's own store.
    bool KnowStored(const wxString& analysis, const std::string& stored, wxString& why);
    // Logs why the analysis could not be stored and words it for the clinician.
    void TellStoreFailure(const wxString& analysis, wxString& why);
    // Stores the open analysis as the viewer leaves it (closing, or opening another analysis) or before
    // an export, asking what to do when it cannot be stored or another viewer changed it (storing it
    // apart, without a question, when the clinician cannot be asked); false when they chose to stay
    // with it (before an export also when they gave up the wait for the archive server).
    bool StoreBeforeLeaving(UnstoredWorkMoment moment, bool mayAsk);
    void CreateHeaderButtons();
    void RefreshHeaderButtons();
    void SetHeaderEnabled(bool enabled);
    void BuildTabs();
    void RemoveAllTabs();
    int AddTab(std::unique_ptr<VeloGraphicalObject> object, int kind);
    void SelectDefaultTab();
    void ApplyContext(VeloContext& context);
    void ConnectPageEvents(bool connect);
    // The frame and the gallery hear the view state of the page in front.
    void AttachToPage(VeloGraphicalObject* object);

    void OnClose(wxCloseEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnHeaderButton(wxCommandEvent& event);
    void OnImplantProgress(wxThreadEvent& event);
    void OnImplantUpdatesAvailable(wxThreadEvent& event);
    void OnImplantWorkStarted(wxThreadEvent& event);
    void OnImplantWorkFinished(wxThreadEvent& event);
    // The implant button's tool tip: what the library's last update check found, once it made one.
    void ShowImplantUpdateCheck();
    void BindImplantEvents(bool bind);

    wxString m_ContextPath;
    std::map<int, std::unique_ptr<VeloGraphicalObject>> m_Tabs;
    VantelGUIFramework::Advanced::Notebook* m_Notebook = nullptr;
    wxWindow* m_Gallery = nullptr;
    IImageGallery* m_ImageGallery = nullptr;
    int m_ImplantUpdateButton = -1;
    int m_HelpButton = -1;
    int m_PatientInformationButton = -1;
    int m_AboutButton = -1;
    int m_PreferencesButton = -1;
    int m_ReviewPageIndex = -1;
    // The picture the review tab shows in its view; empty while it shows its invitation.
    wxString m_ReviewedFile;
    bool m_ImplantUpdateAvailable = false;
    bool m_ImplantUpdateRunning = false;
    bool m_HeaderEnabled = true;
    std::unique_ptr<VeloGraphicalObject> m_OwnObject;
    // Sees the user's input before it is handled: the shown tab then knows its layout as laid out.
    std::unique_ptr<wxEventFilter> m_InputWatch;
    VeloCore::PatientInfoRecord m_PatientInformation;
    ImplantLibrary::CImplantManager* m_Implants = nullptr;
};

} // namespace Velo
