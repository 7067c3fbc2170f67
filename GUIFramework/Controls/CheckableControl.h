#pragma once

#include "Controls/PushInput.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// What the skinned check box and radio button share: a state picture of the art provider at the left
// (normal, selected, disabled selected, disabled normal), the label beside it 2 pixels on, white (grey
// (63, 63, 63) when disabled), on the parent's skinned background or the inherited background colour,
// and a dotted focus frame around the label. A click with the left button, or the space key released
// (or Enter) while it has the focus, is the control's click; what a click does and which event it
// sends is the derived control's. Setting the value sends nothing. GUI thread only.
class CheckableControl : public wxControl {
public:
    static constexpr int Gap = 2;
    static const wxColour EnabledTextColour;
    static const wxColour DisabledTextColour;
    // The art of the four pictures.
    struct ArtIds {
        const char* normal;
        const char* selected;
        const char* disabledSelected;
        const char* disabledNormal;
    };

    ~CheckableControl() override;

    bool GetValue() const { return m_Value; }
    // Repaints; sends no event.
    virtual void SetValue(bool value);

    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;

    // The dotted focus frame.
    virtual void DrawFocusFrame(wxDC& dc, const wxRect& rect);

    // The picture of the present enabled state and value (invalid when the art is missing).
    const wxBitmap& CurrentPicture() const;
    // Where the label is drawn in the client area: beside the picture, centred in height.
    wxRect LabelRect() const;
    // Draws the control in its present state onto a device context of the client size, with the focus
    // frame around the label or not.
    void Render(wxDC& dc, bool focused);

protected:
    explicit CheckableControl(const ArtIds& art);
    bool CreateControl(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position,
                       const wxSize& size, long style, const wxValidator& validator, const wxString& name);
    // The user clicked the control (mouse or keys); it is enabled.
    virtual void Click() = 0;

    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

    bool m_Value = false;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    ArtIds m_ArtIds;
    wxBitmap m_Normal;
    wxBitmap m_Selected;
    wxBitmap m_DisabledSelected;
    wxBitmap m_DisabledNormal;
    int m_Gap = Gap;
    std::unique_ptr<PushInput> m_Input;
};

} // namespace VantelGUIFramework::Basics
