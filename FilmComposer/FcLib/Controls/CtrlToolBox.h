#pragma once

#include <wx/gdicmn.h>

#include "FcLib/Controls/CtrlFrame.h"

namespace FcLib {

// The tool-bar strip of a page or an image control: its rectangle in document units relative to its
// owner (18 high just above it), its controls in a row from its start, placed by their sizes. It owns
// its children; it draws nothing itself and is never printed.
class CtrlToolBox : public CtrlFrame {
public:
    CtrlToolBox(CtrlFrame* parent, const wxRect& rect, int buttonSize);
    ~CtrlToolBox() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitToolBox(*this); }
    void Unlink(CtrlFrame* child) override;
    void SetScale(double x, double y) override;
    wxRect GetRect() const override;

    // Appends the control and places it right of the previous one; the tool box owns it from now on.
    void AddChild(CtrlFrame* control);
    bool Contains(const CtrlFrame* control) const;
    // Stores the width the row may take (document units) and places the children again.
    void Layout(int width);
    int GetButtonSize() const { return m_ButtonSize; }

private:
    void PlaceChildren();

    wxRect m_Rect;
    int m_ButtonSize;
};

} // namespace FcLib
