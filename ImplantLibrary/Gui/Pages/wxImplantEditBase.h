#pragma once

#include <wx/panel.h>

class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button2;
class ColourPicker;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace ImplantLibrary {

class ModelerList;
class TextEditController;

// The form on which a personal implant model is created or edited: favourite, manufacturer, brand and
// reference, the five dimensions with their range feedback, the head and body template pictures, the
// colour, and "Cancel" and "OK". It only lays the controls out and routes their events to six hooks,
// which by default let the event go on; the edit page gives them their behaviour. GUI thread.
class wxImplantEditBase : public wxPanel {
public:
    wxImplantEditBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~wxImplantEditBase() override;

    // Text of one of the eight fields changed, or Favorite toggled.
    virtual void OnFieldChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHeadModelSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnBodyModelSelected(wxCommandEvent& event) { event.Skip(); }
    virtual void OnColourChanged(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOk(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancel(wxCommandEvent& event) { event.Skip(); }

    wxStaticText* m_favoriteLabel = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_favoriteButton = nullptr;
    wxStaticText* m_manufacturerLabel = nullptr;
    wxTextCtrl* m_manufacturerText = nullptr;
    wxStaticText* m_brandLabel = nullptr;
    wxTextCtrl* m_brandText = nullptr;
    wxStaticText* m_referenceLabel = nullptr;
    wxTextCtrl* m_referenceText = nullptr;
    wxStaticText* m_catalogLengthLabel = nullptr;
    wxStaticText* m_headLengthLabel = nullptr;
    wxStaticText* m_headDiameterLabel = nullptr;
    wxStaticText* m_diameterLabel = nullptr;
    wxStaticText* m_apicalDiameterLabel = nullptr;
    wxTextCtrl* m_catalogLengthText = nullptr;
    wxStaticText* m_catalogLengthUnit = nullptr;
    wxTextCtrl* m_headLengthText = nullptr;
    wxStaticText* m_headLengthUnit = nullptr;
    wxTextCtrl* m_headDiameterText = nullptr;
    wxStaticText* m_headDiameterUnit = nullptr;
    wxTextCtrl* m_diameterText = nullptr;
    wxStaticText* m_diameterUnit = nullptr;
    wxTextCtrl* m_apicalDiameterText = nullptr;
    wxStaticText* m_apicalDiameterUnit = nullptr;
    ModelerList* m_headList = nullptr;
    ModelerList* m_bodyList = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_colourPicker = nullptr;
    wxStaticText* m_titleText = nullptr;
    wxStaticText* m_headListLabel = nullptr;
    wxStaticText* m_bodyListLabel = nullptr;
    wxStaticText* m_colorLabel = nullptr;
    TextEditController* m_catalogLengthEdit = nullptr;
    TextEditController* m_headLengthEdit = nullptr;
    TextEditController* m_headDiameterEdit = nullptr;
    TextEditController* m_diameterEdit = nullptr;
    TextEditController* m_apicalDiameterEdit = nullptr;
    VantelGUIFramework::Basics::Button2* m_cancelButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_okButton = nullptr;

private:
    void CreateLayout();
    void BindEvents(bool bind);
    void CreateControllers();
    // The hooks are virtual: the bound handlers call them.
    void FieldChanged(wxCommandEvent& event) { OnFieldChanged(event); }
    void HeadSelected(wxCommandEvent& event) { OnHeadModelSelected(event); }
    void BodySelected(wxCommandEvent& event) { OnBodyModelSelected(event); }
    void ColourChanged(wxCommandEvent& event) { OnColourChanged(event); }
    void OkClicked(wxCommandEvent& event) { OnOk(event); }
    void CancelClicked(wxCommandEvent& event) { OnCancel(event); }
};

} // namespace ImplantLibrary
