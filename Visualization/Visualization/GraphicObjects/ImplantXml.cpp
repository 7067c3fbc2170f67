// The XML of implants: one implant's "Implant" element and the "Implants" element of a collection.
#include "Visualization/GraphicObjects/ImplantCollection.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/AbutmentInfo.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/ImplantPimpl.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"

#include <cmath>
#include <string>

namespace Visualization::GraphicObjects {

namespace {

// Elements are written at version 1.5, while an "Implants" element without a version is read as
// 1.0. With the last field false, one implant whose Write throws a VisuException fails the whole
// element.
const KindCollectionForm ImplantsForm{"Implants", "Implant", 1.5, 1.0, false};

void SetText(pugi::xml_node node, const char* name, const std::string& value) {
    node.append_attribute(name).set_value(value.c_str());
}

// The attribute's text, empty when absent.
std::string TextOf(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).as_string("");
}

// A missing numeric attribute keeps the value.
void ReadNumber(const pugi::xml_node& node, const char* name, double& value) {
    value = VisuUtils::ReadDoubleAttribute(node.attribute(name), value);
}

} // namespace

// Fills the element from a snapshot taken by GetObjectInfo, not from the live object. The text is
// assigned only in the last step, so it never holds a half-filled element.
std::string Implant::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        // The record is a reference into what info holds, so info has to stay in scope until the
        // element is complete. The cast to a reference throws on any other container type instead
        // of giving null.
        const auto& record = dynamic_cast<const CImplantObjectContainer&>(*info.GetContainer());
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Implant", record);
        const ImplantInfo& model = record.info;
        SetText(element, "ID", model.templateId);
        VisuUtils::SetDoubleAttribute(element, "height", model.length);
        // Diameters are kept in memory but radii in the XML: a diameter of 4.0 is written as 2.0,
        // and Read doubles it again. Changing one side alone would rescale stored implants.
        VisuUtils::SetDoubleAttribute(element, "topradius", model.diameter / 2.0);
        VisuUtils::SetDoubleAttribute(element, "bottomradius", model.apicalDiameter / 2.0);
        VisuUtils::SetBoolAttribute(element, "favorite", model.favorite);
        VisuUtils::SetBoolAttribute(element, "system", model.system);
        VisuUtils::SetBoolAttribute(element, "withabutment", model.withAbutment);
        SetText(element, "manufacturername", model.manufacturerName);
        SetText(element, "brandname", model.brandName);
        SetText(element, "modelname", model.modelName);
        SetText(element, "manufacturerversion", model.manufacturerVersion);
        SetText(element, "implantversion", model.modelVersion);
        SetText(element, "status", model.status);
        VisuUtils::SetDoubleAttribute(element, "cataloglength", model.catalogLength);
        VisuUtils::SetDoubleAttribute(element, "headdiameter", model.headDiameter);
        VisuUtils::SetDoubleAttribute(element, "headlength", model.headLength);
        // The placement becomes mat0 to mat15 in index order, the same order in which Read fills
        // its matrix.
        for (int k = 0; k < 16; ++k)
            VisuUtils::SetDoubleAttribute(element, ("mat" + std::to_string(k)).c_str(), record.placement[k]);
        pugi::xml_node abutment = element.append_child("Abutment");
        // The mode is written as text, which Read expects from version 1.3 on; below that it takes
        // the attribute for a number.
        SetText(abutment, "mode", AbutmentModeToText(record.abutment));
        VisuUtils::SetDoubleAttribute(abutment, "basediameter", record.abutment.baseDiameter);
        VisuUtils::SetDoubleAttribute(abutment, "baselength", record.abutment.baseLength);
        VisuUtils::SetDoubleAttribute(abutment, "outputangle", record.abutment.outputAngle);
        VisuUtils::SetDoubleAttribute(abutment, "outputlength", record.abutment.outputLength);
        VisuUtils::SetDoubleAttribute(abutment, "outputdiameter", record.abutment.outputDiameter);
        VisuUtils::SetDoubleAttribute(abutment, "axisangle", record.abutment.axisAngle);
        pugi::xml_node sleeve = element.append_child("Sleeve");
        VisuUtils::SetDoubleAttribute(sleeve, "internaldiameter", record.sleeve.internalDiameter);
        VisuUtils::SetDoubleAttribute(sleeve, "externaldiameter", record.sleeve.externalDiameter);
        VisuUtils::SetDoubleAttribute(sleeve, "length", record.sleeve.length);
        VisuUtils::SetDoubleAttribute(sleeve, "distanceimplant", record.sleeve.distanceToImplant);
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void Implant::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        // An element without a version counts as 1.0, so its ID, abutment and sleeve are not read.
        const double version = VisuUtils::ReadDoubleAttribute(element.attribute("version"), 1.0);
        ImplantDescription model;
        // Starts as the identity, so a missing entry keeps its identity value: without mat5 that
        // entry stays 1, without mat3 it stays 0.
        Matrix matrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
        // Below 1.0 the sizes, names and placement keep their defaults; only the flags and colours
        // further down are still read.
        if (version >= 1.0) {
            ReadNumber(element, "height", model.info.length);
            // The fallback is half the default diameter, so a missing radius gives the default
            // back after doubling, while a stored 2.05 gives 4.1.
            double radius = model.info.diameter / 2.0;
            ReadNumber(element, "topradius", radius);
            model.info.diameter = radius * 2.0;
            radius = model.info.apicalDiameter / 2.0;
            ReadNumber(element, "bottomradius", radius);
            model.info.apicalDiameter = radius * 2.0;
            // Unlike the numbers, a missing text attribute does not keep the default: it sets the
            // field to the empty string.
            model.info.manufacturerName = TextOf(element, "manufacturername");
            model.info.brandName = TextOf(element, "brandname");
            model.info.modelName = TextOf(element, "modelname");
            model.info.modelVersion = TextOf(element, "implantversion");
            for (int k = 0; k < 16; ++k)
                ReadNumber(element, ("mat" + std::to_string(k)).c_str(), matrix[k]);
        }
        if (version >= 1.1)
            model.info.templateId = TextOf(element, "ID");
        // Looked up once for the two version blocks that need it. A missing child gives a null
        // node, which tests as false.
        const pugi::xml_node abutment = element.child("Abutment");
        if (version >= 1.2) {
            if (abutment) {
                ReadNumber(abutment, "basediameter", model.abutment.baseDiameter);
                ReadNumber(abutment, "baselength", model.abutment.baseLength);
                ReadNumber(abutment, "outputangle", model.abutment.outputAngle);
                ReadNumber(abutment, "outputlength", model.abutment.outputLength);
                ReadNumber(abutment, "outputdiameter", model.abutment.outputDiameter);
                if (version < 1.3) {
                    const double mode = VisuUtils::ReadDoubleAttribute(abutment.attribute("mode"), -1.0);
                    // The numeric modes 0 and 1 become 1 and 2, and everything else becomes 0. A
                    // fraction is cut towards zero, so 1.9 counts as 1 and ends as 2; a missing
                    // mode is -1 and ends as 0. The finite test keeps NaN and infinity away from
                    // the integer conversion.
                    const long number = std::isfinite(mode) ? static_cast<long>(std::trunc(mode)) : -1;
                    model.abutment.mode = number == 0 ? 1 : (number == 1 ? 2 : 0);
                    // The older place of this flag. It has to be read before "withabutment" below,
                    // which uses the result as its fallback and wins when both are present.
                    model.info.withAbutment =
                        VisuUtils::ReadBoolAttribute(abutment.attribute("includedinimplant"), model.info.withAbutment);
                }
                ReadNumber(abutment, "axisangle", model.abutment.axisAngle);
            }
            if (const pugi::xml_node sleeve = element.child("Sleeve")) {
                ReadNumber(sleeve, "internaldiameter", model.sleeve.internalDiameter);
                ReadNumber(sleeve, "externaldiameter", model.sleeve.externalDiameter);
                ReadNumber(sleeve, "length", model.sleeve.length);
                ReadNumber(sleeve, "distanceimplant", model.sleeve.distanceToImplant);
            }
        }
        // Takes over where the numeric branch stops at 1.3, so exactly one of the two sets the
        // mode when there is an "Abutment" child.
        if (version >= 1.3 && abutment) {
            model.abutment.mode = AbutmentModeFromText(TextOf(abutment, "mode"));
        }
        // The highest version test, so an element written at 1.5 is read just like one of 1.4.
        if (version >= 1.4) {
            model.info.manufacturerVersion = TextOf(element, "manufacturerversion");
            model.info.modelVersion = TextOf(element, "implantversion");
            model.info.status = TextOf(element, "status");
            ReadNumber(element, "cataloglength", model.info.catalogLength);
            ReadNumber(element, "headdiameter", model.info.headDiameter);
            ReadNumber(element, "headlength", model.info.headLength);
        }
        // The three flags the element is written with; one missing keeps its value.
        model.info.favorite = VisuUtils::ReadBoolAttribute(element.attribute("favorite"), model.info.favorite);
        model.info.system = VisuUtils::ReadBoolAttribute(element.attribute("system"), model.info.system);
        model.info.withAbutment =
            VisuUtils::ReadBoolAttribute(element.attribute("withabutment"), model.info.withAbutment);
        // A placement that is not a number would place every part nowhere.
        for (const double value : matrix) {
            // One bad entry rejects the whole implant before anything is assigned. When a
            // collection is being read, ReadKindCollection catches this exception and leaves out
            // just this implant.
            if (!std::isfinite(value))
                throw Visualization::VisuException();
        }
        VisuGOFlags flags;
        // Set before the flags are read, so a channel that the read leaves alone stays at 1.0 and
        // the implant turns out white.
        flags.red = 1.0;
        flags.green = 1.0;
        flags.blue = 1.0;
        VisuGOFlags::Read(element, flags);
        // The colour is stored twice: converted in the description here, and as the plain channel
        // values through SetColor below.
        model.info.red = ImplantColourField(flags.red, true);
        model.info.green = ImplantColourField(flags.green, true);
        model.info.blue = ImplantColourField(flags.blue, true);
        Implant read;
        read.m_Pimpl->SetFromDescription(model, matrix, true);
        read.SetColor(Visualization::Entities::Color(flags.red, flags.green, flags.blue));
        read.GetState().SetVisible(flags.visibility);
        *this = read;
    });
}

ImplantCollection::ImplantCollection() = default;

ImplantCollection::ImplantCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

ImplantCollection::ImplantCollection(const ImplantCollection& other) = default;

ImplantCollection& ImplantCollection::operator=(const ImplantCollection& other) = default;

ImplantCollection::~ImplantCollection() = default;

// Entries of the list that are not implants are passed over without an error.
std::string ImplantCollection::Write() const {
    return WriteKindCollection<Implant>(*this, ImplantsForm);
}

// Finds the "Implants" element at any depth. The list is cleared only after all children have been
// parsed, and the visibility goes to the implant kind's state as well as to the collection.
void ImplantCollection::Read(const std::string& text) {
    ReadKindCollection<Implant>(*this, text, ImplantsForm, GraphicObjectKind::Implant);
}

} // namespace Visualization::GraphicObjects
