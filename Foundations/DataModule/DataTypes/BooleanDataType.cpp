#include "DataTypes/BooleanDataType.h"

#include "Common/TextHelpers.h"

namespace Orvane::DataModule {

namespace BooleanRepresentation {

namespace {
const char* TrueWord(int representation) {
    switch (representation) {
    case YesNo:
        return "YES";
    case ZeroOne:
        return "01";
    default:
        return "TRUE";
    }
}
} // namespace

std::string ToCode(bool value, int representation) {
    if (value) {
        return TrueWord(representation);
    }
    switch (representation) {
    case YesNo:
        return "NO";
    case ZeroOne:
        return "00";
    default:
        return "FALSE";
    }
}

std::string ToName(bool value) {
    return value ? "True" : "False";
}

std::string ToDisplay(bool value, int representation) {
    return "'" + ToCode(value, representation) + "' (" + ToName(value) + ")";
}

bool FromCode(const std::string& text, int representation) {
    return Orvane::DataModule::ToUpper(text) == TrueWord(representation);
}

Enum Detect(const std::string& text) {
    const std::string upper = Orvane::DataModule::ToUpper(text);
    if (upper == "YES" || upper == "NO") {
        return YesNo;
    }
    if (upper == "01" || upper == "00") {
        return ZeroOne;
    }
    return TrueFalse;
}

} // namespace BooleanRepresentation

BooleanDataType::BooleanDataType(const std::string& text)
    : m_Representation(BooleanRepresentation::Detect(text)) {
    FromString(text);
}

std::string BooleanDataType::ToString() const {
    return BooleanRepresentation::ToCode(m_Value, m_Representation);
}

std::string BooleanDataType::ToDisplayString() const {
    return BooleanRepresentation::ToDisplay(m_Value, m_Representation);
}

BooleanDataType& BooleanDataType::FromString(const std::string& text) {
    m_Value = BooleanRepresentation::FromCode(text, m_Representation);
    m_Null = false;
    return *this;
}

} // namespace Orvane::DataModule
