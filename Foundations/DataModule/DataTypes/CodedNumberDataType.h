#pragma once

#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/CoreDataType.h"

namespace Orvane::DataModule {

// An enumerated value read from and written as a number, keeping the number it was read from
// (-1 for none), so an unknown number is written back unchanged.
template <typename E> class CodedNumberDataType : public CoreDataType<E> {
public:
    CodedNumberDataType() = default;
    CodedNumberDataType(const E& value) : CoreDataType<E>(value) {}
    explicit CodedNumberDataType(const int& number) { FromNumber(number); }

    void SetNull() override {
        CoreDataType<E>::SetNull();
        m_Code = -1;
    }
    std::string ToString() const override { return CodeTable<E>::ToCode(this->m_Value, m_Code); }
    std::string ToDisplayString() const override {
        return CodeTable<E>::ToDisplayString(this->m_Value, m_Code);
    }
    virtual CodedNumberDataType& FromNumber(const int& number) {
        this->m_Value = CodeTable<E>::FromNumber(number);
        this->m_Null = false;
        m_Code = number;
        return *this;
    }

    int GetCode() const { return m_Code; }

protected:
    int m_Code = -1;
};

} // namespace Orvane::DataModule
