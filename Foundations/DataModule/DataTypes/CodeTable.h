#pragma once

#include <string>

namespace Orvane::DataModule {

// Binds an enumeration to its code table. Each table specialises it with
//   static std::string ToCode(E value, const Kept& kept);
//   static std::string ToDisplayString(E value, const Kept& kept);
// and, for coded strings, static E FromCode(const std::string&), or, for coded numbers,
// static E FromNumber(int). Kept is the text (or number) the value was last read from.
template <typename E> struct CodeTable;

} // namespace Orvane::DataModule
