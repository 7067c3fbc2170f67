#pragma once

#include <cstdint>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Value representation codes of the dictionary. FL comes before FD; XS, OX and SW stand for the
// attributes whose VR depends on the data (US or SS; OB or OW; US or SS or OW).
namespace ValueRepresentation {

enum Enum : std::int32_t {
    Unknown = 0,
    AE,
    AS,
    AT,
    CS,
    DA,
    DS,
    DT,
    FL,
    FD,
    IS,
    LO,
    LT,
    OB,
    OF,
    OW,
    PN,
    SH,
    SL,
    SQ,
    SS,
    ST,
    TM,
    UI,
    UL,
    UN,
    US,
    UT,
    XS,
    OX,
    SW,
};

constexpr std::int32_t Count = 31;

// The code text ("??" for code 0); a code outside 0 to 30 reads as code 0.
const char* ToString(std::int32_t code);

} // namespace ValueRepresentation

using DicomVRCode = ValueRepresentation::Enum;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
