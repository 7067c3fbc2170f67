#pragma once

// The annotation classes, declared for the visitors and containers that name them.
namespace Annotation {

class GraphicObjectBase;
class GraphicObjectBasePoint;
class GraphicObjectBaseRectangle;
class GraphicObjectPoint;
class GraphicObjectLine;
class GraphicObjectRectangle;
class GraphicObjectEllipse;
class GraphicObjectArc;
class GraphicObjectBaseMultiPoint;
class GraphicObjectPolyLine;
class GraphicObjectPolygon;
class GraphicObjectSpline;
class GraphicObjectBaseText;
class GraphicObjectText;
class GraphicObjectBaseAxis;
class GraphicObjectRuler;
class GraphicObjectGridBase;
class GraphicObjectGrid;
class GraphicObjectGridOrient;
class GraphicObjectGridCurved;
class GraphicObjectNote;

} // namespace Annotation
