/*
 * Maps the presentation intents to their codes and names, and codes back to intents, through one
 * row table.
 */
#include "DataTypes/PresentationIntentType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::PresentationIntentType {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"", "Default Intent based on SOP Class"},
    {"FOR PRESENTATION", "For Presentation Intent"},
    {"FOR PROCESSING", "For Processing Intent"},
};
// First(1) gives the first row the value 1, so Unknown (0) has no row and takes its name from
// here.
constexpr auto kTable = RowCodeTable(kRows).First(1).UnknownName("Unknown Presentation Intent Type");
} // namespace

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

} // namespace Orvane::DataModule::PresentationIntentType
