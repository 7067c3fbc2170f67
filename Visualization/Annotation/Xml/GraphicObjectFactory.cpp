/*
 * Turns a type number into a new annotation object in a neutral starting state: white, in pixels,
 * with empty texts or point lists and zero positions, and a solid pen of width 1 with a
 * transparent brush where the class takes them. One switch picks the class, and the result comes
 * back as a raw base pointer that the caller takes over. A null pointer stands for an unknown type
 * as well as for exhausted memory, so it has to be checked before use.
 */
#include "Annotation/Xml/GraphicObjectFactory.h"

#include <new>

#include "Annotation/Scales/GraphicObjectGrid.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Shapes/GraphicObjectArc.h"
#include "Annotation/Shapes/GraphicObjectEllipse.h"
#include "Annotation/Shapes/GraphicObjectLine.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Shapes/GraphicObjectPolyLine.h"
#include "Annotation/Shapes/GraphicObjectPolygon.h"
#include "Annotation/Shapes/GraphicObjectRectangle.h"
#include "Annotation/Shapes/GraphicObjectSpline.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"

namespace Annotation {

GraphicObjectBase* CreateGraphicObject(const int& type) {
    const GraphicObjectColor white = OpaqueWhite();
    const int pixel = GraphicObjectUnitPixel;
    const int pen = 1;
    const int solid = PenStyleSolid;
    const int transparent = BrushStyleTransparent;
    const PointList noPoints;
    // The nothrow form covers only the storage of the object itself. Strings and lists built by
    // the constructors can still throw std::bad_alloc, which the handler turns into the same null
    // result; the language frees the object's storage in that case.
    try {
        switch (type) {
        case GraphicObjectTypePoint:
            return new (std::nothrow) GraphicObjectPoint(0.0f, 0.0f, pixel, white, pen, solid, transparent);
        case GraphicObjectTypeLine:
            return new (std::nothrow) GraphicObjectLine(DefaultPoint(), DefaultPoint(), pixel, white, pen, solid,
                                                        transparent);
        case GraphicObjectTypePolyLine:
            return new (std::nothrow) GraphicObjectPolyLine(noPoints, 0, 0, pixel, white, pen, solid, transparent);
        // Takes the polyline's arguments plus a filling rule; under odd-even, a point is inside
        // when a ray from it crosses the outline an odd number of times.
        case GraphicObjectTypePolygon:
            return new (std::nothrow)
                GraphicObjectPolygon(noPoints, 0, 0, pixel, white, pen, solid, transparent, FillingRuleOddEven);
        case GraphicObjectTypeSpline:
            return new (std::nothrow) GraphicObjectSpline(noPoints, pixel, white, pen, solid, transparent);
        // A text takes font settings instead of pen and brush. Its background starts as not set.
        case GraphicObjectTypeText:
            return new (std::nothrow)
                GraphicObjectText("", 0, 0, 0.0f, pixel, white, 12, FontFamilyDefault, FontStyleNormal,
                                  FontWeightNormal, false, "", FontEncodingDefault, TextOriginTopLeft);
        case GraphicObjectTypeRectangle:
            return new (std::nothrow)
                GraphicObjectRectangle(0, 0, 0, 0, 0.0f, pixel, white, pen, solid, transparent, 0.0f);
        case GraphicObjectTypeEllipse:
            return new (std::nothrow) GraphicObjectEllipse(0, 0, 0, 0, pixel, white, pen, solid, transparent, 0.0f);
        case GraphicObjectTypeArc:
            return new (std::nothrow) GraphicObjectArc(0, 0, 0, 0, 0, 0, pixel, white, pen, solid, transparent);
        // The arguments are positional numbers and flags that convert into one another silently,
        // so a swapped pair would still compile; check the order against the constructor when
        // changing one. Here 10 ticks per unit is the only number that is not zero.
        case GraphicObjectTypeGrid:
            // Spare, tick start, ticks per unit, tick count, tick step, tick branch, angle, labels.
            return new (std::nothrow) GraphicObjectGrid(pixel, white, 0, 0, 10, 0, 0, 0, 0.0f, true, false);
        case GraphicObjectTypeRuler:
            // Placement, labels, secondary labels, first unit only, base line, zero, units.
            return new (std::nothrow)
                GraphicObjectRuler(pixel, white, PlacementTop, true, false, false, false, false, "");
        // The last four numbers form the pairs (0, 1) and (1, 0), two unit vectors at right
        // angles, so neither starts as a zero vector.
        case GraphicObjectTypeGridOrient:
            // Spare, tick start, ticks per unit, tick count, tick branch, labels, secondary labels, tick
            // label step, tick spacing, orientation, direction.
            return new (std::nothrow) GraphicObjectGridOrient(pixel, white, 0, 0, 10, 0, 0, true, false, 1, 1.0f,
                                                              0.0f, 1.0f, 1.0f, 0.0f);
        case GraphicObjectTypeGridCurved:
            // Offsets, spare, ticks per unit, tick branch, labels, secondary labels, tick label step,
            // tick spacing, pen.
            return new (std::nothrow) GraphicObjectGridCurved(noPoints, 0, 0, pixel, white, 0, 10, 0, true, false, 1,
                                                              1.0f, pen, solid, transparent);
        // Both note types share one class. Label and note start white, so the label has no colour
        // of its own yet and a first SetColor recolours both; a differing label colour has to be
        // set separately. The label is empty, so HasLabel answers false, while its size is already
        // 12.
        case GraphicObjectTypeNote:
        case GraphicObjectTypeNotePositioner:
            return new (std::nothrow) GraphicObjectNote(DefaultPoint(), DefaultPoint(), true, "", 12,
                                                        LabelDecorationRectangle, "", pixel, white, pen, solid,
                                                        transparent);
        // An unknown number is answered with null and not with a substitute object, so the caller
        // can tell that nothing was created.
        default:
            return nullptr;
        }
    } catch (const std::bad_alloc&) {
        // A member's own allocation (a text) ran out.
        return nullptr;
    }
}

} // namespace Annotation
