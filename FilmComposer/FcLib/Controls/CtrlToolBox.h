#pragma once

#include <list>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>

#include "FcLib/Controls/CtrlFrame.h"
#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

class CtrlButton;
class CtrlControl;

// The strip of small tools a control shows while the pointer is over it (the page's, an image's, a
// text's), never printed. The tools stand in one row from the left, 2 pixels apart; when they do not
// all fit into the strip's width, as many as fit stand between a left and a right arrow and the rest
// wait in a hidden list, the shown and the hidden tools forming a ring that each arrow turns by one
// tool. The strip's x and width are in its owner's document units, y and height in pixels, relative to
// the owner. It owns its tools, shown or hidden. GUI thread only.
class CtrlToolBox : public CtrlFrame {
public:
    // The arrows' pictures are scaled down to the icon height when they are higher.
    CtrlToolBox(CtrlFrame* parent, const wxRect& rect, int iconHeight);
    ~CtrlToolBox() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitToolBox(*this); }
    // Removes a tool wherever it is (shown or hidden); the current tool moves on to the next.
    void Unlink(CtrlFrame* child) override;
    // Scales the tools, then lays the row out again.
    void SetScale(double x, double y) override;
    // x and width scaled; pulled down onto the page when the strip would start above it.
    wxRect GetRect() const override;
    void OnDataChanged(int, int, int) override {}

    // Appends the tool right of the last one, on the strip's bottom edge (the first at (2, 1)).
    void AddTool(CtrlControl* tool);
    // Shows as many tools as fit, from the current tool on when all fit, else between the arrows.
    void Relayout();
    // Stores the width (document units), then lays the row out again.
    void SetWidth(int width);
    // Shown or hidden.
    bool Contains(const CtrlFrame* tool) const;
    // The shown tools in row order, then the hidden ones.
    std::vector<CtrlFrame*> AllTools() const;
    void RemoveArrows();
    // Turns the ring back (left arrow) or on (right arrow) by one tool; nothing while all fit.
    void ScrollBack();
    void ScrollForward();

    const std::list<CtrlFrame*>& GetHiddenTools() const { return m_Hidden; }
    CtrlFrame* GetCurrentTool() const { return m_Current; }
    CtrlButton* GetLeftArrow() const { return m_LeftArrow; }
    CtrlButton* GetRightArrow() const { return m_RightArrow; }

private:
    bool IsArrow(const CtrlFrame* tool) const;
    // Takes every shown tool but the arrows out of the row, in order.
    std::vector<CtrlFrame*> TakeShownTools();
    void AddRow(const std::vector<CtrlFrame*>& tools);

    int m_X, m_Y, m_Width, m_Height;
    int m_Spacing = 2;
    int m_FirstTop = 1;
    CtrlButton* m_LeftArrow = nullptr;
    CtrlButton* m_RightArrow = nullptr;
    std::list<CtrlFrame*> m_Hidden;
    CtrlFrame* m_Current = nullptr;
};

// The command of a scroll arrow: turns the tool box's ring back (Forward false) or on.
template <bool Forward> class ArrowFn : public IFunctor {
public:
    explicit ArrowFn(CtrlToolBox* toolBox) : m_ToolBox(toolBox) {}
    void Execute() override {
        if (Forward)
            m_ToolBox->ScrollForward();
        else
            m_ToolBox->ScrollBack();
    }

private:
    CtrlToolBox* m_ToolBox;
};

} // namespace FcLib
