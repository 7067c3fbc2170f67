#pragma once

#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/CoreDataType.h"

namespace Orvane::DataModule {

// An enumerated value read from and written as a DICOM code string. It keeps the text it was read
// from, so a code its table does not know reads as the unknown value and is written back unchanged.
template <typename E> class CodedStringDataType : public CoreDataType<E> {
public:
    CodedStringDataType() = default;
    CodedStringDataType(const E& value) : CoreDataType<E>(value) {}
    explicit CodedStringDataType(const std::string& text) { FromString(text); }

    void SetNull() override {
        CoreDataType<E>::SetNull();
        m_Code.clear();
    }
    std::string ToString() const override { return CodeTable<E>::ToCode(this->m_Value, m_Code); }
    std::string ToDisplayString() const override {
        return CodeTable<E>::ToDisplayString(this->m_Value, m_Code);
    }
    // Never fails: an unknown or empty text gives the table's unknown value; the modified flag
    // is left as it is.
    virtual CodedStringDataType& FromString(const std::string& text) {
        this->m_Value = CodeTable<E>::FromCode(text);
        this->m_Null = false;
        m_Code = text;
        return *this;
    }

    const std::string& GetCode() const { return m_Code; }

protected:
    std::string m_Code;
};

// Used on its own, a coded bool writes nothing and reads nothing; BooleanDataType gives it words.
template <> inline std::string CodedStringDataType<bool>::ToString() const {
    return std::string();
}
template <> inline std::string CodedStringDataType<bool>::ToDisplayString() const {
    return std::string();
}
template <> inline CodedStringDataType<bool>& CodedStringDataType<bool>::FromString(const std::string&) {
    return *this;
}

} // namespace Orvane::DataModule
