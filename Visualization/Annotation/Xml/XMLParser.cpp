/*
 * Reads and writes annotation layers through TinyXML. Open builds an empty document or parses a
 * file and leaves m_CurrentNode at the root or at the Layers element, from which WriteLayers and
 * ReadLayers work unless a caller gives them another element. Writing passes each object through
 * Accept to an XmlDumper, and Save then prints the tree to the path. Reading passes through
 * ReadObject, which takes the values that all types share and leaves the rest to a reader from
 * CreateSubParser. A newer version or an unknown type does not fail a read, so a caller learns of
 * it only from XMLParserState.
 */
#include "Annotation/Xml/XMLParser.h"

#include <tinyxml.h>

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Model/ColorText.h"
#include "Annotation/Model/GraphicObjectBase.h"
#include "Annotation/Xml/AnnotationXmlValues.h"
#include "Annotation/Xml/XMLParserState.h"
#include "Annotation/Xml/XMLSubParserBase.h"
#include "Annotation/Xml/XmlDumper.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "TraceLog/TextRoutines.h"
#include "XmlCodec/XmlAttributeDouble.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlNesting.h"

namespace Annotation {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

namespace {
// Both names serve writing and reading alike: after a change here, documents written with the old
// names are no longer found by Open.
const char* const RootElement = "vantel";
const char* const LayersElement = "Layers";

std::string DocumentTypeName() { return Codec::GetXmlDocumentTypeName(Codec::XmlDocumentType::StandardAnnotations); }

// One GraphicObject element into the layer. False ends the whole read (no "type", "unit" or
// "color"); an object that cannot be read is only missing from the layer.
bool ReadObject(const TiXmlElement& element, GraphicObjectContainerSorted& layer) {
    const double version = Codec::GetXmlAttributeDouble(&element, "version", 1.0);
    int shown = 1;
    // Only an integer 0 hides the object. An absent or unreadable attribute counts as visible, and
    // so does any other integer, such as 2 or -1.
    const bool visibility = !ReadIntegerAttribute(&element, "visibility", shown) || shown != 0;
    std::string text;
    // GetAttributeText answers 0 for success, so the test is for failure. Only a missing attribute
    // ends the read here; a type name that is present but unknown goes on to CreateSubParser.
    if (GetAttributeText(&element, "type", text) != 0)
        return false;
    const int type = GraphicObjectTypeFromName(text);
    if (GetAttributeText(&element, "unit", text) != 0)
        return false;
    const int unit = GraphicObjectUnitFromName(text);
    if (GetAttributeText(&element, "color", text) != 0)
        return false;
    const GraphicObjectColor color = ColorFromString(text, OpaqueWhite());

    // The element comes from a reference and is not null, so a null reader means a type code
    // without a class. The flag lets the caller tell a complete layer from one with skipped
    // objects.
    const std::unique_ptr<XMLSubParserBase> reader = CreateSubParser(&element, type);
    if (reader == nullptr) {
        XMLParserState::SetFlag(XMLParserState::UnrecognisedTypesBit, true);
        return true;
    }
    reader->Parse(type, version, visibility, unit, color, &layer);
    return true;
}
} // namespace

// Defined here and not in the header because the unique_ptr member needs the complete
// TiXmlDocument, which the header only declares.
XMLParser::XMLParser() = default;

XMLParser::~XMLParser() { ReleaseDocument(); }

void XMLParser::ReleaseDocument() { m_Document.reset(); }

bool XMLParser::Open(const std::string& path, const bool& create) {
    if (path.empty())
        return false;
    ReleaseDocument();
    // The old node may have lived in the document just deleted. Null also makes ReadLayers and
    // WriteLayers without an element answer false when this open fails further down.
    m_CurrentNode = nullptr;
    // Set again only in create mode, so Save(true) after a read answers false and cannot overwrite
    // the file that was read.
    m_Path.clear();
    m_Document = std::make_unique<TiXmlDocument>();

    if (create) {
        m_Path = path;
        // LinkEndChild takes ownership of the node, so neither the declaration nor the root is
        // deleted here.
        m_Document->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
        auto* root = new TiXmlElement(RootElement);
        root->SetAttribute("type", DocumentTypeName());
        m_Document->LinkEndChild(root);
        m_CurrentNode = root;
        return true;
    }

    // Comes before the file is touched, so a failed read also wipes what an earlier one noted.
    // Create mode and an empty path return before this and leave the flags alone.
    XMLParserState::Clear();
    std::string text;
    if (!ReadTextFile(path, text))
        return false;
    // TinyXML reads by recursion, one level of the stack per level of elements: a file from outside
    // is measured first.
    if (!Codec::IsNestingAcceptable(text))
        return false;
    const std::string terminated = Codec::TerminatedForTinyXml(text);
    // With the unknown encoding TinyXML goes by the byte order mark or the declaration. A
    // declaration that names something other than UTF-8 gives the legacy texts that PrintDocument
    // converts.
    m_Document->Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (m_Document->Error())
        return false;

    TiXmlElement* layers = nullptr;
    // A root of the wrong type fails at once; the bare Layers form is tried only when there is no
    // such root. The null test must come first, as a std::string cannot be made from a null
    // pointer.
    if (TiXmlElement* root = m_Document->FirstChildElement(RootElement)) {
        const char* type = root->Attribute("type");
        if (type == nullptr || !EqualsIgnoreCase(type, DocumentTypeName()))
            return false;
        layers = root->FirstChildElement(LayersElement);
    } else {
        layers = m_Document->FirstChildElement(LayersElement);
    }
    if (layers == nullptr)
        return false;
    m_CurrentNode = layers;
    // A missing version counts as 1.0 and sets nothing, while 1.2 sets the flag. The open succeeds
    // either way.
    if (Codec::GetXmlAttributeDouble(layers, "version", 1.0) > GetFormatVersion())
        XMLParserState::SetFlag(XMLParserState::NewerVersionBit, true);
    return true;
}

bool XMLParser::Save(const bool& write) {
    if (!write)
        return true;
    std::string text;
    // The text is complete in memory before the file is touched, so a document that cannot be
    // printed leaves an existing file as it was.
    if (m_Document == nullptr || m_Path.empty() || !PrintDocument(m_Document.get(), text))
        return false;
    return WriteTextFile(m_Path, text);
}

bool XMLParser::WriteLayers(const LayerSet& layers, TiXmlElement* parent) {
    // Stays the current node for later calls, even when this write fails; a null parent makes the
    // write fail and leaves no current node.
    m_CurrentNode = parent;
    return WriteLayers(layers);
}

bool XMLParser::WriteLayers(const LayerSet& layers) {
    if (m_CurrentNode == nullptr)
        return false;
    // Built apart and appended whole, so a failed walk leaves the current node as it was.
    auto layersElement = std::make_unique<TiXmlElement>(LayersElement);
    Codec::SetXmlAttributeDouble(layersElement.get(), "version", GetFormatVersion());
    for (const GraphicObjectContainerSorted* layer : layers.GetObjects()) {
        if (layer == nullptr)
            return false;
        auto layerElement = std::make_unique<TiXmlElement>("Layer");
        layerElement->SetAttribute("id", IntegerText(layer->GetId()));
        layerElement->SetAttribute("name", layer->GetName());
        layerElement->SetAttribute("treatmentfree", layer->IsTreatmentFree() ? "1" : "0");
        auto objectsElement = std::make_unique<TiXmlElement>("GraphicObjects");
        for (const GraphicObjectBase* object : layer->GetObjects()) {
            if (object == nullptr)
                return false;
            auto objectElement = std::make_unique<TiXmlElement>("GraphicObject");
            XmlDumper dumper(objectElement.get());
            // Accept leads to the dumper's method for the object's class, which fills
            // objectElement. One refusal fails the whole write, unlike reading, where a bad object
            // is merely left out.
            if (!object->Accept(&dumper))
                return false;
            objectsElement->LinkEndChild(objectElement.release());
        }
        // Linked even when the layer has no objects, so an empty layer is written with an empty
        // GraphicObjects element. Each release hands the element to its new parent.
        layerElement->LinkEndChild(objectsElement.release());
        layersElement->LinkEndChild(layerElement.release());
    }
    m_CurrentNode->LinkEndChild(layersElement.release());
    return true;
}

// Neither overload changes the current node, unlike WriteLayers with a parent.
bool XMLParser::ReadLayers(LayerSet& layers) { return ReadLayers(m_CurrentNode, layers); }

bool XMLParser::ReadLayers(const TiXmlElement* element, LayerSet& layers) {
    if (element == nullptr)
        return false;
    for (const TiXmlElement* layerElement = element->FirstChildElement("Layer"); layerElement != nullptr;
         layerElement = layerElement->NextSiblingElement("Layer")) {
        int id = 0;
        if (!ReadIntegerAttribute(layerElement, "id", id))
            return false;
        // Owns its objects: a read that ends inside it deletes them with it.
        auto layer = std::make_unique<GraphicObjectContainerSorted>(id);
        layer->SetOwner(true);
        std::string text;
        if (GetAttributeText(layerElement, "name", text) == 0)
            layer->SetName(text);
        // Set before the attribute is tried, so a layer without a readable "treatmentfree" is not
        // treatment free, whatever its constructor chose.
        layer->SetTreatmentFree(false);
        bool treatmentFree = false;
        if (ReadBoolAttribute(layerElement, "treatmentfree", treatmentFree))
            layer->SetTreatmentFree(treatmentFree);
        // Several GraphicObjects elements are allowed in a Layer; their objects all go into the
        // same container.
        for (const TiXmlElement* objects = layerElement->FirstChildElement("GraphicObjects"); objects != nullptr;
             objects = objects->NextSiblingElement("GraphicObjects"))
            for (const TiXmlElement* object = objects->FirstChildElement("GraphicObject"); object != nullptr;
                 object = object->NextSiblingElement("GraphicObject"))
                if (!ReadObject(*object, *layer))
                    return false;
        // Reached only once every object element has been gone through, so the set never receives
        // a half-read layer.
        layers.Add(layer.release());
    }
    return true;
}

bool XMLParser::ReadTextFile(const std::string& path, std::string& text) {
    return FileUtilsUTF8::ReadFileToString(path, text);
}

bool XMLParser::WriteTextFile(const std::string& path, const std::string& text) {
    return FileUtilsUTF8::WriteStringToFile(path, text);
}

double XMLParser::GetFormatVersion() { return 1.1; }

bool PrintDocument(const TiXmlDocument* document, std::string& text) {
    if (document == nullptr)
        return false;
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    printer.SetLineBreak("\r\n");
    if (!document->Accept(&printer))
        return false;
    // The declaration says UTF-8: texts that TinyXML read from a document in a legacy encoding hold
    // Latin-1 bytes, which are written as the characters they stand for, or the file could not be
    // read back.
    text = WellFormedUtf8(printer.Str());
    return true;
}

bool EqualsIgnoreCase(const std::string& first, const std::string& second) {
    return Foundations::TraceLog::ToLower(first) == Foundations::TraceLog::ToLower(second);
}

} // namespace Annotation
