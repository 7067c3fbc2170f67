#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

#include <map>

class VeloParamColors;
class wxColourPickerEvent;

namespace VantelGUIFramework::Basics {
class ColourPicker;
class StaticText;
} // namespace VantelGUIFramework::Basics

// The colours page: the views' background (the 3D view's and the canvas's, shown as the 3D one and set
// together), the identifying colour of each 2D view type (the axial, coronal and sagittal colours also
// set their orientation views' colour) and the colours of four kinds of graphic object. Applying a
// change announces the section (notification 29), on which the views take their colours again.
// GUI thread only.
class VeloSettingsPageColours : public VeloSettingsPage {
public:
    using ColourPicker = VantelGUIFramework::Basics::ColourPicker;

    VeloSettingsPageColours();
    VeloSettingsPageColours(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = "VeloSettingsPageColours");
    ~VeloSettingsPageColours() override;

    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override;

    VeloParamColors& GetSection() const { return *m_Section; }
    ColourPicker* GetBackgroundPicker() const { return m_Background; }
    // The swatch of the view type's or object kind's row; null for one without a row.
    ColourPicker* GetViewPicker(int viewType) const;
    ColourPicker* GetObjectPicker(int kind) const;
    // The label shown beside the view type's swatch; empty without a row.
    wxString GetViewLabel(int viewType) const;

protected:
    void InitialisePage() override;

private:
    void Build();
    ColourPicker* AddRow(wxSizer* column, const wxString& label, int border);
    void OnBackground(wxColourPickerEvent& event);
    void OnViewColour(wxColourPickerEvent& event);
    void OnObjectColour(wxColourPickerEvent& event);

    VeloParamColors* m_Section = nullptr;
    ColourPicker* m_Background = nullptr;
    std::map<int, ColourPicker*> m_ViewPickers;
    std::map<int, ColourPicker*> m_ObjectPickers;
    std::map<int, wxString> m_ViewLabels;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPageColours);
};
