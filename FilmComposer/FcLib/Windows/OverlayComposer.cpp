/*
 * Bakes a picture and its layer-1 overlays into an image, then copies areas of that image to a
 * context with the layer-0 overlays on top. Compose stores the scale and origin that Draw uses
 * afterwards, so it has to run first. A new bitmap or renderer reaches the baked image at the next
 * Compose.
 */
#include "FcLib/Windows/OverlayComposer.h"

#include <wx/dcmemory.h>

#include "Annotation/Drawing/wxRenderer.h"

namespace FcLib {

OverlayComposer::OverlayComposer(const wxBrush& background) : m_Background(background) {}

OverlayComposer::~OverlayComposer() {
    m_Renderers.clear();
}

void OverlayComposer::SetBitmap(const wxBitmap& bitmap) {
    m_Base = bitmap;
}

void OverlayComposer::AddRenderer(Annotation::wxRenderer* renderer, int layer) {
    m_Renderers.emplace(renderer, layer);
}

void OverlayComposer::DrawLayer(wxDC& dc, const wxRect& area, int layer) {
    for (const auto& [renderer, rendererLayer] : m_Renderers) {
        if (rendererLayer != layer || renderer == nullptr)
            continue;
        // The clip is set while the caller's user scale still holds, so the area is measured in
        // the caller's units and not in those of m_Scale.
        dc.SetClippingRegion(area);
        double scaleX = 1, scaleY = 1;
        dc.GetUserScale(&scaleX, &scaleY);
        dc.SetUserScale(m_Scale, m_Scale);
        // The renderer gives back the settings it drew with; it keeps the ones it had.
        const Annotation::DrawingInfos settings = renderer->GetDrawingInfos();
        const wxPoint restore = dc.GetDeviceOrigin();
        renderer->Draw(dc, area.x, area.y, restore.x, restore.y, false);
        renderer->SetDrawingInfos(settings);
        dc.SetUserScale(scaleX, scaleY);
        dc.DestroyClippingRegion();
    }
}

void OverlayComposer::Compose(const wxSize& size, const wxPoint& origin, float scale) {
    m_Scale = scale;
    m_Origin = origin;
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(m_Background);
        dc.Clear();
        const bool based = m_Base.IsOk();
        if (based)
            dc.DrawBitmap(m_Base, origin.x, origin.y, true);
        DrawLayer(dc, wxRect(origin, based ? m_Base.GetSize() : size), 1);
        // The bitmap must be released from the memory context before ConvertToImage reads it
        // below.
        dc.SelectObject(wxNullBitmap);
    }
    m_Composed = bitmap.ConvertToImage();
}

void OverlayComposer::Draw(wxDC& dc, const wxRect& area) {
    // Before the first Compose there is no image, and the copy is skipped.
    if (m_Composed.IsOk()) {
        wxBitmap composed(m_Composed);
        wxMemoryDC source(composed);
        dc.Blit(area.x, area.y, area.width, area.height, &source, area.x, area.y, wxCOPY, false);
    }
    const wxSize baseSize = m_Base.IsOk() ? m_Base.GetSize() : wxSize();
    const wxRect shown = wxRect(m_Origin, baseSize).Intersect(area);
    DrawLayer(dc, wxRect(shown.GetTopLeft() - area.GetTopLeft(), baseSize), 0);
}

} // namespace FcLib
