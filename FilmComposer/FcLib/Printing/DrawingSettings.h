#pragma once

#include <set>

class wxDC;
class wxRect;

namespace Annotation {
class DrawingInfos;
class OverlayLayers;
class wxRenderer;
} // namespace Annotation

namespace FcLib {

class ImageDataInfo;

// The drawing settings of the overlays of one image of a print page: the image region of size[0] x
// size[1] pixels with the image's pixel spacing, the axis orientation of its display convention, the
// line scale from the screen's resolution to the target's times the factor, and every object in white
// when the page prints without colour. GUI thread (asks the screen for its resolution).
void FillDrawingInfosForImage(const int size[2], Annotation::DrawingInfos& out, double targetResolution,
                              const ImageDataInfo& params, float factor, bool colour);

// The renderer of the layers that lie on the image: lines scaled by zoomTimesScale (device pixels per
// millimetre of the image's zoom) against the device resolution. Owned by the caller.
Annotation::wxRenderer* CreateOverlayRenderer(const ImageDataInfo& params, const int size[2], double zoomTimesScale,
                                              double resolution, bool colour);
Annotation::wxRenderer* CreateOverlayRendererForDc(wxDC& dc, const ImageDataInfo& params, const int size[2],
                                                   double resolution, bool colour);
// The renderer of the layers anchored to the cell (rulers, orientation letters, the frame number):
// upright whatever the image's mirroring, limited to the part of the image the cell shows. Owned by
// the caller.
Annotation::wxRenderer* CreateWindowOverlayRenderer(const ImageDataInfo& params, const int size[2], const wxRect& cell,
                                                    double resolution, double zoom, bool colour);
Annotation::wxRenderer* CreateWindowOverlayRendererForDc(wxDC& dc, const ImageDataInfo& params, const int size[2],
                                                         const wxRect& cell, double zoom, bool colour);

// Gives the renderer the objects of the frame's layers among the ids that lie on the image (mode 1) or
// are anchored to its cell (mode 0); false when there is nothing to draw.
bool DrawOverlayObjects(Annotation::wxRenderer& renderer, int mode, const Annotation::OverlayLayers* overlay,
                        const std::set<int>& ids);

} // namespace FcLib
