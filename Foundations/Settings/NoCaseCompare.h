#pragma once

#include "Win32/CompareText.h"

#include <string>

namespace Vantel {

// The order of settings names: case-insensitive and independent of the locale. Two names that
// compare equal are the same key or group.
struct NoCaseCompare {
    bool operator()(const std::string& a, const std::string& b) const {
        return Platform::Win32::CompareTextNoCase(a, b) < 0;
    }
};

} // namespace Vantel
