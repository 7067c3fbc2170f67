#pragma once

#include <string>

namespace Orvane::DataModule::UIDText {

// The longest UID DICOM allows.
constexpr std::size_t MaxLength = 64;

// A UID as DICOM writes it: 1 to 64 characters, components of decimal digits separated by single
// dots, no empty component, no component with a leading zero (a lone "0" is fine).
bool IsWellFormed(const std::string& uid);

} // namespace Orvane::DataModule::UIDText
