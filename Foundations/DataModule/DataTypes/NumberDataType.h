#pragma once

#include <ios>
#include <string>

#include "Common/TextHelpers.h"
#include "DataTypes/CoreDataType.h"

namespace Orvane::DataModule {

// A number with its DICOM text: decimal for the integer types, "1.23456789E+003" for doubles.
// The text ignores the null flag: a null value writes its default.
template <typename T> class NumberDataType : public CoreDataType<T> {
public:
    using CoreDataType<T>::CoreDataType;

    std::string ToString() const override { return ToString(std::ios_base::scientific); }
    std::string ToDisplayString() const override { return ToString(std::ios_base::scientific); }
    std::string ToString(std::ios_base::fmtflags flags) const;
};

template <> inline std::string NumberDataType<int>::ToString(std::ios_base::fmtflags) const {
    return IntToString(m_Value);
}
template <> inline std::string NumberDataType<unsigned int>::ToString(std::ios_base::fmtflags) const {
    return UIntToString(m_Value);
}
template <> inline std::string NumberDataType<unsigned char>::ToString(std::ios_base::fmtflags) const {
    return UIntToString(m_Value);
}
template <> inline std::string NumberDataType<double>::ToString(std::ios_base::fmtflags flags) const {
    return DoubleToString(m_Value, flags);
}

} // namespace Orvane::DataModule
