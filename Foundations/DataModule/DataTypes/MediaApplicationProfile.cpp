/*
 * Translates the DICOMDIR application profiles to code, description and display text and back,
 * through one compile-time table.
 */
#include "DataTypes/MediaApplicationProfile.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::MediaApplicationProfile {

namespace {
// Values 1 .. in order.
constexpr CodeRow kRows[] = {
    {"STD-GEN-CD", "General Purpose CD-R Interchange"},
    {"STD-GEN-DVD-RAM", "General Purpose Interchange on DVD-RM Media"},
    {"STD-DEN-CD", "Dental Radiograph Interchange"},
    {"", "No Specific Application Profile"},
};
// No row stands for Unknown, so numbering starts at 1: kRows[0] is StdGenCd (1) and kRows[3] is
// NoSpecificProfile (4). Without First(1) the values would be off by one row.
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

} // namespace Orvane::DataModule::MediaApplicationProfile
