#pragma once

#include <cstdint>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// One row of the built-in dictionary table; the row number is the attribute identifier.
struct DicomDictionaryRow {
    std::uint32_t Tag;
    const char* Name;
    std::int32_t VR;
    std::int32_t VM;
    bool Retired;
    const char* Keyword;
};

constexpr std::int32_t DicomDictionaryRowCount = 2181;
constexpr int DicomDictionaryStepCount = 9;

extern const DicomDictionaryRow DicomDictionaryRows[DicomDictionaryRowCount];
// The last identifier that each of the nine load steps adds.
extern const std::int32_t DicomDictionaryStepEnds[DicomDictionaryStepCount];

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
