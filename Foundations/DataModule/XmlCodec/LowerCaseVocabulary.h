#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The names of a fixed table in lower case, indexed by value, and the values by lower-cased name.
// Made once from the table's stored names; only read afterwards.
class LowerCaseVocabulary {
public:
    // Table: anything whose ToName(value) gives the stored name of 0 .. count-1.
    template <typename Table> LowerCaseVocabulary(const Table& table, int32_t count) {
        m_Names.reserve(static_cast<std::size_t>(count));
        for (int32_t value = 0; value < count; ++value) {
            m_Names.push_back(ToLower(table.ToName(value)));
            // A name listed twice keeps its first value.
            m_Values.emplace(m_Names.back(), value);
        }
    }

    // Values are compared unsigned: a negative one is outside the table and gives entry 0.
    const std::string& Name(int32_t value) const {
        return static_cast<uint32_t>(value) < m_Names.size() ? m_Names[static_cast<std::size_t>(value)]
                                                              : m_Names.front();
    }
    // 0 for a name the table does not list.
    int32_t Find(const std::string& name) const {
        const auto found = m_Values.find(ToLower(name));
        return found != m_Values.end() ? found->second : 0;
    }

private:
    std::vector<std::string> m_Names;
    std::map<std::string, int32_t> m_Values;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
