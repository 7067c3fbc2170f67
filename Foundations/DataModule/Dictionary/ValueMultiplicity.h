#pragma once

#include <cstdint>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Value multiplicity codes of the dictionary with their bounds. A maximum of -1 means no upper
// bound, -2 no upper bound in steps of two values, -3 no upper bound in steps of three values.
namespace ValueMultiplicity {

enum Enum : std::int32_t {
    _1 = 0,
    _1_2,
    _1_3,
    _1_8,
    _1_32,
    _1_99,
    _1_n,
    _2,
    _2_n,
    _2_2n,
    _3,
    _3_n,
    _3_3n,
    _4,
    _6,
    _8,
    _9,
    _16,
};

constexpr std::int32_t Count = 18;

// Each reads a code outside 0 to 17 as code 0.
std::int32_t Minimum(std::int32_t code);
std::int32_t Maximum(std::int32_t code);
const char* ToString(std::int32_t code);

} // namespace ValueMultiplicity

using DicomVMCode = ValueMultiplicity::Enum;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
