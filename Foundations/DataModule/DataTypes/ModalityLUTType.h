#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0028,1054) Rescale Type and (0028,3004) Modality LUT Type. A value outside the table is
// written "UN", which reads back as Unknown.
namespace ModalityLUTType {

enum Enum : int32_t {
    Unknown = 0,
    OD,
    HU,
    US,
};

// The code of a listed value; the kept text for Unknown; "UN" outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace ModalityLUTType

template <> struct CodeTable<ModalityLUTType::Enum> {
    static std::string ToCode(ModalityLUTType::Enum v, const std::string& kept) {
        return ModalityLUTType::ToCode(v, kept);
    }
    static std::string ToDisplayString(ModalityLUTType::Enum v, const std::string& kept) {
        return ModalityLUTType::ToDisplayString(v, kept);
    }
    static ModalityLUTType::Enum FromCode(const std::string& text) { return ModalityLUTType::FromCode(text); }
};

} // namespace Orvane::DataModule
