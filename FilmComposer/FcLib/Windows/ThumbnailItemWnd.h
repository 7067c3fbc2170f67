#pragma once

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/pen.h>

#include "Controls/EnterLeaveHandler.h"
#include "FcLib/Windows/ThumbnailItem.h"

class wxDC;

namespace FcLib {

// One tile of the thumbnail gallery: a dark square (framed in grey, in blue while selected, filled in
// blue while the pointer is over it) with its image scaled to fit inside the frame and, on request, a
// badge with curved corners showing its number. A new item counts as selected until the gallery or its
// client says otherwise. Releases and double clicks of the left button are handed on to the gallery
// (the item's parent is the gallery's inner window) with the item as the event's object. The tile is
// never erased: the paint covers it whole. GUI thread only.
class ThumbnailItemWnd : public VantelGUIFramework::Basics::EnterLeaveHandler<wxPanel>, public ThumbnailItem {
public:
    // The margin is 5 pixels when framed, else 0.
    ThumbnailItemWnd(wxWindow* parent, bool showNumber, bool framed);
    ~ThumbnailItemWnd() override;

    virtual void SetImage(const wxImage& image) = 0;
    virtual bool QueryState() = 0;
    virtual void SetSelected(bool selected) = 0;
    // The number becomes -1.
    virtual void ResetIndex();
    // The image scaled into the margins, centred.
    virtual void DrawImage(wxDC& dc);
    // The badge " %2d " at the top left corner inside the margin.
    virtual void DrawIndex(wxDC& dc);
    // Nothing while the caption is empty, and nothing sets it.
    virtual void DrawCaption(wxDC& dc);

    int GetIndex() const override { return m_Number; }
    void OnFrameReady(int frameIndex, wxImage image) override;

    bool IsSelected() const { return m_Selected; }
    int GetMargin() const { return m_Margin; }
    // The image the tile paints.
    const wxImage& GetShownImage() const { return m_Image; }
    // Where the gallery keeps the item; the item does not read it.
    void SetListPosition(int position) { m_Position = position; }
    int GetListPosition() const { return m_Position; }

    // Where and how large the image is drawn in a client area of that size (empty without an image).
    wxRect ImageRect(const wxSize& client) const;
    // The badge text of a number.
    static wxString BadgeText(int number);
    // The tile as it paints now, onto a device context of the client size.
    void Render(wxDC& dc);

protected:
    virtual void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    wxImage m_Image;
    wxColour m_HoverBackground;
    wxColour m_NormalBackground;
    bool m_Framed;
    int m_Margin;
    bool m_Selected = false;
    int m_Number = 0;
    wxString m_Caption;
    bool m_ShowNumber;
    wxBrush m_SavedBrush;
    wxPen m_SavedPen;
    int m_Position = 0;

private:
    // The mouse event handed to the gallery with the item as its object.
    void HandToGallery(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
