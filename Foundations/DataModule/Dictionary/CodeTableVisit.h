#pragma once

#include <cstdint>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Hands the codes 0 to count - 1 in order to the visitor until it answers false; false when it did.
template <typename Visitor> bool VisitCodes(std::int32_t count, Visitor visitor) {
    for (std::int32_t code = 0; code < count; ++code) {
        if (!visitor(code))
            return false;
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
