#pragma once

#include "Controls/EnterLeaveHandler.h"
#include "Controls/PushInput.h"

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The standard push button of the dialogs, drawn by the program from three-piece art (left cap,
// tiled middle, right cap) in a normal, a hover and a disabled look, with its label centred over it.
// It behaves as a push button: a click with the left button inside it, or the space or Enter key while
// it has the focus, sends one wxEVT_BUTTON with its id. An empty label with a stock id shows the
// stock label. GUI thread only.
class Button2 : public EnterLeaveHandler<wxControl> {
public:
    enum LookState { Normal = 0, Hover = 1, Disabled = 2 };

    Button2();
    Button2(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
            const wxValidator& validator = wxDefaultValidator, const wxString& name = "Button2");
    ~Button2() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "Button2");

    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;

    virtual void ShowLabel(bool show);
    // The focus frame, drawn only while its switch is on (nothing turns it on for this button).
    virtual void DrawFocusFrame(wxDC& dc, const wxRect& rect);

    // The look of the present moment: disabled, else hover between the pointer's entering the button
    // and its leaving (as the window system reported the crossings; asked anew when it is enabled).
    int GetLookState() const;
    // Draws the button in a look state onto a device context of the client size.
    void Render(wxDC& dc, int state);

protected:
    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void Click();

    std::map<int, wxBitmap> m_Left;
    std::map<int, wxBitmap> m_Middle;
    std::map<int, wxBitmap> m_Right;
    std::map<int, wxColour> m_TextColours;
    bool m_ShowLabel = false;
    bool m_ShowFocusFrame = false;
    std::unique_ptr<PushInput> m_Input;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Button2);
};

} // namespace VantelGUIFramework::Basics
