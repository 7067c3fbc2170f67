/*
 * Maps the processing steps to codes and names and back through one row table, which also decides
 * which values are steps.
 */
#include "DataTypes/ProcessingStepId.h"

#include "DataTypes/RowCodeTable.h"

namespace ProcessingStepId {

namespace {
// Steps 0 .. 7 in chain order.
constexpr Orvane::DataModule::CodeRow kRows[] = {
    {"PREPROCESSING", "Pre-processing step"},     {"FILTERING", "Filtering step"},
    {"LUTJOBS", "LUT application step"},          {"COLORS", "Color application step"},
    {"POSTPROCESSING", "Post-processing step"},   {"SUBSAMPLING", "Sub-sampling step"},
    {"BITREDUCTION", "Bit-depth reduction step"}, {"LOGOOVERLAY", "Logo addition in overlay step"},
};
// The unknown value must be set to -1: with the default 0, PreProcessing would write the kept text
// and an unlisted text would read as PreProcessing. UnknownName serves -1, UnlistedName other
// values without a row, such as 8.
constexpr auto kTable = Orvane::DataModule::RowCodeTable(kRows)
                            .Unknown(Unknown)
                            .UnknownName("Invalid ProcessingStepId")
                            .UnlistedName("Invalid ProcessingStepId");
} // namespace

bool IsValid(const Enum& value) {
    return kTable.IsListed(value);
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace ProcessingStepId
