#pragma once

#include <string>

#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// A typed attribute value: value, default, null flag ("has no value") and modified flag ("present":
// read from a source, or to be written even without a value). Held by value in large numbers, so
// only the few text and null operations are virtual.
//
//   null, not modified: absent (writers skip it)
//   null, modified:     present without a value (written empty)
//   not null:           has a value
template <typename T> class CoreDataType {
public:
    using ValueType = T;

    CoreDataType() : m_Value(DataTypeDefault<T>::Value()), m_Default(m_Value) {}
    CoreDataType(const T& value) : m_Value(value), m_Default(DataTypeDefault<T>::Value()), m_Null(false) {}
    CoreDataType(const CoreDataType& other) { CopyMembers(other); }
    CoreDataType& operator=(const CoreDataType& other) {
        if (this != &other) {
            CopyMembers(other);
        }
        return *this;
    }
    virtual ~CoreDataType() = default;

    // A value becomes absent: its default comes back and it is no longer modified. A value that is
    // already null keeps its modified flag (present without a value stays present).
    virtual void SetNull() {
        if (!m_Null) {
            OnClear();
            if (!m_DefaultDeferred) {
                m_Value = m_Default;
            }
            m_Null = true;
            m_Modified = false;
        }
    }
    virtual void SetModified(bool modified) { m_Modified = modified; }
    virtual std::string ToString() const { return std::string(); }
    virtual std::string ToDisplayString() const { return std::string(); }

    // The value; while null, the default (a value that is set needs no default made).
    T GetValue() const {
        if (m_Null) {
            MakeDeferredDefault();
        }
        return m_Value;
    }
    const T& GetDefault() const {
        MakeDeferredDefault();
        return m_Default;
    }
    void SetValue(const T& value) {
        m_Value = value;
        m_Null = false;
    }
    bool IsNull() const { return m_Null; }
    bool IsModified() const { return m_Modified; }

    bool operator==(const T& value) const { return !m_Null && m_Value == value; }
    bool operator!=(const T& value) const { return !(*this == value); }
    // Two values are equal only when both have one: two null values are never equal.
    bool operator==(const CoreDataType& other) const {
        return !m_Null && !other.m_Null && m_Value == other.m_Value;
    }
    bool operator!=(const CoreDataType& other) const { return !(*this == other); }

protected:
    virtual void OnClear() {}

    // For a default that is costly to make (a newly generated UID): the value is null and its
    // default is made by MakeDefault() on the first read or copy, so building many values that are
    // never read costs nothing.
    void DeferDefault() {
        m_DefaultDeferred = true;
        m_Null = true;
    }
    virtual T MakeDefault() const { return DataTypeDefault<T>::Value(); }

    void CopyMembers(const CoreDataType& other) {
        other.MakeDeferredDefault();
        m_Value = other.m_Value;
        m_Default = other.m_Default;
        m_Null = other.m_Null;
        m_Modified = other.m_Modified;
        m_DefaultDeferred = false;
    }

    // As CopyMembers, from a value about to go (a temporary): a default it has not made yet is left
    // to be made by this one, when first read, instead of being made for the copy now.
    void TakeMembers(const CoreDataType& other) {
        m_Value = other.m_Value;
        m_Default = other.m_Default;
        m_Null = other.m_Null;
        m_Modified = other.m_Modified;
        m_DefaultDeferred = other.m_DefaultDeferred;
    }

    void MakeDeferredDefault() const {
        if (m_DefaultDeferred) {
            m_Default = MakeDefault();
            if (m_Null) {
                m_Value = m_Default;
            }
            m_DefaultDeferred = false;
        }
    }

    // Mutable only so that a deferred default can be made on a const read.
    mutable T m_Value;
    mutable T m_Default;
    bool m_Null = true;
    bool m_Modified = false;
    mutable bool m_DefaultDeferred = false;
};

template <typename T> bool operator==(const T& value, const CoreDataType<T>& attribute) {
    return attribute == value;
}
template <typename T> bool operator!=(const T& value, const CoreDataType<T>& attribute) {
    return attribute != value;
}

} // namespace Orvane::DataModule
