#include "DataTypes/ViewPosition.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::ViewPosition {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"AP", "Anterior//Posterior"},   {"PA", "Posterior//Anterior"},     {"LL", "Left Lateral"},
    {"RL", "Right Lateral"},         {"LLD", "Left Lateral Decubitus"}, {"RLD", "Right Lateral Decubitus"},
    {"LLO", "Left Lateral Oblique"}, {"RLO", "Right Lateral Oblique"},
};
constexpr auto kTable = RowCodeTable(kRows).First(1);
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

} // namespace Orvane::DataModule::ViewPosition
