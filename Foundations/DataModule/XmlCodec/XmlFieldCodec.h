#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "DataTypes/BooleanDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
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

// What a mapping says of a field beyond its type: another element kind (a date written as "date",
// an integer as "string") and a meaning.
struct FieldForm {
    FieldForm() = default;
    FieldForm(const char* text) : meaning(text) {}
    FieldForm(std::string text) : meaning(std::move(text)) {}
    static FieldForm As(int32_t elementKind) {
        FieldForm form;
        form.kind = elementKind;
        return form;
    }

    // Unknown: the type's own kind.
    int32_t kind = XmlElementId::Unknown;
    std::string meaning;
};

// The row element: made on the parent and linked at once, so it is in the tree before its fields.
IXmlElement* AddRowElement(IXmlElement& parent, int32_t element);

// Plain text and UIDs: the stored text.
bool WriteField(int32_t key, const StringDataType& field, IXmlElement& parent, const FieldForm& form = {});
// Text in DICOM character sets: its UTF-8 text.
bool WriteField(int32_t key, const WStringDataType& field, IXmlElement& parent, const FieldForm& form = {});
// Integers: the decimal text in a "number" element.
bool WriteField(int32_t key, const NumberDataType<int>& field, IXmlElement& parent, const FieldForm& form = {});
// Reals: the number's text form.
bool WriteField(int32_t key, const NumberDataType<double>& field, IXmlElement& parent, const FieldForm& form = {});
// A "datetime" element unless the form says "date" or "time".
bool WriteField(int32_t key, const DateTimeDataType& field, IXmlElement& parent, const FieldForm& form = {});
bool WriteField(int32_t key, const PersonNameDataType& field, IXmlElement& parent, const FieldForm& form = {});
// Yes/no: the code word in small letters, in a "boolean" element.
bool WriteField(int32_t key, const BooleanDataType& field, IXmlElement& parent, const FieldForm& form = {});
// Multi-valued text: the values in index order joined with " \ ", in one element.
bool WriteField(int32_t key, const MultiCodedWStringDataType<unsigned int>& field, IXmlElement& parent,
                const FieldForm& form = {});
// A list of texts: one element per index from 0 up to the count of entries, null entries left out.
bool WriteField(int32_t key, const CoreMultiDataType<WStringDataType, unsigned int>& field, IXmlElement& parent,
                const FieldForm& form = {});
// Coded values: the code text.
template <typename E>
bool WriteField(int32_t key, const CodedStringDataType<E>& field, IXmlElement& parent, const FieldForm& form = {}) {
    const int32_t kind = form.kind != XmlElementId::Unknown ? form.kind : XmlElementId::String;
    return field.IsNull() || WriteXmlValueElement(kind, key, field.ToString(), parent, form.meaning);
}

std::string ReadValue(const IXmlElement& element);
void ReadField(const IXmlElement& element, StringDataType& field);
void ReadField(const IXmlElement& element, WStringDataType& field);
// An empty or non-numeric text reads as 0, not null.
void ReadField(const IXmlElement& element, NumberDataType<int>& field);
void ReadField(const IXmlElement& element, NumberDataType<double>& field);
void ReadField(const IXmlElement& element, DateTimeDataType& field);
void ReadField(const IXmlElement& element, PersonNameDataType& field);
void ReadField(const IXmlElement& element, BooleanDataType& field);
void ReadField(const IXmlElement& element, MultiCodedWStringDataType<unsigned int>& field);
// Into the lowest index without a value: the texts come back at 0, 1, 2 ... in document order.
void ReadField(const IXmlElement& element, CoreMultiDataType<WStringDataType, unsigned int>& field);
template <typename E> void ReadField(const IXmlElement& element, CodedStringDataType<E>& field) {
    field.FromString(ReadValue(element));
}

// Calls read(key, child) for every child node of the element in document order (text and comments
// included), the key being what the child's "key" names among the keys of `elementId`. Stops, with
// false, at the first read that answers false.
template <typename Read> bool ForEachKeyedChild(IXmlElement& element, int32_t elementId, Read read);

// A mapping is a function fields(row, field) that calls field(key, value, form) for each field of
// the row in the order the row element holds them; Row may be const. The writer writes them into the
// row element, false at the first that cannot be written; the reader reads each child whose key a
// field has into that field.
template <typename Row, typename Fields> bool WriteFields(const Row& row, IXmlElement& element, Fields fields);
template <typename Row, typename Fields>
bool ReadFields(IXmlElement& element, int32_t elementId, Row& row, Fields fields);

// A row seen as one of its classes, keeping its constness: mappings visit the fields of the class
// that keeps them.
template <typename Row, typename T> using LikeRow = std::conditional_t<std::is_const_v<Row>, const T, T>;
template <typename T, typename Row> LikeRow<Row, T>& RowAs(Row& row) {
    return static_cast<LikeRow<Row, T>&>(row);
}

// The separator of multi-valued texts in documents.
inline const std::string ValueListSeparator = " \\ ";

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule

#include "XmlCodec/XmlFieldCodec.inl"
