#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DicomCodec/DicomCodecValueTypes.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The rules of multi-valued texts that every element codec shares, whatever holds the bytes.
namespace CodecListRules {

// The DICOM value separator as text.
const std::string& Separator();

// The coded lists bound to their attributes, from an element's text without its padding: a list for
// any other attribute is empty, and a number of values the attribute does not allow leaves it empty
// (null). Image Type and Frame Type take two values or more, Patient Orientation exactly two.
CodecValue::ImageTypeList ImageTypeOf(std::int32_t id, const std::string& text);
CodecValue::PatientOrientationList PatientOrientationOf(std::int32_t id, const std::string& text);
CodecValue::CollimatorShapeList CollimatorShapesOf(std::int32_t id, const std::string& text);
CodecValue::LossyCompressionMethodList LossyCompressionMethodsOf(std::int32_t id, const std::string& text);

// The person names of a PN value, item i from the i-th value; empty values leave holes. A backslash
// inside a two-byte character of an ISO 2022 text separates nothing.
CodecValue::PersonNameList PersonNamesOfText(const std::string& text, const MultiCharSetDataType& charSets);
// The value of person names: each item in the character sets at its place, holes as empty values,
// no separator after the last; empty for a list without a name.
std::string TextOfPersonNames(const CodecValue::PersonNameList& names, const MultiCharSetDataType& charSets);

// The look-up table data attributes: the three palette colour tables and LUT Data.
bool IsLookupTableData(std::int32_t id);

} // namespace CodecListRules
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
