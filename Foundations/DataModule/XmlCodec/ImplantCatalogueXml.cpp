/*
 * Gives the catalogue's readers and writers one way to turn attributes into numbers and back, and
 * to grow the tree. A writer calls AppendCatalogueRoot once on an empty document, then hangs
 * elements below the root with AppendElement.
 */
#include "XmlCodec/ImplantCatalogueXml.h"

#include <new>

#include "Common/NumberText.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantCatalogueXml {

bool ReadInteger(const TiXmlElement& element, const char* name, int& value) {
    const std::string* text = element.Attribute(std::string(name));
    if (text == nullptr) {
        return false;
    }
    // The digit check comes before the conversion so that a refusal leaves the value untouched. "
    // -12mm" passes, the sign being followed by "1"; "- 3" fails on the blank after the sign.
    std::size_t at = text->find_first_not_of(" \t\r\n\f\v");
    if (at != std::string::npos && ((*text)[at] == '+' || (*text)[at] == '-')) {
        ++at;
    }
    if (at == std::string::npos || at >= text->size() || (*text)[at] < '0' || (*text)[at] > '9') {
        return false;
    }
    return StringToNumber(*text, value);
}

double ReadReal(const TiXmlElement& element, const char* name, double fallback) {
    const std::string* text = element.Attribute(std::string(name));
    double value = fallback;
    return text != nullptr && Foundations::Common::StringToDouble(*text, value) ? value : fallback;
}

void WriteReal(TiXmlElement& element, const char* name, double value) {
    element.SetAttribute(std::string(name), Foundations::Common::DoubleToString(value, '.'));
}

TiXmlElement* AppendElement(TiXmlNode* parent, const char* name) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* element = new (std::nothrow) TiXmlElement(name);
    // Once linked, the element belongs to the tree, so callers must not delete it.
    return element != nullptr ? static_cast<TiXmlElement*>(parent->LinkEndChild(element)) : nullptr;
}

TiXmlElement* AppendCatalogueRoot(TiXmlDocument& document) {
    auto* declaration = new (std::nothrow) TiXmlDeclaration("1.0", "UTF-8", "yes");
    if (declaration == nullptr) {
        return nullptr;
    }
    // Linked before the root, because an XML declaration must open the document.
    document.LinkEndChild(declaration);
    TiXmlElement* root = AppendElement(&document, Root);
    if (root != nullptr) {
        root->SetAttribute(std::string(Type), std::string(CatalogueType));
        root->SetAttribute(std::string(Version), std::string(CatalogueVersion));
    }
    return root;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantCatalogueXml
