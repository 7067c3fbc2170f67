/*
 * Moves single attributes between a data set and typed values. A reading and a writing template
 * decide what happens to absent, empty and null values, and a macro turns them into named
 * functions, one pair for each value type. ReadDateAndTime goes its own way because it fills one
 * value from two elements. The representability checks encode a name or text, decode it again and
 * compare, so that a caller can test a character set before writing with it.
 */
#include "DicomFile/TypedElementValues.h"

#include <memory>
#include <new>

#include "DicomCodec/VantelDataElement.h"
#include "DicomFile/DicomDataSet.h"
#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// The decode method comes in as a member pointer, and T must be exactly the type that this method
// returns.
template <typename T>
void ReadValue(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,
               T& value, T (DicomDataElementCodec::*decode)() const) {
    DicomDataSetElement* element = dataSet.Find(id);
    if (element == nullptr || !element->HasValue()) {
        return;
    }
    VantelDataElement view(element, charSets);
    value = (view.GetCodec().*decode)();
}

template <typename T>
void WriteValue(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets, const T& value,
                DicomDataSet& dataSet) {
    const bool null = value.IsNull();
    if (null && !always) {
        return;
    }
    dataSet.Remove(id);
    // A miss in the dictionary shows as an entry with the id Unknown, not as null; without a real
    // entry no element can be built.
    const DicomAttribute& entry = DicomDictionary::Find(id);
    if (entry.Id == DicomAttributeId::Unknown) {
        return;
    }
    std::unique_ptr<DicomDataSetElement> element(new (std::nothrow) DicomDataSetElement(entry));
    if (!element) {
        return;
    }
    // The view writes into the element it is given, so encoding comes before Insert takes the
    // element over. A null value skips this step and goes in without a value.
    if (!null) {
        VantelDataElement view(entry, element.get(), charSets);
        view.GetCodec().Encode(value);
    }
    dataSet.Insert(element);
}

// Made at first use and kept, which avoids any dependence on the order in which globals are
// initialised.
const MultiCharSetDataType& Utf8() {
    static const MultiCharSetDataType sets(CharSet::ISO_IR_192);
    return sets;
}

// A name as it reads after being written in the character sets.
std::string NameThrough(const PersonNameDataType& name, const MultiCharSetDataType& charSets) {
    PersonNameDataType back;
    back.FromCharSetString(charSets, name.ToCharSetString(charSets));
    return back.ToString(PersonNameDataType::ComponentSeparator, PersonNameDataType::RepresentationSeparator,
                         Encoding::UTF8);
}

} // namespace

const MultiCharSetDataType& DefaultCharacterSets() {
    static const MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    return sets;
}

// Defines ReadX and WriteX for one value type. The decoder is a separate argument because two
// names differ from their codec method: Text uses DecodeWString and CharacterSets uses
// DecodeCharSets. A type with a comma outside parentheses would be split into two macro arguments
// and needs an alias first.
#define ORVANE_TYPED_ELEMENT_VALUE(type, name, decoder)                                                      \
    void Read##name(DicomAttributeId id, const MultiCharSetDataType& charSets, const DicomDataSet& dataSet,  \
                    type& value) {                                                                           \
        ReadValue<type>(id, charSets, dataSet, value, &DicomDataElementCodec::Decode##decoder);              \
    }                                                                                                        \
    void Write##name(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,                 \
                     const type& value, DicomDataSet& dataSet) {                                             \
        WriteValue(id, always, charSets, value, dataSet);                                                    \
    }
ORVANE_TYPED_ELEMENT_VALUE(PersonNameDataType, PersonName, PersonName)
ORVANE_TYPED_ELEMENT_VALUE(CodecValue::PersonNameList, PersonNames, PersonNames)
ORVANE_TYPED_ELEMENT_VALUE(WStringDataType, Text, WString)
ORVANE_TYPED_ELEMENT_VALUE(StringDataType, String, String)
ORVANE_TYPED_ELEMENT_VALUE(UIDDataType, UID, UID)
ORVANE_TYPED_ELEMENT_VALUE(DateTimeDataType, DateTime, DateTime)
ORVANE_TYPED_ELEMENT_VALUE(NumberDataType<int>, Int, Int)
ORVANE_TYPED_ELEMENT_VALUE(NumberDataType<unsigned int>, UInt, UInt)
ORVANE_TYPED_ELEMENT_VALUE(CodedStringDataType<Sex::Enum>, Sex, Sex)
ORVANE_TYPED_ELEMENT_VALUE(CodedStringDataType<Modality::Enum>, Modality, Modality)
ORVANE_TYPED_ELEMENT_VALUE(CodedStringDataType<SOPClass::Enum>, SOPClass, SOPClass)
ORVANE_TYPED_ELEMENT_VALUE(CodedStringDataType<TransferSyntax::Enum>, TransferSyntax, TransferSyntax)
ORVANE_TYPED_ELEMENT_VALUE(CodedStringDataType<PhotometricInterpretation::Enum>, PhotometricInterpretation,
                           PhotometricInterpretation)
ORVANE_TYPED_ELEMENT_VALUE(CodecValue::ImageTypeList, ImageType, ImageType)
ORVANE_TYPED_ELEMENT_VALUE(MultiCharSetDataType, CharacterSets, CharSets)
#undef ORVANE_TYPED_ELEMENT_VALUE

void WriteBytes(DicomAttributeId id, bool always, const MultiCharSetDataType& charSets,
                const CodecValue::ByteList& value, DicomDataSet& dataSet) {
    // Stands outside the macro because bytes have a writer here but no reader.
    WriteValue(id, always, charSets, value, dataSet);
}

void ReadDateAndTime(DicomAttributeId dateId, DicomAttributeId timeId, const MultiCharSetDataType& charSets,
                     const DicomDataSet& dataSet, DateTimeDataType& value) {
    DicomDataSetElement* date = dataSet.Find(dateId);
    if (date == nullptr || !date->HasValue()) {
        return;
    }
    // Date and time go into the same value in two steps, the date first. A time element without a
    // usable date element is never looked at.
    value.FromString(VantelDataElement(date, charSets).GetCodec().DecodeText(), DateTimeKind::Date);
    DicomDataSetElement* time = dataSet.Find(timeId);
    if (time != nullptr && time->HasValue()) {
        value.FromString(VantelDataElement(time, charSets).GetCodec().DecodeText(), DateTimeKind::Time);
    }
}

// A text can lose characters in two ways: the whole of it, or only a part of it (one component of
// a name, one segment) that cannot be converted. Reading the encoding back catches both.
bool IsPersonNameRepresentable(const PersonNameDataType& name, const MultiCharSetDataType& charSets) {
    // The name makes the trip through UTF-8 first, so that changes caused by writing and parsing
    // alone appear on both sides of the comparison and only losses due to the character sets
    // count.
    const std::string plain = NameThrough(name, Utf8());
    if (plain.empty()) {
        return true;
    }
    // If, say, the family name cannot be converted but the given name can, the encoding is not
    // empty, yet the name read back differs and the answer is false.
    return !name.ToCharSetString(charSets).empty() && NameThrough(name, charSets) == plain;
}

bool IsTextRepresentable(const WStringDataType& text, const MultiCharSetDataType& charSets) {
    std::string plain;
    if (!text.GetValue(plain, Encoding::UTF8) || plain.empty()) {
        // Nothing readable to lose.
        return true;
    }
    const std::string encoded = text.GetValue(charSets);
    if (encoded.empty()) {
        return false;
    }
    WStringDataType back;
    back.SetValue(charSets, encoded);
    std::string decoded;
    return back.GetValue(decoded, Encoding::UTF8) && decoded == plain;
}

bool ArePersonNamesRepresentable(const MultiCharSetDataType& charSets, CodecValue::PersonNameList& names) {
    PersonNameDataType name;
    // The walk moves the list's own cursor, which is why the list is not const. A caller in the
    // middle of its own walk over the same list loses its place.
    for (bool more = FirstPersonName(names, name); more; more = NextPersonName(names, name)) {
        if (!IsPersonNameRepresentable(name, charSets)) {
            return false;
        }
    }
    return true;
}

bool FirstPersonName(CodecValue::PersonNameList& names, PersonNameDataType& name) {
    return names.GetFirst(name);
}

bool NextPersonName(CodecValue::PersonNameList& names, PersonNameDataType& name) {
    return names.GetNext(name);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
