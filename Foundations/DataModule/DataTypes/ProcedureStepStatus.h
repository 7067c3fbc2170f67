#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0040,0020) Scheduled Procedure Step Status of a worklist item. The description lives
// only in the display text.
namespace ProcedureStepStatus {

enum Enum : int32_t {
    Unknown = 0,
    Scheduled,
    Arrived,
    Ready,
    Started,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; "??" and every unlisted text give Unknown.
Enum FromCode(const std::string& text);

} // namespace ProcedureStepStatus

template <> struct CodeTable<ProcedureStepStatus::Enum> {
    static std::string ToCode(ProcedureStepStatus::Enum v, const std::string& kept) {
        return ProcedureStepStatus::ToCode(v, kept);
    }
    static std::string ToDisplayString(ProcedureStepStatus::Enum v, const std::string& kept) {
        return ProcedureStepStatus::ToDisplayString(v, kept);
    }
    static ProcedureStepStatus::Enum FromCode(const std::string& text) {
        return ProcedureStepStatus::FromCode(text);
    }
};

} // namespace Orvane::DataModule
