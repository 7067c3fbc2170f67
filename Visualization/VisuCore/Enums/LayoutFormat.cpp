/*
 * Builds the layout-format table, turns formats into grid counts and holds one changeable setting,
 * the list length, which all callers share.
 */
#include "VisuCore/Enums/LayoutFormat.h"

#include <atomic>

VISU_DEFINE_ENUM_ROWS(LayoutFormat, VISU_LAYOUT_FORMAT_ROWS)

namespace {

std::atomic<int>& ListLength() {
    // Atomic, so that one thread may set the length while another reads it.
    static std::atomic<int> length{5};
    return length;
}

} // namespace

void LayoutFormat::SetListLength(int length) {
    ListLength() = length;
}

int LayoutFormat::GetListLength() {
    return ListLength();
}

int LayoutFormat::GetGrid(int index, int& first, int& second) {
    switch (index) {
    case LYT_FMT_1x1:
        first = 1, second = 1;
        break;
    case LYT_FMT_1x3:
        first = 1, second = 3;
        break;
    case LYT_FMT_3x1:
        first = 3, second = 1;
        break;
    case LYT_FMT_1x5:
        first = 1, second = 5;
        break;
    case LYT_FMT_5x1:
        first = 5, second = 1;
        break;
    case LYT_FMT_3x3:
        first = 3, second = 3;
        break;
    case LYT_FMT_5x5:
        first = 5, second = 5;
        break;
    case LYT_FMT_LIST:
        // With the initial length of 5 the product is -5; callers must not take it as an image
        // count.
        first = -1, second = GetListLength();
        break;
    default:
        first = 0, second = 0;
        break;
    }
    return first * second;
}

int LayoutFormat::Normalize(int index) {
    return index >= LYT_FMT_1x1 && index <= LYT_FMT_LIST ? index : LYT_FMT_1x1;
}
