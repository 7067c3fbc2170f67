#include "Dictionary/ValueMultiplicity.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace ValueMultiplicity {

namespace {
struct Row {
    std::int32_t minimum;
    std::int32_t maximum;
    const char* text;
};

const Row Rows[Count] = {
    {1, 1, "1"},   {1, 2, "1-2"},  {1, 3, "1-3"},   {1, 8, "1-8"},  {1, 32, "1-32"}, {1, 99, "1-99"},
    {1, -1, "1-n"}, {2, 2, "2"},   {2, -1, "2-n"},  {2, -2, "2-2n"}, {3, 3, "3"},    {3, -1, "3-n"},
    {3, -3, "3-3n"}, {4, 4, "4"},  {6, 6, "6"},     {8, 8, "8"},    {9, 9, "9"},     {16, 16, "16"},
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

} // namespace ValueMultiplicity
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
