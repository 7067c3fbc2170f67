#include "Annotation/Overlays/OverlayMirror.h"

#include <tinyxml.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Annotation/Xml/AnnotationXmlValues.h"
#include "XmlCodec/XmlNesting.h"

namespace Annotation {

namespace {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

std::string Attribute(const TiXmlElement& element, const char* name) {
    std::string text;
    GetAttributeText(&element, name, text);
    return text;
}

// Which way a picture was mirrored: its columns put in the other order (left to right, x at extent - x)
// or its rows (top to bottom, y at extent - y).
struct Axis {
    const char* coordinate;
    const char* orientation;
    const char* direction;
    // The text anchors in the order of the origin codes, each taken to its mirror image.
    int textOrigins[4];
};

constexpr Axis LeftRight{"x", "orientationx", "directionx",
                         {TextOriginTopRight, TextOriginTopLeft, TextOriginBottomRight, TextOriginBottomLeft}};
constexpr Axis TopBottom{"y", "orientationy", "directiony",
                         {TextOriginBottomLeft, TextOriginBottomRight, TextOriginTopLeft, TextOriginTopRight}};

// The point's coordinate at extent - it, in the form it was written in: the boxes and arcs keep whole
// pixels, the points and vertices reals.
void MirrorCoordinate(TiXmlElement& point, const char* name, int extent) {
    std::string value;
    if (GetAttributeText(&point, name, value) != 0)
        return;
    int64_t whole = 0;
    if (value.find_first_of(".eE") == std::string::npos && Integer64FromText(value, whole))
        point.SetAttribute(name, std::to_string(static_cast<int64_t>(extent) - whole));
    else
        point.SetAttribute(name, RealText(extent - ReadRealAttribute(&point, name, 0.0)));
}

std::vector<TiXmlElement*> Points(TiXmlElement& object) {
    std::vector<TiXmlElement*> points;
    for (TiXmlElement* point = object.FirstChildElement("Point"); point != nullptr;
         point = point->NextSiblingElement("Point"))
        points.push_back(point);
    return points;
}

void NegateReal(TiXmlElement& element, const char* name, bool fixed) {
    std::string text;
    if (GetAttributeText(&element, name, text) != 0)
        return;
    const double value = -ReadRealAttribute(&element, name, 0.0);
    element.SetAttribute(name, fixed ? FixedText(static_cast<float>(value)) : RealText(value));
}

void Swap(TiXmlElement& first, TiXmlElement& second, const char* name) {
    const std::string value = Attribute(first, name);
    first.SetAttribute(name, Attribute(second, name));
    second.SetAttribute(name, value);
}

// A text anchored at a corner is anchored at the mirrored one, so that it stays on the side of its
// point where it was.
void MirrorTextOrigin(TiXmlElement& object, const Axis& axis) {
    std::string name;
    if (GetAttributeText(&object, "textorigin", name) != 0)
        return;
    const int code = TextOriginFromName(name, -1);
    if (code >= TextOriginTopLeft && code <= TextOriginBottomRight)
        object.SetAttribute("textorigin", TextOriginToName(axis.textOrigins[code]));
}

void MirrorObject(TiXmlElement& object, const Axis& axis, int extent) {
    if (Attribute(object, "unit") != "pixel")
        return;
    const std::vector<TiXmlElement*> points = Points(object);
    for (TiXmlElement* point : points)
        MirrorCoordinate(*point, axis.coordinate, extent);
    const std::string type = Attribute(object, "type");
    // A box is written by its corner and the opposite one: the first one is the mirrored second one.
    if ((type == "rectangle" || type == "ellipse") && points.size() >= 2)
        Swap(*points[0], *points[1], axis.coordinate);
    // Centre, start, end: mirrored, the arc would run the other way round.
    if (type == "arc" && points.size() >= 3) {
        Swap(*points[1], *points[2], "x");
        Swap(*points[1], *points[2], "y");
    }
    if (type == "gridorient") {
        NegateReal(object, axis.orientation, false);
        NegateReal(object, axis.direction, false);
    }
    NegateReal(object, "angle", true);
    if (type == "text")
        MirrorTextOrigin(object, axis);
}

TiXmlElement* LayersElement(TiXmlDocument& document) {
    TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return nullptr;
    return root->ValueStr() == "Layers" ? root : root->FirstChildElement("Layers");
}

bool MirrorOverlay(const std::string& layers, const Axis& axis, int extent, std::string& mirrored,
                   const std::function<bool(int, const std::string&)>& chosen) {
    if (!Codec::IsNestingAcceptable(layers))
        return false;
    TiXmlDocument document;
    document.Parse(Codec::TerminatedForTinyXml(layers).c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlElement* found = document.Error() ? nullptr : LayersElement(document);
    if (found == nullptr || found->FirstChildElement("Layer") == nullptr)
        return false;
    for (TiXmlElement* layer = found->FirstChildElement("Layer"); layer != nullptr;
         layer = layer->NextSiblingElement("Layer")) {
        bool treatmentFree = false;
        if (ReadBoolAttribute(layer, "treatmentfree", treatmentFree) && treatmentFree)
            continue;
        int id = -1;
        layer->QueryIntAttribute("id", &id);
        if (chosen && !chosen(id, Attribute(*layer, "name")))
            continue;
        for (TiXmlElement* objects = layer->FirstChildElement("GraphicObjects"); objects != nullptr;
             objects = objects->NextSiblingElement("GraphicObjects"))
            for (TiXmlElement* object = objects->FirstChildElement("GraphicObject"); object != nullptr;
                 object = object->NextSiblingElement("GraphicObject"))
                MirrorObject(*object, axis, extent);
    }
    TiXmlPrinter printer;
    if (!document.Accept(&printer))
        return false;
    mirrored = printer.CStr();
    return true;
}

} // namespace

bool MirrorOverlayLeftRight(const std::string& layers, int width, std::string& mirrored) {
    return MirrorOverlay(layers, LeftRight, width, mirrored, nullptr);
}

bool MirrorOverlayTopBottom(const std::string& layers, int height, std::string& mirrored) {
    return MirrorOverlay(layers, TopBottom, height, mirrored, nullptr);
}

bool MirrorOverlayTopBottom(const std::string& layers, int height, std::string& mirrored,
                            const std::function<bool(int, const std::string&)>& chosen) {
    return MirrorOverlay(layers, TopBottom, height, mirrored, chosen);
}

} // namespace Annotation
