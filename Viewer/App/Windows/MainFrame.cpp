#include "App/Windows/MainFrame.h"

#include "App/Export/SnapshotManager.h"
#include "App/Manager/AppManager.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/ArchiveWait.h"
#include "App/Windows/BasicTab.h"
#include "App/Windows/ChangedAnalysisDialog.h"
#include "App/Windows/IImageGallery.h"
#include "App/Windows/UnstoredWorkDialog.h"
#include "App/Windows/VeloWndManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWnd.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/MedicalObjectInfo.h"
#include "Manager/CImplantManager.h"
#include "Manager/ImplantLibraryEvents.h"
#include "Visualization/Context/CVisuManager.h"
#include "Windows/Notebook.h"

#include <sys/statvfs.h>

#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/bookctrl.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace Velo {
namespace {

// The user's own input (a button pressed, the wheel turned, a key) into the frame or a window of its
// views, not into a dialog: the tab shown is told before the input is handled, so that what the views
// showed until then counts as laid out by the viewer, not changed by the user.
class InputBeforeLayout : public wxEventFilter {
public:
    explicit InputBeforeLayout(MainFrame& frame) : m_Frame(frame) {}

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN &&
            type != wxEVT_LEFT_DCLICK && type != wxEVT_MOUSEWHEEL && type != wxEVT_KEY_DOWN)
            return Event_Skip;
        auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (target != nullptr && dynamic_cast<wxDialog*>(wxGetTopLevelParent(target)) == nullptr)
            m_Frame.KnowLaidOutBeforeInput(target);
        return Event_Skip;
    }

private:
    MainFrame& m_Frame;
};

} // namespace

namespace {

// Whether the open volume lies on a medium that cannot be written at all (a disc, a key mounted
// read-only): no retry stores its analysis there.
bool VolumeOnReadOnlyMedium() {
    // Only a volume of the file system lies on a medium: the archive server's is asked of the server,
    // which a failed store has just met failing (a silent one would be waited for again).
    IOWrapperManager& sources = IOWrapperManager::Instance();
    IOWrapper::IOWrapperBase* source = sources.GetWrapper();
    wxFileName volume;
    if (source == nullptr || sources.GetMode() != IOWrapperManager::FileSystem || !source->GetVolumeFileName(volume))
        return false;
    struct statvfs medium {};
    return ::statvfs(volume.GetPath().utf8_str(), &medium) == 0 && (medium.f_flag & ST_RDONLY) != 0;
}

// The parameter-type codes of a tab's initial state.
constexpr int LayoutModeCode = 4;
constexpr int AnglesCode = 5;
constexpr int VisibilityCode = 6;
constexpr int MedicalObjectCode = 11;

constexpr int ReviewKind = 4;

// The medical object the review tab shows.
wxString& ReviewedName() {
    static wxString name;
    return name;
}

// A tab's view state as it starts: its name, the graphic-object families shown, the camera of its 3D
// views and its layout mode.
std::unique_ptr<VeloGraphicalObject> CreateTabObject(int kind) {
    auto object = std::make_unique<VeloGraphicalObject>();
    VeloParameters parameters;
    std::map<int, bool> shown{{256, true}, {2048, true}, {4096, true}, {8192, true}};
    if (kind == 1 || kind == 2)
        shown[1024] = true;
    parameters.Add(VisibilityCode, VeloParamVisibility(shown), true);
    const auto angles = [&parameters](int viewType) {
        parameters.Add(AnglesCode, VeloParam3DAngles(-40.0, 60.0, 290.0, viewType, std::string()), false);
    };
    static const int layoutModes[] = {4097, 4100, 4104, 4102, 4106};
    switch (kind) {
    case 0:
    case 1:
    case 3:
        angles(0x100001);
        break;
    case 2:
        angles(0x100008);
        angles(0x100010);
        break;
    default:
        break;
    }
    parameters.Add(LayoutModeCode, VeloParamMode3D(layoutModes[kind], 0, false, false), true);
    if (kind == ReviewKind) {
        ReviewedName() = wxS("Review");
        // A description of its own: the announcement of a loaded volume, which reaches the views that
        // show no registered object, passes the review tab by.
        MedicalObjectRegistry::GetOrCreate(ReviewedName(), 2);
        parameters.Add(MedicalObjectCode, VeloParamMedicalObject(ReviewedName()), true);
    }
    else
        object->m_LayoutName = GetTabKeyword(kind);
    object->ApplyParameters(parameters, false);
    return object;
}

wxBitmap HeaderArt(const char* id) {
    return wxArtProvider::GetBitmap(id, "wxART_OTHER_C", wxSize(32, 22));
}

} // namespace

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size, ImplantLibrary::CImplantManager* implants)
    : Frame(parent, id, title, position, size, wxDEFAULT_FRAME_STYLE, "Frame", true),
      m_Implants(implants != nullptr ? implants : &ImplantLibrary::CImplantManager::GetInstance()) {
    SetMinSize(wxSize(MinimumWidth, MinimumHeight));
    SetBackgroundColour(wxColour(0, 0, 0));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_Notebook = new VantelGUIFramework::Advanced::Notebook(this, wxID_ANY);
    if (IImageGalleryMaker* maker = Services::ImageGallery().Peek())
        m_ImageGallery = maker->CreateImageGallery(this);
    if (m_ImageGallery != nullptr) {
        m_Gallery = m_ImageGallery->GetWindow();
    } else {
        m_Gallery = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Gallery");
        m_Gallery->SetBackgroundColour(GetBackgroundColour());
    }
    m_Gallery->SetMinSize(wxSize(-1, 157));
    m_Gallery->Hide();
    column->Add(m_Notebook, 1, wxEXPAND, 0);
    column->Add(m_Gallery, 0, wxEXPAND, 0);
    row->Add(column, 1, wxEXPAND);
    SetSizer(row);

    CreateHeaderButtons();
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    // The notebook hands its buttons' clicks up with its own id and the button's index.
    Bind(wxEVT_BUTTON, &MainFrame::OnHeaderButton, this, m_Notebook->GetId());
    BindImplantEvents(true);
    m_Implants->GetObservable()->Register(this);

    VeloMessageDispatcher::GetInstance().RegisterHandler(this, 0x11);
    m_OwnObject = std::make_unique<VeloGraphicalObject>();
    AttachTo(m_OwnObject.get());
    VeloCore::ResetPatientInfoRecord(m_PatientInformation);
    RefreshHeaderButtons();
    m_InputWatch = std::make_unique<InputBeforeLayout>(*this);
    wxEvtHandler::AddFilter(m_InputWatch.get());
}

MainFrame::~MainFrame() {
    wxEvtHandler::RemoveFilter(m_InputWatch.get());
    if (AppManager::HasInstance() && AppManager::GetInstance().GetMainFrame() == this)
        AppManager::GetInstance().SetMainFrame(nullptr);
    // The registrations go before the objects they name.
    AttachTo(nullptr);
    if (m_ImageGallery != nullptr)
        m_ImageGallery->AttachToPage(nullptr);
    m_Tabs.clear();
    m_OwnObject.reset();
    ConnectPageEvents(false);
    Unbind(wxEVT_BUTTON, &MainFrame::OnHeaderButton, this, m_Notebook->GetId());
    // Waits for a notification in progress on a worker: none is queued on the frame afterwards.
    m_Implants->GetObservable()->Unregister(this);
    BindImplantEvents(false);
    Unbind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    if (VeloMessageDispatcher::HasInstance())
        VeloMessageDispatcher::GetInstance().UnregisterHandler(this);
}

void MainFrame::CreateHeaderButtons() {
    m_ImplantUpdateButton = m_Notebook->AddButton(HeaderArt("wxART_DOWNLOADN"), _("Implant Library Updates"));
    m_PatientInformationButton = m_Notebook->AddButton(HeaderArt("wxART_INFORMATION"), _("Patient Information"));
    m_AboutButton = m_Notebook->AddButton(HeaderArt("wxART_ABOUT"), _("Display about box"));
    m_PreferencesButton = m_Notebook->AddButton(HeaderArt("wxART_SETTING"), _("Display preferences"));
    m_HelpButton = m_Notebook->AddButton(HeaderArt("wxART_HELPN"), _("Help"));
}

void MainFrame::BindImplantEvents(bool bind) {
    if (bind) {
        Bind(wxEVT_IMPLANT_PROGRESS, &MainFrame::OnImplantProgress, this);
        Bind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &MainFrame::OnImplantUpdatesAvailable, this);
        Bind(wxEVT_IMPLANT_WORK_STARTED, &MainFrame::OnImplantWorkStarted, this);
        Bind(wxEVT_IMPLANT_WORK_FINISHED, &MainFrame::OnImplantWorkFinished, this);
    } else {
        Unbind(wxEVT_IMPLANT_PROGRESS, &MainFrame::OnImplantProgress, this);
        Unbind(wxEVT_IMPLANT_UPDATES_AVAILABLE, &MainFrame::OnImplantUpdatesAvailable, this);
        Unbind(wxEVT_IMPLANT_WORK_STARTED, &MainFrame::OnImplantWorkStarted, this);
        Unbind(wxEVT_IMPLANT_WORK_FINISHED, &MainFrame::OnImplantWorkFinished, this);
    }
}

void MainFrame::OnNotify(wxThreadEvent& event) {
    wxQueueEvent(this, event.Clone());
}

// The progress shows while the library works; otherwise the button says what the last update check
// found (the progress the library tells a new observer, "100%" of its start-up, is no update at work).
void MainFrame::OnImplantProgress(wxThreadEvent& event) {
    if (m_Notebook == nullptr)
        return;
    if (m_ImplantUpdateRunning)
        m_Notebook->SetButtonToolTip(m_ImplantUpdateButton, wxString::Format("%s: %d%%",
                                                                             _("Processing implant library update"),
                                                                             event.GetInt()));
    else
        ShowImplantUpdateCheck();
}

void MainFrame::OnImplantUpdatesAvailable(wxThreadEvent&) {
    if (m_Notebook == nullptr)
        return;
    ShowImplantUpdateCheck();
    m_ImplantUpdateAvailable = m_Implants->IsUpdateAvailable();
    RefreshHeaderButtons();
}

void MainFrame::ShowImplantUpdateCheck() {
    const wxString found = m_Implants->DescribeUpdateCheck();
    if (!found.empty())
        m_Notebook->SetButtonToolTip(m_ImplantUpdateButton, found);
}

void MainFrame::OnImplantWorkStarted(wxThreadEvent& event) {
    if (m_Notebook == nullptr)
        return;
    OnImplantUpdatesAvailable(event);
    m_ImplantUpdateRunning = true;
}

void MainFrame::OnImplantWorkFinished(wxThreadEvent&) {
    if (m_Notebook != nullptr)
        m_ImplantUpdateRunning = false;
}

void MainFrame::RefreshHeaderButtons() {
    if (m_Notebook == nullptr)
        return;
    const bool helpExists = AppManager::HasInstance() && AppManager::GetInstance().HelpFileExists();
    m_Notebook->EnableButton(m_ImplantUpdateButton, m_HeaderEnabled && m_ImplantUpdateAvailable);
    m_Notebook->EnableButton(m_HelpButton, m_HeaderEnabled && helpExists);
    for (const int button : {m_PatientInformationButton, m_AboutButton, m_PreferencesButton})
        m_Notebook->EnableButton(button, m_HeaderEnabled);
}

void MainFrame::SetHeaderEnabled(bool enabled) {
    m_HeaderEnabled = enabled;
    RefreshHeaderButtons();
}

VeloParamWnd MainFrame::StoredGeometry(const wxRect& rect, bool maximised, bool minimised) {
    const bool restored = !maximised && !minimised;
    return VeloParamWnd(minimised ? 0 : rect.x, minimised ? 0 : rect.y, restored ? rect.width : MinimumWidth,
                        restored ? rect.height : MinimumHeight, maximised);
}

bool MainFrame::Show(bool show) {
    if (show) {
        VeloParamWnd geometry;
        // A value that is missing reads as -1: never stored, the frame opens maximised.
        if (geometry.Load(wxS("MainFrame"))) {
            Move(geometry.m_X, geometry.m_Y);
            if (geometry.m_Width > MinimumWidth && geometry.m_Height > MinimumHeight)
                SetSize(geometry.m_Width, geometry.m_Height);
            else
                SetSize(MinimumWidth, MinimumHeight);
        }
        const bool shown = Frame::Show(true);
        Maximize(geometry.m_Maximised);
        return shown;
    }
    const bool hidden = Frame::Show(false);
    StoredGeometry(GetRect(), IsMaximized(), IsIconized()).Save(wxS("MainFrame"));
    return hidden;
}

void MainFrame::OnMessage(const VeloMessage& message) {
    // A message queued from another thread comes through the event loop, which paints the strip at its
    // next pass: drawn then, once for all the messages queued together, not at each one (the toolkit
    // repaints the whole frame for the strip). One sent on the GUI thread, whose work may hold the
    // event loop up, shows at once.
    const bool immediate = GetImmediateUpdate();
    if (VeloMessageDispatcher::IsDeliveringQueued())
        SetImmediateUpdate(false);
    const double progress = message.GetProgress();
    const bool running = progress >= 0.0 && progress < 1.0;
    wxString text = wxString::FromUTF8(message.GetText());
    if (running) {
        text += wxS("...");
        ShowProgress(true);
        SetProgressValue(static_cast<int>(progress * 100.0 + 0.5));
    } else {
        ShowProgress(false);
    }
    SetStatusMessage(text);
    SetImmediateUpdate(immediate);
}

void MainFrame::OnMedicalObject(const VeloParamMedicalObject* parameter, bool) {
    VeloMedicalObject* object =
        parameter != nullptr ? MedicalObjectRegistry::Find(parameter->m_ObjectName) : nullptr;
    const auto* info = dynamic_cast<const VeloCore::MedicalObjectInfo*>(object);
    if (info != nullptr)
        VeloCore::MakePatientInfoRecord(m_PatientInformation, *info);
    else
        VeloCore::ResetPatientInfoRecord(m_PatientInformation);
    SetCaptionTitle(m_PatientInformation.patientName);
}

void MainFrame::OnContextLoaded(const VeloParamContext* parameter, bool) {
    if (parameter != nullptr)
        m_ContextPath = parameter->m_ContextName;
}

void MainFrame::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool) {
    SetHeaderEnabled(false);
}

void MainFrame::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool) {
    SetHeaderEnabled(true);
}

void MainFrame::OnGraphicObjectCreated(const VeloParamGraphicObject*, bool) {
    SetHeaderEnabled(true);
}

void MainFrame::ResetForPatient() {
    // The tabs are built anew whatever the answer: an analysis left unstored is not kept open over them.
    if (!CloseAnalysis()) {
        AppManager::GetInstance().Log(1, "The analysis %s was closed without storing its work",
                                      m_ContextPath.utf8_str().data());
        m_ContextPath.clear();
        SetWorkingAnalysis(wxString(), std::string());
    }
    // The previous patient's pictures leave the gallery before the new tabs are built.
    VeloCore::SnapshotManager::GetInstance().Clear(true);
    BuildTabs();
    if (VeloWndManager::HasInstance())
        VeloWndManager::GetInstance().CloseAll();
    if (!m_Tabs.empty())
        VeloVisuNotificationHandler::GetInstance().AttachSource(true, m_Tabs.begin()->second.get());
}

void MainFrame::ActivateCurrentTab() {
    if (m_Notebook == nullptr)
        return;
    // The library told the window it chose for the volume (an installation's default preset, else
    // the volume's own) when the volume was loaded, before the tabs were there to hear it: without it
    // the views would start from the default image adjustment, the whole value range.
    if (CVisuManager::Exists())
        CVisuManager::Instance()->RepeatVolumeWindowReport();
    const int shown = m_Notebook->GetSelection();
    if (auto* tab = shown >= 0 ? dynamic_cast<ITabPage*>(m_Notebook->GetPage(shown)) : nullptr)
        tab->ActivateView();
    Layout();
}

void MainFrame::ConnectPageEvents(bool connect) {
    if (m_Notebook == nullptr)
        return;
    if (connect) {
        m_Notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &MainFrame::OnPageChanging, this);
        m_Notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainFrame::OnPageChanged, this);
    } else {
        m_Notebook->Unbind(wxEVT_NOTEBOOK_PAGE_CHANGING, &MainFrame::OnPageChanging, this);
        m_Notebook->Unbind(wxEVT_NOTEBOOK_PAGE_CHANGED, &MainFrame::OnPageChanged, this);
    }
}

void MainFrame::BuildTabs() {
    if (m_Notebook == nullptr)
        return;
    ConnectPageEvents(false);
    const bool froze = !IsFrozen();
    if (froze)
        Freeze();
    RemoveAllTabs();
    // The review tab is there whatever the tool access; an application type that sets up no access
    // leaves it alone.
    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    for (const int kind : {0, 1, 2, 3})
        if (access.IsTabEnabled(kind))
            AddTab(CreateTabObject(kind), kind);
    m_ReviewPageIndex = AddTab(CreateTabObject(ReviewKind), ReviewKind);
    SelectDefaultTab();
    if (m_ImageGallery != nullptr)
        m_ImageGallery->AttachToPage(GetCurrentGraphicalObject());
    if (froze && IsFrozen())
        Thaw();
    ConnectPageEvents(true);
    Layout();
}

void MainFrame::RemoveAllTabs() {
    while (m_Notebook->GetPageCount() > 0)
        m_Notebook->DeletePage(0);
    AttachTo(m_OwnObject.get());
    if (m_ImageGallery != nullptr)
        m_ImageGallery->AttachToPage(nullptr);
    m_Tabs.clear();
    m_ReviewPageIndex = -1;
}

int MainFrame::AddTab(std::unique_ptr<VeloGraphicalObject> object, int kind) {
    ITabPages* pages = Services::TabPages().Peek();
    ITabPage* tab = pages != nullptr ? pages->CreateTab(m_Notebook) : new BasicTab(m_Notebook, wxID_ANY);
    const wxString label = kind == ReviewKind ? wxString(_("Review")) : wxGetTranslation(GetTabLabel(kind));
    if (!m_Notebook->AddPage(tab->GetWindow(), label, false)) {
        tab->GetWindow()->Destroy();
        return -1;
    }
    tab->BuildContent(kind);
    tab->AttachGraphicalObject(object.get());
    const int index = m_Notebook->GetPageCount() - 1;
    m_Tabs[index] = std::move(object);
    return index;
}

void MainFrame::SelectDefaultTab() {
    VeloParamApplication application;
    application.Load(wxString());
    for (const auto& [index, object] : m_Tabs)
        if (object->m_LayoutName == application.m_DefaultTab)
            m_Notebook->SetSelection(index);
}

VeloGraphicalObject* MainFrame::GetCurrentGraphicalObject() const {
    if (m_Notebook == nullptr)
        return nullptr;
    const auto found = m_Tabs.find(m_Notebook->GetSelection());
    return found != m_Tabs.end() ? found->second.get() : nullptr;
}

bool MainFrame::ShowGallery(bool show) {
    if (m_Gallery == nullptr || m_Gallery->IsShown() == show)
        return false;
    m_Gallery->Show(show);
    Layout();
    if (m_Notebook != nullptr)
        for (int i = 0; i < static_cast<int>(m_Notebook->GetPageCount()); ++i)
            if (auto* tab = dynamic_cast<ITabPage*>(m_Notebook->GetPage(i)))
                tab->SetGalleryToggle(show);
    return true;
}

void MainFrame::KnowLaidOutBeforeInput(const wxWindow* target) {
    if (m_Notebook == nullptr || m_Notebook->GetPageCount() == 0 || m_Notebook->GetSelection() < 0)
        return;
    auto* page = dynamic_cast<ITabPage*>(m_Notebook->GetPage(m_Notebook->GetSelection()));
    if (page == nullptr || !page->KnowLayoutBeforeInput(target))
        return;
    // The volume's context is stored with the first tab's.
    if (!m_Tabs.empty())
        m_Tabs.begin()->second->KnowVolumeLaidOut();
}

bool MainFrame::IsGalleryShown() const {
    return m_Gallery != nullptr && m_Gallery->IsShown();
}

bool MainFrame::CloseAnalysis() {
    if (!m_ContextPath.empty() && !StoreBeforeLeaving(UnstoredWorkMoment::Switching, true))
        return false;
    m_ContextPath.clear();
    SetWorkingAnalysis(wxString(), std::string());
    return true;
}

bool MainFrame::StoreBeforeExport() {
    return m_ContextPath.empty() || StoreBeforeLeaving(UnstoredWorkMoment::Exporting, true);
}

bool MainFrame::StoreBeforeLeaving(UnstoredWorkMoment moment, bool mayAsk) {
    const bool closing = moment == UnstoredWorkMoment::Closing;
    const bool exporting = moment == UnstoredWorkMoment::Exporting;
    wxString why;
    bool replace = false;
    for (;;) {
        StoreOutcome outcome = StoreAnalysis(m_ContextPath, why, replace);
        if (outcome == StoreOutcome::ChangedElsewhere) {
            // Without a question both are kept: nothing of either viewer is lost.
            ChangedAnalysisChoice choice = ChangedAnalysisChoice::StoreAsAnother;
            if (mayAsk) {
                const std::vector<wxString> others = AppManager::GetInstance().OtherViewersKnown();
                AppManager::GetInstance().Log(2, "Asked: %s", ChangedAnalysisText(others).utf8_str().data());
                choice = AskAboutChangedAnalysis(this, others);
            }
            if (choice == ChangedAnalysisChoice::Cancel)
                return false;
            if (choice == ChangedAnalysisChoice::Replace) {
                replace = true;
                continue;
            }
            outcome = StoreAsAnotherAnalysis(why);
        }
        if (outcome == StoreOutcome::Stored)
            return true;
        // The clinician stopped the wait for the archive server: the export they asked for is given up,
        // as they chose, with nothing written.
        if (exporting && ArchiveWait::IsCancelling())
            return false;
        // The work made since the analysis was opened is never lost without a word: until it is stored,
        // the clinician tries again, goes on knowingly without it (a close then ends the program with a
        // failure status; an export never goes on without it) or stays with it.
        const UnstoredWorkChoice choice =
            mayAsk ? AskAboutUnstoredWork(this, why, moment) : UnstoredWorkChoice::CloseWithoutStoring;
        if (choice == UnstoredWorkChoice::TryAgain)
            continue;
        if (choice == UnstoredWorkChoice::Cancel || exporting)
            return false;
        AppManager::GetInstance().Log(1,
                                      closing ? "Closed without storing the analysis %s"
                                              : "Another analysis opened without storing the analysis %s",
                                      m_ContextPath.utf8_str().data());
        if (closing)
            AppManager::GetInstance().SetExitFailure();
        return true;
    }
}

bool MainFrame::SaveContext(const wxString& analysis) {
    wxString why;
    return SaveContext(analysis, why);
}

bool MainFrame::SaveContext(const wxString& analysis, wxString& why) {
    return StoreAnalysis(analysis, why, false) == StoreOutcome::Stored;
}

void MainFrame::WriteTabs(VeloContext& context, bool ownChangesOnly) {
    bool first = true;
    for (const auto& entry : m_Tabs) {
        entry.second->SaveToContext(context, first, ownChangesOnly);
        first = false;
    }
}

MainFrame::StoreOutcome MainFrame::StoreAnalysis(const wxString& analysis, wxString& why, bool replace) {
    why.clear();
    if (m_ContextPath.empty())
        return StoreOutcome::Failed;
    // Told as a store while the archive server is waited for, the comparing fetch included.
    const ArchiveWait::StoringAnalysis storing;
    // The announced context is an analysis of the data source (as OpenAnalysis reads it), not a file
    // of the working folder: read and written through the source, the tabs' state, measures and
    // implants among it, reach the stored analysis.
    VeloContext context;
    std::string current;
    if (!LoadAnalysis(analysis, context, why, current)) {
        TellStoreFailure(analysis, why);
        return StoreOutcome::Failed;
    }
    if (!replace && IsChangedElsewhere(analysis, current)) {
        // Another viewer stored it since: only work of this viewer's own asks a question.
        VeloContext mine;
        if (LoadWorkingAnalysis(mine)) {
            WriteTabs(mine, true);
            if (!mine.IsModified())
                return StoreOutcome::Stored;
        }
        AppManager::GetInstance().Log(2,
                                      "The analysis %s was stored by another viewer since it was opened here",
                                      analysis.utf8_str().data());
        why = wxGetTranslation("Another viewer stored this analysis since it was opened here.");
        return StoreOutcome::ChangedElsewhere;
    }
    // The views as this viewer laid them out are no change of the user's: only a new analysis this
    // viewer made is given them (at its first store). One another viewer made as it opened the volume
    // would otherwise be stored by an untouched close here, and that viewer's close asked about it.
    WriteTabs(context, !IsWorkingAnalysisMadeHere(analysis));
    std::string stored;
    if (!SaveAnalysis(analysis, context, why, stored)) {
        TellStoreFailure(analysis, why);
        return StoreOutcome::Failed;
    }
    if (!stored.empty()) {
        if (!KnowStored(analysis, stored, why)) {
            TellStoreFailure(analysis, why);
            return StoreOutcome::Failed;
        }
    } else if (replace)
        // Nothing to write: the analysis stored is this viewer's work already. Known as such, the next
        // store does not take it for another viewer's again.
        SetWorkingAnalysis(analysis, current);
    return StoreOutcome::Stored;
}

MainFrame::StoreOutcome MainFrame::StoreAsAnotherAnalysis(wxString& why) {
    why.clear();
    const ArchiveWait::StoringAnalysis storing;
    VeloContext mine;
    if (!LoadWorkingAnalysis(mine)) {
        why = wxGetTranslation("Unable to read analysis.");
        TellStoreFailure(m_ContextPath, why);
        return StoreOutcome::Failed;
    }
    WriteTabs(mine);
    // The new analysis and the pictures it takes along reach the file table in one write: a viewer
    // killed between two writes had left the new analysis listed without its pictures, which stayed
    // under the other viewer's analysis.
    auto* files = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
    VeloCore::SnapshotManager& pictures = VeloCore::SnapshotManager::GetInstance();
    const wxString picturesWere = pictures.GetAnalysisUid();
    if (files != nullptr) {
        files->HoldTableWrites();
        // Noted before the new analysis is made: a viewer killed before the table lists it leaves these
        // pictures, whose work the new analysis holds, below the other viewer's analysis no longer.
        if (!files->NoteLeaving(pictures.GetStoredHere(), picturesWere)) {
            why = DataSourceFailure();
            files->WriteHeldTable(false);
            TellStoreFailure(m_ContextPath, why);
            return StoreOutcome::Failed;
        }
    }
    wxString created;
    std::string stored;
    if (!StoreAsNewAnalysis(mine, created, why, stored)) {
        if (files != nullptr)
            files->WriteHeldTable();
        TellStoreFailure(m_ContextPath, why);
        return StoreOutcome::Failed;
    }
    // This viewer's pictures are its work too: they go with it.
    pictures.MoveStoredHereTo(created);
    if (files != nullptr && !files->WriteHeldTable()) {
        why = DataSourceFailure();
        // Not stored: the table stays as the folder holds it, without the new analysis, and the pictures
        // where they were.
        files->HoldTableWrites();
        pictures.MoveStoredHereTo(picturesWere);
        DeleteAnalysis(created);
        files->WriteHeldTable(false);
        TellStoreFailure(m_ContextPath, why);
        return StoreOutcome::Failed;
    }
    AppManager::GetInstance().Log(
        2,
        "The work on the analysis %s, stored by another viewer meanwhile, was stored as "
        "the analysis %s",
        m_ContextPath.utf8_str().data(), created.utf8_str().data());
    m_ContextPath = created;
    if (!KnowStored(created, stored, why)) {
        TellStoreFailure(created, why);
        return StoreOutcome::Failed;
    }
    return StoreOutcome::Stored;
}

bool MainFrame::KnowStored(const wxString& analysis, const std::string& stored, wxString& why) {
    // As the data source gives it back: the next store compares with that.
    VeloContext again;
    std::string read;
    const bool readBack = LoadAnalysis(analysis, again, why, read);
    SetWorkingAnalysis(analysis, readBack ? read : stored);
    return readBack;
}

void MainFrame::TellStoreFailure(const wxString& analysis, wxString& why) {
    if (why.empty())
        why = wxGetTranslation("Unknown error.");
    const bool readOnly = VolumeOnReadOnlyMedium();
    AppManager::GetInstance().Log(1, "Unable to save analysis %s: %s%s", analysis.utf8_str().data(),
                                  why.utf8_str().data(),
                                  readOnly ? " (the volume's medium cannot be written)" : "");
    // No retry stores anything on such a medium: the clinician is told so, not the file system's words.
    if (readOnly)
        why = wxGetTranslation("The volume's medium cannot be written (a disc, or a key protected against "
                               "writing): the changes made cannot be stored on it.");
}

bool MainFrame::LoadContext(const wxString& path) {
    VeloContext context;
    if (!context.LoadFile(path))
        return false;
    ApplyContext(context);
    // The context path is the analysis: its stored pictures are the gallery's again.
    VeloCore::SnapshotManager::GetInstance().Load(path);
    return true;
}

bool MainFrame::OpenAnalysis(const wxString& analysis, wxString* error) {
    VeloContext context;
    wxString why;
    std::string text;
    if (!LoadAnalysis(analysis, context, why, text)) {
        if (error != nullptr)
            *error = why;
        return false;
    }
    // As this viewer read it: a store that finds it otherwise meets another viewer's work.
    SetWorkingAnalysis(analysis, text);
    ApplyContext(context);
    // Pictures are stored and listed under the opened analysis; without it the first snapshot or
    // cross section could not be created.
    VeloCore::SnapshotManager::GetInstance().Load(analysis);
    return true;
}

void MainFrame::ApplyContext(VeloContext& context) {
    bool first = true;
    for (const auto& entry : m_Tabs) {
        entry.second->LoadFromContext(context, first);
        first = false;
    }
    // The views go back to the inactive mouse mode.
    RequestInteractionMode(this, 0, 4, false, false);
}

const wxString& MainFrame::GetReviewedName() {
    return ReviewedName();
}

int MainFrame::OpenInReview(const wxString& name) {
    if (m_Notebook == nullptr)
        return 0;
    if (m_ReviewPageIndex == -1)
        return -1;
    const auto found = m_Tabs.find(m_ReviewPageIndex);
    VeloGraphicalObject* object = found != m_Tabs.end() ? found->second.get() : nullptr;
    if (object != nullptr) {
        // The reviewed result is registered as a description of the loaded volume, under its own name:
        // the frame's caption keeps naming the patient, and the loaded volume's announcement, which
        // reaches the views that show no registered object, passes the review tab by.
        MedicalObjectRegistry::Remove(ReviewedName());
        ReviewedName() = name;
        MedicalObjectRegistry::GetOrCreate(ReviewedName(), 2);
        object->SetMedicalObject(VeloParamMedicalObject(name), true);
    }
    auto* tab = dynamic_cast<ITabPage*>(m_Notebook->GetPage(m_ReviewPageIndex));
    if (tab == nullptr)
        return 0;
    if (object != nullptr)
        VeloVisuNotificationHandler::GetInstance().AttachSource(false, object);
    tab->ShowViewOrPlaceholder(false);
    tab->AttachGraphicalObject(object);
    m_ReviewedFile = name;
    if (m_Notebook->GetSelection() != m_ReviewPageIndex)
        return m_Notebook->SetSelection(m_ReviewPageIndex) ? 0 : -1;
    // The tab in front already: its view, new in place of the invitation, takes the canvas now, as a
    // change of tab would have it; it had stayed black until the next change of tab.
    tab->ActivateView();
    return 0;
}

void MainFrame::CloseErasedReview() {
    if (m_Notebook == nullptr || m_ReviewPageIndex == -1 || m_ReviewedFile.empty() ||
        wxFileName::FileExists(m_ReviewedFile))
        return;
    auto* tab = dynamic_cast<ITabPage*>(m_Notebook->GetPage(m_ReviewPageIndex));
    if (tab == nullptr)
        return;
    m_ReviewedFile.clear();
    if (m_Notebook->GetSelection() == m_ReviewPageIndex)
        tab->DeactivateView();
    tab->ShowViewOrPlaceholder(true);
    // The tab's own description again, as it was built: its Tools panel lists the erased picture's
    // objects no longer.
    const auto found = m_Tabs.find(m_ReviewPageIndex);
    if (found != m_Tabs.end() && found->second != nullptr) {
        MedicalObjectRegistry::Remove(ReviewedName());
        ReviewedName() = wxS("Review");
        MedicalObjectRegistry::GetOrCreate(ReviewedName(), 2);
        found->second->SetMedicalObject(VeloParamMedicalObject(ReviewedName()), true);
    }
}

void MainFrame::OnClose(wxCloseEvent& event) {
    if (m_Notebook != nullptr) {
        auto* shown = dynamic_cast<ITabPage*>(m_Notebook->GetPage(m_Notebook->GetSelection()));
        if (shown != nullptr)
            shown->DeactivateView();
        // The work made since the volume was opened is never lost without a word (see StoreBeforeLeaving);
        // a cancel keeps the program open.
        if (!m_ContextPath.empty() && !StoreBeforeLeaving(UnstoredWorkMoment::Closing, event.CanVeto())) {
            if (shown != nullptr)
                shown->ActivateView();
            event.Veto();
            return;
        }
    }
    Show(false);
    event.Skip();
}

void MainFrame::OnPageChanging(wxBookCtrlEvent& event) {
    if (!m_HeaderEnabled)
        event.Veto();
}

void MainFrame::OnPageChanged(wxBookCtrlEvent& event) {
    wxBusyCursor busy;
    if (auto* previous = event.GetOldSelection() >= 0
                             ? dynamic_cast<ITabPage*>(m_Notebook->GetPage(event.GetOldSelection()))
                             : nullptr)
        previous->DeactivateView();
    if (auto* shown = event.GetSelection() >= 0
                          ? dynamic_cast<ITabPage*>(m_Notebook->GetPage(event.GetSelection()))
                          : nullptr)
        shown->ActivateView();
    const auto found = m_Tabs.find(event.GetSelection());
    if (found != m_Tabs.end())
        AttachToPage(found->second.get());
    event.Skip();
}

void MainFrame::AttachToPage(VeloGraphicalObject* object) {
    AttachTo(object);
    if (m_ImageGallery != nullptr)
        m_ImageGallery->AttachToPage(object);
}

void MainFrame::OnHeaderButton(wxCommandEvent& event) {
    const int button = event.GetInt();
    if (button == m_ImplantUpdateButton) {
        if (!m_ImplantUpdateRunning)
            AppManager::GetInstance().ShowImplantLibraryUpdate();
    } else if (button == m_PatientInformationButton) {
        AppManager::GetInstance().ShowPatientInformation(m_PatientInformation);
    } else if (button == m_AboutButton) {
        AppManager::GetInstance().ShowAboutBox();
    } else if (button == m_PreferencesButton) {
        AppManager::GetInstance().ShowPreferences();
    } else if (button == m_HelpButton) {
        AppManager::GetInstance().OpenHelp();
    }
}

} // namespace Velo
