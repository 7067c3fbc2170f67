/*
 * Converts abutment modes to text and back through the same two constants, so modes 1 and 2
 * survive a round trip; others come back as 0.
 */
#include "VisuCore/GraphicObjects/AbutmentInfo.h"

namespace {

const char* const StraightText = "straight";
const char* const AngledText = "angled";

} // namespace

std::string AbutmentModeToText(const AbutmentInfo& abutment) {
    switch (abutment.mode) {
    case 1:
        return StraightText;
    case 2:
        return AngledText;
    default:
        return "unknow";
    }
}

int AbutmentModeFromText(const std::string& text) {
    if (text == StraightText) {
        return 1;
    }
    return text == AngledText ? 2 : 0;
}
