#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// Where a transfer sends its data; the number the destination table makes its row class by.
namespace DestinationType {

enum Enum : int32_t {
    Unknown = 0,
    DicomServer = 1,
    FileRepository = 2,
};

} // namespace DestinationType

} // namespace Orvane::DataModule
