/*
 * Reads and writes the "##" separated texts in which an equipment row records program versions.
 * ParseSoftwareVersions turns them into a table by program name, while SoftwareVersionValue builds
 * such a text and AppendSoftwareVersion stores it.
 */
#include "DataSet/SoftwareVersionEntry.h"

#include "Common/TextHelpers.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataTypes/StringToNumber.h"

namespace Orvane::DataModule {

SoftwareVersionEntry::SoftwareVersionEntry(const std::string& version, const std::string& description,
                                           const std::string& platform)
    : m_Description(description), m_Platform(platform) {
    TextList pieces;
    // A "." anywhere decides the separator: "2.6.1" gives 2, 6, 1 and "2,6" gives 2, 6, but
    // "2.6,1" is cut into "2" and "6,1".
    Split(version, ContainsChar(version, '.') ? '.' : ',', pieces);
    for (const std::string& piece : pieces) {
        int32_t number = 0;
        StringToNumber(piece, number);
        // Pushed even when the piece holds no number, so later numbers keep their positions.
        m_Numbers.push_back(number);
    }
}

int32_t SoftwareVersionEntry::GetNumber(std::size_t position) const {
    return position < m_Numbers.size() ? m_Numbers[position] : 0;
}

bool SoftwareVersionEntry::IsOlderThan2_6() const {
    // 1.9 and 2.5 are older, 2.6 and 3.0 are not. A bare "2" reads as 2.0 and is older.
    return GetNumber(0) < 2 || (GetNumber(0) == 2 && GetNumber(1) < 6);
}

bool ParseSoftwareVersions(const EquipmentDataRow* equipment, SoftwareVersionTable& table) {
    table.clear();
    if (equipment == nullptr) {
        return false;
    }
    for (const auto& entry : equipment->m_SoftwareVersions.GetValues()) {
        TextList pieces;
        Split(entry.second.ToDisplayString(), "##", pieces);
        // Eight pieces make two groups, starting at 0 and 4.
        for (std::size_t group = 0; group < pieces.size(); group += 4) {
            const auto piece = [&pieces, group](std::size_t offset) {
                return group + offset < pieces.size() ? pieces[group + offset] : std::string();
            };
            table[piece(0)] = SoftwareVersionEntry(piece(1), piece(2), piece(3));
        }
    }
    return true;
}

std::string SoftwareVersionValue(const std::string& name, const std::string& version, const std::string& description) {
    if (name.empty() || version.empty() || description.empty()) {
        return std::string();
    }
    return SoftwareVersionValue(name + "##" + version + "##" + description);
}

std::string SoftwareVersionValue(const std::string& entry) {
    return entry.empty() ? std::string() : entry + "##W32";
}

void AppendSoftwareVersion(EquipmentDataRow& equipment, const std::string& value) {
    if (value.empty()) {
        return;
    }
    auto& versions = equipment.m_SoftwareVersions;
    // Keys 0 and 3 give 4, so the gap is not filled.
    const unsigned int next = versions.Count() == 0 ? 0u : versions.GetValues().rbegin()->first + 1;
    versions[next].SetValue(value);
}

} // namespace Orvane::DataModule
