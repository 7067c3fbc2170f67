#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,0068) Presentation Intent Type. The default intent is written as the empty text and
// read back from it, so a value survives a write and a read.
namespace PresentationIntentType {

enum Enum : int32_t {
    Unknown = 0,
    DefaultIntent,
    ForPresentation,
    ForProcessing,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact; the empty text gives DefaultIntent, "??" and every unlisted text Unknown.
Enum FromCode(const std::string& text);

} // namespace PresentationIntentType

template <> struct CodeTable<PresentationIntentType::Enum> {
    static std::string ToCode(PresentationIntentType::Enum v, const std::string& kept) {
        return PresentationIntentType::ToCode(v, kept);
    }
    static std::string ToDisplayString(PresentationIntentType::Enum v, const std::string& kept) {
        return PresentationIntentType::ToDisplayString(v, kept);
    }
    static PresentationIntentType::Enum FromCode(const std::string& text) {
        return PresentationIntentType::FromCode(text);
    }
};

} // namespace Orvane::DataModule
