#include "DataTypes/CodeSequenceDataType.h"

namespace Orvane::DataModule {

CodeSequenceDataType::CodeSequenceDataType(const CodeSequenceDataType& other)
    : m_CodeValue(other.m_CodeValue), m_CodingSchemeDesignator(other.m_CodingSchemeDesignator),
      m_CodingSchemeVersion(other.m_CodingSchemeVersion), m_CodeMeaning(other.m_CodeMeaning) {}

CodeSequenceDataType& CodeSequenceDataType::operator=(const CodeSequenceDataType& other) {
    if (this != &other) {
        NullTexts();
        m_CodeValue = other.m_CodeValue;
        m_CodingSchemeDesignator = other.m_CodingSchemeDesignator;
        m_CodingSchemeVersion = other.m_CodingSchemeVersion;
        m_CodeMeaning = other.m_CodeMeaning;
    }
    return *this;
}

CodeSequenceDataType::~CodeSequenceDataType() = default;

std::string CodeSequenceDataType::GetCodeValueText() const {
    return m_CodeValue.ToString();
}

std::string CodeSequenceDataType::GetMeaningText() const {
    return m_CodeMeaning.ToString() + " [" + m_CodingSchemeDesignator.ToString() + "]";
}

std::string CodeSequenceDataType::ToString() const {
    return "'" + GetCodeValueText() + "' (" + GetMeaningText() + ")";
}

void CodeSequenceDataType::SetNull(bool) {
    NullTexts();
}

void CodeSequenceDataType::SetModified(bool modified) {
    m_CodeValue.SetModified(modified);
    m_CodingSchemeDesignator.SetModified(modified);
    m_CodingSchemeVersion.SetModified(modified);
    m_CodeMeaning.SetModified(modified);
}

void CodeSequenceDataType::NullTexts() {
    m_CodeValue.SetNull();
    m_CodingSchemeDesignator.SetNull();
    m_CodingSchemeVersion.SetNull();
    m_CodeMeaning.SetNull();
}

} // namespace Orvane::DataModule
