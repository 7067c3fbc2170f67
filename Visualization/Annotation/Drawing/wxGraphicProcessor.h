#pragma once

#include <vector>

#include <wx/gdicmn.h>

#include "Annotation/Model/GraphicProcessor.h"
#include "Annotation/Placement/DrawingInfos.h"

class wxDC;

namespace Annotation {

class DrawingInfos;

// The drawing visitor on a device context: each operation draws one object (when it is visible) in
// device pixels through the placement of the drawing settings, then hands itself to the object's child,
// whose result it ignores. An operation answers false for a null object or context and where its kind
// cannot be drawn (a shape through vertices without any, a vertex that is not a point, a grid without
// ticks per unit or with an even count, a zero grid vector, a ruler placed or mirrored outside 0..3);
// the layer walk then stops. Pens and brushes are reset to null after each shape; fonts and text
// colours stay on the context. Neither pointer is owned; one is built for each layer or object drawn,
// on the thread that owns the context.
class wxGraphicProcessor : public GraphicProcessor {
public:
    wxGraphicProcessor(DrawingInfos* settings, wxDC* dc);
    ~wxGraphicProcessor() override;

    bool Process(const GraphicObjectNote* object) override;
    bool Process(const GraphicObjectArc* object) override;
    bool Process(const GraphicObjectEllipse* object) override;
    bool Process(const GraphicObjectRectangle* object) override;
    bool Process(const GraphicObjectText* object) override;
    bool Process(const GraphicObjectGridCurved* object) override;
    bool Process(const GraphicObjectGridOrient* object) override;
    bool Process(const GraphicObjectGrid* object) override;
    bool Process(const GraphicObjectRuler* object) override;
    bool Process(const GraphicObjectSpline* object) override;
    bool Process(const GraphicObjectPolygon* object) override;
    bool Process(const GraphicObjectPolyLine* object) override;
    bool Process(const GraphicObjectLine* object) override;
    bool Process(const GraphicObjectPoint* object) override;

private:
    // The common steps around one kind's drawing: null checks, the drawing only when visible, then
    // the child. A drawing that answers false ends the operation with false.
    template <typename T, typename Draw> bool Visit(const T* object, Draw draw);

    bool DrawPoint(const GraphicObjectPoint& point);
    bool DrawLine(const GraphicObjectLine& line);
    bool DrawPolyLine(const GraphicObjectPolyLine& polyLine);
    bool DrawPolygon(const GraphicObjectPolygon& polygon);
    bool DrawSpline(const GraphicObjectSpline& spline);
    bool DrawRectangle(const GraphicObjectRectangle& rectangle);
    bool DrawEllipse(const GraphicObjectEllipse& ellipse);
    bool DrawArc(const GraphicObjectArc& arc);
    bool DrawText(const GraphicObjectText& text);
    bool DrawGrid(const GraphicObjectGrid& grid);
    bool DrawGridOrient(const GraphicObjectGridOrient& grid);
    bool DrawGridCurved(const GraphicObjectGridCurved& grid);
    bool DrawRuler(const GraphicObjectRuler& ruler);
    bool DrawNote(const GraphicObjectNote& note);
    // The image on the device, as the settings place it (mirrored or not); empty without settings.
    wxRect ImageBounds() const;

    // The device lengths of a grid: where (v, 0) and (0, v), as points of the grid's unit and colour
    // without parent, land on the device.
    int DeviceX(const GraphicObjectBase& grid, float v) const;
    int DeviceY(const GraphicObjectBase& grid, float v) const;
    float DeviceYFloat(const GraphicObjectBase& grid, float v) const;

    DrawingInfos* m_Settings;
    wxDC* m_DC;
};

// The device points of a shape's vertices (each Nearest of the vertex's device position times the
// factor), read in place. False when an entry is not a point; an empty list gives no point.
bool ToDevicePoints(const GraphicObjectBaseMultiPoint& object, const DrawingInfos* settings, int factor,
                    std::vector<wxPoint>& points);

// Where a text of that extent starts when its origin (top-left, top-right, bottom-left, bottom-right,
// centred) lies at (x, y).
wxPoint TextStart(int x, int y, int width, int height, int origin);

// The label of a note: its text's top-left corner and the frame drawn around it (an empty size when
// the note has no frame), for a label of the given text extent at label point b joined to anchor a.
struct NoteLabelLayout {
    wxPoint textStart;
    wxRect frame;
};
NoteLabelLayout LayoutNoteLabel(const wxPoint& anchor, const wxPoint& labelPoint, int width, int height,
                                int decoration);
// The label moved the least that keeps its frame (its text of that extent, when it has no frame) within
// the bounds, its start first when it is wider or higher than they are. Empty bounds move nothing.
void KeepNoteLabelInside(NoteLabelLayout& layout, int width, int height, const wxRect& bounds);
// The label moved the least, up, down, left or right, that keeps its frame (its text of that extent,
// when it has no frame) a little apart from each of the boxes and within the bounds (when they are not
// empty); left where it is when it touches none of them, or when no such move clears them all.
void KeepNoteLabelClear(NoteLabelLayout& layout, int width, int height, const wxRect& bounds,
                        const std::vector<wxRect>& boxes);
// The widest text a label may have to fit the bounds' width with its frame.
int NoteLabelRoom(int boundsWidth, int decoration);
// A box of the context's logical units in its device pixels, and back, as the context maps them now.
DrawingInfos::DeviceBox ToDeviceBox(const wxDC& dc, const wxRect& logical);
wxRect FromDeviceBox(const wxDC& dc, const DrawingInfos::DeviceBox& device);

} // namespace Annotation
