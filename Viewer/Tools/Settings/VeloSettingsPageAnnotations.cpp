#include "Tools/Settings/VeloSettingsPageAnnotations.h"

#include "Tools/Settings/AnnotationItem.h"

#include "App/Windows/MessageBoxes.h"
#include "Core/Application/AppManager.h"
#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::Button2;

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageAnnotations, VeloSettingsPage);

VeloSettingsPageAnnotations::VeloSettingsPageAnnotations() = default;

VeloSettingsPageAnnotations::VeloSettingsPageAnnotations(wxWindow* parent, wxWindowID id,
                                                         const wxPoint& position, const wxSize& size,
                                                         long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageAnnotations::~VeloSettingsPageAnnotations() {
    if (m_AddButton != nullptr)
        m_AddButton->Unbind(wxEVT_BUTTON, &VeloSettingsPageAnnotations::OnAdd, this);
}

void VeloSettingsPageAnnotations::InitialisePage() {
    auto* title = MakeText(_("List of the annotation predefined captions"), "StaticText");
    title->SetFont(m_TitleFont);
    // Shown on a read-only page: which file and why, where the page had been greyed without a word.
    m_ReadOnlyText =
        new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_ReadOnlyText->SetForegroundColour(wxColour(255, 255, 0));
    m_ReadOnlyText->Hide();
    m_AddButton =
        new Button2(this, wxID_ANY, "+", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "Button2");
    m_List = new PanelList(this, wxID_ANY, wxVERTICAL, wxDefaultPosition, wxSize(-1, 375), wxTAB_TRAVERSAL,
                           "PanelList");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(m_ReadOnlyText, 0, wxLEFT | wxRIGHT, 20);
    sizer->Add(m_AddButton, 0, wxALIGN_RIGHT | wxALL, 5);
    sizer->Add(m_List, 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer, true);
    m_AddButton->Bind(wxEVT_BUTTON, &VeloSettingsPageAnnotations::OnAdd, this);
    Load(wxEmptyString);
}

bool VeloSettingsPageAnnotations::Load(const wxString&) {
    if (m_List == nullptr)
        return false;
    m_List->DeleteAllItems();
    AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
    for (const AnnotationPreset& preset : presets.GetAnnotations()) {
        auto* item = new AnnotationItem(m_List->GetContent(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxTAB_TRAVERSAL, "AnnotationItem");
        item->SetName(preset.name);
        item->SetCaption(preset.caption);
        m_List->AddItem(item);
    }
    m_ReadOnly = !presets.CanSave();
    if (m_ReadOnly) {
        for (int index = 0; index < m_List->GetItemCount(); ++index)
            m_List->GetItem(index)->Enable(false);
        m_AddButton->Enable(false);
        // Within the page as wide as the list, a long path broken too: the dialog keeps its width. The
        // toolkit's wrap leaves a line whole where its first word reaches the width, so the words are
        // broken a little short of it.
        constexpr int Width = 530;
        const wxStaticText* measure = m_ReadOnlyText;
        m_ReadOnlyText->SetLabel(Velo::WrapToWidth(
            _("The presets cannot be changed: their file cannot be written.") + wxS("\n") +
                presets.WhyCannotSave(),
            Width - 10, [measure](const wxString& text) { return measure->GetTextExtent(text).GetWidth(); }));
        m_ReadOnlyText->Wrap(Width);
    }
    m_ReadOnlyText->Show(m_ReadOnly);
    Layout();
    return true;
}

bool VeloSettingsPageAnnotations::Apply(const wxString&) {
    m_Unstored.clear();
    if (m_List == nullptr || m_ReadOnly)
        return false;
    AnnotationPresetsManager& presets = AnnotationPresetsManager::GetInstance();
    const std::vector<AnnotationPreset> before = presets.GetAnnotations();
    presets.ClearAnnotations();
    for (int index = 0; index < m_List->GetItemCount(); ++index)
        if (const auto* item = dynamic_cast<const AnnotationItem*>(m_List->GetItem(index)))
            presets.AddAnnotation(item->GetName(), item->GetCaption());
    // The file is written only when the presets changed: an OK that changed none writes no file.
    const std::vector<AnnotationPreset> after = presets.GetAnnotations();
    const bool same = std::equal(before.begin(), before.end(), after.begin(), after.end(),
                                 [](const AnnotationPreset& one, const AnnotationPreset& other) {
                                     return one.name == other.name && one.caption == other.caption;
                                 });
    if (same)
        return true;
    // A file made read-only while the page was open, or a folder that takes no new file: the changes
    // stay in the page, told, and the presets are what the file holds (the note dialog and the page
    // opened again had shown changes that the next start did not have).
    if (!presets.CanSave())
        m_Unstored = presets.WhyCannotSave();
    else if (!presets.Write())
        m_Unstored = presets.GetWriteFailure().empty() ? presets.GetFileName() : presets.GetWriteFailure();
    if (m_Unstored.empty())
        return true;
    VeloCore::AppManager::GetInstance().Log(
        1, "SettingsDialog: the annotation presets could not be written: %s", m_Unstored.utf8_str().data());
    presets.ClearAnnotations();
    for (const AnnotationPreset& preset : before)
        presets.AddAnnotation(preset.name, preset.caption);
    return false;
}

void VeloSettingsPageAnnotations::OnAdd(wxCommandEvent&) {
    auto* item = new AnnotationItem(m_List->GetContent(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxTAB_TRAVERSAL, "AnnotationItem");
    item->SetName(wxEmptyString);
    item->SetCaption(wxEmptyString);
    m_List->AddItem(item);
    m_List->Select(m_List->GetItemCount() - 1);
    m_List->EnsureVisible(item);
}
