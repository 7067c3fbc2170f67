#include "DataTypes/PersonNameDataType.h"

#include "CharSet/Iso2022Split.h"

namespace Orvane::DataModule {

std::string PersonNameDataType::PersonNameRepresentation::ToString(const std::string& separator) const {
    return ToCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire), separator);
}

std::string
PersonNameDataType::PersonNameRepresentation::ToCharSetString(const MultiCharSetDataType& charSets,
                                                              const std::string& separator) const {
    return Write(separator, [&charSets](const WStringDataType& component) {
        return TrimRight(component.GetValue(charSets), " \t\r\n");
    });
}

PersonNameDataType& PersonNameDataType::operator=(const PersonNameDataType& other) {
    if (this != &other) {
        SetNull();
        m_Present = other.m_Present;
        m_Alphabetic = other.m_Alphabetic;
        m_Ideographic = other.m_Ideographic;
        m_Phonetic = other.m_Phonetic;
    }
    return *this;
}

void PersonNameDataType::SetNull() {
    m_Alphabetic.Clear();
    m_Ideographic.Clear();
    m_Phonetic.Clear();
}

bool PersonNameDataType::IsNull() const {
    return m_Alphabetic.IsNull() && m_Ideographic.IsNull() && m_Phonetic.IsNull();
}

PersonNameDataType::PersonNameRepresentation& PersonNameDataType::GetRepresentation(int kind) {
    return kind == Ideographic ? m_Ideographic : kind == Phonetic ? m_Phonetic : m_Alphabetic;
}

const PersonNameDataType::PersonNameRepresentation& PersonNameDataType::GetRepresentation(int kind) const {
    return kind == Ideographic ? m_Ideographic : kind == Phonetic ? m_Phonetic : m_Alphabetic;
}

void PersonNameDataType::FromCharSetString(const MultiCharSetDataType& charSets, const std::string& raw) {
    SetNull();
    const std::string value = TrimRight(raw, ' ');
    // A "=" inside a JIS X 0208 run is half of a character. Delimiters written after a G1 set
    // (Korean, "ESC $ ) C") are found as well, without a return to G0 before them.
    TextList representations;
    SplitIso2022(value, RepresentationSeparator, representations);
    m_Alphabetic.FromCharSetString(charSets, representations[0], ComponentSeparator);
    if (representations.size() > 3) {
        return;
    }
    if (representations.size() > 1 && !representations[1].empty()) {
        m_Ideographic.FromCharSetString(charSets, representations[1], ComponentSeparator);
    }
    if (representations.size() > 2 && !representations[2].empty()) {
        m_Phonetic.FromCharSetString(charSets, representations[2], ComponentSeparator);
    }
}

std::string PersonNameDataType::ToCharSetString(const MultiCharSetDataType& charSets) const {
    MultiCharSetDataType sets(charSets);
    if (sets.IsNull()) {
        sets[0].SetValue(CharSet::DefaultRepertoire);
    }
    const MultiCharSetDataType alphabeticSets(CharSet::ToBaseForm(sets.ValueAt(0)));
    const auto encode = [](const PersonNameRepresentation& representation, const MultiCharSetDataType& with) {
        if (representation.IsNull()) {
            return std::string();
        }
        return TrimRight(representation.ToCharSetString(with, ComponentSeparator), '^');
    };
    const std::string alphabetic = encode(m_Alphabetic, alphabeticSets);
    const std::string ideographic = encode(m_Ideographic, sets);
    const std::string phonetic = encode(m_Phonetic, sets);

    std::string result = alphabetic;
    if (!ideographic.empty() || !phonetic.empty()) {
        result += RepresentationSeparator + ideographic;
    }
    if (!phonetic.empty()) {
        result += RepresentationSeparator + phonetic;
    }
    return result;
}

std::string PersonNameDataType::ToString() const {
    return ToCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire));
}

std::string PersonNameDataType::ToString(const std::string& componentSeparator,
                                         const std::string& representationSeparator,
                                         StringEncoding encoding) const {
    std::string text = m_Alphabetic.ToEncodedString(componentSeparator, encoding) + representationSeparator +
                       m_Ideographic.ToEncodedString(componentSeparator, encoding) + representationSeparator +
                       m_Phonetic.ToEncodedString(componentSeparator, encoding);
    return TrimRight(text, representationSeparator);
}

std::string PersonNameDataType::ToDisplayString() const {
    return ToString(DisplaySeparator, DisplaySeparator, Encoding::UTF8);
}

} // namespace Orvane::DataModule
