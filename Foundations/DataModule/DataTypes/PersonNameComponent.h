#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// The position of a component in a "^"-separated person name; further pieces take further positions.
namespace PersonNameComponent {
enum Enum : int32_t { FamilyName = 0, GivenName, MiddleName, NamePrefix, NameSuffix };
} // namespace PersonNameComponent

} // namespace Orvane::DataModule
