#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <array>

class VeloParamExport;
class wxDirPickerCtrl;
class wxFileDirPickerEvent;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class CheckBox;
class RadioButton;
} // namespace VantelGUIFramework::Basics

// The export page: whether every screenshot goes to one folder and which (a chosen folder must exist
// and be writable, else a warning and the stored folder stays), the screenshots' file format, and
// whether a snapshot asks for a description. Applying it stores the section and announces nothing:
// the screenshot and snapshot code read it when they need it. GUI thread only.
class VeloSettingsPageExport : public VeloSettingsPage {
public:
    using CheckBox = VantelGUIFramework::Basics::CheckBox;
    using RadioButton = VantelGUIFramework::Basics::RadioButton;

    VeloSettingsPageExport();
    VeloSettingsPageExport(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                           const wxString& name = "VeloSettingsPageExport");
    ~VeloSettingsPageExport() override;

    void OnUnitsChanged() override {}
    // The boxes, the folder (enabled only while it is used) and the stored format's button (none for a
    // format not offered).
    void UpdateControls() override;
    void FireEvent() override {}

    VeloParamExport& GetSection() const { return *m_Section; }
    CheckBox* GetSameFolderBox() const { return m_SameFolder; }
    CheckBox* GetAskDescriptionBox() const { return m_AskDescription; }
    wxTextCtrl* GetPathText() const { return m_PathText; }
    wxDirPickerCtrl* GetPicker() const { return m_Picker; }
    // TIF, JPG, PNG.
    RadioButton* GetFormatRadio(int index) const { return m_Formats[index]; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void OnSameFolder(wxCommandEvent& event);
    void OnAskDescription(wxCommandEvent& event);
    void OnFolderChosen(wxFileDirPickerEvent& event);
    void OnFormat(wxCommandEvent& event);

    VeloParamExport* m_Section = nullptr;
    CheckBox* m_SameFolder = nullptr;
    wxTextCtrl* m_PathText = nullptr;
    wxDirPickerCtrl* m_Picker = nullptr;
    std::array<RadioButton*, 3> m_Formats{};
    CheckBox* m_AskDescription = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageExport);
    wxDECLARE_EVENT_TABLE();
};
