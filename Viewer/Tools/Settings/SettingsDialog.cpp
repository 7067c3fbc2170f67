#include "Tools/Settings/SettingsDialog.h"

#include "Tools/Settings/VeloSettingsPage.h"
#include "Tools/Settings/VeloSettingsPageAnnotations.h"
#include "Tools/Settings/VeloSettingsPageUnits.h"

#include "App/Look/Arts.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include <string>
#include <vector>

namespace Velo {
namespace {

constexpr int Ent = 1;
constexpr int ImagingCenter = 2;

// The settings files written once when every page has stored its section (and what its announcement
// made others store), not once per page. The files that could not be written, each with the system's
// reason, are logged and kept for the dialog to tell.
class WritesHeld {
public:
    WritesHeld() { VeloConfigPaths::GetInstance().HoldWrites(); }
    ~WritesHeld() { Release(); }
    WritesHeld(const WritesHeld&) = delete;
    WritesHeld& operator=(const WritesHeld&) = delete;

    // The settings files written, or the list of those that could not be, a line each.
    bool Release() {
        if (!m_Held)
            return m_Unwritten.empty();
        m_Held = false;
        std::vector<std::string> unwritten;
        if (VeloConfigPaths::GetInstance().ReleaseWrites(&unwritten))
            return true;
        for (const std::string& file : unwritten) {
            VeloCore::AppManager::GetInstance().Log(1, "SettingsDialog: the settings could not be written: %s",
                                                    file.c_str());
            m_Unwritten += wxS("\n") + wxString::FromUTF8(file);
        }
        return m_Unwritten.empty();
    }
    const wxString& Unwritten() const { return m_Unwritten; }

private:
    bool m_Held = true;
    wxString m_Unwritten;
};

// The annotations page, which Cancel leaves alone: its presets are no section with a memento.
bool IsAnnotationsPage(const wxWindow* page) {
    return dynamic_cast<const VeloSettingsPageAnnotations*>(page) != nullptr;
}

} // namespace

SettingsDialog::SettingsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& position, const wxSize& size, const wxString& name)
    : VantelGUIFramework::Advanced::SettingsDialog(parent, id, title, position, size, 0, name) {
    SetBackgroundImage(VeloDesign::Arts::GetInstance().GetBlackPanelImage());
    AddPages();
}

SettingsDialog::~SettingsDialog() = default;

std::vector<SettingsDialog::PageChoice> SettingsDialog::ChoosePages(const VeloParamApplication& application,
                                                                    const VeloParamAdvance& advance) {
    struct Row {
        PageChoice page;
        bool added;
    };
    const Row rows[] = {
        {{9, "wxART_SETTINGS", "Application"}, true},
        {{5, "wxART_ADJUSTMENT3D", "3D Scene"}, !application.m_StandAlone},
        {{1, "wxART_COLOURS", "Colours"}, true},
        {{2, "wxART_FUNCTIONMEASURE", "Measurement Units"}, true},
        {{3, "wxART_TEMPLATE4VIEWS3DTOPRIGHT", "Templates"}, true},
        {{4, "wxART_ADJUSTMENTMPR", "MPR"}, true},
        {{10, "wxART_FUNCTIONORIENTATION", "Views orientations"}, true},
        {{12, "wxART_SETTINGSVIEWORDER", "Sliding directions"}, application.m_BusinessMode == ImagingCenter},
        {{7, "wxART_FUNCTIONSCREENSHOT", "Export"}, true},
        {{8, "wxART_FUNCTIONIMPLANT", "Kit Implant"}, application.m_BusinessMode != Ent},
        {{11, "wxART_FUNCTIONARROW", "Annotations"}, !application.m_StandAlone},
        {{6, "wxART_SETTINGS", "Advance"}, advance.m_SettingPage},
    };
    std::vector<PageChoice> pages;
    for (const Row& row : rows)
        if (row.added)
            pages.push_back(row.page);
    return pages;
}

void SettingsDialog::AddPages() {
    VeloParamAdvance advance;
    advance.Load(wxEmptyString);
    VeloParamApplication application;
    application.Load(wxEmptyString);
    for (const PageChoice& choice : ChoosePages(application, advance))
        if (VeloSettingsPage* page = CreateSettingsPage(this, wxID_ANY, choice.kind))
            AddPage(page, wxArtID(choice.art), wxGetTranslation(choice.label));
    ShowPage(0);
    FitPages();
    // Some of the toolkit's controls know their real height only once shown.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            CallAfter(&SettingsDialog::FitPages);
        event.Skip();
    });
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->SaveMemento();
}

void SettingsDialog::FitPages() {
    wxSize largest(-1, -1);
    for (int index = 0; index < GetPageCount(); ++index)
        if (wxSizer* sizer = GetPage(index)->GetSizer())
            largest.IncTo(sizer->CalcMin());
    for (int index = 0; index < GetPageCount(); ++index)
        GetPage(index)->SetMinSize(largest);
    Fit();
}

VeloSettingsPage* SettingsDialog::GetSettingsPage(int index) const {
    return dynamic_cast<VeloSettingsPage*>(GetPage(index));
}

void SettingsDialog::AttachPages(VeloGraphicalObject* object) {
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->AttachTo(object);
}

void SettingsDialog::OnPageChanged(const int&, const int&) {
    // A page shown for the first time knows its controls' real heights once the toolkit has shown it.
    CallAfter(&SettingsDialog::FitPages);
    // At every change of page, not only when the units page is selected: the units chosen there reach
    // the page the user goes to next, before anything is stored.
    const VeloSettingsPageUnits* unitsPage = nullptr;
    for (int index = 0; index < GetPageCount() && unitsPage == nullptr; ++index)
        unitsPage = dynamic_cast<const VeloSettingsPageUnits*>(GetSettingsPage(index));
    if (unitsPage == nullptr)
        return;
    VeloParamUnits units;
    units.m_LengthUnit = unitsPage->GetSection().m_LengthUnit;
    units.m_MeasureFontSize = unitsPage->GetSection().m_MeasureFontSize;
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->SetUnits(units);
}

bool SettingsDialog::OnOk() {
    WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->Apply(wxEmptyString);
    const bool stored = held.Release();
    const wxString unwritten = Unwritten(stored, held.Unwritten());
    if (!unwritten.empty()) {
        // The pages keep their values and their mementos: OK again once the cause is mended, or Cancel.
        TellUnwritten(unwritten, wxGetTranslation("Mend the cause and press OK again, or Cancel."));
        return false;
    }
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->DeleteMemento();
    return true;
}

void SettingsDialog::OnApply() {
    WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->Apply(wxEmptyString);
    const bool stored = held.Release();
    if (stored)
        m_Applied = true;
    const wxString unwritten = Unwritten(stored, held.Unwritten());
    if (!unwritten.empty())
        TellUnwritten(unwritten, wxGetTranslation("Mend the cause and press Apply or OK again."));
}

wxString SettingsDialog::Unwritten(bool stored, const wxString& settingsFiles) const {
    // The settings files matter only where a choice was at stake; the presets' file always does, as the
    // page tells only a changed list it could not store.
    wxString files = stored || !ChoicesAtStake() ? wxString() : settingsFiles;
    for (int index = 0; index < GetPageCount(); ++index)
        if (const auto* page = dynamic_cast<const VeloSettingsPageAnnotations*>(GetSettingsPage(index)))
            if (!page->GetUnstored().empty())
                files += wxS("\n") + page->GetUnstored();
    return files;
}

void SettingsDialog::OnCancel() {
    WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index) {
        VeloSettingsPage* page = GetSettingsPage(index);
        if (IsAnnotationsPage(page))
            continue;
        page->RestoreMemento();
        page->Apply(wxEmptyString);
        page->DeleteMemento();
    }
    // Only what an Apply wrote is at stake: without one the file holds the opening's values already.
    // Cancel ends the dialog all the same, the user may have no way to mend the cause.
    if (!held.Release() && m_Applied)
        TellUnwritten(held.Unwritten(), wxGetTranslation("The next start may have the values of the last Apply."));
}

bool SettingsDialog::ChoicesAtStake() const {
    for (int index = 0; index < GetPageCount(); ++index)
        if (GetSettingsPage(index)->DiffersFromMemento())
            return true;
    return m_Applied;
}

void SettingsDialog::TellUnwritten(const wxString& files, const wxString& next) {
    const wxString text =
        wxGetTranslation("The settings could not be written; the changes are not kept for the next start:") +
        files + wxS("\n\n") + next;
    // Over the dialog itself, shown and modal: a box whose parent is another window brings that window
    // up first, over this dialog, which then waits hidden behind it.
    wxMessageDialog box(this, text, wxGetTranslation("Settings not stored"), wxOK | wxICON_EXCLAMATION | wxCENTRE);
    box.ShowModal();
}

} // namespace Velo
