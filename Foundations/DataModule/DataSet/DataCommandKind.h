#pragma once

#include <cstdint>

namespace Orvane::DataModule::DataAdapterModule {

// What a command does to its store.
namespace DataCommandKind {

enum Enum : int32_t {
    None = -1, // the do-nothing command
    Select = 0,
    Insert = 1,
    Update = 2,
    Delete = 3,
};

} // namespace DataCommandKind

} // namespace Orvane::DataModule::DataAdapterModule
