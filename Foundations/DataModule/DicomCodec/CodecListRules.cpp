/*
 * Converts between the raw values of DICOM elements and the typed lists of the codec, in both
 * directions. The value representation decides whether a value is text split at the separator or a
 * row of binary units of fixed width, and a representation that a function does not handle gives
 * an empty list or ListValue::None. Binary units go through CodecBytes, which applies the byte
 * order and reads missing bytes as zero. Coded lists also depend on the attribute: they are filled
 * only for the attributes they belong to and only with a permitted number of values.
 */
#include "DicomCodec/CodecListRules.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "CharSet/Iso2022Split.h"
#include "Common/TextHelpers.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace CodecListRules {

// The string is made at the first call and lives until the program ends, so callers may keep the
// reference.
const std::string& Separator() {
    static const std::string separator(1, ValueRepresentation::Separator);
    return separator;
}

namespace {

// The largest std::size_t: no count of pieces can exceed it, so as a maximum it sets no limit.
constexpr std::size_t AnyCount = static_cast<std::size_t>(-1);

// Returns an empty list unless the id is one of those given and the number of pieces lies within
// the two limits, both included. A caller cannot tell from the result which condition failed.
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
    // A wrong number of pieces discards the whole list, and no part of it is kept. An image type
    // with a single piece, for example, is below the minimum of 2 and comes back empty.
    if (pieces < minimum || pieces > maximum)
        list.Clear();
    return list;
}

} // namespace

CodecValue::ImageTypeList ImageTypeOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::ImageTypeList>(
        id, {DicomAttributeId::ImageType, DicomAttributeId::FrameType}, text, 2, AnyCount);
}

// Minimum and maximum are both 2: one direction for the rows and one for the columns, or nothing
// at all.
CodecValue::PatientOrientationList PatientOrientationOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::PatientOrientationList>(id, {DicomAttributeId::PatientOrientation}, text, 2,
                                                         2);
}

CodecValue::CollimatorShapeList CollimatorShapesOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::CollimatorShapeList>(id, {DicomAttributeId::CollimatorShape}, text, 0,
                                                      AnyCount);
}

CodecValue::LossyCompressionMethodList LossyCompressionMethodsOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::LossyCompressionMethodList>(
        id, {DicomAttributeId::LossyImageCompressionMethod}, text, 0, AnyCount);
}

CodecValue::PersonNameList PersonNamesOfText(const std::string& text, const MultiCharSetDataType& charSets) {
    CodecValue::PersonNameList list;
    TextList pieces;
    // Splitting has to follow the escape sequences, because in a multi-byte character set the byte
    // of the separator can be half of a character.
    const std::size_t count = SplitIso2022(text, Separator(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        // An empty piece creates no entry, but its position is still counted: a name, an empty
        // piece and a name fill positions 0 and 2. TextOfPersonNames relies on this to restore the
        // gap.
        if (!pieces[i].empty())
            list[static_cast<unsigned int>(i)].FromCharSetString(charSets, pieces[i]);
    }
    return list;
}

std::string TextOfPersonNames(const CodecValue::PersonNameList& names, const MultiCharSetDataType& charSets) {
    std::string text;
    if (names.IsNull())
        return text;
    // The entries are ordered by position, so the last one has the highest. A null list has to be
    // handled before this, as there would be no last entry to read.
    const unsigned int highest = names.GetValues().rbegin()->first;
    for (unsigned int i = 0; i <= highest; ++i) {
        if (names.Contains(i))
            text += names.GetValue(i).ToCharSetString(charSets);
        // Every position adds a separator, whether it has a name or not, and the surplus at the
        // end is trimmed. Names at 0 and 2 first give name, two separators, name, separator; the
        // last separator is then removed.
        text += Separator();
    }
    return TrimRight(text, ValueRepresentation::Separator);
}

bool IsLookupTableData(std::int32_t id) {
    return id == DicomAttributeId::RedPaletteColorLookupTableData ||
           id == DicomAttributeId::GreenPaletteColorLookupTableData ||
           id == DicomAttributeId::BluePaletteColorLookupTableData || id == DicomAttributeId::LUTData;
}

Payload PayloadOf(std::int32_t id) {
    // Four attributes share this kind of payload, so they are tested together before the switch
    // deals with the single ones.
    if (IsLookupTableData(id))
        return Payload::LookupTable;
    switch (id) {
    case DicomAttributeId::PixelData:
        return Payload::PixelData;
    case DicomAttributeId::EncapsulatedDocument:
        return Payload::Document;
    case DicomAttributeId::Pelagor6ImageDrawDataBuffer:
        return Payload::Drawing;
    case DicomAttributeId::VantelCustomDataValue:
        return Payload::CustomData;
    default:
        return Payload::None;
    }
}


// Person names are not included, although they too depend on the character set; they go through
// PersonNamesOfText, which splits them and decodes each name.
bool IsCharacterSetText(std::int32_t vr) {
    namespace VR = ValueRepresentation;
    return vr == VR::LO || vr == VR::LT || vr == VR::SH || vr == VR::ST || vr == VR::UT;
}

std::string WithoutTextPadding(std::int32_t vr, const std::string& text) {
    namespace VR = ValueRepresentation;
    // SH and LO lose the spaces on both sides. In the longer text representations leading spaces
    // belong to the text, so only the padding at the end is removed.
    return vr == VR::SH || vr == VR::LO ? Trim(text, " ") : TrimRight(text, " ");
}

std::string IntegerTextOfDecimal(double value) {
    // Cuts towards zero, so 2.9 gives "2" and -2.9 gives "-2".
    const double truncated = std::trunc(value);
    long long whole = 0;
    // Converting a double that does not fit into long long is undefined, so everything out of
    // range is caught before the cast. The limit of 9.2e18 lies a little below the largest long
    // long, about 9.223e18; values at or beyond it, infinity included, become the extreme number,
    // and NaN becomes 0.
    if (std::isnan(truncated))
        whole = 0;
    else if (truncated >= 9.2e18)
        whole = std::numeric_limits<long long>::max();
    else if (truncated <= -9.2e18)
        whole = std::numeric_limits<long long>::min();
    else
        whole = static_cast<long long>(truncated);
    return std::to_string(whole);
}

namespace VR = ValueRepresentation;

namespace {

using CodecBytes::AppendBits;
using CodecBytes::Bits;
using CodecBytes::BitsOfDouble;
using CodecBytes::BitsOfFloat;
using CodecBytes::DoubleOfBits;
using CodecBytes::FloatOfBits;

// Calls read(index, offset) for the units at 0, width, 2 width ... below the count.
template <typename Read> void ForEachUnit(std::size_t count, std::size_t width, Read read) {
    unsigned int index = 0;
    // A last unit that is cut short is visited as well: 6 bytes of width 4 give offsets 0 and 4.
    // This relies on the callbacks reading through Bits, which takes the two missing bytes as
    // zero. The width must not be 0, or the loop would not advance.
    for (std::size_t offset = 0; offset < count; offset += width, ++index)
        read(index, offset);
}

// The value as text, up to its first zero byte, without the spaces that pad it.
std::string TrimmedText(const std::uint8_t* bytes, std::size_t count) {
    const char* text = reinterpret_cast<const char*>(bytes);
    // The value need not end in a zero byte, since strnlen stops at the count.
    return Trim(std::string(text, strnlen(text, count)), " ");
}

// Shared by the signed and the unsigned list. The output is cleared first, so for a representation
// that is not handled the caller gets None and an empty value, not an old one.
template <typename List>
ListValue ValueOfIntegers(std::int32_t vr, const List& list, ByteOrder order, std::string& value) {
    value.clear();
    switch (vr) {
    case VR::IS:
        value = list.ToString(Separator());
        return ListValue::Text;
    case VR::SS:
    case VR::US:
    case VR::XS:
        // The cast keeps the low 16 bits, so -1 is written as FFFF for SS and is read back as -1
        // by IntListOfValue.
        for (const auto& entry : list.GetValues())
            AppendBits(value, static_cast<std::uint16_t>(entry.second.GetValue()), 2, order);
        return ListValue::Binary;
    default:
        return ListValue::None;
    }
}

} // namespace

CodecValue::DoubleList DoubleListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                         ByteOrder order) {
    CodecValue::DoubleList list;
    switch (vr) {
    case VR::DS:
        list.FromString(TrimmedText(bytes, count), Separator());
        break;
    case VR::FL:
        // Indexing the list creates the entry, so the number of units alone determines its length;
        // no bytes give an empty list.
        ForEachUnit(count, 4, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(FloatOfBits(Bits(bytes, count, at, 4, order)));
        });
        break;
    case VR::FD:
        ForEachUnit(count, 8, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(DoubleOfBits(Bits(bytes, count, at, 8, order)));
        });
        break;
    default:
        break;
    }
    return list;
}

CodecValue::IntList IntListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                   ByteOrder order) {
    CodecValue::IntList list;
    switch (vr) {
    case VR::IS:
        list.FromString(TrimmedText(bytes, count), Separator());
        break;
    case VR::SL:
        ForEachUnit(count, 4, [&](unsigned int i, std::size_t at) {
            // The cast to 32 bits comes before the change to signed, so that the top bit becomes
            // the sign: FFFFFFFE gives -2.
            list[i].SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(bytes, count, at, 4, order))));
        });
        break;
    case VR::SS:
        ForEachUnit(count, 2, [&](unsigned int i, std::size_t at) {
            // Going through a signed 16-bit type extends the sign: FFFE becomes -2 here but 65534
            // in the unsigned case below.
            list[i].SetValue(static_cast<std::int16_t>(Bits(bytes, count, at, 2, order)));
        });
        break;
    case VR::US:
    case VR::XS:
        ForEachUnit(count, 2, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(static_cast<int>(Bits(bytes, count, at, 2, order)));
        });
        break;
    default:
        break;
    }
    return list;
}

CodecValue::UIntList UIntListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count,
                                     ByteOrder order) {
    CodecValue::UIntList list;
    switch (vr) {
    case VR::IS:
        list.FromString(TrimmedText(bytes, count), Separator());
        break;
    case VR::UL:
        ForEachUnit(count, 4, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(static_cast<unsigned int>(Bits(bytes, count, at, 4, order)));
        });
        break;
    case VR::SS:
    case VR::US:
    case VR::XS:
        ForEachUnit(count, 2, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(static_cast<unsigned int>(Bits(bytes, count, at, 2, order)));
        });
        break;
    case VR::AT:
        ForEachUnit(count, 4, [&](unsigned int i, std::size_t at) {
            // A tag is two units of 16 bits, group and then element, each in the byte order by
            // itself. The little-endian bytes 10 00 20 00 give 00100020; read as one unit of 32
            // bits they would give 00200010.
            list[i].SetValue(static_cast<unsigned int>((Bits(bytes, count, at, 2, order) << 16) |
                                                       Bits(bytes, count, at + 2, 2, order)));
        });
        break;
    default:
        break;
    }
    return list;
}

// The result tells the caller how to store the value: as text joined by separators, as finished
// bytes in the requested order, or not at all.
ListValue ValueOfList(std::int32_t vr, const CodecValue::DoubleList& list, ByteOrder order, std::string& value) {
    value.clear();
    switch (vr) {
    case VR::DS:
        value = list.ToString(Separator());
        return ListValue::Text;
    case VR::FL:
        // FL has only single precision, so each double is rounded to a float before its bits are
        // taken.
        for (const auto& entry : list.GetValues())
            AppendBits(value, BitsOfFloat(static_cast<float>(entry.second.GetValue())), 4, order);
        return ListValue::Binary;
    case VR::FD:
        for (const auto& entry : list.GetValues())
            AppendBits(value, BitsOfDouble(entry.second.GetValue()), 8, order);
        return ListValue::Binary;
    default:
        return ListValue::None;
    }
}

ListValue ValueOfList(std::int32_t vr, const CodecValue::IntList& list, ByteOrder order, std::string& value) {
    return ValueOfIntegers(vr, list, order, value);
}

ListValue ValueOfList(std::int32_t vr, const CodecValue::UIntList& list, ByteOrder order, std::string& value) {
    return ValueOfIntegers(vr, list, order, value);
}

CodecValue::ByteList ByteListOfValue(std::int32_t vr, const std::uint8_t* bytes, std::size_t count) {
    CodecValue::ByteList list;
    // Only OB is taken as a list of single bytes; no byte order is needed, as a unit is one byte
    // long.
    if (vr != VR::OB)
        return list;
    for (std::size_t i = 0; i < count; ++i)
        list[static_cast<unsigned int>(i)].SetValue(bytes[i]);
    return list;
}

std::string ValueOfByteList(const CodecValue::ByteList& list) {
    std::string value;
    for (const auto& entry : list.GetValues()) {
        // An entry without a value writes no byte, so the result can be shorter than the list.
        if (!entry.second.IsNull())
            value.push_back(static_cast<char>(entry.second.GetValue()));
    }
    return value;
}

CodecValue::ImageZoneList ImageZonesOfValue(const std::uint8_t* bytes, std::size_t count, ByteOrder order) {
    CodecValue::ImageZoneList list;
    // Each zone takes 4 bytes, a signed position followed by a signed width. The little-endian
    // bytes FE FF 05 00 give position -2 and width 5. If only the position is left at the end, the
    // width reads as 0.
    ForEachUnit(count, 4, [&](unsigned int i, std::size_t at) {
        list[i].m_Position.SetValue(static_cast<std::int16_t>(Bits(bytes, count, at, 2, order)));
        list[i].m_Width.SetValue(static_cast<std::int16_t>(Bits(bytes, count, at + 2, 2, order)));
    });
    return list;
}

std::string ValueOfImageZones(const CodecValue::ImageZoneList& list, ByteOrder order) {
    std::string value;
    for (const auto& entry : list.GetValues()) {
        // Position and width have to be written in the order in which ImageZonesOfValue reads
        // them. The cast to unsigned keeps the bits of a negative number, so -2 is stored as FFFE
        // and comes back as -2.
        AppendBits(value, static_cast<std::uint16_t>(entry.second.m_Position.GetValue()), 2, order);
        AppendBits(value, static_cast<std::uint16_t>(entry.second.m_Width.GetValue()), 2, order);
    }
    return value;
}

} // namespace CodecListRules
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
