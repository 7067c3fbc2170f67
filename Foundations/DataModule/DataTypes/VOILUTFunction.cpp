#include "DataTypes/VOILUTFunction.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::VOILUTFunction {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"LINEAR", "Linear Function"},
    {"SIGMOID", "Sigmoid Function"},
};
constexpr auto kTable = RowCodeTable(kRows)
                            .First(1)
                            .UnlistedCode("")
                            .UnknownName("Unknown Function")
                            .UnlistedName("Unknown Function");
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

} // namespace Orvane::DataModule::VOILUTFunction
