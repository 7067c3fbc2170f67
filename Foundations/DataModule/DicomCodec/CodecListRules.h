#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "DicomCodec/CodecBytes.h"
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

// Whether the VR holds text in the specific character sets: LO, LT, SH, ST and UT.
bool IsCharacterSetText(std::int32_t vr);
// Such a text without its padding: SH and LO lose their spaces at both ends, LT, ST and UT at the
// end only (leading spaces of a free text are part of it).
std::string WithoutTextPadding(std::int32_t vr, const std::string& text);

// The IS text of a decimal: truncated toward zero, NaN as 0, and a number beyond the integers IS can
// hold as the nearest one.
std::string IntegerTextOfDecimal(double value);

// The look-up table data attributes: the three palette colour tables and LUT Data.
bool IsLookupTableData(std::int32_t id);

// The attributes whose value a codec hands over as a byte payload, by kind: look-up table data, the
// frames of Pixel Data, an encapsulated document, the drawing buffer of an image (read only) and
// the private custom data.
enum class Payload { None, LookupTable, PixelData, Document, Drawing, CustomData };
Payload PayloadOf(std::int32_t id);

using CodecBytes::ByteOrder;

// The number lists of a multi-valued numeric element from its value: a DS or IS value as its
// text without padding, a binary value as one item per unit (SL, UL and AT 4 bytes, SS, US and XS
// 2, FL 4, FD 8; an AT item is group << 16 | element) with the last unit, cut short by the value's
// end, reading its missing bytes as zero. A VR that gives no list of the kind gives an empty list.
CodecValue::DoubleList DoubleListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                         ByteOrder order);
CodecValue::IntList IntListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                   ByteOrder order);
CodecValue::UIntList UIntListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                     ByteOrder order);

// How a number list is written to an element of the VR: not at all, as a text (DS for decimals, IS
// for integers; the caller pads it), or as its binary units (FL and FD for decimals, the low 16 bits
// of each integer for SS, US and XS), one per item present, holes closed up and no value clamped.
enum class ListValue { None, Text, Binary };
ListValue ValueOfList(std::int32_t vr, const CodecValue::DoubleList& list, ByteOrder order, std::string& value);
ListValue ValueOfList(std::int32_t vr, const CodecValue::IntList& list, ByteOrder order, std::string& value);
ListValue ValueOfList(std::int32_t vr, const CodecValue::UIntList& list, ByteOrder order, std::string& value);

// The bytes of an OB value, item i from byte i; any other VR gives an empty list.
CodecValue::ByteList ByteListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count);
// The bytes of the items that are not null, in index order.
std::string ValueOfByteList(const CodecValue::ByteList& list);

// Image zones: two signed 16-bit numbers per zone, zone i from offset 4 i.
CodecValue::ImageZoneList ImageZonesOfValue(const std::uint8_t* bytes, std::size_t count, ByteOrder order);
std::string ValueOfImageZones(const CodecValue::ImageZoneList& list, ByteOrder order);

} // namespace CodecListRules
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
