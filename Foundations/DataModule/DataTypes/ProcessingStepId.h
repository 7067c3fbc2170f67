#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

// The step of the 2D processing chain in which an algorithm runs, in chain order; -1 is unknown.
namespace ProcessingStepId {

enum Enum : int32_t {
    Unknown = -1,
    PreProcessing = 0,
    Filtering,
    LutJobs,
    Colors,
    PostProcessing,
    SubSampling,
    BitReduction,
    LogoOverlay,
};

// 0 .. 7.
bool IsValid(const Enum& value);
// The step's code; the kept text for every other value, Unknown included.
std::string ToCode(const Enum& value, const std::string& kept);
// "Invalid ProcessingStepId" for every value that is no step.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact and case-sensitive; every unlisted text gives Unknown (-1).
Enum FromCode(const std::string& text);

} // namespace ProcessingStepId

namespace Orvane::DataModule {

// A new or nulled step is the unknown step, not pre-processing.
template <> struct DataTypeDefault<ProcessingStepId::Enum> {
    static ProcessingStepId::Enum Value() { return ProcessingStepId::Unknown; }
};

template <> struct CodeTable<ProcessingStepId::Enum> {
    static std::string ToCode(ProcessingStepId::Enum v, const std::string& kept) {
        return ProcessingStepId::ToCode(v, kept);
    }
    static std::string ToDisplayString(ProcessingStepId::Enum v, const std::string& kept) {
        return ProcessingStepId::ToDisplayString(v, kept);
    }
    static ProcessingStepId::Enum FromCode(const std::string& text) {
        return ProcessingStepId::FromCode(text);
    }
};

} // namespace Orvane::DataModule
