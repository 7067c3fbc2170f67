#pragma once

#include "Controls/IToggleButton.h"
#include "Controls/PushInput.h"

#include <memory>

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The icon toggle of the tool panels: its face is painted by the program from four pictures (normal,
// selected, hover, disabled), usually one icon laid over the four button backgrounds of the art
// provider (SetBitmap). It draws like the bitmap button: the picture centred, an optional label under
// it, a red box when there is no picture. A click, or the space or Enter key while it has the focus,
// flips the value and sends wxEVT_TOGGLEBUTTON with its id and the new value; SetValue sends nothing.
// A toggle group makes several behave like radio buttons. GUI thread only.
class ToggleButton : public wxControl, public Interfaces::IToggleButton {
public:
    ToggleButton();
    ToggleButton(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = 0, const wxValidator& validator = wxDefaultValidator,
                 const wxString& name = "ToggleButton");
    ~ToggleButton() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "ToggleButton");

    // The four pictures from one icon drawn at the top-left corner of the button backgrounds (at their
    // own size), blended into the disabled one. Nothing changes when the icon or a background is
    // missing.
    void SetBitmap(const wxBitmap& icon);
    // The same with the icon of the art provider.
    void SetBitmap(const wxArtID& artId);

    // Each setter refreshes the button and forgets its cached best size.
    void SetNormalBitmap(const wxBitmap& bitmap);
    void SetSelectedBitmap(const wxBitmap& bitmap);
    void SetHoverBitmap(const wxBitmap& bitmap);
    void SetDisabledBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetNormalBitmap() const { return m_Normal; }
    const wxBitmap& GetSelectedBitmap() const { return m_Selected; }
    const wxBitmap& GetHoverBitmap() const { return m_Hover; }
    const wxBitmap& GetDisabledBitmap() const { return m_Disabled; }

    bool GetValue() const override { return m_Value; }
    void SetValue(bool pressed) override;

    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;

    // Draws the label under the picture and counts it in the best size. Does not re-layout.
    virtual void ShowLabel(bool show);
    bool IsLabelShown() const { return m_ShowLabel; }
    // Forgets the cached best size (up to the top-level window) and repaints.
    virtual void UpdateAppearance();
    // The focus frame, drawn only while its switch is on (nothing turns it on for this button).
    virtual void DrawFocusFrame(wxDC& dc, const wxRect& rect);

    // Whether the pointer is over the button now.
    bool IsPointerInside() const;
    // The picture the button shows in its present enabled state and value, with the pointer over it
    // or not (it may be invalid).
    const wxBitmap& PictureFor(bool pointerInside) const;
    // Draws the button onto a device context of the client size, as it shows with the pointer over it
    // or not.
    void Render(wxDC& dc, bool pointerInside);

protected:
    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEnterLeave(wxMouseEvent& event);
    void Click();

    wxBitmap m_Normal;
    wxBitmap m_Selected;
    wxBitmap m_Hover;
    wxBitmap m_Disabled;
    bool m_ShowLabel = false;
    bool m_ShowFocusFrame = false;
    bool m_Value = false;
    std::unique_ptr<PushInput> m_Input;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ToggleButton);
};

} // namespace VantelGUIFramework::Basics
