/*
 * Turns a TinyXML attribute's text into a double and back, with the caller's default standing in
 * for every read that yields no number.
 */
#include "XmlCodec/XmlAttributeDouble.h"

#include <tinyxml.h>

#include "Common/NumberText.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

double GetXmlAttributeDouble(const TiXmlElement* element, const std::string& name, double defaultValue) {
    if (element == nullptr) {
        return defaultValue;
    }
    const char* text = element->Attribute(name.c_str());
    double value = defaultValue;
    // A missing attribute gives a null pointer, which must be tested first: building a std::string
    // from null is undefined.
    if (text == nullptr || !Foundations::Common::StringToDouble(std::string(text), value)) {
        return defaultValue;
    }
    return value;
}

void SetXmlAttributeDouble(TiXmlElement* element, const std::string& name, double value) {
    if (element != nullptr) {
        element->SetAttribute(name, Foundations::Common::DoubleToString(value, '.'));
    }
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
