#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/WStringDataType.h"
#include "XmlCodec/IXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlValueElements.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// How a field of each value type becomes a value element and back. A writer skips a null field
// (answering true) and answers false only when the element cannot be made. A reader takes the
// element's "value" ("" when it has none).

// The row element: made on the parent and linked at once, so it is in the tree before its fields.
IXmlElement* AddRowElement(IXmlElement& parent, int32_t element);

// Text in DICOM character sets: its UTF-8 text.
bool WriteField(int32_t key, const WStringDataType& field, IXmlElement& parent,
                const std::string& meaning = std::string());
// Plain text and UIDs: the stored text.
bool WritePlainField(int32_t key, const StringDataType& field, IXmlElement& parent);
// Integers: the decimal text, in a "number" element unless the mapping names another kind.
bool WriteField(int32_t key, const NumberDataType<int>& field, IXmlElement& parent,
                const std::string& meaning = std::string(), int32_t kind = XmlElementId::Number);
// Reals: the number's text form.
bool WriteField(int32_t key, const NumberDataType<double>& field, IXmlElement& parent,
                const std::string& meaning = std::string());
bool WriteField(int32_t kind, int32_t key, const DateTimeDataType& field, IXmlElement& parent);
bool WriteField(int32_t key, const PersonNameDataType& field, IXmlElement& parent);
// Multi-valued text: the values in index order joined with " \ ".
bool WriteField(int32_t key, const MultiCodedWStringDataType<unsigned int>& field, IXmlElement& parent);
// Coded values: the code text.
template <typename E>
bool WriteField(int32_t key, const CodedStringDataType<E>& field, IXmlElement& parent,
                const std::string& meaning = std::string()) {
    return field.IsNull() || WriteXmlValueElement(XmlElementId::String, key, field.ToString(), parent, meaning);
}

std::string ReadValue(const IXmlElement& element);
void ReadField(const IXmlElement& element, WStringDataType& field);
void ReadPlainField(const IXmlElement& element, StringDataType& field);
// An empty or non-numeric text reads as 0, not null.
void ReadField(const IXmlElement& element, NumberDataType<int>& field);
void ReadField(const IXmlElement& element, NumberDataType<double>& field);
void ReadField(IXmlElement& element, DateTimeDataType& field);
void ReadField(IXmlElement& element, PersonNameDataType& field);
void ReadField(const IXmlElement& element, MultiCodedWStringDataType<unsigned int>& field);
template <typename E> void ReadField(const IXmlElement& element, CodedStringDataType<E>& field) {
    field.FromString(ReadValue(element));
}

// Calls read(key, child) for every child node of the element in document order (text and comments
// included), the key being what the child's "key" names among the keys of `elementId`. Stops, with
// false, at the first read that answers false.
template <typename Read> bool ForEachKeyedChild(IXmlElement& element, int32_t elementId, Read read);

// The separator of multi-valued texts in documents.
inline const std::string ValueListSeparator = " \\ ";

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule

#include "XmlCodec/XmlFieldCodec.inl"
