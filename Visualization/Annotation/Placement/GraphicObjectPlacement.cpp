#include "Annotation/Placement/GraphicObjectPlacement.h"

#include <unordered_set>

#include "Annotation/Model/GraphicObjectBaseRectangle.h"
#include "Annotation/Placement/DrawingInfos.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"

namespace Annotation {

namespace {

bool MirrorsX(const DrawingInfos& settings) {
    const int mode = settings.GetAxisOrientation();
    return mode == 1 || mode == 3;
}

bool MirrorsY(const DrawingInfos& settings) {
    const int mode = settings.GetAxisOrientation();
    return mode == 2 || mode == 3;
}

const GraphicObjectPoint* AsPoint(const GraphicObjectBase* object) {
    return dynamic_cast<const GraphicObjectPoint*>(object);
}

// Null for an object without a box and for one with two boxes (a curved grid), whose box is ambiguous.
const GraphicObjectBaseRectangle* AsBox(const GraphicObjectBase* object) {
    return dynamic_cast<const GraphicObjectBaseRectangle*>(object);
}

// The highest object reached from the object through parents in "display" unit; a circle of parent
// links ends where it comes back.
const GraphicObjectBase* TopDisplayAncestor(const GraphicObjectBase* object) {
    std::unordered_set<const GraphicObjectBase*> visited{object};
    const GraphicObjectBase* top = object;
    for (const GraphicObjectBase* parent = top->GetParent();
         parent != nullptr && parent->GetUnit() == GraphicObjectUnitDisplay && visited.insert(parent).second;
         parent = parent->GetParent())
        top = parent;
    return top;
}

// An axis of the drawing: the object's coordinate and size on it, the drawing area's extent, the scale.
struct Axis {
    bool horizontal;

    float Mirrored(const GraphicObjectBase* object, const DrawingInfos* settings) const {
        return horizontal ? GetMirroredX(object, settings) : GetMirroredY(object, settings);
    }
    float Mirror(const DrawingInfos* settings, float value) const {
        return horizontal ? MirrorX(settings, value) : MirrorY(settings, value);
    }
    int Size(const GraphicObjectBase* object) const { return horizontal ? GetBoxWidth(object) : GetBoxHeight(object); }
    int Position(const GraphicObjectBaseRectangle& box) const { return horizontal ? box.GetX() : box.GetY(); }
    int Extent(const DrawingInfos& settings) const { return horizontal ? settings.GetWidth() : settings.GetHeight(); }
    float Scale(const DrawingInfos& settings) const { return horizontal ? settings.GetScaleX() : settings.GetScaleY(); }

    // The pixel span (first edge, second edge) of a box in "display" unit on the drawing area. The
    // edge is mirrored once rounded, so that a mirrored box is the exact negation of the plain one.
    void Span(const GraphicObjectBaseRectangle& box, const DrawingInfos& settings, int& first, int& second) const {
        const double extent = Extent(settings);
        first = static_cast<int>(Mirror(&settings, static_cast<float>(RoundToView(Position(box) * extent / 100.0))));
        second = first + RoundToView(Size(&box) * extent / 100.0);
    }

    float ToView(const GraphicObjectBase* object, const DrawingInfos* settings) const {
        if (object == nullptr || settings == nullptr)
            return 0.0f;
        const float own = Mirrored(object, settings);
        const float scale = Scale(*settings);
        if (object->GetUnit() != GraphicObjectUnitDisplay)
            return own * scale;
        const GraphicObjectBase* ancestor = TopDisplayAncestor(object);
        if (const GraphicObjectPoint* point = AsPoint(ancestor))
            return Mirror(settings, horizontal ? point->GetX() : point->GetY()) * Extent(*settings) / 100.0f * scale;
        const GraphicObjectBaseRectangle* box = AsBox(ancestor);
        if (box == nullptr)
            return 0.0f;
        int first = 0;
        int second = 0;
        Span(*box, *settings, first, second);
        if (ancestor == object)
            return first * scale;
        return RoundToView(first + (second - first) * static_cast<double>(own) / 100.0) * scale;
    }

    int SizeToView(const GraphicObjectBase* object, const DrawingInfos* settings) const {
        if (object == nullptr || settings == nullptr)
            return 0;
        const int size = Size(object);
        const float scale = Scale(*settings);
        if (object->GetUnit() != GraphicObjectUnitDisplay)
            return RoundToView(static_cast<double>(size) * scale);
        const GraphicObjectBase* ancestor = TopDisplayAncestor(object);
        const GraphicObjectBaseRectangle* box = AsPoint(ancestor) != nullptr ? nullptr : AsBox(ancestor);
        if (box == nullptr)
            return 0;
        int first = 0;
        int second = 0;
        Span(*box, *settings, first, second);
        if (ancestor == object)
            return RoundToView(static_cast<double>(second - first) * scale);
        return RoundToView(RoundToView((second - first) * static_cast<double>(size) / 100.0) * static_cast<double>(scale));
    }
};

constexpr Axis Horizontal{true};
constexpr Axis Vertical{false};

} // namespace

int RoundToView(double value) { return static_cast<int>(value + 0.5); }

float MirrorX(const DrawingInfos* settings, float x) {
    if (settings == nullptr)
        return 0.0f;
    return MirrorsX(*settings) ? -x : x;
}

float MirrorY(const DrawingInfos* settings, float y) {
    if (settings == nullptr)
        return 0.0f;
    return MirrorsY(*settings) ? -y : y;
}

void MirrorVector(const float in[2], float out[2], const DrawingInfos* settings) {
    out[0] = MirrorX(settings, in[0]);
    out[1] = MirrorY(settings, in[1]);
}

float GetMirroredX(const GraphicObjectBase* object, const DrawingInfos* settings) {
    if (const GraphicObjectPoint* point = AsPoint(object))
        return MirrorX(settings, point->GetX());
    if (const GraphicObjectBaseRectangle* box = AsBox(object))
        return MirrorX(settings, static_cast<float>(box->GetX()));
    return 0.0f;
}

float GetMirroredY(const GraphicObjectBase* object, const DrawingInfos* settings) {
    if (const GraphicObjectPoint* point = AsPoint(object))
        return MirrorY(settings, point->GetY());
    if (const GraphicObjectBaseRectangle* box = AsBox(object))
        return MirrorY(settings, static_cast<float>(box->GetY()));
    return 0.0f;
}

int GetBoxWidth(const GraphicObjectBase* object) {
    const GraphicObjectBaseRectangle* box = AsBox(object);
    return box != nullptr ? box->GetWidth() : 0;
}

int GetBoxHeight(const GraphicObjectBase* object) {
    const GraphicObjectBaseRectangle* box = AsBox(object);
    return box != nullptr ? box->GetHeight() : 0;
}

float ToViewX(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return Horizontal.ToView(object, settings);
}

float ToViewY(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return Vertical.ToView(object, settings);
}

int ToViewXRounded(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return RoundToView(ToViewX(object, settings));
}

int ToViewYRounded(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return RoundToView(ToViewY(object, settings));
}

int ToViewWidth(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return Horizontal.SizeToView(object, settings);
}

int ToViewHeight(const GraphicObjectBase* object, const DrawingInfos* settings) {
    return Vertical.SizeToView(object, settings);
}

} // namespace Annotation
