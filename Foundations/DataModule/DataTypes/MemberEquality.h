#pragma once

namespace Orvane::DataModule {

// How composite configuration values compare their members: two members are the same when both
// are null, whatever they hold, or when neither is and their values are equal.
template <typename T> bool SameMember(const T& first, const T& second) {
    if (first.IsNull() != second.IsNull()) {
        return false;
    }
    return first.IsNull() || first.GetValue() == second.GetValue();
}

} // namespace Orvane::DataModule
