#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The library's enumeration tables (graphic-object kinds, views, layouts, ...): fixed ordered rows of
// {code, name}. A value is a row index; the name is the stored and logged text; the code groups rows
// into kinds: a row whose code has its low 8 bits clear is a kind, any other row is a variant of the
// row whose code is its own with the low 8 bits cleared. Row 0 is always "none" with code 0. Nothing
// fails: out-of-range indices and unknown names or codes answer row 0, false or 0. Pure functions over
// constant data, callable from any thread.

struct EnumRow {
    std::int32_t code;
    const char* name;
};

class EnumRows {
public:
    template <std::size_t N>
    constexpr EnumRows(const EnumRow (&rows)[N]) : m_Rows(rows), m_Count(int(N)) {}

    int Count() const { return m_Count; }
    bool IsValid(int index) const { return index >= 0 && index < m_Count; }
    // The code of a valid index.
    std::int32_t GetCode(int index) const { return m_Rows[index].code; }
    // Row 0's name for an index out of range.
    std::string ToString(int index) const;
    // The first row whose name equals the text byte for byte; 0 for an empty text or no match.
    int FromString(std::string_view name) const;
    // Both indices valid and a's code with its low 8 bits cleared equal to b's code.
    bool IsKindOf(int a, int b) const;
    // The first row with that code; 0 when none.
    int FromCode(std::int32_t code) const;
    // The row of the index's kind; 0 for an index out of range.
    int GetKind(int index) const;

private:
    const EnumRow* m_Rows;
    int m_Count;
};

// The operations every table has. A table derives from one of these and gives its rows as Rows().
template <class Table>
struct EnumTable {
    static int Count() { return Table::Rows().Count(); }
    static std::string ToString(int index) { return Table::Rows().ToString(index); }
    static int FromString(const std::string& name) { return Table::Rows().FromString(name); }
    // An absent (null) text reads as 0.
    static int FromString(const char* name) { return name == nullptr ? 0 : Table::Rows().FromString(name); }
};

template <class Table>
struct EnumKindTable : EnumTable<Table> {
    static bool IsKindOf(int a, int b) { return Table::Rows().IsKindOf(a, b); }
};

template <class Table>
struct EnumCodeTable : EnumKindTable<Table> {
    static int FromCode(std::int32_t code) { return Table::Rows().FromCode(code); }
    static int GetKind(int index) { return Table::Rows().GetKind(index); }
};

// Each table lists its rows once, as ROW(name, code) entries of an X-macro, which gives both the enum of
// its indices (VISU_ENUM_VALUE) and, in the table's source, its row array (VISU_DEFINE_ENUM_ROWS).
#define VISU_ENUM_VALUE(name, code) name,
#define VISU_ENUM_ROW(name, code) {code, #name},
#define VISU_DEFINE_ENUM_ROWS(Table, ROWS)                                                                        \
    const EnumRows& Table::Rows() {                                                                                \
        static constexpr EnumRow rows[] = {ROWS(VISU_ENUM_ROW)};                                                   \
        static constexpr EnumRows table(rows);                                                                     \
        return table;                                                                                              \
    }
