/*
 * Creates the export and print buttons that the access rights and the installed programs allow,
 * and turns clicks into mediator requests or calls to the application manager. Notifications keep
 * up to date what the buttons depend on: the layout, the volume's validity, and the presence of an
 * arch or a segment. UpdateExportButtons combines these, so a handler that changes one of them
 * calls it afterwards. One print parameter, m_Print, is filled piece by piece by several handlers
 * and sent with the print and slicing requests.
 */
#include "Tools/Panels/ToolExport.h"

#include "App/Export/PrintManager.h"
#include "App/Look/Arts.h"
#include "App/Manager/AppManager.h"
#include "App/Windows/ArchiveWait.h"
#include "App/Windows/DesktopOpening.h"
#include "Core/Access/AccessController.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"

#include "Controls/Button.h"
#include "Controls/ToggleButtonMultiMode.h"

#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <memory>

#include <unistd.h>

namespace Velo {
namespace {

using VantelGUIFramework::Advanced::ToggleButtonMultiMode;
using VantelGUIFramework::Basics::Button;
namespace Id = VeloNotificationId;

constexpr int ReviewTab = 4;
constexpr int ArchFamily = 0x400;
constexpr int SegmentFamily = 0x8000;
constexpr int ImplantFamily = 0x800;

// These modes need an arch before printing or slicing is offered, and they are the ones in which
// true size print is allowed.
bool IsPanoramic(int mode) {
    return mode == 4099 || mode == 4100;
}

// These modes need a segment object in place of the arch.
bool IsSegment(int mode) {
    return mode == 4104 || mode == 4105;
}

// The folder of the current volume's files: what the disc and USB exports copy. Asked for at the export
// only: on the archive server each question is a request, and a volume announced again (a tab's view
// taking the canvas anew, as after a store that was cancelled) had the user wait on a silent server for
// a folder nobody asked for. Empty when the data source names none. False when it could not be asked:
// `failure` then says why in the data source's words (the archive server and its answer), empty when
// the clinician stopped the wait for the server.
bool VolumeFolder(wxString& folder, wxString& failure) {
    folder.clear();
    failure.clear();
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source == nullptr)
        return true;
    // Cleared first, so that the text read after a failure belongs to this question and not to an
    // earlier one.
    source->SetErrorCode(IOWrapper::IOWrapperBase::NoError);
    wxFileName file;
    if (source->GetVolumeFileName(file)) {
        // The path without the file name: /data/p1/volume.dcm gives /data/p1.
        folder = file.GetPath();
        return true;
    }
    // Tested before the error text, so that a wait stopped by the user returns false with an empty
    // failure and the caller stays silent.
    if (ArchiveWait::IsCancelling())
        return false;
    failure = source->GetErrorText();
    // A failure without any text is taken to mean that the source has no folder to name: the
    // result is true and the folder stays empty.
    return failure.empty();
}

// The folder "ExportFolder" opens: the user's export directory when it is to be used, else the data
// source's screenshot folder.
wxString ScreenShotFolder() {
    VeloParamExport settings;
    settings.Load(wxString());
    if (settings.m_UseExportDirectory)
        return settings.m_ExportDirectory.GetFullPath();
    wxString folder;
    // A data source that is not file based, or none at all, makes the cast null and leaves the
    // folder empty. The caller then refuses it like any unreadable folder.
    if (auto* files = dynamic_cast<IOWrapper::IOFSWrapper*>(IOWrapperManager::Instance().GetWrapper()))
        files->GetCapturesFolder(folder);
    return folder;
}

bool IsReadableFolder(const wxString& folder) {
    // On a directory, read permission lets its names be listed and execute permission lets it be
    // entered. Opening the folder usefully takes both.
    return !folder.empty() && wxFileName::DirExists(folder) && ::access(folder.utf8_str(), R_OK | X_OK) == 0;
}

} // namespace

// Each button is created only if its conditions hold, and its pointer is tested wherever it is
// used. The grid is filled in the order of the calls, so the order of the blocks is the order of
// the buttons.
ToolExport::ToolExport(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position,
                       const wxSize& size, long style)
    : ToolBase(parent, id, tabKind, _("Export"), false, position, size, style) {
    AppManager& manager = AppManager::GetInstance();
    const bool discAvailable = manager.HasDiscBurner();
    const bool printApplication = manager.HasPrintApplication();
    const bool advancedExport = manager.HasAdvancedExportTool();
    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    const int& kind = GetTabKind();
    const bool standAlone = access.IsStandAlone();
    // Disc export also needs a burner, while USB needs only the access right. Stand-alone mode
    // rules out both.
    const bool discAllowed = discAvailable && access.IsToolEnabled(kind, 14) && !standAlone;
    const bool usbAllowed = access.IsToolEnabled(kind, 15) && !standAlone;

    m_Grid = new wxGridSizer(2, 3, 0, 0);
    if (kind != ReviewTab)
        m_Analyses = AddButton("Analyses", "Show the patient analyses", "wxART_FUNCTIONANALYSES");
    // A tab's views print in process whether a print application is installed or not, with their true
    // size print (the view's print); only the review's images, which have no such print, go to it. Where
    // the settings name one that cannot run, the review's Print shows greyed and says why; it follows the
    // program as its file is whenever the panel shows (made executable, or removed, since the start).
    m_PrintApplication = printApplication;
    if (access.IsToolEnabled(kind, 8) && kind == ReviewTab) {
        auto printer = std::make_unique<VeloCore::PrintManager>();
        // The button appears if the program can run or if there is a problem to explain. With
        // neither, the local printer object is dropped and the next block may offer the in-process
        // print.
        if (printer->HasPrintApplication() || !printer->GetPrintApplicationProblem().empty()) {
            m_FilmComposer = AddButton("Print", "Launch the film composer", "wxART_FUNCTIONPRINT");
            // Kept only once the button exists, so a non-null m_Printer implies a non-null
            // m_FilmComposer; the destructor counts on that. It must also be set before
            // ShowPrintApplicationState, which may ask it for the reason.
            m_Printer = std::move(printer);
            m_PrintApplication = m_Printer->HasPrintApplication();
            ShowPrintApplicationState();
            m_FilmComposer->Bind(wxEVT_UPDATE_UI, &ToolExport::OnFilmComposerShown, this);
        }
    }
    // The two print buttons exclude each other: this one is made only when the film composer
    // button was not.
    if (m_FilmComposer == nullptr && access.IsToolEnabled(kind, 9)) {
        const char* labels[2] = {"Print", "Print true size"};
        const char* toolTips[2] = {"Print view", "Print view in true size"};
        const char* arts[2] = {"wxART_FUNCTIONPRINT", "wxART_FUNCTIONPRINTTRUESIZE"};
        m_PrintView = AddMultiModeButton(labels, toolTips, arts);
    }
    if (access.IsToolEnabled(kind, 10) && !standAlone)
        m_ScreenShot = AddButton("ScreenShot", "Create a screen shot of the main frame", "wxART_FUNCTIONSCREENSHOT");
    if (access.IsToolEnabled(kind, 11) && access.IsWithoutArchiveReference())
        m_ScreenShotFolder =
            AddButton("ExportFolder", "Open the screen shot directory", "wxART_FUNCTIONEXPORTFOLDER");
    // With both media allowed they share one button, which takes a single grid cell. The array
    // order matters: index 0 is the disc and index 1 the USB key, and OnDiscUsb tells them apart
    // by that index.
    if (discAllowed && usbAllowed) {
        const char* labels[2] = {"CD", "USB"};
        const char* toolTips[2] = {"Burn a CD with the current patient file",
                                   "Export the current patient file on a USB key"};
        const char* arts[2] = {"wxART_FUNCTIONBURNCD", "wxART_FUNCTIONUSB"};
        m_DiscUsb = AddMultiModeButton(labels, toolTips, arts);
    } else if (discAllowed) {
        m_Disc = AddButton("CD", "Burn a CD with the current patient file", "wxART_FUNCTIONBURNCD");
    } else if (usbAllowed) {
        m_Usb = AddButton("USB", "Export the current patient file on a USB key", "wxART_FUNCTIONUSB");
    }
    if ((printApplication || !standAlone) && access.IsToolEnabled(kind, 13))
        m_Slicing = AddButton("SlicingTool", "Allow to generate slices", "wxART_FUNCTIONSLICER");
    if (advancedExport && access.IsToolEnabled(kind, 16))
        m_AdvancedExport = AddButton("AdvancedExport", "Allow to export volumes", "wxART_FUNCTIONVOLUMEEXPORT");

    GetMainSizer()->Add(m_Grid, 1, wxEXPAND, 5);
    GetMainSizer()->Add(15, 15);

    // Leaves out the buttons that were not created, so the list below can name every handler
    // without a test for each. The destructor mirrors it, and a button added here needs its line
    // there too.
    const auto bind = [](Button* button, void (ToolExport::*handler)(wxCommandEvent&), ToolExport* panel) {
        if (button != nullptr)
            button->Bind(wxEVT_BUTTON, handler, panel);
    };
    bind(m_Analyses, &ToolExport::OnAnalyses, this);
    bind(m_FilmComposer, &ToolExport::OnFilmComposer, this);
    bind(m_ScreenShot, &ToolExport::OnScreenShot, this);
    bind(m_ScreenShotFolder, &ToolExport::OnScreenShotFolder, this);
    bind(m_Disc, &ToolExport::OnDisc, this);
    bind(m_Usb, &ToolExport::OnUsb, this);
    bind(m_Slicing, &ToolExport::OnSlicing, this);
    bind(m_AdvancedExport, &ToolExport::OnAdvancedExport, this);
    if (m_PrintView != nullptr) {
        m_PrintView->Bind(wxEVT_TOGGLEBUTTON, &ToolExport::OnPrintView, this);
        // Two events come from this button: the toggle event prints, while the list event only
        // reports that another mode was chosen.
        m_PrintView->Bind(wxEVT_LISTBOX, &ToolExport::OnPrintViewChosen, this);
    }
    if (m_DiscUsb != nullptr)
        m_DiscUsb->Bind(wxEVT_TOGGLEBUTTON, &ToolExport::OnDiscUsb, this);

    Layout();
    // Sets the starting state, before any notification has arrived.
    UpdateExportButtons();
}

// The buttons are children that the window base destroys after this body, so unbinding can still
// reach them.
ToolExport::~ToolExport() {
    const auto unbind = [](Button* button, void (ToolExport::*handler)(wxCommandEvent&), ToolExport* panel) {
        if (button != nullptr)
            button->Unbind(wxEVT_BUTTON, handler, panel);
    };
    unbind(m_Analyses, &ToolExport::OnAnalyses, this);
    unbind(m_FilmComposer, &ToolExport::OnFilmComposer, this);
    unbind(m_ScreenShot, &ToolExport::OnScreenShot, this);
    unbind(m_ScreenShotFolder, &ToolExport::OnScreenShotFolder, this);
    unbind(m_Disc, &ToolExport::OnDisc, this);
    unbind(m_Usb, &ToolExport::OnUsb, this);
    unbind(m_Slicing, &ToolExport::OnSlicing, this);
    unbind(m_AdvancedExport, &ToolExport::OnAdvancedExport, this);
    // Tests the printer although it uses the button, which works because the constructor keeps the
    // printer only together with the button.
    if (m_Printer != nullptr)
        m_FilmComposer->Unbind(wxEVT_UPDATE_UI, &ToolExport::OnFilmComposerShown, this);
    if (m_PrintView != nullptr) {
        m_PrintView->Unbind(wxEVT_TOGGLEBUTTON, &ToolExport::OnPrintView, this);
        m_PrintView->Unbind(wxEVT_LISTBOX, &ToolExport::OnPrintViewChosen, this);
    }
    if (m_DiscUsb != nullptr)
        m_DiscUsb->Unbind(wxEVT_TOGGLEBUTTON, &ToolExport::OnDiscUsb, this);
}

// Needs m_Grid to exist already. The label is passed untranslated and the tooltip is translated.
Button* ToolExport::AddButton(const char* label, const char* toolTip, const char* art) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* button = new Button(this, wxID_ANY, label, wxDefaultPosition, arts.GetButtonSize(), 0, wxDefaultValidator,
                              "Button");
    button->SetToolTip(wxGetTranslation(toolTip));
    arts.ApplyIconToButton(button, VeloDesign::OtherArt(art));
    m_Grid->Add(button, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    return button;
}

// The first entry of each array goes to the constructor and the second to AddMode, which makes
// them modes 0 and 1. The click handlers and UpdateExportButtons depend on this numbering.
ToggleButtonMultiMode* ToolExport::AddMultiModeButton(const char* labels[2], const char* toolTips[2],
                                                      const char* arts[2]) {
    auto* button = new ToggleButtonMultiMode(this, wxID_ANY, VeloDesign::OtherArt(arts[0]), wxGetTranslation(labels[0]),
                                             wxGetTranslation(toolTips[0]), wxDefaultPosition, wxSize(46, 47), 0,
                                             wxDefaultValidator, "ToggleButtonMultiMode");
    button->AddMode(wxGetTranslation(labels[1]), VeloDesign::OtherArt(arts[1]), wxGetTranslation(toolTips[1]));
    // Keeps the mode list independent of the button. UpdateExportButtons greys the print button
    // while true size is selected outside a panoramic layout; if the list were greyed with it, the
    // user could not switch back to the normal print.
    button->SetDropDownFollowsEnable(false);
    m_Grid->Add(button, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    return button;
}

void ToolExport::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(this, id, parameter);
}

// Printing and slicing need a usable volume and the object that the layout is built on; layouts
// that are neither panoramic nor segment need no object. In mode 4104 without a segment, all three
// buttons are greyed. Once a segment is there and the volume is ready, slicing is enabled, and the
// view print too in mode 0, but not in mode 1, which also wants a panoramic layout.
void ToolExport::UpdateExportButtons() {
    const bool needed = m_PanoramicLayout ? m_ArchPresent : m_SegmentLayout ? m_SegmentPresent : true;
    const bool ok = m_VolumeReady && needed;
    if (m_Slicing != nullptr)
        m_Slicing->Enable(ok);
    if (m_FilmComposer != nullptr)
        m_FilmComposer->Enable(ok && m_PrintApplication);
    if (m_PrintView != nullptr)
        m_PrintView->Enable(ok && (m_PrintView->GetSelectedMode() != 1 || m_PanoramicForTrueSize));
}

void ToolExport::OnAnalyses(wxCommandEvent&) {
    // The context is saved before the analyses are shown, so the request to store the current work
    // goes out first.
    RequestSaveContext(this, m_ContextName);
    AppManager::GetInstance().ShowAnalyses(m_VolumeName);
}

void ToolExport::OnScreenShot(wxCommandEvent&) {
    Request(Id::ScreenShot, VeloParameter(wxString()));
}

// The folder is worked out and checked at each click, so a changed setting or a folder created
// since the last click counts without restarting.
void ToolExport::OnScreenShotFolder(wxCommandEvent&) {
    const wxString folder = ScreenShotFolder();
    if (!IsReadableFolder(folder)) {
        wxMessageBox(_("Impossible to open folder if no image has been captured"), "Message", wxOK | wxCENTRE, this);
        return;
    }
    // The folder goes to the desktop's opener as its one argument: no character of its name is read
    // by a shell or splits it.
    OpenOnDesktop(this, folder, wxString::Format(_("The folder %s could not be opened."), folder), "Message");
}

void ToolExport::OnFilmComposer(wxCommandEvent&) {
    Request(Id::Print, m_Print);
}

// Needs both the button and the printer. It is called after m_PrintApplication has been updated,
// as the choice of text depends on it.
void ToolExport::ShowPrintApplicationState() {
    const wxString tip =
        m_PrintApplication ? wxGetTranslation("Launch the film composer") : m_Printer->DescribeNoPrintApplication();
    // Set again only when it changes: a tooltip set anew while it shows is hidden and shown again.
    if (m_FilmComposer->GetToolTipText() != tip)
        m_FilmComposer->SetToolTip(tip);
}

void ToolExport::OnFilmComposerShown(wxUpdateUIEvent&) {
    // Asked in the toolkit's idle time while the button is on the screen: the program's file as the user
    // sees the button, a stat of it and no settings read.
    if (!m_Printer->Refresh())
        return;
    // Updated first, because both calls below read it.
    m_PrintApplication = m_Printer->HasPrintApplication();
    ShowPrintApplicationState();
    UpdateExportButtons();
}

void ToolExport::OnPrintView(wxCommandEvent&) {
    AppManager::GetInstance().SaveReview();
    if (GetTabKind() == ReviewTab)
        return;
    // Mode 1 is the true size print. The value is written at each click, so an earlier true size
    // print does not carry over to a normal one.
    m_Print.m_Direct = m_PrintView->GetSelectedMode() == 1;
    Request(Id::Print, m_Print);
    // The control is a toggle used as a push button, so it is released by hand once the request
    // has been made.
    m_PrintView->SetValue(false);
}

// The chosen mode can change whether printing is allowed, as true size needs a panoramic layout.
// Skip lets the event go on to other handlers.
void ToolExport::OnPrintViewChosen(wxCommandEvent& event) {
    UpdateExportButtons();
    event.Skip();
}

// The order matters: the review is saved, then the analysis is stored, and only then is the
// volume's folder asked for and copied. Asking earlier would put the user through a possible wait
// on the server for an export that the store might still call off.
void ToolExport::Export(bool toDisc) {
    AppManager& manager = AppManager::GetInstance();
    manager.SaveReview();
    // The medium carries the analysis as it is stored: a store that fails or that the clinician gives up
    // makes no export.
    if (!manager.StoreBeforeExport())
        return;
    wxBusyCursor busy;
    wxString volumeFolder, failure;
    if (!VolumeFolder(volumeFolder, failure)) {
        // An empty failure means that the user stopped the wait and needs no message. An empty
        // folder with a true result is no failure, and is passed on to the export.
        if (!failure.empty())
            manager.TellExportFailure(toDisc, failure);
        return;
    }
    if (toDisc)
        manager.ExportToDisc(volumeFolder);
    else
        manager.ExportToUSB(volumeFolder);
}

void ToolExport::OnDisc(wxCommandEvent&) {
    Export(true);
}

void ToolExport::OnUsb(wxCommandEvent&) {
    Export(false);
}

// Mode 0 exports to disc and mode 1 to USB. The button is released afterwards whichever way Export
// ended, as its early returns come back here.
void ToolExport::OnDiscUsb(wxCommandEvent&) {
    Export(m_DiscUsb->GetSelectedMode() == 0);
    m_DiscUsb->SetValue(false);
}

void ToolExport::OnSlicing(wxCommandEvent&) {
    Request(Id::PrintLayout, m_Print);
    // Comes after the slicing request, so that the refresh follows it.
    AppManager::GetInstance().RefreshSnapshotsAfterSlicing();
}

void ToolExport::OnAdvancedExport(wxCommandEvent&) {
    AppManager::GetInstance().StartAdvancedExport();
}

// Sets both layout flags anew each time, so at most one is true: 4100 gives panoramic, 4105 gives
// segment, and a mode in neither pair clears both, leaving the buttons to depend on the volume
// alone.
void ToolExport::OnMode3D(const VeloParamMode3D* parameter, bool) {
    if (parameter == nullptr)
        return;
    m_PanoramicLayout = IsPanoramic(parameter->m_Mode);
    m_SegmentLayout = IsSegment(parameter->m_Mode);
    m_Mode3D = *parameter;
    m_PanoramicForTrueSize = m_PanoramicLayout;
    UpdateExportButtons();
}

void ToolExport::OnMedicalObject(const VeloParamMedicalObject* parameter, bool) {
    // A null parameter, an object that is not found and one of another type all end as a null
    // volume, and so take the same reset below.
    const auto* volume = parameter != nullptr
                             ? dynamic_cast<const VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(
                                   parameter->m_ObjectName))
                             : nullptr;
    if (volume != nullptr) {
        m_VolumeName = parameter->m_ObjectName;
        // Only the name is replaced, so the implant selection and the print mode already held in
        // m_Print survive a change of volume.
        m_Print.m_Name = m_VolumeName;
        // Both the voxel size and the orientation must be valid; if one fails, printing and
        // slicing stay greyed.
        m_VolumeReady = volume->IsVoxelSizeValid() && volume->IsOrientationValid();
    } else {
        m_VolumeName.clear();
        // Resets the whole parameter, the implant selection included, so nothing of the former
        // volume is sent with a later request.
        m_Print = VeloParamPrint();
        m_VolumeReady = false;
    }
    UpdateExportButtons();
}

// The name is kept for OnAnalyses, which saves the context under it. A null parameter keeps the
// previous name.
void ToolExport::OnContextLoaded(const VeloParamContext* parameter, bool) {
    if (parameter != nullptr)
        m_ContextName = parameter->m_ContextName;
}

// Shared by created and loaded objects. It enables the whole panel again, since
// OnGraphicObjectCreationStarted disabled it, and repaints it at once before going on.
void ToolExport::AddGraphicObject(const VeloParamGraphicObject& parameter) {
    Enable(true);
    Update();
    const int family = GetLowestGraphicObjectFamily(parameter.m_Type);
    if (family == ArchFamily)
        m_ArchPresent = true;
    else if (family == SegmentFamily)
        m_SegmentPresent = true;
    UpdateExportButtons();
    if (family == ImplantFamily) {
        // Announcing an implant id again overwrites its entry, so each implant is held once with
        // its latest visibility.
        m_ImplantVisibility[parameter.m_Id] = parameter.m_Visible;
        CountVisibleImplants();
    }
}

void ToolExport::OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool) {
    if (parameter != nullptr)
        AddGraphicObject(*parameter);
}

void ToolExport::OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool) {
    if (parameter != nullptr)
        AddGraphicObject(*parameter);
}

// Undoes what AddGraphicObject recorded. Objects of other families change nothing here, as no
// button depends on them.
void ToolExport::OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    const int family = GetLowestGraphicObjectFamily(parameter->m_Type);
    if (family == ArchFamily) {
        m_ArchPresent = false;
        UpdateExportButtons();
    } else if (family == SegmentFamily) {
        m_SegmentPresent = false;
        UpdateExportButtons();
    } else if (family == ImplantFamily) {
        // The id -1 stands for all implants and empties the map. Erasing an id that is not in the
        // map does nothing.
        if (parameter->m_Id == -1)
            m_ImplantVisibility.clear();
        else
            m_ImplantVisibility.erase(parameter->m_Id);
        CountVisibleImplants();
    }
}

void ToolExport::OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr || GetLowestGraphicObjectFamily(parameter->m_Type) != ImplantFamily)
        return;
    // A single implant updates its entry. With id -1 the entries stay untouched: hiding all only
    // clears the selection, and showing all counts again from the stored values. With 5 visible
    // and 7 hidden, hiding all gives false, and showing all gives true again because of 5.
    if (parameter->m_Id != -1) {
        m_ImplantVisibility[parameter->m_Id] = parameter->m_Visible;
        CountVisibleImplants();
    } else if (!parameter->m_Visible) {
        m_Print.m_Selection = false;
    } else {
        CountVisibleImplants();
    }
}

// Disables the panel as a whole, which blocks its buttons while an object is being placed. Each
// button's own state is kept and applies again when the panel is enabled.
void ToolExport::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool) {
    Enable(false);
}

void ToolExport::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool) {
    Enable(true);
}

// Starts from false and goes through the map, so the result does not depend on its former value:
// true if at least one implant is visible, false for an empty map. It must be called after each
// change of the map, since the print requests read m_Print and not the map.
void ToolExport::CountVisibleImplants() {
    m_Print.m_Selection = false;
    for (const auto& entry : m_ImplantVisibility)
        m_Print.m_Selection = m_Print.m_Selection || entry.second;
}

} // namespace Velo
