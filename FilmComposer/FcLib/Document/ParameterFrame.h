#pragma once

#include <wx/gdicmn.h>

#include "FcLib/Data/TimeStamper.h"

namespace FcLib {

// A frame of a print page: its rectangle in whole millimetres, relative to its parent's origin. So
// far only what the image frames build on; the text frames, the tree and the templates come with the
// page document. Lives on the GUI thread.
class ParameterFrame : public TimeStamper {
public:
    ParameterFrame();
    ~ParameterFrame() override;

    const wxRect& GetRect() const { return m_Rect; }
    // Stores the rectangle without laying anything out again and without touching the stamp.
    void SetRectFields(int x, int y, int width, int height);

protected:
    wxRect m_Rect;
};

// A size (w, h) fitted into a box (W, H) keeping its proportions: (W, W / a) when a = w / h would make
// it wider than the box, else (a H, H).
void FitKeepingAspect(double width, double height, double boxWidth, double boxHeight, double& fittedWidth,
                      double& fittedHeight);

} // namespace FcLib
