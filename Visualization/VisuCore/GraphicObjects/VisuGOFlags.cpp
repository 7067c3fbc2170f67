/*
 * Carries display flags between an XML node's attributes and a VisuGOFlags. Read fills the
 * caller's object in place, so an absent kind, view or colour leaves what was there before, while
 * the two booleans are overwritten either way.
 */
#include "VisuCore/GraphicObjects/VisuGOFlags.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"

VisuGOFlags::~VisuGOFlags() = default;

bool VisuGOFlags::Read(const pugi::xml_node& node, VisuGOFlags& flags) {
    // A missing node leaves flags untouched.
    if (!node)
        return false;
    if (const pugi::xml_attribute type = node.attribute("objecttype"))
        flags.objectType = ObjectType::FromString(type.value());
    if (const pugi::xml_attribute type = node.attribute("pipelinetype"))
        flags.pipelineType = PipelineType::FromString(type.value());
    flags.active = VisuUtils::ReadBoolAttribute(node.attribute("active"), false);
    flags.visibility = VisuUtils::ReadBoolAttribute(node.attribute("visibility"), false);
    // The current component serves as the default: without an R attribute, a red of 0.5 stays 0.5.
    flags.red = VisuUtils::ReadDoubleAttribute(node.attribute("R"), flags.red);
    flags.green = VisuUtils::ReadDoubleAttribute(node.attribute("G"), flags.green);
    flags.blue = VisuUtils::ReadDoubleAttribute(node.attribute("B"), flags.blue);
    return true;
}

bool VisuGOFlags::Write(pugi::xml_node node, const VisuGOFlags& flags) {
    // Expects a node without these attributes, as append_attribute adds a new one even if the name
    // already exists.
    node.append_attribute("objecttype").set_value(ObjectType::ToString(flags.objectType).c_str());
    node.append_attribute("pipelinetype").set_value(PipelineType::ToString(flags.pipelineType).c_str());
    VisuUtils::SetBoolAttribute(node, "active", flags.active);
    VisuUtils::SetBoolAttribute(node, "visibility", flags.visibility);
    VisuUtils::SetDoubleAttribute(node, "R", flags.red);
    VisuUtils::SetDoubleAttribute(node, "G", flags.green);
    VisuUtils::SetDoubleAttribute(node, "B", flags.blue);
    return true;
}
