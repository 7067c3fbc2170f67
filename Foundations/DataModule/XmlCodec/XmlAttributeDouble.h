#pragma once

#include <string>

class TiXmlElement;

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// Number attributes of the suite's TinyXML documents, whatever the process's locale: read with "." or ","
// as the decimal separator, written in general notation with six significant digits and ".".

// The attribute's number; the default when the element is null, has no such attribute, or its text
// does not start with a number.
double GetXmlAttributeDouble(const TiXmlElement* element, const std::string& name, double defaultValue);

// Sets the attribute to the number's text (1.0 is written 1, 1.1 is written 1.1); nothing for a null
// element.
void SetXmlAttributeDouble(TiXmlElement* element, const std::string& name, double value);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
