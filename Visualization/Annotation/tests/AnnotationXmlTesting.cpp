/*
 * Turns annotation objects and their XML into plain strings and lists that tests can compare
 * directly. Describe flattens an object with everything it holds, and AddLayer fills a set.
 * WriteToElement and ReadLayersText then take a set through the writer and the reader. The
 * remaining helpers walk or print the resulting elements; the walking ones accept a null element,
 * so their calls can be chained without checks between them. Element pointers they return stay
 * owned by the document or parent element, which must be kept alive meanwhile.
 */
#include "AnnotationXmlTesting.h"

#include <sstream>

#include <gtest/gtest.h>

#include "Annotation/Model/ColorText.h"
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
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/AnnotationLayersDocument.h"

namespace AnnotationTest {

using namespace Annotation;

namespace {
// The alpha is added apart from the colour text, so two colours that differ only in alpha never
// compare equal. An invalid colour gets a word of its own instead of numbers.
std::string ColorText(const GraphicObjectColor& color) {
    return color.IsValid() ? ColorToString(color) + "/" + std::to_string(color.GetAlpha()) : "unset";
}
} // namespace

// The casts are independent tests, not alternatives: an object adds one part for each class it
// matches, so shared base fields are written once for all derived classes. A field added to the
// model must be printed here too, or a difference in it goes unnoticed. Floating-point values
// carry the stream's default six significant digits: 0.12345671 and 0.12345672 give the same text.
std::string Describe(const GraphicObjectBase& object) {
    std::ostringstream out;
    out << "type " << object.GetType() << " version " << object.GetVersion() << " visible "
        << object.GetVisibility() << " unit " << object.GetUnit() << " color " << ColorText(object.GetColor());
    if (const auto* pen = dynamic_cast<const GraphicObjectBasePoint*>(&object))
        out << " pen " << pen->GetPenWidth() << "/" << pen->GetPenStyle() << "/" << pen->GetBrushStyle()
            << " crossed " << pen->GetCrossed();
    if (const auto* box = dynamic_cast<const GraphicObjectBaseRectangle*>(&object))
        out << " box " << box->GetX() << "," << box->GetY() << "," << box->GetWidth() << "," << box->GetHeight();
    if (const auto* point = dynamic_cast<const GraphicObjectPoint*>(&object))
        out << " at " << point->GetX() << "," << point->GetY();
    // The end points are objects themselves, so they are described by a nested call, with brackets
    // keeping their fields apart from the line's own.
    if (const auto* line = dynamic_cast<const GraphicObjectLine*>(&object))
        out << " start [" << Describe(line->GetStart()) << "] end [" << Describe(line->GetEnd()) << "]";
    if (const auto* rectangle = dynamic_cast<const GraphicObjectRectangle*>(&object))
        out << " radius " << rectangle->GetRadius() << " angle " << rectangle->GetAngle();
    if (const auto* ellipse = dynamic_cast<const GraphicObjectEllipse*>(&object))
        out << " angle " << ellipse->GetAngle();
    if (const auto* arc = dynamic_cast<const GraphicObjectArc*>(&object))
        out << " from " << arc->GetStartX() << "," << arc->GetStartY() << " to " << arc->GetEndX() << ","
            << arc->GetEndY();
    // The word is written even for an empty list, so a shape without vertices still differs from
    // an object that cannot have them.
    if (const auto* multi = dynamic_cast<const GraphicObjectBaseMultiPoint*>(&object)) {
        out << " vertices";
        // A null entry keeps its place in the text, so a lost vertex and a null one read
        // differently.
        for (const GraphicObjectBase* vertex : multi->GetPoints().GetObjects())
            out << " [" << (vertex != nullptr ? Describe(*vertex) : "null") << "]";
    }
    if (const auto* polyLine = dynamic_cast<const GraphicObjectPolyLine*>(&object))
        out << " offset " << polyLine->GetXOffset() << "," << polyLine->GetYOffset();
    if (const auto* polygon = dynamic_cast<const GraphicObjectPolygon*>(&object))
        out << " offset " << polygon->GetXOffset() << "," << polygon->GetYOffset() << " rule "
            << polygon->GetFillingRule();
    // The quotes make an empty string or a trailing space visible in a failure message.
    if (const auto* text = dynamic_cast<const GraphicObjectBaseText*>(&object))
        out << " value '" << text->GetValue() << "' font " << text->GetFontSize() << "/" << text->GetFontFamily()
            << "/" << text->GetFontStyle() << "/" << text->GetFontWeight() << "/" << text->GetUnderlined() << "/'"
            << text->GetFaceName() << "'/" << text->GetEncoding();
    if (const auto* text = dynamic_cast<const GraphicObjectText*>(&object))
        out << " angle " << text->GetAngle() << " origin " << text->GetTextOrigin() << " background "
            << ColorText(text->GetBackgroundColor()) << "/" << text->HasBackgroundColor();
    // The three flags stand side by side without a separator: 101 means the first and third are
    // set.
    if (const auto* axis = dynamic_cast<const GraphicObjectBaseAxis*>(&object))
        out << " labels " << axis->GetShowLabels() << axis->GetShowLabelsBothSide() << axis->GetShowSecondaryLabels();
    if (const auto* ruler = dynamic_cast<const GraphicObjectRuler*>(&object))
        out << " placement " << ruler->GetPlacement() << " units '" << ruler->GetUnits() << "' show "
            << ruler->GetShowBaseline() << ruler->GetShowZero() << ruler->GetShowFirstUnitOnly();
    if (const auto* grid = dynamic_cast<const GraphicObjectGridBase*>(&object))
        out << " ticks " << grid->GetSpare() << "/" << grid->GetTickStart() << "/" << grid->GetTicksPerUnit() << "/"
            << grid->GetTickCount() << "/" << grid->GetTickBranch();
    if (const auto* grid = dynamic_cast<const GraphicObjectGrid*>(&object))
        out << " step " << grid->GetTickStep() << " angle " << grid->GetAngle();
    if (const auto* grid = dynamic_cast<const GraphicObjectGridOrient*>(&object)) {
        float x = 0.0f;
        float y = 0.0f;
        grid->GetOrientation(x, y);
        out << " orientation " << x << "," << y;
        // This call overwrites x and y, so the orientation has to be written out before it.
        grid->GetDirection(x, y);
        out << " direction " << x << "," << y << " label step " << grid->GetTickLabelStep() << " spacing "
            << grid->GetTickSpacing();
    }
    if (const auto* note = dynamic_cast<const GraphicObjectNote*>(&object))
        out << " anchor [" << Describe(note->GetAnchor()) << "] label point [" << Describe(note->GetLabelPoint())
            << "] arrow " << note->GetShowArrow() << " label '" << note->GetLabel() << "' size "
            << note->GetLabelSize() << " decoration " << note->GetLabelDecoration() << " label color "
            << ColorText(note->GetLabelColor()) << " annotation '" << note->GetAnnotation() << "' shown "
            << note->GetShowLabel();
    return out.str();
}

// Use it with a set that owns its layers, as nothing else deletes the new one. The layer in turn
// is made owner of the objects put in it. The returned pointer is only borrowed and is good for as
// long as the set keeps the layer.
GraphicObjectContainerSorted* AddLayer(LayerSet& layers, int id, const std::string& name, bool treatmentFree) {
    auto* layer = new GraphicObjectContainerSorted(id);
    layer->SetOwner(true);
    layer->SetName(name);
    layer->SetTreatmentFree(treatmentFree);
    layers.Add(layer);
    return layer;
}

// The encoding is fixed to UTF-8 instead of being left to the parser to detect.
std::unique_ptr<TiXmlDocument> ParseXml(const std::string& text) {
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document->Error()) {
        // This marks the test as failed but does not stop it, so callers go on and have to cope
        // with the null.
        ADD_FAILURE() << "not well-formed: " << document->ErrorDesc() << "\n" << text;
        return nullptr;
    }
    return document;
}

// A failed write is reported without ending the test, and the parent is returned even then. It
// owns the elements below it, so keep it while using pointers into it.
std::unique_ptr<TiXmlElement> WriteToElement(const LayerSet& layers) {
    auto parent = std::make_unique<TiXmlElement>("Parent");
    EXPECT_TRUE(WriteAnnotationLayers(layers, parent.get()));
    return parent;
}

// Only the first Layer is searched: when that one has no objects the answer is null, even if a
// second layer has some.
const TiXmlElement* FirstObjectElement(const TiXmlElement* layers) {
    const TiXmlElement* layer = layers != nullptr ? layers->FirstChildElement("Layer") : nullptr;
    const TiXmlElement* objects = layer != nullptr ? layer->FirstChildElement("GraphicObjects") : nullptr;
    return objects != nullptr ? objects->FirstChildElement("GraphicObject") : nullptr;
}

// A list instead of a map keeps the written order, so tests can check that too. The strings are
// copies and outlive the element; a null element gives an empty list.
std::vector<std::pair<std::string, std::string>> Attributes(const TiXmlElement* element) {
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const TiXmlAttribute* attribute = element != nullptr ? element->FirstAttribute() : nullptr;
         attribute != nullptr; attribute = attribute->Next())
        attributes.emplace_back(attribute->Name(), attribute->Value());
    return attributes;
}

// A missing attribute becomes "-", while an empty one leaves nothing: a point with only x="3"
// gives "3,-", and one with x="" y="2" gives ",2".
std::vector<std::string> PointTexts(const TiXmlElement* element) {
    std::vector<std::string> points;
    for (const TiXmlElement* point = element != nullptr ? element->FirstChildElement("Point") : nullptr;
         point != nullptr; point = point->NextSiblingElement("Point")) {
        const char* x = point->Attribute("x");
        const char* y = point->Attribute("y");
        points.push_back(std::string(x != nullptr ? x : "-") + "," + (y != nullptr ? y : "-"));
    }
    return points;
}

// The text is inserted as it stands, without escaping, so it must already be well-formed markup.
// An empty string gives a layer with an empty GraphicObjects element.
std::string LayersWithObjects(const std::string& objects) {
    return "<Layers version=\"1.1\"><Layer id=\"1\"><GraphicObjects>" + objects +
           "</GraphicObjects></Layer></Layers>";
}

// Malformed text never gets to the reader, so the set stays as it was, and ParseXml has by then
// marked the test as failed. The document is destroyed on return.
bool ReadLayersText(const std::string& text, LayerSet& layers) {
    const std::unique_ptr<TiXmlDocument> document = ParseXml(text);
    return document != nullptr && ReadAnnotationLayers(document->RootElement(), layers);
}

std::string PrintNode(const TiXmlNode& node) {
    TiXmlPrinter printer;
    // Drops the indentation and line breaks, so that expected text can be written as one string.
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

} // namespace AnnotationTest
