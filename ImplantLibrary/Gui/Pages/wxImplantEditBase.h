#pragma once

#include <wx/panel.h>

#include <memory>

class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button2;
class ColourPicker;
class HeldText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace ImplantLibrary {

class ModelerList;
class TextEditController;

// The form on which a personal implant model is created or edited: favourite, manufacturer, brand and
// reference, the five dimensions with their range feedback, the head and body template pictures, the
// colour, and "Cancel" and "OK". It only lays the controls out and routes their events to six hooks,
// which by default let the event go on; the edit page gives them their behaviour. The three names are
// one line each and hold what the library keeps of them, whatever comes in (a paste): a line break
// becomes a space, and what goes past the limit is not taken. GUI thread.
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

    // What one of the three name fields holds, or will hold once mended after the toolkit's change: what
    // the page reads of it. Any other field's value as it is.
    wxString GetIdentityText(const wxTextCtrl* field) const;
    // A name field's text set by the program (no change event).
    void SetIdentityText(wxTextCtrl* field, const wxString& text);
    // The most characters each name holds.
    static std::size_t GetIdentityLimit();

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
    // The name field's held text; null for another field.
    VantelGUIFramework::Basics::HeldText* HeldOf(const wxTextCtrl* field) const;

    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_manufacturerHeld;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_brandHeld;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_referenceHeld;

    void CreateLayout();
    void BindEvents(bool bind);
    void CreateControllers();
    // The hooks are virtual: the bound handlers call them.
    void FieldChanged(wxCommandEvent& event);
    void HeadSelected(wxCommandEvent& event) { OnHeadModelSelected(event); }
    void BodySelected(wxCommandEvent& event) { OnBodyModelSelected(event); }
    void ColourChanged(wxCommandEvent& event) { OnColourChanged(event); }
    void OkClicked(wxCommandEvent& event) { OnOk(event); }
    void CancelClicked(wxCommandEvent& event) { OnCancel(event); }
};

} // namespace ImplantLibrary
