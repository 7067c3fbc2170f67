#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DataSet/SoftwareVersionEntry.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/Laterality.h"

namespace Orvane::DataModule::DataAdapterModule {

// Whether the program's version in the table is below (major, minor, build), compared number by number
// (a missing number counts 0); true when the table has no entry for the program.
bool IsSoftwareVersionBelow(const std::string& name, int32_t major, int32_t minor, int32_t build,
                            const SoftwareVersionTable& versions);

// The display kind of an image by the orientation letters of its sides (0 left, 1 right, 2 top,
// 3 bottom; a missing side is added, empty) and its laterality: with "H" on top and "F" below, "L"/"R"
// across gives 14 (15 left, 16 right) and "R"/"L", "A"/"P" or "P"/"A" gives 13 (17 left, 18 right);
// 0 otherwise.
int GetDisplayCode(std::map<int, std::string>& letters, const CodedStringDataType<Laterality::Enum>& laterality);

} // namespace Orvane::DataModule::DataAdapterModule
