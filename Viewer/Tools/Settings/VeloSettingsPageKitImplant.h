#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <array>

class VeloParamKitImplant;
class wxColourPickerEvent;
class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class CheckBox;
class ColourPicker;
} // namespace VantelGUIFramework::Basics

// The implant kit page: how a planned implant is drawn, the colours of the abutment and of the
// restorative space, the restorative space's length (5 to 30 mm, "." or "," read as the decimal
// separator; a text outside shows red and the length stays) and the parts of the kit shown (at least
// one: clearing the last one ticks it again with a red warning). Applying a change announces the
// section (notification 33). GUI thread only.
class VeloSettingsPageKitImplant : public VeloSettingsPage {
public:
    using CheckBox = VantelGUIFramework::Basics::CheckBox;
    using ColourPicker = VantelGUIFramework::Basics::ColourPicker;

    // The shortest and longest restorative space, in millimetres.
    static constexpr double MinimumLength = 5.0;
    static constexpr double MaximumLength = 30.0;

    VeloSettingsPageKitImplant();
    VeloSettingsPageKitImplant(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                               const wxString& name = "VeloSettingsPageKitImplant");
    ~VeloSettingsPageKitImplant() override;

    // The length is always in millimetres.
    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override;

    VeloParamKitImplant& GetSection() const { return *m_Section; }
    ColourPicker* GetAbutmentPicker() const { return m_AbutmentPicker; }
    ColourPicker* GetRestorativeSpacePicker() const { return m_RestorativeSpacePicker; }
    wxTextCtrl* GetLengthText() const { return m_LengthText; }
    wxStaticText* GetLengthHint() const { return m_LengthHint; }
    // Implant, abutment, axis, restorative space.
    CheckBox* GetPartBox(int index) const { return m_PartBoxes[index]; }
    wxStaticText* GetPartsWarning() const { return m_PartsWarning; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void OnColour(wxColourPickerEvent& event);
    void OnPart(wxCommandEvent& event);
    void OnLength(wxCommandEvent& event);
    // Gives the window the colour, redrawn, only when it has another.
    static void Colour(wxWindow* window, const wxColour& colour);

    VeloParamKitImplant* m_Section = nullptr;
    ColourPicker* m_AbutmentPicker = nullptr;
    ColourPicker* m_RestorativeSpacePicker = nullptr;
    wxTextCtrl* m_LengthText = nullptr;
    wxStaticText* m_LengthHint = nullptr;
    std::array<CheckBox*, 4> m_PartBoxes{};
    wxStaticText* m_PartsWarning = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageKitImplant);
    wxDECLARE_EVENT_TABLE();
};
