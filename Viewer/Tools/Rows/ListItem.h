#pragma once

#include "Windows/PanelListItem.h"

#include <wx/bitmap.h>

class VeloNotificationHandler;
class VeloParameter;
class wxBoxSizer;
class wxColourPickerEvent;
class wxCommandEvent;
class wxStaticBitmap;

namespace VantelGUIFramework::Basics {
class Button;
class ColourPicker;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// One row of an objects list, standing for one graphic object of the library: its visibility toggle,
// an optional colour swatch, its type icon, the controls of its kind and a remove button. User actions
// become mediator requests on behalf of the function panel's handler (remove 46, visibility 47,
// colour 44); the row's display changes when the notifications come back, through the panel. The
// kinds insert their controls between the icon and the remove button. GUI thread.
class ListItem : public VantelGUIFramework::Advanced::PanelListItem {
public:
    ListItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxTAB_TRAVERSAL, const wxString& name = "ListItem");
    ~ListItem() override;

    // The icon of a type code ("wxART_TYPEMEASURE" for an unknown one).
    static wxBitmap GetTypeBitmap(int type);
    // A length in millimetres as the user reads lengths: in the unit of the user's conventions, with
    // its unit text.
    static wxString FormatUserLength(double millimetres);

    virtual void SetObjectType(int type);
    int GetObjectType() const { return m_Type; }
    void SetObjectId(int id) { m_Id = id; }
    int GetObjectId() const { return m_Id; }
    void SetOwnerViewType(int type) { m_OwnerType = type; }
    int GetOwnerViewType() const { return m_OwnerType; }
    void SetOffset(int offset) { m_Offset = offset; }
    int GetOffset() const { return m_Offset; }
    void SetShownWhileHidden(bool shown) { m_ShownWhileHidden = shown; }
    bool IsShownWhileHidden() const { return m_ShownWhileHidden; }

    // The toggle without a request.
    void SetVisibilityState(bool visible);
    // Makes the swatch (after the visibility toggle) or destroys it.
    void ShowColourSwatch(bool show);
    void SetSwatchColour(const wxColour& colour);
    // Unset without a swatch.
    wxColour GetSwatchColour() const;
    void EnableColourSwatch(bool enable);
    // Ignores an empty text; trims the others.
    void SetIconTooltip(const wxString& text);

    VantelGUIFramework::Basics::ToggleButton* GetVisibilityToggle() const { return m_Visibility; }
    VantelGUIFramework::Basics::Button* GetRemoveButton() const { return m_Remove; }
    VantelGUIFramework::Basics::ColourPicker* GetColourSwatch() const { return m_Swatch; }
    wxStaticBitmap* GetTypeIcon() const { return m_Icon; }

protected:
    // The base's controls; a kind's own override takes out the stretch spacer and inserts its controls
    // in its place.
    virtual bool CreateControls();
    virtual void OnRemove(wxCommandEvent& event);
    virtual void OnVisibility(wxCommandEvent& event);
    virtual void OnColourChanged(wxColourPickerEvent& event);

    // Takes out the stretch spacer a kind's controls replace.
    void RemoveSpacer();
    // A labelled button of a kind's controls, with the art provider's pictures (no disabled one for an
    // empty id) and its input routed to the row.
    VantelGUIFramework::Basics::Button* MakeButton(const wxString& label, const char* normal, const char* disabled,
                                                   const wxString& toolTip);
    // The kind's control in the spacer's place: proportion 1, centred vertically, border 5.
    void InsertKindControl(wxWindow* control);
    void Request(int id, const VeloParameter& parameter);
    VeloNotificationHandler* GetHandler() const { return m_Handler; }
    wxBoxSizer* GetRowSizer() const { return m_Row; }

private:
    VantelGUIFramework::Basics::ToggleButton* m_Visibility = nullptr;
    VantelGUIFramework::Basics::Button* m_Remove = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_Swatch = nullptr;
    wxStaticBitmap* m_Icon = nullptr;
    VeloNotificationHandler* m_Handler;
    int m_Id = -1;
    int m_Type = 0;
    int m_OwnerType = 0;
    int m_Offset = 0;
    bool m_ShownWhileHidden = false;
    wxBoxSizer* m_Row = nullptr;
};

} // namespace Velo
