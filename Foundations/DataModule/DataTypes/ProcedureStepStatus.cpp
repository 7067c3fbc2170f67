/*
 * Maps the scheduled step states to codes and display texts, and codes back to states, through one
 * row table.
 */
#include "DataTypes/ProcedureStepStatus.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::ProcedureStepStatus {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"SCHEDULED", "Procedure Step scheduled"},
    {"ARRIVED", "Patient is available for the Scheduled Procedure Step"},
    {"READY", "All patient and other necessary preparation for this step has been completed"},
    {"STARTED",
     "At least one Performed Procedure Step has been created that references this Scheduled Procedure Step"},
};
// The first row has the value 1, so "READY" at index 2 reads as 3 (Ready). Unknown (0) lies before
// the rows and shows the table's default name.
constexpr auto kTable = RowCodeTable(kRows).First(1);
} // namespace

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::ProcedureStepStatus
