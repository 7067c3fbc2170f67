#include "Mesh/MeshXml.h"

#include "Common/NumberText.h"
#include "DataTypes/StringToNumber.h"

#include <sstream>

namespace Orvane::ObjectsIO::MeshXml {

pugi::xml_node CreateEnvelope(pugi::xml_document& document, const char* type) {
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("vantel");
    root.append_attribute("type") = type;
    root.append_attribute("version") = "1.0.0.0";
    return root;
}

std::string PrintCompact(const pugi::xml_document& document) {
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw, pugi::encoding_utf8);
    return stream.str();
}

bool Parse(pugi::xml_document& document, const std::string& text) {
    return static_cast<bool>(document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8));
}

bool HasText(const pugi::xml_node& element) {
    const pugi::xml_node first = element.first_child();
    return first && first.type() == pugi::node_pcdata;
}

std::string TextOf(const pugi::xml_node& element) {
    return HasText(element) ? element.first_child().value() : std::string();
}

pugi::xml_node AppendTextElement(pugi::xml_node parent, const char* name, const std::string& text) {
    pugi::xml_node element = parent.append_child(name);
    if (!text.empty()) {
        element.append_child(pugi::node_pcdata).set_value(text.c_str());
    }
    return element;
}

void SetAttributeDouble(pugi::xml_node element, const char* name, double value) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        attribute = element.append_attribute(name);
    }
    attribute.set_value(Foundations::Common::DoubleToString(value, '.').c_str());
}

double GetAttributeDouble(const pugi::xml_node& element, const char* name, double fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        return fallback;
    }
    double value = fallback;
    return Foundations::Common::StringToDouble(std::string(attribute.value()), value) ? value : fallback;
}

std::int32_t ParseInteger(const char* text) {
    std::int32_t value = 0;
    if (text != nullptr) {
        DataModule::StringToNumber(std::string(text), value);
    }
    return value;
}

const char* MatrixAttributeName(int row, int column) {
    static const char* const Names[16] = {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13",
                                          "m20", "m21", "m22", "m23", "m30", "m31", "m32", "m33"};
    return Names[row * 4 + column];
}

} // namespace Orvane::ObjectsIO::MeshXml
