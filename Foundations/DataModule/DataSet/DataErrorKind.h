#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// What went wrong with an attribute while a file was mapped to rows, or rows to a file.
namespace DataErrorKind {

enum Enum : int32_t {
    None = 0,
    AttributeMissing = 1,
    AttributeMissingEmptyUsed = 2,
    AttributeMissingDefaultUsed = 3,
    WrongValue = 4,
    IncompatibleValue = 5,
    NotImplementedYet = 6,
    BadArgument = 7,
    CommandExecution = 8,
};

} // namespace DataErrorKind

} // namespace Orvane::DataModule
