#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// One row of a fixed code table: the code written and read, and the name shown.
struct CodeRow {
    const char* code; // nullptr: the row's code is never written nor read
    const char* name;
};

// A fixed code table over a constant array of rows, one row per value from the first value on.
// The tables differ only where their rows are silent, so each says:
//   First(value)          the value of the first row (0 by default);
//   Unknown(value)        the unknown value (0 by default), which writes the text it was read from;
//   UnlistedCode(text)    what a value no row lists writes (the kept text by default);
//   UnknownName(text)     the name of the unknown value when no row lists it ("Unknown" by default);
//   UnlistedName(text)    the name of any other value no row lists ("Unknown" by default).
// Codes are read whole and case-sensitive; the first row listing a text gives its value.
//
// Row is any struct with a `code` member and a name member (`Name`), so a table may keep extra
// columns of its own beside them.
template <typename Row = CodeRow, const char* Row::*Name = &Row::name> class RowCodeTable {
public:
    template <std::size_t N>
    constexpr explicit RowCodeTable(const Row (&rows)[N]) : m_Rows(rows), m_Count(static_cast<int32_t>(N)) {}

    constexpr RowCodeTable First(int32_t value) const {
        RowCodeTable table = *this;
        table.m_First = value;
        return table;
    }
    constexpr RowCodeTable Unknown(int32_t value) const {
        RowCodeTable table = *this;
        table.m_Unknown = value;
        return table;
    }
    constexpr RowCodeTable UnlistedCode(const char* text) const {
        RowCodeTable table = *this;
        table.m_UnlistedCode = text;
        return table;
    }
    constexpr RowCodeTable UnknownName(const char* text) const {
        RowCodeTable table = *this;
        table.m_UnknownName = text;
        return table;
    }
    constexpr RowCodeTable UnlistedName(const char* text) const {
        RowCodeTable table = *this;
        table.m_UnlistedName = text;
        return table;
    }

    // A row lists the value (the unknown value's own row included).
    constexpr bool IsListed(int32_t value) const {
        return value >= m_First && static_cast<int64_t>(value) - m_First < m_Count;
    }
    // Listed and not the unknown value.
    constexpr bool IsKnown(int32_t value) const { return value != m_Unknown && IsListed(value); }
    // The value's row; nullptr when no row lists it.
    constexpr const Row* Find(int32_t value) const {
        return IsListed(value) ? &m_Rows[value - m_First] : nullptr;
    }

    std::string ToCode(int32_t value, const std::string& kept) const {
        if (value == m_Unknown) {
            return kept;
        }
        const Row* row = Find(value);
        if (row != nullptr && row->code != nullptr) {
            return row->code;
        }
        return m_UnlistedCode != nullptr ? std::string(m_UnlistedCode) : kept;
    }

    std::string ToName(int32_t value) const {
        if (const Row* row = Find(value)) {
            return row->*Name;
        }
        return value == m_Unknown ? m_UnknownName : m_UnlistedName;
    }

    // "'" code "' (" name ")".
    std::string ToDisplay(int32_t value, const std::string& kept) const {
        return "'" + ToCode(value, kept) + "' (" + ToName(value) + ")";
    }

    template <typename E> E FromCode(const std::string& text) const {
        for (int32_t index = 0; index < m_Count; ++index) {
            const char* code = m_Rows[index].code;
            if (code != nullptr && text == code) {
                return static_cast<E>(m_First + index);
            }
        }
        return static_cast<E>(m_Unknown);
    }

private:
    const Row* m_Rows;
    int32_t m_Count;
    int32_t m_First = 0;
    int32_t m_Unknown = 0;
    const char* m_UnlistedCode = nullptr;
    const char* m_UnknownName = "Unknown";
    const char* m_UnlistedName = "Unknown";
};

} // namespace Orvane::DataModule
