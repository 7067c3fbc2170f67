#pragma once

#include "Controls/PushInput.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The icon button of the suite: its whole face is painted by the program from up to three pictures
// (normal, hover, disabled), centred, with an optional label under the picture; a button without any
// picture shows as a red box, so that the omission shows. It behaves as a push button: a click with the
// left button, or the space or Enter key while it has the focus, sends one wxEVT_BUTTON with its id.
// Set-focus events stop at the button. GUI thread only.
class Button : public wxControl {
public:
    Button();
    Button(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
           const wxValidator& validator = wxDefaultValidator, const wxString& name = "Button");
    ~Button() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "Button");

    // Each setter refreshes the button and forgets its cached best size.
    void SetNormalBitmap(const wxBitmap& bitmap);
    void SetHoverBitmap(const wxBitmap& bitmap);
    void SetDisabledBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetNormalBitmap() const { return m_Normal; }
    const wxBitmap& GetHoverBitmap() const { return m_Hover; }
    const wxBitmap& GetDisabledBitmap() const { return m_Disabled; }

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
    // Draws the button onto a device context of the client size, as it shows with the pointer over it
    // or not.
    void Render(wxDC& dc, bool pointerInside);

protected:
    virtual void OnPaint(wxPaintEvent& event);
    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void OnSetFocus(wxFocusEvent& event);
    void Click();

    wxBitmap m_Normal;
    wxBitmap m_Hover;
    wxBitmap m_Disabled;
    bool m_ShowLabel = false;
    bool m_ShowFocusFrame = false;
    std::unique_ptr<PushInput> m_Input;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Button);
};

} // namespace VantelGUIFramework::Basics
