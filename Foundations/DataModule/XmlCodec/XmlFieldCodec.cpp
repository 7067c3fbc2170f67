#include "XmlCodec/XmlFieldCodec.h"

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

IXmlElement* AddRowElement(IXmlElement& parent, int32_t element) {
    IXmlElement* row = parent.CreateElement(GetXmlElementName(element));
    if (row != nullptr) {
        parent.AddElement(row);
    }
    return row;
}

bool WriteField(int32_t key, const WStringDataType& field, IXmlElement& parent, const std::string& meaning) {
    return field.IsNull() ||
           WriteXmlValueElement(XmlElementId::String, key, field.ToDisplayString(), parent, meaning);
}

bool WritePlainField(int32_t key, const StringDataType& field, IXmlElement& parent) {
    return field.IsNull() || WriteXmlValueElement(XmlElementId::String, key, field.GetValue(), parent);
}

bool WriteField(int32_t key, const NumberDataType<int>& field, IXmlElement& parent, const std::string& meaning,
                int32_t kind) {
    return field.IsNull() || WriteXmlValueElement(kind, key, IntToString(field.GetValue()), parent, meaning);
}

bool WriteField(int32_t key, const NumberDataType<double>& field, IXmlElement& parent, const std::string& meaning) {
    return field.IsNull() || WriteXmlValueElement(XmlElementId::Number, key, field.ToString(), parent, meaning);
}

bool WriteField(int32_t kind, int32_t key, const DateTimeDataType& field, IXmlElement& parent) {
    return field.IsNull() || WriteXmlDateTimeElement(kind, key, field, parent);
}

bool WriteField(int32_t key, const PersonNameDataType& field, IXmlElement& parent) {
    return field.IsNull() || WriteXmlPersonNameElement(XmlElementId::Name, key, field, parent);
}

bool WriteField(int32_t key, const MultiCodedWStringDataType<unsigned int>& field, IXmlElement& parent) {
    return field.IsNull() ||
           WriteXmlValueElement(XmlElementId::String, key, field.ToDisplayString(ValueListSeparator), parent);
}

std::string ReadValue(const IXmlElement& element) {
    std::string value;
    element.GetAttribute(GetXmlAttributeName(XmlAttributeId::Value), value);
    return value;
}

void ReadField(const IXmlElement& element, WStringDataType& field) {
    field.SetValue(ReadValue(element));
}

void ReadPlainField(const IXmlElement& element, StringDataType& field) {
    field.SetValue(ReadValue(element));
}

void ReadField(const IXmlElement& element, NumberDataType<int>& field) {
    int value = 0;
    StringToNumber(ReadValue(element), value);
    field.SetValue(value);
}

void ReadField(const IXmlElement& element, NumberDataType<double>& field) {
    double value = 0.0;
    StringToDouble(ReadValue(element), value);
    field.SetValue(value);
}

void ReadField(IXmlElement& element, DateTimeDataType& field) {
    ReadXmlDateTimeElement(element, field);
}

void ReadField(IXmlElement& element, PersonNameDataType& field) {
    ReadXmlPersonNameElement(element, field);
}

void ReadField(const IXmlElement& element, MultiCodedWStringDataType<unsigned int>& field) {
    field.FromString(ReadValue(element), ValueListSeparator);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
