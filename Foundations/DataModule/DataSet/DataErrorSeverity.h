#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// How serious a problem a reader met is; bit values, so that a mask can ask for several.
namespace DataErrorSeverity {

enum Enum : int32_t {
    None = 0,
    Error = 1,
    Warning = 2,
    Information = 4,
    Any = Error | Warning | Information,
};

} // namespace DataErrorSeverity

} // namespace Orvane::DataModule
