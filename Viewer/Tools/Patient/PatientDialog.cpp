#include "Tools/Patient/PatientDialog.h"

#include "Tools/Patient/LoadingThread.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Manager/AppManager.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Reformat/ReformatPanel.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Windows/SeriesReadWait.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/Context/VeloContext.h"
#include "Core/Images/InputFileCheck.h"
#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/MedicalObjectInfo.h"
#include "VisuWx/WxRenderingSupport.h"
#include "Visualization/Layouts/VolumeMapper.h"
#include "VolumeLoading/DCMReader.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::Button2;

// The row of the main column at which the reformat panel goes.
constexpr size_t ReformatRow = 7;
constexpr int DefaultWidth = 432, DefaultHeight = 356;

wxString T(const char* text) {
    return wxGetTranslation(text);
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

PatientDialog::LoadingMaker& Maker() {
    static PatientDialog::LoadingMaker maker;
    return maker;
}

// A red or white text box of the error and question rows: read-only, several lines, no border, no
// vertical scroll bar.
wxTextCtrl* MessageBox(wxWindow* parent, const wxColour& colour) {
    auto* box = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_READONLY | wxTE_MULTILINE | wxTE_NO_VSCROLL | wxBORDER_NONE | wxTE_CENTRE);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(box);
    box->SetForegroundColour(colour);
    box->SetBackgroundColour(*wxBLACK);
    return box;
}

// A one-line text of the dialog, as high as a line of its font. The toolkit measures a label in its
// font only once the label's window exists: laid out before that (as the load starts), the texts
// took the default font's height, and the layout the toolkit redid as the dialog was shown made it
// size the window once more, asking the window system for the screen's work area again, before the
// first paint.
void HoldToItsLine(wxStaticText* text) {
    int width = 0, height = 0;
    text->GetTextExtent("Ag", &width, &height);
    text->SetMinSize(wxSize(wxDefaultCoord, height));
}

// A text box of the error row as high as its text's lines once they are wrapped to its width, and so
// centred in the row: laid out at the height of one line, a message naming a file (the reader's words)
// showed its first lines only.
void HoldToItsLines(wxTextCtrl* box) {
    const int width = box->GetClientSize().x - 8;
    if (width <= 0)
        return;
    int lines = 0;
    int lineHeight = 0;
    for (const wxString& paragraph : wxSplit(box->GetValue(), '\n', '\0')) {
        int extent = 0;
        box->GetTextExtent(paragraph.empty() ? wxString(wxS("Ag")) : paragraph, &extent, &lineHeight);
        lines += std::max(1, (extent + width - 1) / width);
    }
    // One line to spare: the box breaks lines at words, which leaves more room unused than the count.
    const int height = (lines + 1) * (lineHeight + 2);
    if (box->GetMinSize().y == height)
        return;
    box->SetMinSize(wxSize(wxDefaultCoord, height));
    box->GetParent()->Layout();
}

} // namespace

wxString LoadingErrorText(int status, bool modalityNotRecognised) {
    if (modalityNotRecognised)
        return T("Invalid DICOM file : Modality doesn't recognized.");
    switch (status) {
    case -3:
        return T("Invalid DICOM file : Invalid spacing between slices.");
    case -6:
        return T("Invalid DICOM file : non isotropic volume.");
    default:
        return T("Invalid DICOM file : Can't load the volume.");
    }
}

PatientDialog::LoadingMaker PatientDialog::SetLoadingMaker(LoadingMaker maker) {
    LoadingMaker previous = std::move(Maker());
    Maker() = std::move(maker);
    return previous;
}

bool PatientDialog::IsReformatEnabled(int equipmentCode) {
    VeloParamMPR mpr;
    mpr.Load(wxString());
    const auto found = mpr.m_ReformatActivation.find(equipmentCode == 0 ? 7 : equipmentCode);
    return found != mpr.m_ReformatActivation.end() && found->second;
}

PatientDialog::PatientDialog(wxWindow* parent)
    // The skin draws no title: "Patient" only names the window for the window system (and for the
    // tools that watch the viewer's windows from outside).
    // Made at the size of its loading step: shaped and centred once, not again as the load starts.
    : ModalDialog(parent, wxID_ANY, "Patient", wxDefaultPosition, wxSize(DefaultWidth, DefaultHeight), NoCover,
                  "PatientDialog"),
      m_Loading(Maker() ? Maker()() : std::make_unique<LoadingThread>()),
      m_Object(std::make_unique<VeloGraphicalObject>()) {
    VeloCore::ResetPatientInfoRecord(m_PatientInformation);
    BuildControls();
    AttachTo(m_Object.get());
    VeloMessageDispatcher::GetInstance().RegisterHandler(this, 1);
    Bind(wxEVT_BUTTON, &PatientDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &PatientDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &PatientDialog::OnSkip, this, m_SkipButton->GetId());
    Bind(wxEVT_BUTTON, &PatientDialog::OnReset, this, m_ResetButton->GetId());
    // Once the dialog was drawn, a load's end is taken ahead of the repaints a status change leaves
    // pending: the read volume waits for none of them, the cleared status at the end being drawn at
    // once with whatever else is due. Before that, the dialog's first paint goes first; an end that
    // came before it (a short read) is taken right after it, ahead of what is still to be drawn (the
    // main frame behind the dialog), not at the toolkit's idle pass after all of it.
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        if (m_Loading != nullptr)
            m_Loading->SetPromptEnd(true);
        // The first paint draws the status line as it is then: the period of the next status runs
        // from it. A status drawn at once after it made a second whole paint a frame later, which the
        // read, and a short read's end, waited for.
        if (!m_Drawn) {
            m_Drawn = true;
            m_StatusShown = std::chrono::steady_clock::now();
        }
        event.Skip();
    });
    m_StatusTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_Mode == Loading || m_Mode == Reformatting)
            ShowStatus(false);
    });
    SetMode(None);
}

PatientDialog::~PatientDialog() {
    // The load's thread is stopped and joined before anything it reported to goes.
    m_Loading.reset();
    HoldParentRepaints(false);
    m_StatusTimer.Stop();
    Unbind(wxEVT_BUTTON, &PatientDialog::OnOk, this, wxID_OK);
    Unbind(wxEVT_BUTTON, &PatientDialog::OnCancel, this, wxID_CANCEL);
    Unbind(wxEVT_BUTTON, &PatientDialog::OnSkip, this, m_SkipButton->GetId());
    Unbind(wxEVT_BUTTON, &PatientDialog::OnReset, this, m_ResetButton->GetId());
    if (m_ReformatPanel != nullptr)
        m_ReformatPanel->Destroy();
    AttachTo(nullptr);
    m_Object.reset();
    if (VeloMessageDispatcher::HasInstance())
        VeloMessageDispatcher::GetInstance().UnregisterHandler(this);
}

void PatientDialog::BuildControls() {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    m_Column = new wxBoxSizer(wxVERTICAL);

    m_Title = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxString(), wxDefaultPosition,
                                                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(m_Title);
    m_Column->Add(m_Title, 0, wxEXPAND | wxALL, 5);
    m_Text = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(m_Text);
    HoldToItsLine(m_Text);
    m_Column->Add(m_Text, 0, wxEXPAND | wxALL, 5);
    m_Column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);

    m_Picture = new wxStaticBitmap(this, wxID_ANY,
                                   wxArtProvider::GetBitmap("wxART_DECORATIVEBACKGROUND", "wxART_OTHER_C"));
    auto* picture = new wxBoxSizer(wxHORIZONTAL);
    picture->Add(m_Picture, 1, wxEXPAND | wxLEFT, 1);
    m_Column->Add(picture, 3, wxEXPAND | wxALL, 0);

    m_ProgressRow = new wxBoxSizer(wxVERTICAL);
    m_ProgressRow->AddStretchSpacer();
    m_Status = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(m_Status);
    HoldToItsLine(m_Status);
    m_ProgressRow->Add(m_Status, 0, wxEXPAND | wxALL, 5);
    m_Gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL);
    m_Gauge->SetBackgroundColour(*wxBLACK);
    m_ProgressRow->Add(m_Gauge, 0, wxEXPAND | wxALL | wxFIXED_MINSIZE, 5);
    m_ProgressRow->AddStretchSpacer();
    m_Column->Add(m_ProgressRow, 1, wxEXPAND | wxALL, 5);

    m_ErrorRow = new wxBoxSizer(wxVERTICAL);
    m_ErrorRow->AddStretchSpacer();
    m_ErrorBox = MessageBox(this, *wxRED);
    m_ErrorRow->Add(m_ErrorBox, 0, wxEXPAND | wxALL, 5);
    m_ErrorRow->AddStretchSpacer();
    m_Column->Add(m_ErrorRow, 1, wxEXPAND | wxALL, 5);

    m_QuestionRow = new wxBoxSizer(wxVERTICAL);
    m_QuestionRow->AddStretchSpacer();
    m_QuestionBox = MessageBox(this, arts.GetTextColour());
    m_QuestionRow->Add(m_QuestionBox, 1, wxEXPAND | wxALL, 5);
    m_QuestionRow->AddStretchSpacer();
    m_Column->Add(m_QuestionRow, 1, wxEXPAND | wxALL, 5);

    m_Column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_ResetButton = new Button2(this, wxID_ANY, T("Reset"));
    m_CancelButton = new Button2(this, wxID_CANCEL);
    m_OkButton = new Button2(this, wxID_OK);
    m_SkipButton = new Button2(this, wxID_ANY, T("Skip"));
    for (Button2* button : {m_ResetButton, m_CancelButton, m_OkButton, m_SkipButton})
        buttons->Add(button, 0, wxALL, 5);
    // Holds the row's height while every button is hidden.
    auto* strut = new wxStaticText(this, wxID_ANY, "|");
    strut->SetForegroundColour(*wxBLACK);
    buttons->Add(strut, 0, wxTOP | wxBOTTOM, 10);
    m_Column->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
    SetSizer(m_Column);
}

void PatientDialog::Load(const wxString& volumeName, const wxString& analysisName) {
    if (!volumeName.empty()) {
        m_AnalysisName = analysisName;
        m_VolumeName = volumeName;
        StartLoading();
        return;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath("/Application", false);
    wxString stored;
    paths.ReadString("DefaultFilePath", stored, true);
    wxFileName start(stored);
    if (stored.empty()) {
        // The folder the last file was chosen in.
        paths.ReadString("DirCtrlDefault", stored, true);
        start = wxFileName::DirName(stored);
    }
    wxFileDialog chooser(GetParent(), T("Please open a new file to start"), start.GetPath(), start.GetFullName(),
                         "images files|*.dcm;*.vol", wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition,
                         wxDefaultSize, "filedlg");
    // The toolkit's own chooser keeps a name of its own otherwise.
    chooser.SetName("filedlg");
    if (chooser.ShowModal() != wxID_OK || chooser.GetPath().empty()) {
        SetReturnCode(wxID_CANCEL);
        CloseDialog(true);
        return;
    }
    SetReturnCode(wxID_OK);
    wxBusyCursor busy;
    const wxString path = chooser.GetPath();
    paths.SetPath("/Application", false);
    paths.WriteString("DefaultFilePath", path, true);
    paths.WriteString("DirCtrlDefault", wxFileName(path).GetPath(), true);
    ClearNames();
    AppManager& manager = AppManager::GetInstance();
    int32_t mode = IOWrapperManager::FileSystem;
    {
        // The wait for the headers of the file's folder may be cancelled: nothing holds the volume yet.
        const SeriesReadWait::Cancellable cancellable;
        IOWrapperManager::Instance().Create(mode, path, manager.GetProductName(),
                                            manager.GetVersionString(4));
    }
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source != nullptr) {
        m_VolumeName = source->GetVolumeUID();
        source->SetLogger(&manager.GetLogger());
    }
    // Cancelled there, the open ends as a load cancelled here does, the folder left as it was.
    const auto* files = dynamic_cast<const IOWrapper::IOFSWrapper*>(source);
    if (files != nullptr && files->WasOpenCancelled()) {
        IOWrapperManager::Instance().ForgetFailedOpening();
        ShowError(T("Volume loading has been canceled."));
        return;
    }
    StartLoading();
}

void PatientDialog::OpenOnTheLoadedVolume(const wxString& volumeName, const wxString& analysisName,
                                          const wxString& previous) {
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find(volumeName));
    if (volume == nullptr || volumeName.empty()) {
        Load(volumeName, analysisName);
        return;
    }
    if (!AppManager::GetInstance().CloseAnalysis()) {
        SetReturnCode(wxID_CANCEL);
        m_Ended = true;
        return;
    }
    m_VolumeName = volumeName;
    m_AnalysisName = analysisName;
    m_LoadedVolume = volumeName;
    m_PreviousAnalysis = previous;
    SetMode(Loading);
    // The tabs are built anew for the analysis, as for a new volume; the volume stays in the library,
    // without the objects of the analysis left, which the next one's replace.
    AppManager::GetInstance().PrepareNewVolume();
    volume->LoadIntoVisualization(std::string());
    AnnounceVolume();
    OpenAnalysis(!m_AnalysisName.empty() ? m_AnalysisName : GetDefaultOrNewAnalysis(), false);
}

int PatientDialog::ShowModal() {
    // Ended before it was shown (a chooser cancelled, or a load that ended before the dialog's loop):
    // nothing is left to show.
    if (m_Ended)
        return GetReturnCode();
    return ModalDialog::ShowModal();
}

void PatientDialog::StartLoading() {
    if (m_LoadNumber != 0)
        return;
    std::vector<std::string> files;
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    m_ServerAnswer.clear();
    if (source == nullptr || !source->GetVolumeFilePaths(files)) {
        files.clear();
        // No file was read, none is at fault, and the server is not asked again for what it refused.
        if (source != nullptr && IOWrapperManager::Instance().GetMode() == IOWrapperManager::ArchiveServer)
            m_ServerAnswer = source->GetErrorText();
    }
    // The open analysis is stored before the read starts, which lets the open volume go and the objects
    // drawn on it with it; one the clinician chose to keep (it could not be stored) stays open, and the
    // dialog ends without reading anything. The read starts next: the dialog's new look and the main
    // frame's reset for the new patient are made on the GUI thread while it runs (its end comes back
    // through the event loop only).
    if (!AppManager::GetInstance().CloseAnalysis()) {
        SetReturnCode(wxID_CANCEL);
        m_Ended = true;
        return;
    }
    m_LoadNumber = m_Loading->Start(m_VolumeName, std::move(files), [this](int number) { OnLoadingFinished(number); });
    // The main frame behind the dialog changes all through the load (its new tabs, the statuses, the
    // volume set up for the views, the shown tab's views), each change a repaint of the whole frame
    // of 20 to 80 ms on the GUI thread before the four views can be drawn: it is painted once, views
    // and all, when the load has ended.
    HoldParentRepaints(m_LoadNumber != 0);
    SetMode(Loading);
    AppManager::GetInstance().PrepareNewVolume();
    // No thread to read on: nothing will come to move the dialog on.
    if (m_LoadNumber == 0) {
        IOWrapperManager::Instance().ForgetFailedOpening();
        ShowError(!m_ServerAnswer.empty()
                      ? m_ServerAnswer
                      : LoadingErrorText(VeloCore::DCMReader::StatusNoVolume, false) + InputText());
        return;
    }
    // While the series loads, the GUI thread makes what the first views need whatever the volume: the
    // display's graphics driver and what it tells, and the ray caster's tables.
    VisuWx::WxRenderingSupport::DisplayRenderer();
    Visualization::VolumeMapper::PrepareToolkitTables();
}

void PatientDialog::CancelLoading() {
    if (m_LoadNumber == 0)
        return;
    Disable();
    m_LoadNumber = 0;
    m_Loading->Cancel();
    HoldParentRepaints(false);
    ShowError(T("Volume loading has been canceled."));
    Enable();
}

void PatientDialog::OnLoadingFinished(int number) {
    if (number != m_LoadNumber || !m_Loading->IsCurrent(number))
        return;
    m_LoadNumber = 0;
    bool modalityNotRecognised = false;
    // The read volume is taken in before the status is cleared: that status is drawn at once, and the
    // paint, which the window system may hold up, must not hold up the volume. Both come before the
    // volume is set up for the views, which holds the GUI thread for a while.
    int status = m_Loading->Finish(number, modalityNotRecognised);
    PostStatus(wxString(), -1.0);
    if (status == 0) {
        auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find(m_VolumeName));
        if (volume == nullptr || !volume->LoadIntoVisualization(volume->GetGraphicObjectsDocument())) {
            MedicalObjectRegistry::Remove(m_VolumeName);
            status = VeloCore::DCMReader::StatusNoVolume;
        }
    }
    AnnounceVolume();
    if (status != 0) {
        // The reader's own words name the file and what is wrong with it, as the status strip told them
        // while the load ran.
        wxString text = LoadingErrorText(status, modalityNotRecognised);
        if (!m_Loading->GetFailure().empty())
            text += wxS("\n") + wxString::FromUTF8(m_Loading->GetFailure());
        else if (!m_ServerAnswer.empty())
            text = m_ServerAnswer;
        else
            text += InputText();
        IOWrapperManager::Instance().ForgetFailedOpening();
        ShowError(text);
    }
    else if (!m_AnalysisName.empty())
        OpenAnalysis(m_AnalysisName, false);
    else if (IsReformatEnabled(m_EquipmentCode))
        ShowReformat();
    else
        OpenAnalysis(GetDefaultOrNewAnalysis(), false);
    HoldParentRepaints(false);
}

void PatientDialog::AnnounceVolume() {
    const VeloMedicalObject* object = MedicalObjectRegistry::Find(m_VolumeName);
    if (dynamic_cast<const VeloMedicalObject3DInfo*>(object) != nullptr) {
        m_EquipmentCode = object->EquipmentCode();
        AppManager::GetInstance().Log(3, "Manufacturer = %s ; Model = %s,",
                                      Utf8(MakerKey(object->MakerCode())).c_str(),
                                      Utf8(EquipmentKey(object->EquipmentCode())).c_str());
    } else {
        m_EquipmentCode = 0;
    }
    VeloMediator::GetInstance().Request(this, VeloNotificationId::MedicalObject, VeloParamMedicalObject(m_VolumeName));
}

void PatientDialog::ShowReformat() {
    if (m_ReformatPanel == nullptr && m_Column != nullptr) {
        m_ReformatPanel = new VeloCore::ReformatTool::ReformatPanel(this, wxID_ANY, wxDefaultPosition,
                                                                     wxDefaultSize, wxTAB_TRAVERSAL, "ReformatPanel");
        m_Column->Insert(ReformatRow, m_ReformatPanel, 1, wxEXPAND | wxALL, 5);
    }
    SetMode(Reformat);
    if (m_ReformatPanel == nullptr)
        return;
    m_ReformatPanel->SetMedicalObject(VeloParamMedicalObject(m_VolumeName));
    // After a reformat that failed, the volume read again: the name and the description typed for it
    // stay.
    if (!m_ReformatName.empty()) {
        m_ReformatPanel->GetManager().SetVolumeName(m_ReformatName);
        m_ReformatPanel->UpdateControls();
    }
    if (m_KeepsReformatDescription)
        m_ReformatPanel->SetDescriptionText(m_ReformatDescription);
}

bool PatientDialog::ApplyReformat() {
    if (m_ReformatPanel == nullptr)
        return false;
    SetMode(Reformatting);
    m_ReformatName = m_ReformatPanel->GetManager().GetVolumeName();
    m_ReformatDescription = m_ReformatPanel->GetDescriptionText();
    wxString volume;
    const bool done = m_ReformatPanel->Apply(volume);
    m_KeepsReformatDescription = !done;
    if (done) {
        m_VolumeName = volume;
        m_ReformatName.clear();
        m_ReformatDescription.clear();
    } else {
        ClearNames();
        m_ReformatPanel->Destroy();
        m_ReformatPanel = nullptr;
    }
    return done;
}

bool PatientDialog::IsReformatValid() const {
    return m_ReformatPanel != nullptr && m_ReformatPanel->Validate();
}

bool PatientDialog::OpenAnalysis(const wxString& name, bool forced) {
    if (name.empty())
        return false;
    if (!forced) {
        // Why it does not load, from the same read (a second would ask a server that failed once more).
        wxString why;
        switch (CompareAnalysisReference(m_VolumeName, name, &why)) {
        case 0:
            break;
        case -4:
            ShowError(T("Unable to retrieve series identifier from DICOM volume."));
            return false;
        case -3: {
            // Which file and why: the analysis stays as it is, listed, and opens again once it reads.
            auto* files = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper());
            wxFileName file;
            if (files != nullptr && files->GetObjectFileName(name, file))
                files->NoteToldUnreadable(file);
            wxString current;
            m_KeepDefault = GetDefaultAnalysis(current) && current == name;
            // The source tells the file and the system's words; a document that is no analysis, its file.
            const wxString unread = T("Unable to read analysis.");
            if (why.empty() || why == unread)
                why = file.IsOk() ? file.GetFullPath() : wxString();
            m_Answer = true;
            ShowQuestion(unread + (why.empty() ? wxString() : wxS("\n") + why) + wxS("\n") +
                         T("It stays as it is. Would you like to create a new one?"));
            return false;
        }
        case -2:
            m_Answer = false;
            ShowQuestion(T("Correspondence between volume and analysis can not be guaranteed. Would you like to "
                           "continue anyway?\n(A new analysis will be created otherwise.)"));
            return false;
        case -1:
            m_Answer = true;
            ShowQuestion(T("Volume and analysis do not match. Would you like to open this volume with a new analysis?"));
            return false;
        default:
            ShowError(T("Unknown error."));
            return false;
        }
    }
    SetMode(Loading);
    m_CancelButton->Disable();
    const wxString preparing = T("Preparing viewer");
    PostStatus(preparing, 0.1);
    if (m_ReformatPanel != nullptr)
        m_ReformatPanel->ReleasePreview();
    PostStatus(preparing, 0.2);
    if (!m_KeepDefault)
        SetDefaultAnalysis(name);
    m_KeepDefault = false;
    PostStatus(preparing, 0.5);
    AppManager& manager = AppManager::GetInstance();
    wxString why;
    const bool opened = manager.OpenAnalysis(name, &why);
    PostStatus(preparing, 1.0);
    if (opened) {
        VeloMediator::GetInstance().Request(this, VeloNotificationId::Context, VeloParamContext(name));
        manager.ActivateCurrentTab();
    }
    PostStatus(wxString(), -1.0);
    if (opened) {
        SetReturnCode(wxID_OK);
        CloseDialog(false);
    } else {
        // With its cause: the analysis's file or the server and their words, or that it did not read.
        ShowError(T("Impossible to create an analysis.") + (why.empty() ? wxString() : wxS("\n") + why));
    }
    return opened;
}

wxString PatientDialog::CreateNewAnalysis() {
    wxString error = T("Impossible to create an analysis.");
    wxString created;
    if (!CreateAnalysis(m_VolumeName, wxString(), wxString(), created, error)) {
        created.clear();
        ShowError(error);
    }
    return created;
}

wxString PatientDialog::GetDefaultOrNewAnalysis() {
    wxString analysis;
    if (!GetDefaultAnalysis(analysis) || analysis.empty())
        analysis = CreateNewAnalysis();
    return analysis;
}

void PatientDialog::CloseDialog(bool quit) {
    m_Ended = true;
    if (IsModal())
        EndModal(GetReturnCode());
    else
        Hide();
    if (quit) {
        if (wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr)
            top->Close(false);
        return;
    }
    // Told as the volume opened; not again for each analysis opened on it.
    if (!m_PatientInformation.warnings.empty() && m_LoadedVolume.empty())
        AppManager::GetInstance().ShowPatientInformation(m_PatientInformation);
}


wxString PatientDialog::InputText() const {
    std::vector<std::string> files;
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source == nullptr)
        return wxString();
    // A volume whose files are not given (a slice of the series that may not be read): the file and why.
    if (!source->GetVolumeFilePaths(files) || files.empty())
        return source->GetErrorText().empty() ? wxString() : wxS("\n") + source->GetErrorText();
    const wxString why = VeloCore::WhyNoVolume(files);
    return wxS("\n") + wxString::FromUTF8(files.front()) + (why.empty() ? wxString() : wxS("\n") + why);
}

void PatientDialog::ShowError(const wxString& text) {
    AppManager::GetInstance().Log(1, "PatientDialog: %s", Utf8(text).c_str());
    ClearNames();
    m_ErrorBox->SetValue(text);
    SetMode(Error);
    HoldToItsLines(m_ErrorBox);
}

void PatientDialog::ShowQuestion(const wxString& text) {
    AppManager::GetInstance().Log(2, "PatientDialog: %s", Utf8(text).c_str());
    m_QuestionBox->SetValue(text);
    SetMode(Question);
}

void PatientDialog::HoldParentRepaints(bool hold) {
    if (hold) {
        wxWindow* parent = GetParent();
        if (m_HeldParent || parent == nullptr)
            return;
        parent->Freeze();
        m_HeldParent = parent;
    } else if (wxWindow* parent = m_HeldParent.get()) {
        m_HeldParent = nullptr;
        if (parent->IsFrozen())
            parent->Thaw();
    }
}

void PatientDialog::ClearNames() {
    m_VolumeName.clear();
    m_AnalysisName.clear();
}

void PatientDialog::SetMode(Mode mode) {
    if (mode == m_Mode)
        return;
    m_Mode = mode;
    // Frozen only while shown, against the flicker of rows changing on screen: the toolkit's freeze of
    // the text boxes swaps their buffers, for nothing before the dialog is shown (the load's start).
    const bool froze = IsShown() && !IsFrozen();
    if (froze)
        Freeze();
    const bool progress = mode == Loading || mode == Reformatting;
    m_Column->Show(m_Picture->GetContainingSizer(), progress);
    m_Column->Show(m_ProgressRow, progress);
    m_Column->Show(m_ErrorRow, mode == Error);
    m_Column->Show(m_QuestionRow, mode == Question);
    if (m_ReformatPanel != nullptr)
        m_ReformatPanel->Show(mode == Reformat);
    switch (mode) {
    case Loading:
        SetTexts(T("Loading"), T("Please wait..."));
        break;
    case Reformat:
        SetTexts(T("Reformat"), wxString());
        break;
    case Reformatting:
        SetTexts(T("Reformat"), T("Please wait..."));
        break;
    case Question:
        SetTexts(T("Question"), wxString());
        break;
    default:
        SetTexts(T("Warning"), T("Unable to continue..."));
        break;
    }
    UpdateButtons();
    Layout();
    if (froze && IsFrozen())
        Thaw();
    wxWindow* parent = GetParent();
    wxSize size(DefaultWidth, DefaultHeight);
    if (mode == Reformat && parent != nullptr) {
        const wxSize area = parent->GetSize();
        const double w = area.x, h = area.y;
        if (w * 0.5625 <= h)
            size = wxSize(static_cast<int>(w * 0.9), static_cast<int>(w * 0.9 * 0.5625));
        else
            size = wxSize(static_cast<int>(h * 0.9 / 0.5625), static_cast<int>(h * 0.9));
    }
    // Only a new size is set: the skinned window shapes and centres itself again at every size it is
    // given, asking the window system each time, and most changes of mode keep the size.
    if (GetSize() != size)
        SetSize(size);
    if (parent != nullptr) {
        parent->Refresh();
        parent->Update();
    }
    Refresh();
    Update();
}

void PatientDialog::SetTexts(const wxString& title, const wxString& text) {
    m_Title->SetLabel(title);
    m_Text->SetLabel(text);
}

void PatientDialog::UpdateButtons() {
    if (m_Mode == Reformat)
        m_CancelButton->SetLabel(T("Quit"));
    m_OkButton->Show(m_Mode != Loading && m_Mode != Reformatting);
    m_CancelButton->Show(m_Mode == Loading || m_Mode == Reformat || m_Mode == Question);
    m_ResetButton->Show(m_Mode == Reformat);
    m_SkipButton->Show(m_Mode == Reformat);
}

void PatientDialog::PostStatus(const wxString& text, double progress) {
    VeloMessage message(1, Utf8(text), progress);
    VeloMessageDispatcher::GetInstance().Dispatch(message);
    // The dialog's own steps hold the GUI thread: what they report is drawn at once.
    if (m_Mode == Loading || m_Mode == Reformatting)
        ShowStatus(true);
}

void PatientDialog::OnMessage(const VeloMessage& message) {
    if (m_Mode != Loading && m_Mode != Reformatting)
        return;
    m_StatusText = message.GetText();
    m_StatusProgress = message.GetProgress();
    // The reader reports each file and each frame. Each repaint holds up the GUI thread, and with it
    // the read's end that waits behind it: the status is drawn at most every period, the latest one
    // when the timer comes (or with the next message, when the GUI thread is held by a step of its
    // own that reports, as the reformat).
    const auto since = std::chrono::steady_clock::now() - m_StatusShown;
    if (since >= StatusPeriod)
        ShowStatus(!VeloMessageDispatcher::IsDeliveringQueued());
    else if (!m_StatusTimer.IsRunning())
        m_StatusTimer.StartOnce(static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(StatusPeriod - since).count() + 1));
}

void PatientDialog::ShowStatus(bool now) {
    m_StatusTimer.Stop();
    m_StatusShown = std::chrono::steady_clock::now();
    const bool shown = m_StatusProgress >= 0.0 && m_StatusProgress < 1.0;
    bool changed = false;
    if (m_Gauge->IsShown() != shown) {
        m_ProgressRow->Show(m_Gauge, shown);
        m_ProgressRow->Layout();
        changed = true;
    }
    const int percent = static_cast<int>(m_StatusProgress * 100.0);
    if (shown && m_Gauge->GetValue() != percent) {
        m_Gauge->SetValue(percent);
        changed = true;
    }
    const wxString text = wxString::FromUTF8(m_StatusText);
    if (m_Status->GetLabel() != text) {
        m_Status->SetLabel(text);
        changed = true;
    }
    if (changed) {
        m_Gauge->Refresh();
        // Drawn now when the GUI thread may be held by a step that reports as it goes. A status that
        // came through the event loop (the reader's, or the timer's) is drawn at the loop's next pass,
        // in one paint with what the window system redoes for the new text: a paint of its own made
        // the read's end, queued behind it, wait for two.
        if (now)
            Update();
    }
}

void PatientDialog::OnMedicalObject(const VeloParamMedicalObject* parameter, bool) {
    const auto* info = dynamic_cast<const VeloCore::MedicalObjectInfo*>(
        parameter != nullptr ? MedicalObjectRegistry::Find(parameter->m_ObjectName) : nullptr);
    if (info != nullptr)
        VeloCore::MakePatientInfoRecord(m_PatientInformation, *info);
    else
        VeloCore::ResetPatientInfoRecord(m_PatientInformation);
}

void PatientDialog::OnOk(wxCommandEvent& event) {
    SetReturnCode(wxID_OK);
    wxBusyCursor busy;
    switch (m_Mode) {
    case Reformat: {
        if (!IsReformatValid())
            return;
        const wxString volume = m_VolumeName;
        if (ApplyReformat()) {
            AnnounceVolume();
            OpenAnalysis(GetDefaultOrNewAnalysis(), false);
        } else {
            // The first volume is read again.
            Load(volume, wxString());
        }
        return;
    }
    case Error:
        // On the volume loaded already, the analysis it had is opened again: the volume stays open (an
        // error of that one is told in turn, and its OK ends the program).
        if (!m_LoadedVolume.empty() && !m_PreviousAnalysis.empty()) {
            const wxString previous = m_PreviousAnalysis;
            m_PreviousAnalysis.clear();
            m_VolumeName = m_LoadedVolume;
            OpenAnalysis(previous, true);
            return;
        }
        // The volume asked for is not open: the program's end tells it failed, and the dialog's end
        // that no analysis opened (the folder gets no mark of a viewer that has it open).
        SetReturnCode(wxID_CANCEL);
        AppManager::GetInstance().SetExitFailure();
        CloseDialog(true);
        return;
    case Question:
        if (m_Answer)
            OpenAnalysis(CreateNewAnalysis(), false);
        else
            OpenAnalysis(!m_AnalysisName.empty() ? m_AnalysisName : GetDefaultOrNewAnalysis(), true);
        return;
    default:
        event.Skip();
        return;
    }
}

void PatientDialog::OnCancel(wxCommandEvent& event) {
    SetReturnCode(wxID_CANCEL);
    wxBusyCursor busy;
    switch (m_Mode) {
    case Loading:
        CancelLoading();
        return;
    case Reformat:
        CloseDialog(true);
        return;
    case Question:
        if (m_Answer && !m_LoadedVolume.empty() && !m_PreviousAnalysis.empty()) {
            // Declined on the volume loaded already: the analysis it had, again.
            const wxString previous = m_PreviousAnalysis;
            m_PreviousAnalysis.clear();
            m_VolumeName = m_LoadedVolume;
            OpenAnalysis(previous, true);
        } else if (m_Answer)
            CloseDialog(true);
        else
            OpenAnalysis(CreateNewAnalysis(), false);
        return;
    default:
        event.Skip();
        return;
    }
}

void PatientDialog::OnSkip(wxCommandEvent&) {
    OpenAnalysis(GetDefaultOrNewAnalysis(), false);
}

void PatientDialog::OnReset(wxCommandEvent& event) {
    if (m_ReformatPanel != nullptr)
        m_ReformatPanel->Reset();
    event.Skip();
}

wxString PatientDialog::GetTitleText() const {
    return m_Title->GetLabel();
}

wxString PatientDialog::GetText() const {
    return m_Text->GetLabel();
}

wxString PatientDialog::GetStatusText() const {
    return m_Status->GetLabel();
}

wxString PatientDialog::GetErrorText() const {
    return m_ErrorBox->GetValue();
}

wxString PatientDialog::GetQuestionText() const {
    return m_QuestionBox->GetValue();
}

} // namespace Velo
