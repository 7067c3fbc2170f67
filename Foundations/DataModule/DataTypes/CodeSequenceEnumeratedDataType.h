#pragma once

#include "DataTypes/CodeSequenceDataType.h"

namespace Orvane::DataModule {

// A code sequence item tied to one of the code tables (T: AnatomicRegion, AnatomicModifier,
// PurposeOfReference, ToothCodeSequenceTable), set and read as the table's enumeration value.
template <typename T> class CodeSequenceEnumeratedDataType : public CodeSequenceDataType {
public:
    using Enum = typename T::Enum;

    CodeSequenceEnumeratedDataType() = default;
    CodeSequenceEnumeratedDataType(const Enum& value) { SetValue(value); }
    CodeSequenceEnumeratedDataType(const CodeSequenceEnumeratedDataType& other) = default;
    CodeSequenceEnumeratedDataType& operator=(const CodeSequenceEnumeratedDataType& other) = default;

    // Code value, designator and meaning from the table; the version stays null. The code value
    // is always set, so even value 0 leaves the item not null (with an empty code value).
    void SetValue(const Enum& value) {
        NullTexts();
        m_CodeValue.SetValue(T::ToCodeValue(value, std::string()));
        m_CodingSchemeDesignator.SetValue(T::ToCodingSchemeDesignator(value));
        m_CodeMeaning.SetValue(T::ToCodeMeaning(value));
    }
    // The table's value of the code value; 0 for a code the table does not know.
    Enum GetEnum() const { return T::FromCodeValue(m_CodeValue.ToString()); }

    // Only a full reset empties the item.
    void SetNull(bool all) override {
        if (all) {
            CodeSequenceDataType::SetNull(all);
        }
    }
};

} // namespace Orvane::DataModule
