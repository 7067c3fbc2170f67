#pragma once

namespace FcLib {

// The film composer's description of one image frame, a plain value. Only the values the image frames
// lay out and zoom with are held so far: the pixel spacing (the physical size of one pixel in mm,
// horizontal and vertical, and whether the image gave it), the zoom and the view origin (where the
// image's top-left corner lies in its cell, as fractions of its displayed width and height).
class ImageDataInfo {
public:
    ImageDataInfo();
    // Every value back to its reset value: spacing 0 and unknown, zoom 1; the view origin stays.
    void Reset();

    void SetZoom(double zoom) { m_Zoom = zoom; }
    void SetViewOrigin(double x, double y);
    // Whether the spacing came from the image.
    bool GetPixelSpacing(double& x, double& y) const;

    double m_PixelSpacingX = 0.0;
    double m_PixelSpacingY = 0.0;
    bool m_PixelSpacingKnown = false;
    double m_Zoom = 1.0;
    double m_ViewOriginX = 0.0;
    double m_ViewOriginY = 0.0;
};

} // namespace FcLib
