#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// Where a row stands between its table and its store.
namespace DataRowState {

enum Enum : int32_t {
    Unset = -1,    // constructed, not made by a table
    New = 0,       // made by a table, not added yet
    Added = 1,     // added outside a fill: to be inserted by the next update
    Detached = 2,  // removed from its table, or deleted and accepted
    Unchanged = 3, // as in the store
    Modified = 4,  // changed since it was accepted
    Deleted = 5,   // to be deleted from the store
};

} // namespace DataRowState

} // namespace Orvane::DataModule
