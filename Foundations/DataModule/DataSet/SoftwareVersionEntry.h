#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Orvane::DataModule {

class EquipmentDataRow;

// One program's entry of an equipment's Software Version(s): the values have the form
// name "##" version "##" description "##" platform.
class SoftwareVersionEntry {
public:
    SoftwareVersionEntry() = default;
    // The version text is cut at "." (at "," when it has no "."); each piece reads as the decimal
    // number it starts with, 0 when it starts with none.
    SoftwareVersionEntry(const std::string& version, const std::string& description, const std::string& platform);

    // The number at a position from 0; 0 past the end.
    int32_t GetNumber(std::size_t position) const;
    std::size_t GetNumberCount() const { return m_Numbers.size(); }
    const std::string& GetDescription() const { return m_Description; }
    const std::string& GetPlatform() const { return m_Platform; }

    // Below 2, or 2 and below 6 in the second number.
    bool IsOlderThan2_6() const;

private:
    std::vector<int32_t> m_Numbers;
    std::string m_Description;
    std::string m_Platform;
};

using SoftwareVersionTable = std::map<std::string, SoftwareVersionEntry>;

// Empties the table; false without an equipment row. Otherwise each value of its Software
// Version(s), cut at "##", gives groups of four texts (missing trailing texts empty), each entered
// under its program name, a later group of a name replacing an earlier one.
bool ParseSoftwareVersions(const EquipmentDataRow* equipment, SoftwareVersionTable& table);

// The value this system writes for one program: name "##" version "##" description "##W32", its
// platform; empty when any of the three is empty.
std::string SoftwareVersionValue(const std::string& name, const std::string& version, const std::string& description);
// A program's entry given whole ("name##version##description"), closed with the platform; empty for
// an empty entry.
std::string SoftwareVersionValue(const std::string& entry);
// The value after the last one the equipment holds, whatever gaps lie before it; an empty value is
// left out.
void AppendSoftwareVersion(EquipmentDataRow& equipment, const std::string& value);

} // namespace Orvane::DataModule
