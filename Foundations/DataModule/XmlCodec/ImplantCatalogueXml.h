#pragma once

#include <string>

#include <tinyxml.h>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantCatalogueXml {

// The names of the implant catalogue document, compared exactly: root "vantel" of type "implantlibrary",
// version "1.0", holding "manufacturer" elements holding "brand" elements holding "implant" elements.
// Shared by the readers and writers of the document, so that they agree on every name and number form.
inline constexpr const char* Root = "vantel";
inline constexpr const char* Type = "type";
inline constexpr const char* CatalogueType = "implantlibrary";
inline constexpr const char* Version = "version";
inline constexpr const char* CatalogueVersion = "1.0";
inline constexpr const char* IsSystem = "issystem";
inline constexpr const char* Manufacturer = "manufacturer";
inline constexpr const char* Brand = "brand";
inline constexpr const char* Implant = "implant";
inline constexpr const char* Id = "id";
inline constexpr const char* Name = "name";
inline constexpr const char* Red = "r";
inline constexpr const char* Green = "g";
inline constexpr const char* Blue = "b";
inline constexpr const char* Model = "model";
inline constexpr const char* UpperDiameter = "upperdiameter";
inline constexpr const char* LowerDiameter = "lowerdiameter";
// So spelled in every catalogue.
inline constexpr const char* Length = "lenght";
inline constexpr const char* Sx = "sx";
inline constexpr const char* Sy = "sy";
inline constexpr const char* Sz = "sz";
inline constexpr const char* Status = "status";

// The attribute as an integer, as a "%d" scan reads it: an optional sign and at least one digit after
// leading blanks; what follows the digits is ignored, a number beyond the type's range stops at its
// limit. False, the value untouched, when the attribute is missing or holds no such number.
bool ReadInteger(const TiXmlElement& element, const char* name, int& value);
// The attribute's leading number with "." or "," as decimal separator; the fall-back when it is missing
// or does not begin with a number.
double ReadReal(const TiXmlElement& element, const char* name, double fallback);
// The number in the general form of six significant digits, with ".".
void WriteReal(TiXmlElement& element, const char* name, double value);

// A new element linked as the parent's last child; null when there is no parent or it cannot be made.
TiXmlElement* AppendElement(TiXmlNode* parent, const char* name);
// The declaration (1.0, UTF-8, standalone) and the root of a catalogue with its type and version,
// appended to the document; the root, or null when a node cannot be made.
TiXmlElement* AppendCatalogueRoot(TiXmlDocument& document);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantCatalogueXml
