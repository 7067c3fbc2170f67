#pragma once

#include <cstdint>
#include <string>

#include "Dictionary/CodeTableVisit.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Value representation codes of the dictionary with the properties every element rule rests on.
// FL comes before FD; XS, OX and SW stand for the attributes whose VR depends on the data (US or
// SS; OB or OW; US or SS or OW).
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
// A maximum length for the VRs whose values have no limit.
constexpr std::int32_t NoMaximumLength = -1;
// Separates the values of a multi-valued text.
constexpr char Separator = '\\';

// One row of the table. A VR that is not padded has "#" as its pad character.
struct Properties {
    const char* name;
    const char* text;
    const char* description;
    std::int32_t maxLength;
    bool fixedLength;
    bool padded;
    char pad;
    bool isText;
    bool charSetDependent;
    bool numeric;
    std::int32_t unitSize;
};

// Every accessor reads a code outside 0 to 30 as code 0.
const Properties& GetProperties(std::int32_t code);
// The code text ("??" for code 0).
const char* ToString(std::int32_t code);
const char* ToName(std::int32_t code);
const char* ToDescription(std::int32_t code);
std::int32_t MaxLength(std::int32_t code);
bool IsFixedLength(std::int32_t code);
bool IsPadded(std::int32_t code);
char PadCharacter(std::int32_t code);
bool IsText(std::int32_t code);
bool IsCharSetDependent(std::int32_t code);
bool IsNumeric(std::int32_t code);
std::int32_t UnitSize(std::int32_t code);
// A character string: the text or the character-set property.
bool IsString(std::int32_t code);
// Not the row of code 0.
bool IsKnown(std::int32_t code);
// OB, OF, OW, SQ, UN and UT: explicit VR headers of these carry two reserved bytes and a 32-bit length.
bool HasLongLength(std::int32_t code);

// The VR a file states for a code: the stand-ins for data-dependent VRs become the VR whose bytes
// they always fit (XS: US; OX and SW: OW), and code 0 becomes UN.
std::int32_t ToFileCode(std::int32_t code);

// The code of a two-letter text: an exact match first, then the text trimmed of blanks, tabs and
// line ends and upper-cased; 0 when neither matches.
std::int32_t FromString(const std::string& text);

// Hands the codes 0 to 30 in order to the visitor until it answers false; false when it did.
template <typename Visitor> bool ForEach(Visitor visitor) {
    return VisitCodes(Count, visitor);
}

} // namespace ValueRepresentation

using DicomVRCode = ValueRepresentation::Enum;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
