#pragma once

#include <map>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

class wxDC;

namespace Annotation {
class wxRenderer;
}

namespace FcLib {

// A picture and its annotation overlays put together: the overlays of layer 1 are baked into the
// composed image with the picture, those of layer 0 are drawn afresh over it each time it is drawn.
// The renderers are the caller's, who deletes them after the last Draw; a renderer keeps the first
// layer it was added with. GUI thread only.
class OverlayComposer {
public:
    explicit OverlayComposer(const wxBrush& background);
    ~OverlayComposer();
    OverlayComposer(const OverlayComposer&) = delete;
    OverlayComposer& operator=(const OverlayComposer&) = delete;

    void SetBitmap(const wxBitmap& bitmap);
    void AddRenderer(Annotation::wxRenderer* renderer, int layer);
    // An image of that size: the background, the picture at the origin (with its mask), then the layer-1
    // overlays over the picture's area (the whole image without a picture), at that scale.
    void Compose(const wxSize& size, const wxPoint& origin, float scale);
    // The area of the composed image onto the context at the same place, then the layer-0 overlays.
    void Draw(wxDC& dc, const wxRect& area);

    const wxImage& GetComposedImage() const { return m_Composed; }

private:
    void DrawLayer(wxDC& dc, const wxRect& area, int layer);

    wxBrush m_Background;
    wxBitmap m_Base;
    wxImage m_Composed;
    std::map<Annotation::wxRenderer*, int> m_Renderers;
    float m_Scale = 1.0f;
    wxPoint m_Origin{0, 0};
};

} // namespace FcLib
