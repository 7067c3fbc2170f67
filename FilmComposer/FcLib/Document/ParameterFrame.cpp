#include "FcLib/Document/ParameterFrame.h"

namespace FcLib {

ParameterFrame::ParameterFrame() = default;

ParameterFrame::~ParameterFrame() = default;

void ParameterFrame::SetRectFields(int x, int y, int width, int height) {
    m_Rect = wxRect(x, y, width, height);
}

void FitKeepingAspect(double width, double height, double boxWidth, double boxHeight, double& fittedWidth,
                      double& fittedHeight) {
    const double aspect = width / height;
    if (aspect * boxHeight > boxWidth) {
        fittedWidth = boxWidth;
        fittedHeight = boxWidth / aspect;
    } else {
        fittedWidth = aspect * boxHeight;
        fittedHeight = boxHeight;
    }
}

} // namespace FcLib
