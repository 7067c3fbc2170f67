#pragma once

#include "FcLib/Windows/MiscDrawer.h"

namespace FcLib {

class ParameterFrameImage;

// The content of the image magnifier's panner: one image of an image frame, drawn as the frame shows
// it (zoom, view, window, background) but whole, at the scale that fits the image or its cell,
// whichever is larger, into the panel, with the cell's visible part outlined in green. A right-button
// drag moves the visible part, a left-button drag changes brightness and contrast of the frame's
// images. The frame is the caller's and must outlive the drawer. GUI thread.
class ImageDrawer : public MiscDrawer {
public:
    ImageDrawer(ParameterFrameImage* frame, int image);
    virtual ~ImageDrawer() = default;

    wxImage Draw(int panelWidth, int panelHeight) override;
    void Drag(int dx, int dy, int panelWidth, int panelHeight, bool leftButton) override;

    // Panel pixels per millimetre of the frame: the larger of the zoomed image and the cell fitted
    // into the panel keeping its proportions; 0 without the image.
    double GetFitScale(int panelWidth, int panelHeight) const;

private:
    // The image's displayed size in millimetres (cut to whole ones) and the content's, the larger of
    // it and the cell; false without the image.
    bool ContentSize(double& imageWidth, double& imageHeight, double& contentWidth, double& contentHeight) const;

    ParameterFrameImage* m_Frame;
    int m_Image;
};

} // namespace FcLib
