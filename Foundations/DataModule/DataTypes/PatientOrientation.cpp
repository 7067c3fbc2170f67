#include "DataTypes/PatientOrientation.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::PatientOrientation {

namespace {
struct Row {
    const char* code;
    const char* name;
    Enum opposite;
};
constexpr Row kRows[] = {
    {"", "Unknown", Unknown}, {"A", "Anterior", Posterior}, {"P", "Posterior", Anterior},
    {"R", "Right", Left},     {"L", "Left", Right},         {"H", "Head", Foot},
    {"F", "Foot", Head},
};
constexpr auto kTable = RowCodeTable(kRows).UnlistedCode("");
} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string ToName(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return kTable.ToDisplay(value, fallback);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

Enum Opposite(const Enum& value) {
    const Row* row = kTable.Find(value);
    return row != nullptr ? row->opposite : Unknown;
}

} // namespace Orvane::DataModule::PatientOrientation
