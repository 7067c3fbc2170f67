#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace Orvane::DataModule {

// A coded table whose values each accept several codes: the first code of a row is the one
// written, every code of the row is read. Row 0 is Unknown (code "??", description "Unknown").
//
// Both lookups (value to written code, code to value) are built on first use, each exactly once
// even when several threads ask at the same time, and are only read afterwards.
class MappedCodeTable {
public:
    struct Row {
        std::vector<std::string> codes;
        std::string description;
    };

    explicit MappedCodeTable(std::vector<Row> rows);
    MappedCodeTable(const MappedCodeTable&) = delete;
    MappedCodeTable& operator=(const MappedCodeTable&) = delete;

    int32_t RowCount() const { return static_cast<int32_t>(m_Rows.size()); }

    // Value 0 and every value that is not a row give the kept text: a text the table does not
    // list is written back unchanged. A row gives its first code whatever the kept text.
    std::string ToCode(int32_t value, const std::string& kept) const;
    // The row's description; the empty text for a value that is not a row.
    std::string ToDescription(int32_t value) const;
    // "'" code "' (" description ")".
    std::string ToDisplayString(int32_t value, const std::string& kept) const;
    // The whole text, byte for byte (no trimming, case matters); 0 when no row lists it.
    int32_t FromCode(const std::string& text) const;

    // The number of distinct codes read; a code listed twice keeps its first value.
    std::size_t CodeCount() const;
    // How often each lookup was built: 1 once used, 0 before.
    int CodeArrayBuilds() const { return m_ArrayBuilds.load(); }
    int CodeMapBuilds() const { return m_MapBuilds.load(); }

private:
    const std::vector<std::string>& Codes() const;
    const std::map<std::string, int32_t>& Map() const;

    const std::vector<Row> m_Rows;
    mutable std::once_flag m_ArrayOnce;
    mutable std::once_flag m_MapOnce;
    mutable std::vector<std::string> m_Codes;
    mutable std::map<std::string, int32_t> m_Map;
    mutable std::atomic<int> m_ArrayBuilds{0};
    mutable std::atomic<int> m_MapBuilds{0};
};

// The four lookups of a mapped table in the table's own scope, one definition for every table: a table
// derives from MappedCodes<itself> and gives its enumeration Enum and its rows by a static GetTable().
template <class Table> struct MappedCodes {
    // Unknown and values outside the table give the kept text; a listed value its first code, also
    // when it was read from another one of its row.
    template <class E> static std::string ToCode(const E& value, const std::string& kept) {
        static_assert(std::is_same_v<E, typename Table::Enum>);
        return Table::GetTable().ToCode(value, kept);
    }
    // "Unknown" for Unknown; the empty text outside the table.
    template <class E> static std::string ToDescription(const E& value) {
        static_assert(std::is_same_v<E, typename Table::Enum>);
        return Table::GetTable().ToDescription(value);
    }
    // "'" code "' (" description ")".
    template <class E> static std::string ToDisplayString(const E& value, const std::string& kept) {
        static_assert(std::is_same_v<E, typename Table::Enum>);
        return Table::GetTable().ToDisplayString(value, kept);
    }
    // Every code of a row, exact and case-sensitive; every other text gives Unknown.
    static auto FromCode(const std::string& text) {
        return static_cast<typename Table::Enum>(Table::GetTable().FromCode(text));
    }
};

} // namespace Orvane::DataModule
