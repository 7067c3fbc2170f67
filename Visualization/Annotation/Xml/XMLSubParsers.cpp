/*
 * Turns one annotation element of the layers document into a graphic object and hands it to a
 * layer. CreateSubParser picks the reader for a type number, and each reader's Parse delegates to
 * the shared template ParseAs, giving it the expected class and a lambda that fills in what is
 * special to that class. ParseAs makes the object with its common values, runs the lambda, adds
 * the object to the layer and deletes it again if a step fails. The lambdas chain the Read helpers
 * of XMLSubParserBase with &&, so the first failing one ends the parse and the later ones do not
 * run.
 */
#include "Annotation/Xml/XMLSubParsers.h"

#include <limits>

#include <tinyxml.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/GraphicObjectChain.h"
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
#include "Annotation/Xml/AnnotationXmlValues.h"

namespace Annotation {

// Owns the new object until the layer accepts it. The fill callback sees the object as its
// concrete class T, while Add and DeleteChain get the base pointer. Being a template defined in
// this source file, it can only be instantiated here, so new readers that use it belong here too.
template <typename T>
bool XMLSubParserBase::ParseAs(const int& type, const double& version, const bool& visibility, const int& unit,
                               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer,
                               const std::function<bool(T&)>& fill) {
    // The type number decides which class is made, independently of T. The two have to agree,
    // which they do when the same number went to CreateSubParser and to Parse.
    GraphicObjectBase* made = CreateConfiguredObject(type, version, visibility, unit, color);
    T* object = dynamic_cast<T*>(made);
    // The order matters: the cast is tested before fill dereferences the object, and Add comes
    // last so that the layer never receives a half-filled object. A null layer is noticed only
    // after the filling, and still ends in deletion.
    if (object == nullptr || !fill(*object) || layer == nullptr || !layer->Add(made)) {
        // Reached also when Add refuses the object, so this relies on a refusing layer not keeping
        // the pointer.
        DeleteChain(made);
        return false;
    }
    // From here on the object belongs to the layer and must not be deleted here.
    return true;
}

namespace {
// to - from, limited to the int range; corners far apart may not even have a 64-bit difference.
int Difference(int64_t to, int64_t from) {
    // The test is rearranged so that it cannot overflow itself: with from negative, max + from
    // stays in range, whereas to - from might not. For to = max and from = -1 the bound is max -
    // 1, to lies above it, and the largest int is returned.
    if (from < 0 && to > std::numeric_limits<int64_t>::max() + from)
        return std::numeric_limits<int>::max();
    // The mirrored case: with from positive, min + from stays in range. For to = min and from = 1
    // the true result would be one below the 64-bit minimum, so the smallest int is returned.
    if (from > 0 && to < std::numeric_limits<int64_t>::min() + from)
        return std::numeric_limits<int>::min();
    // The subtraction can no longer overflow 64 bits here; ToInt then takes care of the narrower
    // int range.
    return ToInt(to - from);
}

// A box from two corners, its size the difference of the corners.
template <typename Box> void SetBoxFromCorners(Box& box, const std::vector<std::pair<int64_t, int64_t>>& corners) {
    box.SetX(ToInt(corners[0].first));
    box.SetY(ToInt(corners[0].second));
    // Subtracts the 64-bit corners, not the position already narrowed by ToInt, so a far corner
    // beyond the int range still yields the right size.
    box.SetWidth(Difference(corners[1].first, corners[0].first));
    box.SetHeight(Difference(corners[1].second, corners[0].second));
}
} // namespace

// The flags given to ReadPen are the same pair XmlDumper passes to WritePen for this type; for a
// point both are off, so neither pen style nor brush is involved.
bool XMLSubParserPoint::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                              const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectPoint>(type, version, visibility, unit, color, layer, [this](GraphicObjectPoint& point) {
        if (!ReadPen(point, false, false) || !ReadCrossed(point))
            return false;
        const TiXmlElement* first = Element()->FirstChildElement("Point");
        // A point without a Point child is still accepted and keeps the coordinates it was created
        // with.
        if (first != nullptr) {
            float x = 0.0f;
            float y = 0.0f;
            ReadRealPoint(first, x, y);
            point.SetX(x);
            point.SetY(y);
        }
        return true;
    });
}

bool XMLSubParserLine::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                             const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectLine>(type, version, visibility, unit, color, layer, [this](GraphicObjectLine& line) {
        if (!ReadPen(line, true, false))
            return false;
        // No failure is reported for the points, so once the pen is read the line is accepted. The
        // indexing below relies on ReadRealPoints returning at least the two entries asked for.
        const std::vector<GraphicObjectPoint> ends = ReadRealPoints(line, 2);
        line.SetStart(ends[0]);
        line.SetEnd(ends[1]);
        return true;
    });
}

bool XMLSubParserPolyLine::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                 const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectPolyLine>(type, version, visibility, unit, color, layer,
                                          [this](GraphicObjectPolyLine& line) {
                                              // The vertices are read only after the pen has been
                                              // read successfully; a failure in either discards
                                              // the whole polyline.
                                              return ReadPen(line, true, false) && ReadVertices(line);
                                          });
}

bool XMLSubParserPolygon::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectPolygon>(type, version, visibility, unit, color, layer,
                                         [this](GraphicObjectPolygon& polygon) {
                                             // ReadPolygon stands where the polyline calls
                                             // ReadPen, because a polygon carries a brush and a
                                             // filling rule besides its pen.
                                             return ReadPolygon(polygon) && ReadVertices(polygon);
                                         });
}

bool XMLSubParserSpline::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                               const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectSpline>(type, version, visibility, unit, color, layer,
                                        [this](GraphicObjectSpline& spline) {
                                            return ReadPen(spline, true, false) && ReadVertices(spline);
                                        });
}

bool XMLSubParserText::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                             const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectText>(type, version, visibility, unit, color, layer, [this](GraphicObjectText& text) {
        return ReadText(text) && ReadBoxPosition(text);
    });
}

bool XMLSubParserRectangle::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                  const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectRectangle>(
        type, version, visibility, unit, color, layer, [this](GraphicObjectRectangle& rectangle) {
            std::vector<std::pair<int64_t, int64_t>> corners;
            // The check for two points has to pass before SetBoxFromCorners, which indexes the
            // vector without testing its size.
            if (!ReadPen(rectangle, true, true) || !ReadIntegerPoints(2, corners))
                return false;
            SetBoxFromCorners(rectangle, corners);
            // The angle is optional: 0.0 is the fallback handed to ReadRealAttribute, so a box
            // without one is not rejected.
            rectangle.SetAngle(ToFloat(ReadRealAttribute(Element(), "angle", 0.0)));
            return true;
        });
}

bool XMLSubParserEllipse::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectEllipse>(type, version, visibility, unit, color, layer,
                                         [this](GraphicObjectEllipse& ellipse) {
                                             std::vector<std::pair<int64_t, int64_t>> corners;
                                             if (!ReadPen(ellipse, true, true) || !ReadIntegerPoints(2, corners))
                                                 return false;
                                             SetBoxFromCorners(ellipse, corners);
                                             ellipse.SetAngle(ToFloat(ReadRealAttribute(Element(), "angle", 0.0)));
                                             return true;
                                         });
}

bool XMLSubParserArc::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                            const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectArc>(type, version, visibility, unit, color, layer, [this](GraphicObjectArc& arc) {
        std::vector<std::pair<int64_t, int64_t>> points;
        // An arc has no brush, hence the false. Its three points are kept as separate coordinates
        // instead of being turned into a size.
        if (!ReadPen(arc, true, false) || !ReadIntegerPoints(3, points))
            return false;
        // The meaning of the points lies in their order alone: position, start, end. XmlDumper
        // writes them in this order, so a change has to be made on both sides.
        arc.SetX(ToInt(points[0].first));
        arc.SetY(ToInt(points[0].second));
        arc.SetStartX(ToInt(points[1].first));
        arc.SetStartY(ToInt(points[1].second));
        arc.SetEndX(ToInt(points[2].first));
        arc.SetEndY(ToInt(points[2].second));
        return true;
    });
}

bool XMLSubParserGrid::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                             const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectGrid>(type, version, visibility, unit, color, layer, [this](GraphicObjectGrid& grid) {
        // ReadGridBase is common to the three grid readers, ReadGrid is used for this type only,
        // and the position is taken last.
        return ReadGridBase(grid) && ReadGrid(grid) && ReadBoxPosition(grid);
    });
}

bool XMLSubParserRuler::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                              const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectRuler>(type, version, visibility, unit, color, layer,
                                       [this](GraphicObjectRuler& ruler) {
                                           return ReadRuler(ruler) && ReadBoxPosition(ruler);
                                       });
}

bool XMLSubParserGridOrient::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                   const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectGridOrient>(type, version, visibility, unit, color, layer,
                                            [this](GraphicObjectGridOrient& grid) {
                                                // ReadGridOrient is shared with the curved grid, so
                                                // a change in it affects both types.
                                                return ReadGridBase(grid) && ReadGridOrient(grid) &&
                                                       ReadBoxPosition(grid);
                                            });
}

bool XMLSubParserGridCurved::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                                   const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectGridCurved>(type, version, visibility, unit, color, layer,
                                            [this](GraphicObjectGridCurved& grid) {
                                                // A curved grid is laid along vertices, so it needs
                                                // a pen and a vertex list where the other grids read
                                                // a box position.
                                                return ReadGridBase(grid) && ReadGridOrient(grid) &&
                                                       ReadPen(grid, true, false) && ReadVertices(grid);
                                            });
}

bool XMLSubParserNote::Parse(const int& type, const double& version, const bool& visibility, const int& unit,
                             const GraphicObjectColor& color, GraphicObjectContainerSorted* layer) {
    return ParseAs<GraphicObjectNote>(type, version, visibility, unit, color, layer, [this](GraphicObjectNote& note) {
        if (!ReadPen(note, true, false) || !ReadNote(note))
            return false;
        // Gives no result to test, so nothing about the annotation can make the note fail.
        ReadAnnotation(note);
        const std::vector<GraphicObjectPoint> points = ReadRealPoints(note, 2);
        // The first point is the anchor and the second the label point, matching the order in
        // which XmlDumper writes them.
        note.SetAnchor(points[0]);
        note.SetLabelPoint(points[1]);
        // Has to stay behind ReadNote, so that a label read there is overwritten when the note is
        // not to show one.
        if (!note.GetShowLabel())
            note.SetLabel("");
        return true;
    });
}

// Returns null both for a null element and for a type without a reader, so the caller has to test
// the result before calling Parse. The caller owns the returned reader.
std::unique_ptr<XMLSubParserBase> CreateSubParser(const TiXmlElement* element, const int& type) {
    if (element == nullptr)
        return nullptr;
    switch (type) {
    case GraphicObjectTypePoint:
        return std::make_unique<XMLSubParserPoint>(element);
    case GraphicObjectTypeLine:
        return std::make_unique<XMLSubParserLine>(element);
    case GraphicObjectTypePolyLine:
        return std::make_unique<XMLSubParserPolyLine>(element);
    case GraphicObjectTypePolygon:
        return std::make_unique<XMLSubParserPolygon>(element);
    case GraphicObjectTypeSpline:
        return std::make_unique<XMLSubParserSpline>(element);
    case GraphicObjectTypeText:
        return std::make_unique<XMLSubParserText>(element);
    case GraphicObjectTypeRectangle:
        return std::make_unique<XMLSubParserRectangle>(element);
    case GraphicObjectTypeEllipse:
        return std::make_unique<XMLSubParserEllipse>(element);
    case GraphicObjectTypeArc:
        return std::make_unique<XMLSubParserArc>(element);
    case GraphicObjectTypeGrid:
        return std::make_unique<XMLSubParserGrid>(element);
    case GraphicObjectTypeRuler:
        return std::make_unique<XMLSubParserRuler>(element);
    case GraphicObjectTypeGridOrient:
        return std::make_unique<XMLSubParserGridOrient>(element);
    case GraphicObjectTypeGridCurved:
        return std::make_unique<XMLSubParserGridCurved>(element);
    // Both note types use one reader; the type number passed on to Parse is what tells the created
    // objects apart.
    case GraphicObjectTypeNote:
    case GraphicObjectTypeNotePositioner:
        return std::make_unique<XMLSubParserNote>(element);
    default:
        return nullptr;
    }
}

} // namespace Annotation
