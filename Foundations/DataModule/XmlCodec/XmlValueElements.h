#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/ToothNumber.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The teeth of an image, one code item each.
using TeethDataType = CoreMultiDataType<AnatomicElementDataType<ToothCodeSequenceTable>, unsigned int>;

// The value elements: each field of a row is one child of the row's element, named after the kind
// of value (an XmlElementId), its "key" attribute naming the field (an XmlKey). A writer answers
// false only when an element cannot be made; what it appended before stays. Readers never fail.

// "key", "value" (control characters replaced by "?") and, when not empty, "meaning" as given.
bool WriteXmlValueElement(int32_t kind, int32_t key, const std::string& value, IXmlElement& parent,
                          const std::string& meaning = std::string());
// "date" (kind Date), "time" (Time) or "datetime" (any other kind) with "year", "month", "day"
// and/or "hour", "minute", "second"; no fraction, no offset.
bool WriteXmlDateTimeElement(int32_t kind, int32_t key, const DateTimeDataType& value, IXmlElement& parent,
                             const std::string& meaning = std::string());
// Always "name": the five components of the ideographic representation, else the alphabetic one,
// else the phonetic one.
bool WriteXmlPersonNameElement(int32_t kind, int32_t key, const PersonNameDataType& value, IXmlElement& parent,
                               const std::string& meaning = std::string());
// An element of the kind holding one "tooth" per tooth, in order; a tooth whose code value the
// table does not know is written as the table's first entry ("??", "Unknown").
bool WriteXmlTeethElement(int32_t kind, int32_t key, const TeethDataType& value, IXmlElement& parent,
                          const std::string& meaning = std::string());

// The value becomes null, then takes the date (and time) the element gives; it stays null when
// the element does not give a whole date. A "time" element gives the time of day alone.
bool ReadXmlDateTimeElement(const IXmlElement& element, DateTimeDataType& value);
// Every non-empty component goes into all three representations.
bool ReadXmlPersonNameElement(const IXmlElement& element, PersonNameDataType& value);
// The teeth of a teeth element, in document order from index 0; a "tooth" whose key the table
// does not know is left out.
bool ReadXmlTeethElement(IXmlElement& element, TeethDataType& value);

// Every byte below 0x20 but tab, line feed and carriage return replaced.
std::string ReplaceControlCharacters(const std::string& text, char replacement);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
