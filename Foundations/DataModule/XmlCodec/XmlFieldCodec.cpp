/*
 * Converts single typed fields to XML value elements and back, with one overload of WriteField and
 * ReadField per data type. Simple types are turned into text and share WriteText, while dates and
 * person names go to their own element writers and readers. A null field writes nothing and counts
 * as success, so false means that an element could not be written. The readers report no failure.
 */
#include "XmlCodec/XmlFieldCodec.h"

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
// The form's kind wins when it is set; otherwise the element takes the kind of the field's type.
// An integer field with kind Unknown becomes a "number" element, and with kind String a "string"
// element.
bool WriteText(int32_t key, const std::string& text, IXmlElement& parent, const FieldForm& form, int32_t ownKind) {
    const int32_t kind = form.kind != XmlElementId::Unknown ? form.kind : ownKind;
    return WriteXmlValueElement(kind, key, text, parent, form.meaning);
}
} // namespace

// Returns the new element already linked into the parent, or null when it cannot be made, in which
// case the parent is unchanged.
IXmlElement* AddRowElement(IXmlElement& parent, int32_t element) {
    IXmlElement* row = parent.CreateElement(GetXmlElementName(element));
    if (row != nullptr) {
        parent.AddElement(row);
    }
    return row;
}

bool WriteField(int32_t key, const StringDataType& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteText(key, field.GetValue(), parent, form, XmlElementId::String);
}

bool WriteField(int32_t key, const WStringDataType& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteText(key, field.ToDisplayString(), parent, form, XmlElementId::String);
}

bool WriteField(int32_t key, const NumberDataType<int>& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteText(key, IntToString(field.GetValue()), parent, form, XmlElementId::Number);
}

bool WriteField(int32_t key, const NumberDataType<double>& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteText(key, field.ToString(), parent, form, XmlElementId::Number);
}

// No kind of its own is filled in here, unlike for the other types: the form's kind is handed on
// as it is, Unknown included.
bool WriteField(int32_t key, const DateTimeDataType& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteXmlDateTimeElement(form.kind, key, field, parent, form.meaning);
}

// The form's kind is not used: a person name is written as a Name element whatever the form says.
// Only the meaning is taken from it.
bool WriteField(int32_t key, const PersonNameDataType& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteXmlPersonNameElement(XmlElementId::Name, key, field, parent, form.meaning);
}

bool WriteField(int32_t key, const BooleanDataType& field, IXmlElement& parent, const FieldForm& form) {
    return field.IsNull() || WriteText(key, ToLower(field.ToString()), parent, form, XmlElementId::Boolean);
}

// All values go into one element as a single text joined by ValueListSeparator. ReadField splits
// on the same constant, so the two must change together.
bool WriteField(int32_t key, const MultiCodedWStringDataType<unsigned int>& field, IXmlElement& parent,
                const FieldForm& form) {
    return field.IsNull() ||
           WriteText(key, field.ToDisplayString(ValueListSeparator), parent, form, XmlElementId::String);
}

// Writes one element per entry, all with the same key, where the coded list above joins its values
// in one.
bool WriteField(int32_t key, const CoreMultiDataType<WStringDataType, unsigned int>& field, IXmlElement& parent,
                const FieldForm& form) {
    // Index by index up to the count of stored entries: an entry past a gap is left out.
    for (unsigned int index = 0; index < field.Count(); ++index) {
        // A null entry returns true without writing, so it does not end the loop. A real failure
        // does, and the elements of earlier entries stay in the parent.
        if (!WriteField(key, field.GetValue(index), parent, form)) {
            return false;
        }
    }
    return true;
}

// The result of GetAttribute is left aside: an element without a "value" attribute reads as an
// empty text, the same as one whose value is empty.
std::string ReadValue(const IXmlElement& element) {
    std::string value;
    element.GetAttribute(GetXmlAttributeName(XmlAttributeId::Value), value);
    return value;
}

void ReadField(const IXmlElement& element, StringDataType& field) {
    field.SetValue(ReadValue(element));
}

void ReadField(const IXmlElement& element, WStringDataType& field) {
    field.SetValue(ReadValue(element));
}

void ReadField(const IXmlElement& element, NumberDataType<int>& field) {
    // Starts at 0, the value for a text that holds no number.
    int value = 0;
    StringToNumber(ReadValue(element), value);
    field.SetValue(value);
}

void ReadField(const IXmlElement& element, NumberDataType<double>& field) {
    double value = 0.0;
    StringToDouble(ReadValue(element), value);
    field.SetValue(value);
}

void ReadField(const IXmlElement& element, DateTimeDataType& field) {
    ReadXmlDateTimeElement(element, field);
}

void ReadField(const IXmlElement& element, PersonNameDataType& field) {
    ReadXmlPersonNameElement(element, field);
}

void ReadField(const IXmlElement& element, BooleanDataType& field) {
    field.FromString(ReadValue(element));
}

void ReadField(const IXmlElement& element, MultiCodedWStringDataType<unsigned int>& field) {
    field.FromString(ReadValue(element), ValueListSeparator);
}

// Each call reads one element into the first null entry, so repeated elements with one key collect
// in document order. With entries 0 and 1 filled, the next goes to 2. The field must be cleared
// before a new record is read, or the values are added to the old ones.
void ReadField(const IXmlElement& element, CoreMultiDataType<WStringDataType, unsigned int>& field) {
    unsigned int index = 0;
    while (!field.GetValue(index).IsNull()) {
        ++index;
    }
    ReadField(element, field[index]);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
