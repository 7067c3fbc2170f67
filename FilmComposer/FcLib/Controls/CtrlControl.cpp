/*
 * Gives tool-bar controls a rectangle of their own; an invalid picture leaves its size unchanged.
 */
#include "FcLib/Controls/CtrlControl.h"

namespace FcLib {

CtrlControl::CtrlControl(CtrlFrame* parent) : CtrlFrame(parent, nullptr, false) {}

CtrlControl::~CtrlControl() = default;

void CtrlControl::SetImageSize(const wxImage& image) {
    if (image.IsOk())
        m_Rect.SetSize(image.GetSize());
}

} // namespace FcLib
