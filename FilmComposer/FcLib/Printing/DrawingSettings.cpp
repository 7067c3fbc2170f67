/*
 * Prepares the renderers that draw annotation overlays on an image. The image's size, spacing and
 * treatment become drawing settings, from which a new renderer is made that the caller must
 * delete; DrawOverlayObjects then hands it the chosen layers. The variants taking a device context
 * read a resolution from it and pass on to the plain ones.
 */
#include "FcLib/Printing/DrawingSettings.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/dcscreen.h>

#include "Annotation/Drawing/wxRenderer.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "FcLib/Data/ImageDataInfo.h"

namespace FcLib {

namespace {

// The renderer's axis orientation of a display-convention treatment code.
int AxisOrientationOfTreatment(int treatment) {
    switch (treatment) {
    case 3:
        return 1;
    case 1:
        return 0;
    case 2:
        return 3;
    default:
        return 2;
    }
}

} // namespace

void FillDrawingInfosForImage(const int size[2], Annotation::DrawingInfos& out, double targetResolution,
                              const ImageDataInfo& params, float factor, bool colour) {
    // Starts from default settings, so nothing from an earlier use of the same object stays.
    out = Annotation::DrawingInfos();
    out.SetAxisOrientation(AxisOrientationOfTreatment(params.m_Treatment));
    if (!colour)
        out.SetColour(Annotation::GraphicObjectColor(255, 255, 255, 255));
    out.SetSourceResolution(wxScreenDC().GetPPI().x);
    out.SetTargetResolution(static_cast<int>(targetResolution));
    // A spacing of 0 stays: such settings are not valid and nothing is drawn with them.
    out.SetSpacingX(static_cast<float>(params.m_PixelSpacingX));
    out.SetSpacingY(static_cast<float>(params.m_PixelSpacingY));
    out.SetWidth(size[0]);
    out.SetHeight(size[1]);
    // The factor multiplies the line scale the settings already have; a product of zero or less is
    // dropped and that scale stays.
    const float scaled = out.GetLineScale() * factor;
    if (scaled > 0.0f)
        out.SetLineScale(scaled);
}

Annotation::wxRenderer* CreateOverlayRenderer(const ImageDataInfo& params, const int size[2], double zoomTimesScale,
                                              double resolution, bool colour) {
    Annotation::DrawingInfos infos;
    // 25.4 is the millimetres in an inch: a zoom of 2 at 254 dots per inch gives a factor of 0.2.
    // The resolution divides, so it must not be 0.
    FillDrawingInfosForImage(size, infos, resolution, params, static_cast<float>(zoomTimesScale * 25.4 / resolution),
                             colour);
    return new Annotation::wxRenderer(infos);
}

Annotation::wxRenderer* CreateOverlayRendererForDc(wxDC& dc, const ImageDataInfo& params, const int size[2],
                                                   double resolution, bool colour) {
    // The context's dots per inch stand in for the zoom: 600 with a resolution of 300 gives a
    // factor of 50.8.
    return CreateOverlayRenderer(params, size, dc.GetPPI().x, resolution, colour);
}

Annotation::wxRenderer* CreateWindowOverlayRenderer(const ImageDataInfo& params, const int size[2], const wxRect& cell,
                                                    double resolution, double zoom, bool colour) {
    Annotation::DrawingInfos infos;
    FillDrawingInfosForImage(size, infos, resolution, params, 1.0f, colour);
    // Has to follow the fill, which sets the orientation from the treatment; here it is fixed.
    infos.SetAxisOrientation(2);
    const float spacingX = infos.GetSpacingX();
    const float spacingY = infos.GetSpacingY();
    // Limits the width to what the cell shows: a cell 400 wide at zoom 2 and spacing 0.5 gives 400
    // / 2 / 0.5 = 400, so an image 512 wide is cut to 400 and one 256 wide stays. The test avoids
    // dividing by zero and then keeps the full size.
    if (spacingX > 0.0f && zoom > 0.0)
        infos.SetWidth(std::min(size[0], static_cast<int>(cell.width / zoom / spacingX)));
    if (spacingY > 0.0f && zoom > 0.0)
        infos.SetHeight(std::min(size[1], static_cast<int>(cell.height / zoom / spacingY)));
    return new Annotation::wxRenderer(infos);
}

Annotation::wxRenderer* CreateWindowOverlayRendererForDc(wxDC& dc, const ImageDataInfo& params, const int size[2],
                                                         const wxRect& cell, double zoom, bool colour) {
    return CreateWindowOverlayRenderer(params, size, cell, dc.GetPPI().x, zoom, colour);
}

bool DrawOverlayObjects(Annotation::wxRenderer& renderer, int mode, const Annotation::OverlayLayers* overlay,
                        const std::set<int>& ids) {
    // Returns before touching the renderer, which keeps the layers it had.
    if (overlay == nullptr || ids.empty())
        return false;
    return renderer.SetLayers(overlay->GetLayers(mode, ids));
}

} // namespace FcLib
