#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// Where the current user's choice of tooth numbering is kept: 0 ISO (FDI), 1 US (universal).
constexpr const char* ToothNotationKey = "Software\\Vantel\\Marlo\\ToothNotation";
constexpr const char* ToothNotationValue = "Value";

// The current user's tooth numbering preference as stored, -1 when the key or the value cannot be
// read.
int32_t ReadToothNotationPreference();

} // namespace Orvane::DataModule
