#pragma once

#include <wx/image.h>

#include "FcLib/Controls/CtrlFrame.h"

namespace FcLib {

// A control of a tool bar: no document node, not printed on paper, its own rectangle in drawing units
// (placed by its tool box). Visited as a frame.
class CtrlControl : public CtrlFrame {
public:
    explicit CtrlControl(CtrlFrame* parent);
    ~CtrlControl() override;

    wxRect GetRect() const override { return m_Rect; }
    // The size a tool box places the control by.
    virtual wxSize GetSize() const { return m_Rect.GetSize(); }
    // The rectangle takes a valid picture's size.
    void SetImageSize(const wxImage& image);
    void SetPosition(const wxPoint& position) { m_Rect.SetPosition(position); }
    void SetSize(const wxSize& size) { m_Rect.SetSize(size); }

protected:
    wxRect m_Rect{0, 0, 0, 0};
};

} // namespace FcLib
