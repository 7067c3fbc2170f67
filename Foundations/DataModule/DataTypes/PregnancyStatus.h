#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// (0010,21C0) Pregnancy Status, held as a number; Unknown is -1.
namespace PregnancyStatus {

enum Enum : int32_t {
    Unknown = -1,
    NotPregnant = 1,
    PossiblyPregnant = 2,
    DefinitelyPregnant = 3,
    NotKnown = 4,
};

// Four or more lower-case hexadecimal digits: the kept number for Unknown, the value
// itself for every other value (a kept 26 writes "001a").
std::string ToCode(const Enum& value, int kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, int kept);
// 1 to 4 give themselves, every other number Unknown.
Enum FromCode(int number);

} // namespace PregnancyStatus

template <> struct DataTypeDefault<PregnancyStatus::Enum> {
    static PregnancyStatus::Enum Value() { return PregnancyStatus::Unknown; }
};

template <> struct CodeTable<PregnancyStatus::Enum> {
    static std::string ToCode(PregnancyStatus::Enum v, int kept) { return PregnancyStatus::ToCode(v, kept); }
    static std::string ToDisplayString(PregnancyStatus::Enum v, int kept) {
        return PregnancyStatus::ToDisplayString(v, kept);
    }
    static PregnancyStatus::Enum FromNumber(int number) { return PregnancyStatus::FromCode(number); }
};

} // namespace Orvane::DataModule
