/*
 * Converts transfer statuses to and from text and groups them into phases. Output goes through
 * kTable and input through a map with lower-case keys, both fed by kRows, where the position of a
 * row must equal its enum value.
 */
#include "DataTypes/TransferStatus.h"

#include "DataTypes/RowCodeTable.h"

#include <map>

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::TransferStatus {

namespace {
// Values 0 .. 7; row 0's code is only read.
constexpr CodeRow kRows[] = {
    {"Unknown", "Unknown"},           {"New", "New"},
    {"In progress", "In progress"},   {"Suspended", "Suspended"},
    {"Canceled", "Canceled"},         {"Success", "Done with success"},
    {"Warning", "Done with warning"}, {"Error", "Not done due to error"},
};
constexpr int32_t kCount = sizeof kRows / sizeof kRows[0];
constexpr auto kTable = RowCodeTable(kRows).UnlistedCode("").UnlistedName("");

// Lower-case codes to values, built once; concurrent first callers wait for it.
const std::map<std::string, Enum>& LowerCaseCodes() {
    static const std::map<std::string, Enum> codes = [] {
        std::map<std::string, Enum> map;
        for (int32_t value = 0; value < kCount; ++value) {
            // FromCode lowers its text in the same way, so "IN PROGRESS" finds InProgress. The
            // blank belongs to the code: "InProgress" gives Unknown.
            map.emplace(ToLower(kRows[value].code), static_cast<Enum>(value));
        }
        return map;
    }();
    return codes;
}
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
    const auto& codes = LowerCaseCodes();
    const auto found = codes.find(ToLower(text));
    return found != codes.end() ? found->second : Unknown;
}

Phase GetPhase(const Enum& value) {
    switch (value) {
    case New:
    case InProgress:
    case Suspended:
        return Pending;
    case Canceled:
    case Success:
    case Warning:
    case Error:
        return Done;
    // Unknown and values outside the table end here, as would a status added to the enum without a
    // case above.
    default:
        return NoPhase;
    }
}

} // namespace Orvane::DataModule::TransferStatus
