#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace ValueRepresentation {

namespace {
const char* const Texts[Count] = {"??", "AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS",
                                  "LO", "LT", "OB", "OF", "OW", "PN", "SH", "SL", "SQ", "SS", "ST",
                                  "TM", "UI", "UL", "UN", "US", "UT", "XS", "OX", "SW"};
} // namespace

const char* ToString(std::int32_t code) {
    return Texts[(code < 0 || code >= Count) ? 0 : code];
}

} // namespace ValueRepresentation
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
