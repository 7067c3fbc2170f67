/*
 * Converts between numbers and coded texts where a row may accept several codes. A row's position
 * is its value. The two lookups are built from the rows under separate once flags, so writing a
 * code does not build the reading map, and since m_Rows is const neither can go stale.
 */
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

MappedCodeTable::MappedCodeTable(std::vector<Row> rows) : m_Rows(std::move(rows)) {}

const std::vector<std::string>& MappedCodeTable::Codes() const {
    std::call_once(m_ArrayOnce, [this] {
        m_Codes.reserve(m_Rows.size());
        for (const Row& row : m_Rows) {
            // A row without codes still takes a slot, or later values would index the wrong code.
            m_Codes.push_back(row.codes.empty() ? std::string() : row.codes.front());
        }
        ++m_ArrayBuilds;
    });
    return m_Codes;
}

const std::map<std::string, int32_t>& MappedCodeTable::Map() const {
    std::call_once(m_MapOnce, [this] {
        for (std::size_t value = 0; value < m_Rows.size(); ++value) {
            for (const std::string& code : m_Rows[value].codes) {
                // emplace keeps the earlier entry: a code listed in rows 1 and 2 reads as 1.
                m_Map.emplace(code, static_cast<int32_t>(value));
            }
        }
        ++m_MapBuilds;
    });
    return m_Map;
}

std::string MappedCodeTable::ToCode(int32_t value, const std::string& kept) const {
    const auto& codes = Codes();
    // Unsigned, so negative values are no rows either.
    if (value == 0 || static_cast<uint32_t>(value) >= codes.size()) {
        return kept;
    }
    return codes[value];
}

// Value 0 gives row 0's description, although ToCode gives the kept text for it.
std::string MappedCodeTable::ToDescription(int32_t value) const {
    if (value < 0 || value >= RowCount()) {
        return std::string();
    }
    return m_Rows[value].description;
}

std::string MappedCodeTable::ToDisplayString(int32_t value, const std::string& kept) const {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

// A code of row 0 and an unlisted text both give 0, so the result alone does not tell them apart.
int32_t MappedCodeTable::FromCode(const std::string& text) const {
    const auto& map = Map();
    const auto found = map.find(text);
    return found != map.end() ? found->second : 0;
}

std::size_t MappedCodeTable::CodeCount() const {
    return Map().size();
}

} // namespace Orvane::DataModule
