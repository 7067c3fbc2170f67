/*
 * Builds the sample objects for the annotation tests and keeps the log behind their visitor.
 * MakeObject chooses a constructor by type code and gives the caller sole ownership of the result.
 * Record is where the Process and Dump overrides generated in the header all end, so one pair of
 * lists holds both kinds of visit in the order they happened. The two functions share no state.
 */
#include "AnnotationTesting.h"

#include "Annotation/Model/GraphicObjectBase.h"

namespace AnnotationTest {

using namespace Annotation;

// The classes built on a point list (polyline, polygon, spline, curved grid) get an empty one, so
// their samples have no vertices. An unknown code gives null, which the caller has to check before
// use.
std::unique_ptr<GraphicObjectBase> MakeObject(int type) {
    const GraphicObjectColor white = OpaqueWhite();
    const PointList noPoints;
    switch (type) {
    case GraphicObjectTypePoint:
        return std::make_unique<GraphicObjectPoint>(PointAt(1.0f, 2.0f));
    case GraphicObjectTypeLine:
        return std::make_unique<GraphicObjectLine>(PointAt(0, 0), PointAt(5, 5), 0, white, 1, 1, 0);
    case GraphicObjectTypePolyLine:
        return std::make_unique<GraphicObjectPolyLine>(noPoints, 0, 0, 0, white, 1, 1, 0);
    case GraphicObjectTypePolygon:
        return std::make_unique<GraphicObjectPolygon>(noPoints, 0, 0, 0, white, 1, 1, 0, 0);
    case GraphicObjectTypeSpline:
        return std::make_unique<GraphicObjectSpline>(noPoints, 0, white, 1, 1, 0);
    case GraphicObjectTypeText:
        return std::make_unique<GraphicObjectText>("text", 1, 2, 0.0f, 0, white, 12, 0, 0, 0, false, "", 0, 0);
    case GraphicObjectTypeRectangle:
        return std::make_unique<GraphicObjectRectangle>(1, 2, 3, 4, 0.0f, 0, white, 1, 1, 0, 0.0f);
    case GraphicObjectTypeEllipse:
        return std::make_unique<GraphicObjectEllipse>(1, 2, 3, 4, 0, white, 1, 1, 0, 0.0f);
    case GraphicObjectTypeArc:
        return std::make_unique<GraphicObjectArc>(1, 2, 3, 4, 5, 6, 0, white, 1, 1, 0);
    case GraphicObjectTypeGrid:
        return std::make_unique<GraphicObjectGrid>(0, white, 0, 0, 10, 5, 2, 3, 0.0f, true, false);
    case GraphicObjectTypeRuler:
        return std::make_unique<GraphicObjectRuler>(0, white, 1, true, false, false, false, false, "mm");
    case GraphicObjectTypeGridOrient:
        return std::make_unique<GraphicObjectGridOrient>(0, white, 0, 0, 10, 5, 3, true, false, 1, 1.0f, 0.0f, 1.0f,
                                                         1.0f, 0.0f);
    case GraphicObjectTypeGridCurved:
        return std::make_unique<GraphicObjectGridCurved>(noPoints, 0, 0, 0, white, 0, 10, 3, true, false, 1, 1.0f, 1,
                                                         1, 0);
    case GraphicObjectTypeNote:
        return std::make_unique<GraphicObjectNote>(PointAt(1, 1), PointAt(9, 9), true, "label", 12, 1, "", 0, white,
                                                   1, 1, 0);
    default:
        return nullptr;
    }
}

// The visit is logged before the answer is worked out, so the refused visit is in the lists too.
// With m_FailAt 3, visits 1 and 2 answer true, and visit 3 and later ones false. Emptying `visits`
// starts the count again.
bool RecordingVisitor::Record(const Annotation::GraphicObjectBase* object, int code) {
    visits.push_back(code);
    objects.push_back(object);
    return m_FailAt == 0 || static_cast<int>(visits.size()) < m_FailAt;
}

} // namespace AnnotationTest
