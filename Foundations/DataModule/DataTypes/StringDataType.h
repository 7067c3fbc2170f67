/*
 * Adds text behaviour to CoreDataType for std::string: both text forms go through GetValue, and
 * the length follows the null state.
 */
#pragma once

#include <string>

#include "DataTypes/CoreDataType.h"

namespace Orvane::DataModule {

template <typename T> class BasicDataType;

// A narrow text value.
template <> class BasicDataType<std::string> : public CoreDataType<std::string> {
public:
    using CoreDataType<std::string>::CoreDataType;

    std::string ToString() const override { return GetValue(); }
    std::string ToDisplayString() const override { return "'" + GetValue() + "'"; }
    // A null value is measured by its default: with default "abc", Length is 3 and IsEmpty is
    // false.
    virtual std::size_t Length() const {
        MakeDeferredDefault();
        return m_Null ? m_Default.size() : m_Value.size();
    }
    virtual bool IsEmpty() const { return Length() == 0; }

protected:
    void OnClear() override { m_Value.clear(); }
};

class StringDataType : public BasicDataType<std::string> {
public:
    using BasicDataType<std::string>::BasicDataType;
};

} // namespace Orvane::DataModule
