#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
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

// Any number of values.
constexpr std::size_t AnyCount = static_cast<std::size_t>(-1);

// A coded list of the text when the element's attribute is one of those the list belongs to; a
// number of values outside the range leaves it empty (null). Empty for any other attribute.
template <typename List>
List CodedList(std::int32_t id, std::initializer_list<std::int32_t> ids, const std::string& text,
               std::size_t minimum, std::size_t maximum) {
    List list;
    bool bound = false;
    for (std::int32_t wanted : ids)
        bound = bound || id == wanted;
    if (!bound)
        return list;
    const std::size_t pieces = list.FromString(text, Separator());
    if (pieces < minimum || pieces > maximum)
        list.Clear();
    return list;
}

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
