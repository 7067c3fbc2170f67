/*
 * Keeps the bounds and texts of the multiplicity codes in one table and translates between code
 * and text. The accessors go through RowOf, which makes the code range check in one place, while
 * FromString searches two maps built from the same table.
 */
#include "Dictionary/ValueMultiplicity.h"

#include "Common/TextHelpers.h"

#include <map>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace ValueMultiplicity {

namespace {
struct Row {
    const char* name;
    std::int32_t minimum;
    std::int32_t maximum;
    const char* text;
};

// The code is the row index, so the rows must stand in the order of the enumerators: code 9 is
// _2_2n and must find "2-2n" here.
const Row Rows[Count] = {
    {"_1", 1, 1, "1"},          {"_1_2", 1, 2, "1-2"},     {"_1_3", 1, 3, "1-3"},
    {"_1_8", 1, 8, "1-8"},      {"_1_32", 1, 32, "1-32"},  {"_1_99", 1, 99, "1-99"},
    {"_1_n", 1, -1, "1-n"},     {"_2", 2, 2, "2"},         {"_2_n", 2, -1, "2-n"},
    {"_2_2n", 2, -2, "2-2n"},   {"_3", 3, 3, "3"},         {"_3_n", 3, -1, "3-n"},
    {"_3_3n", 3, -3, "3-3n"},   {"_4", 4, 4, "4"},         {"_6", 6, 6, "6"},
    {"_8", 8, 8, "8"},          {"_9", 9, 9, "9"},         {"_16", 16, 16, "16"},
};

const Row& RowOf(std::int32_t code) {
    return Rows[(code < 0 || code >= Count) ? 0 : code];
}
} // namespace

std::int32_t Minimum(std::int32_t code) {
    return RowOf(code).minimum;
}

std::int32_t Maximum(std::int32_t code) {
    return RowOf(code).maximum;
}

const char* ToString(std::int32_t code) {
    return RowOf(code).text;
}

const char* ToName(std::int32_t code) {
    return RowOf(code).name;
}

bool IsMultiValued(std::int32_t code) {
    // The open-ended maxima are negative, so a test for greater than 1 would miss "1-n".
    return RowOf(code).maximum != 1;
}

bool IsKnown(std::int32_t code) {
    // Code 0 is the real multiplicity "1", not a stand-in like VR code 0.
    return code >= 0 && code < Count;
}

std::int32_t FromString(const std::string& text) {
    // Built once, on the first look-up from any thread. Display texts hold a lower-case "n", so
    // the second look-up compares upper-cased keys.
    static const std::map<std::string, std::int32_t> codes = [] {
        std::map<std::string, std::int32_t> map;
        for (std::int32_t code = 0; code < Count; ++code)
            map.emplace(Rows[code].text, code);
        return map;
    }();
    static const std::map<std::string, std::int32_t> upperCodes = [] {
        std::map<std::string, std::int32_t> map;
        for (std::int32_t code = 0; code < Count; ++code)
            map.emplace(ToUpper(Rows[code].text), code);
        return map;
    }();
    auto found = codes.find(text);
    if (found != codes.end())
        return found->second;
    // For example, " 2-2N" is trimmed to "2-2N", which equals the upper-cased key of "2-2n" and
    // gives code 9.
    found = upperCodes.find(ToUpper(Trim(text, " \t\r\n")));
    // The result 0 is also the code of "1", so it does not tell a caller whether the text matched.
    return found == upperCodes.end() ? 0 : found->second;
}

} // namespace ValueMultiplicity
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
