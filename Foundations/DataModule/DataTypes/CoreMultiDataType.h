#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

namespace Orvane::DataModule {

// A multi-valued attribute: elements kept by index (a position or an enumerated position name)
// in ascending order. Writing puts one separator per position step, so a value keeps its
// position even when the values before it are missing.
//
// T needs default construction (a null element), copy, assignment, IsNull(), a way to become null
// (SetNull of typed values, Clear of composite elements, Reset of byte buffers) and, for the
// display text, ToDisplayString().
template <typename T, typename Index> class CoreMultiDataType {
public:
    using Values = std::map<Index, T>;

    CoreMultiDataType() : m_Cursor(m_Values.end()) {}
    CoreMultiDataType(const CoreMultiDataType& other)
        : m_Values(other.m_Values), m_Cursor(m_Values.end()), m_Modified(other.m_Modified) {}
    CoreMultiDataType& operator=(const CoreMultiDataType& other) {
        if (this != &other) {
            Clear();
            for (const auto& [index, element] : other.m_Values) {
                (*this)[index] = element;
            }
            m_Modified = other.m_Modified;
        }
        return *this;
    }
    virtual ~CoreMultiDataType() { CoreMultiDataType::Clear(); }

    // Every element made null, then removed. The modified flag stays.
    virtual void Clear() {
        for (auto& entry : m_Values) {
            NullElement(entry.second);
        }
        m_Values.clear();
        m_Cursor = m_Values.end();
    }

    // Like ToString, but every element, null or not, moves the position.
    virtual std::string ToDisplayString(const std::string& separator) const {
        std::string text;
        Index last = Index();
        bool first = true;
        for (const auto& [index, element] : m_Values) {
            AppendSeparators(text, separator, last, index, first);
            if (!element.IsNull()) {
                text += DisplayOf(element, 0);
            }
            last = index;
            first = false;
        }
        return text;
    }

    // The element under the index, inserted null when there is none.
    T& operator[](const Index& index) { return m_Values[index]; }
    // The element under the index, or a shared null element; never inserts.
    const T& GetValue(const Index& index) const {
        const auto found = m_Values.find(index);
        return found != m_Values.end() ? found->second : SharedNull();
    }
    bool Contains(const Index& index) const { return m_Values.find(index) != m_Values.end(); }
    // The element under the index made null, then removed; false when there is none. Ends a walk.
    bool Remove(const Index& index) {
        const auto found = m_Values.find(index);
        if (found == m_Values.end()) {
            return false;
        }
        NullElement(found->second);
        m_Values.erase(found);
        m_Cursor = m_Values.end();
        return true;
    }
    std::size_t Count() const { return m_Values.size(); }
    const Values& GetValues() const { return m_Values; }

    // A walk: GetFirst, then GetNext until false. Changing the values ends a walk.
    bool GetFirst(Index& index, T& element) {
        NullElement(element);
        index = Index();
        m_Cursor = m_Values.begin();
        if (m_Cursor == m_Values.end()) {
            return false;
        }
        index = m_Cursor->first;
        element = m_Cursor->second;
        ++m_Cursor;
        return true;
    }
    bool GetFirst(T& element) {
        Index index;
        return GetFirst(index, element);
    }
    bool GetNext(T& element) {
        NullElement(element);
        if (m_Cursor == m_Values.end()) {
            return false;
        }
        element = m_Cursor->second;
        ++m_Cursor;
        return true;
    }

    // True when there is no element or every element is null.
    bool IsNull() const {
        for (const auto& entry : m_Values) {
            if (!entry.second.IsNull()) {
                return false;
            }
        }
        return true;
    }
    bool IsModified() const { return m_Modified; }
    void SetModified(bool modified) { m_Modified = modified; }

protected:
    // One separator per position step (unsigned comparison). Indices that are no positions
    // (names) get one separator between elements.
    static void AppendSeparators(std::string& text, const std::string& separator, const Index& last,
                                 const Index& index, bool first) {
        if constexpr (std::is_integral_v<Index> || std::is_enum_v<Index>) {
            const auto from = static_cast<unsigned long long>(static_cast<uint32_t>(last));
            const auto to = static_cast<unsigned long long>(static_cast<uint32_t>(index));
            for (unsigned long long step = from; step < to; ++step) {
                text += separator;
            }
        } else if (!first) {
            text += separator;
        }
    }

    // Typed values are nulled with SetNull, composite elements with Clear.
    static void NullElement(T& element) { NullElementOf(element, 0); }
    template <typename U> static auto NullElementOf(U& element, int) -> decltype(element.SetNull(), void()) {
        element.SetNull();
    }
    template <typename U> static auto NullElementOf(U& element, long) -> decltype(element.Clear(), void()) {
        element.Clear();
    }
    // Byte buffers (PointerDataType) let go of their bytes.
    template <typename U> static auto NullElementOf(U& element, ...) -> decltype(element.Reset(), void()) {
        element.Reset();
    }
    template <typename U>
    static auto DisplayOf(const U& element, int) -> decltype(element.ToDisplayString()) {
        return element.ToDisplayString();
    }
    template <typename U> static std::string DisplayOf(const U&, ...) { return std::string(); }

    static const T& SharedNull() {
        static const T null{};
        return null;
    }

    Values m_Values;
    typename Values::iterator m_Cursor;
    bool m_Modified = false;
};

} // namespace Orvane::DataModule
