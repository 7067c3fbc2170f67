#pragma once

#include "Controls/IToggleButton.h"
#include "Controls/PushInput.h"

#include <map>
#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/tglbtn.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// A text toggle button drawn from three pictures per state: a left cap, a centre strip tiled to the
// width and a right cap (the left cap is the right one mirrored), in a released and a pressed variant.
// Its label is centred, grey (170, 170, 170) and regular when released, white and bold when pressed,
// and shortened with "..." when it does not fit between the caps; the whole label then becomes the
// tool tip. The notebook's tabs are such buttons. It is never smaller than 20 x 28. GUI thread only.
class ToggleButton2 : public wxControl, public Interfaces::IToggleButton {
public:
    enum State { Released = 0, Pressed = 1 };

    ToggleButton2();
    ToggleButton2(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                  const wxString& name = "ToggleButton2");
    ~ToggleButton2() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "ToggleButton2");

    // Keeps the whole label; the label the control shows (GetLabel) is fitted to its width when it is
    // drawn.
    void SetLabel(const wxString& label) override;
    const wxString& GetFullLabel() const { return m_FullLabel; }
    // Without decoration only the parent's background and the label are drawn. No repaint.
    void SetDecoration(bool on) { m_Decoration = on; }
    bool GetDecoration() const { return m_Decoration; }

    bool GetValue() const override { return m_Value; }
    void SetValue(bool pressed) override;

    // Draws the button in its present state onto a device context of the client size, fitting the
    // label first.
    void Render(wxDC& dc);

protected:
    wxSize DoGetBestSize() const override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void Prepare();
    void FitLabel(int state);
    void OnPaint(wxPaintEvent& event);
    void Click();

    wxString m_FullLabel;
    int m_MinWidth = 20;
    int m_MinHeight = 28;
    std::map<int, wxBitmap> m_LeftCaps;
    std::map<int, wxBitmap> m_Centres;
    std::map<int, wxBitmap> m_RightCaps;
    std::map<int, wxColour> m_TextColours;
    std::map<int, wxFont> m_Fonts;
    bool m_Decoration = true;
    bool m_Value = false;
    std::unique_ptr<PushInput> m_Input;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ToggleButton2);
};

} // namespace VantelGUIFramework::Basics
