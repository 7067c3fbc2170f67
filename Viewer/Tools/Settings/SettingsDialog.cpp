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

#include <string>
#include <vector>

namespace Velo {
namespace {

constexpr int Ent = 1;
constexpr int ImagingCenter = 2;

// The settings files written once when every page has stored its section (and what its announcement
// made others store), not once per page.
// A file that could not be written is logged with its reason.
class WritesHeld {
public:
    WritesHeld() { VeloConfigPaths::GetInstance().HoldWrites(); }
    ~WritesHeld() {
        std::vector<std::string> unwritten;
        if (VeloConfigPaths::GetInstance().ReleaseWrites(&unwritten))
            return;
        for (const std::string& file : unwritten)
            VeloCore::AppManager::GetInstance().Log(1, "SettingsDialog: the settings could not be written: %s",
                                                    file.c_str());
    }
    WritesHeld(const WritesHeld&) = delete;
    WritesHeld& operator=(const WritesHeld&) = delete;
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

void SettingsDialog::OnOk() {
    const WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index) {
        VeloSettingsPage* page = GetSettingsPage(index);
        page->Apply(wxEmptyString);
        page->DeleteMemento();
    }
}

void SettingsDialog::OnApply() {
    const WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index)
        GetSettingsPage(index)->Apply(wxEmptyString);
}

void SettingsDialog::OnCancel() {
    const WritesHeld held;
    for (int index = 0; index < GetPageCount(); ++index) {
        VeloSettingsPage* page = GetSettingsPage(index);
        if (IsAnnotationsPage(page))
            continue;
        page->RestoreMemento();
        page->Apply(wxEmptyString);
        page->DeleteMemento();
    }
}

} // namespace Velo
