/*
 * Writes and reads the value elements for plain texts, dates and times, person names and teeth,
 * with the data held in attributes. The writers make a child through the parent, fill its
 * attributes and add it last; they answer false when an element cannot be made. The readers reset
 * the value first, take what the attributes give and answer true, so an element without usable
 * data leaves the value empty and is no error.
 */
#include "XmlCodec/XmlValueElements.h"

#include "XmlCodec/XmlAttributeId.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
// A part of the DT text; empty past its end (a value that is no calendar date has no text).
std::string Part(const std::string& text, std::size_t at, std::size_t count) {
    // The test is needed because substr throws when the start lies beyond the end. With the eight
    // characters "20240131", the hour at 8 and the minute at 10 both come out empty.
    return at < text.size() ? text.substr(at, count) : std::string();
}

// The result of GetAttribute is not passed on: an attribute that supplies no text reads as an
// empty string.
std::string Attribute(const IXmlElement& element, int32_t attribute) {
    std::string value;
    element.GetAttribute(GetXmlAttributeName(attribute), value);
    return value;
}

void SetAttribute(IXmlElement& element, int32_t attribute, const std::string& value) {
    element.SetAttribute(GetXmlAttributeName(attribute), value);
}

// An empty meaning leaves the attribute out altogether instead of writing it empty.
void SetMeaning(IXmlElement& element, const std::string& meaning) {
    if (!meaning.empty()) {
        SetAttribute(element, XmlAttributeId::Meaning, meaning);
    }
}

// The order is part of the contract: the index into this table is also cast to
// PersonNameComponent::Enum, so entry 0 must be the family name's attribute and so on for all
// five.
constexpr int32_t kNameAttributes[] = {XmlAttributeId::Family, XmlAttributeId::Given, XmlAttributeId::Middle,
                                       XmlAttributeId::Prefix, XmlAttributeId::Suffix};
} // namespace

// XML 1.0 allows no control characters below 0x20 but tab, line feed and carriage return. Each
// other one is replaced one for one, so the length stays the same: the bytes 41 01 42 become
// "A?B".
std::string ReplaceControlCharacters(const std::string& text, char replacement) {
    std::string result = text;
    for (char& c : result) {
        // Where char is signed, bytes of 0x80 and more are negative and would pass the test for
        // being below 0x20; the cast keeps the bytes of multi-byte UTF-8 characters from being
        // replaced.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            c = replacement;
        }
    }
    return result;
}

bool WriteXmlValueElement(int32_t kind, int32_t key, const std::string& value, IXmlElement& parent,
                          const std::string& meaning) {
    IXmlElement* child = parent.CreateElement(GetXmlElementName(kind));
    if (child == nullptr) {
        return false;
    }
    SetAttribute(*child, XmlAttributeId::Key, GetXmlKeyName(key));
    SetAttribute(*child, XmlAttributeId::Value, ReplaceControlCharacters(value, '?'));
    SetMeaning(*child, meaning);
    parent.AddElement(child);
    return true;
}

bool WriteXmlDateTimeElement(int32_t kind, int32_t key, const DateTimeDataType& value, IXmlElement& parent,
                             const std::string& meaning) {
    // Any kind other than Date or Time is written as DateTime, so the element's name always tells
    // ReadXmlDateTimeElement which attributes to expect.
    const int32_t effective = kind == XmlElementId::Date || kind == XmlElementId::Time ? kind : XmlElementId::DateTime;
    IXmlElement* child = parent.CreateElement(GetXmlElementName(effective));
    if (child == nullptr) {
        return false;
    }
    SetAttribute(*child, XmlAttributeId::Key, GetXmlKeyName(key));
    // The text is cut by position: "20240131154500" gives year 2024, month 01, day 31, hour 15,
    // minute 45 and second 00. A value without text still gets its element, with these attributes
    // empty.
    const std::string text = value.ToString(DateTimeKind::DateTime);
    if (effective != XmlElementId::Time) {
        SetAttribute(*child, XmlAttributeId::Year, Part(text, 0, 4));
        SetAttribute(*child, XmlAttributeId::Month, Part(text, 4, 2));
        SetAttribute(*child, XmlAttributeId::Day, Part(text, 6, 2));
    }
    if (effective != XmlElementId::Date) {
        SetAttribute(*child, XmlAttributeId::Hour, Part(text, 8, 2));
        SetAttribute(*child, XmlAttributeId::Minute, Part(text, 10, 2));
        SetAttribute(*child, XmlAttributeId::Second, Part(text, 12, 2));
    }
    SetMeaning(*child, meaning);
    parent.AddElement(child);
    return true;
}

bool WriteXmlPersonNameElement(int32_t, int32_t key, const PersonNameDataType& value, IXmlElement& parent,
                               const std::string& meaning) {
    IXmlElement* child = parent.CreateElement(GetXmlElementName(XmlElementId::Name));
    if (child == nullptr) {
        return false;
    }
    // One representation is written: the ideographic if it is not null, else the alphabetic, else
    // the phonetic. The phonetic is the starting choice and is not tested, so a name with all
    // three null still yields an element.
    const PersonNameDataType::PersonNameRepresentation* representation =
        &value.GetRepresentation(PersonNameDataType::Phonetic);
    if (!value.GetRepresentation(PersonNameDataType::Ideographic).IsNull()) {
        representation = &value.GetRepresentation(PersonNameDataType::Ideographic);
    } else if (!value.GetRepresentation(PersonNameDataType::Alphabetic).IsNull()) {
        representation = &value.GetRepresentation(PersonNameDataType::Alphabetic);
    }
    SetAttribute(*child, XmlAttributeId::Key, GetXmlKeyName(key));
    for (int32_t component = 0; component < 5; ++component) {
        SetAttribute(*child, kNameAttributes[component],
                     representation->GetValue(static_cast<PersonNameComponent::Enum>(component)).ToDisplayString());
    }
    SetMeaning(*child, meaning);
    parent.AddElement(child);
    return true;
}

// The key parameter is not used: the outer element carries no key, and each tooth has its own code
// value as key instead.
bool WriteXmlTeethElement(int32_t kind, int32_t, const TeethDataType& value, IXmlElement& parent,
                          const std::string&) {
    IXmlElement* teeth = parent.CreateElement(GetXmlElementName(kind));
    if (teeth == nullptr) {
        return false;
    }
    for (const auto& entry : value.GetValues()) {
        IXmlElement* tooth = teeth->CreateElement(GetXmlElementName(XmlElementId::Tooth));
        if (tooth == nullptr) {
            return false;
        }
        // The attributes come from the ToothNumber entry found by the code, not from the other
        // parts of the stored value, so a meaning held there does not reach the document.
        const ToothNumber::Entry& row =
            ToothNumber::GetEntry(ToothNumber::FromCode(entry.second.m_CodeValue.ToString()));
        SetAttribute(*tooth, XmlAttributeId::Key, row.codeValue);
        SetAttribute(*tooth, XmlAttributeId::Iso, row.isoText);
        SetAttribute(*tooth, XmlAttributeId::Us, row.usText);
        SetAttribute(*tooth, XmlAttributeId::Meaning, row.codeMeaning);
        teeth->AddElement(tooth);
    }
    parent.AddElement(teeth);
    return true;
}

// The element's own name decides how it is read. A name that is neither Time, Date nor DateTime
// leaves the value null and still answers true.
bool ReadXmlDateTimeElement(const IXmlElement& element, DateTimeDataType& value) {
    value.SetNull();
    const XmlElementId::Enum kind = GetXmlElementId(element.GetName());
    if (kind == XmlElementId::Time) {
        value.FromTimeString(Attribute(element, XmlAttributeId::Hour) + Attribute(element, XmlAttributeId::Minute) +
                             Attribute(element, XmlAttributeId::Second));
        return true;
    }
    if (kind != XmlElementId::Date && kind != XmlElementId::DateTime) {
        return true;
    }
    // The parts are joined again in the order the writer cut them: 2024, 01 and 31 give
    // "20240131", and a DateTime element adds 15, 45 and 00 to make "20240131154500".
    std::string text = Attribute(element, XmlAttributeId::Year) + Attribute(element, XmlAttributeId::Month) +
                       Attribute(element, XmlAttributeId::Day);
    if (kind == XmlElementId::DateTime) {
        text += Attribute(element, XmlAttributeId::Hour) + Attribute(element, XmlAttributeId::Minute) +
                Attribute(element, XmlAttributeId::Second);
    }
    value.FromString(text);
    return true;
}

bool ReadXmlPersonNameElement(const IXmlElement& element, PersonNameDataType& value) {
    value.SetNull();
    for (int32_t component = 0; component < 5; ++component) {
        const std::string text = Attribute(element, kNameAttributes[component]);
        if (text.empty()) {
            continue;
        }
        // The element does not say which representation it was written from, so the text goes into
        // all three. Writing the name again then takes the ideographic one and gives the same
        // components.
        for (int kind : {PersonNameDataType::Alphabetic, PersonNameDataType::Ideographic, PersonNameDataType::Phonetic}) {
            value.GetRepresentation(kind)[static_cast<PersonNameComponent::Enum>(component)].SetValue(text);
        }
    }
    return true;
}

bool ReadXmlTeethElement(IXmlElement& element, TeethDataType& value) {
    value.Clear();
    // The index moves on only for a tooth that is accepted, so the entries stay without gaps: of
    // three teeth whose second has an unknown code, the first and third become entries 0 and 1.
    unsigned int index = 0;
    for (IXmlElement* tooth = element.IterateChildren(nullptr); tooth != nullptr;
         tooth = element.IterateChildren(tooth)) {
        if (GetXmlElementId(tooth->GetName()) != XmlElementId::Tooth) {
            continue;
        }
        // Only the key is read back; the ISO, US and meaning texts follow from the tooth number
        // and are looked up again when writing.
        const ToothNumber::Enum number = ToothNumber::FromCode(Attribute(*tooth, XmlAttributeId::Key));
        if (ToothNumber::IsValid(number)) {
            value[index++].SetValue(number);
        }
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
