/*
 * Checks the text that chosen keywords carry. The first test compares each listed keyword's key
 * and label with literal spellings, so a key such as "ImpantVersion" cannot be respelled without a
 * failure here. The second turns to identity: it compares addresses, because two sections may use
 * the same key text and still need a keyword object each.
 */
#include "Core/Vocabulary/ParameterKeys.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// Keys are what older stores and documents hold, letter for letter; the labels are the exceptions
// to the "@" + key rule.
TEST(ParameterKeys, KeepTheStoredSpellingsAndTheirOwnLabels) {
    const struct {
        // A reference, so the row reads the very keyword the program uses and makes no copy of it.
        const VeloKeyword& keyword;
        const char* key;
        const char* label;
    } cases[] = {
        {VeloKeys::Advance::FiltersParameters, "Filters Paramaters", "@Filters Paramaters"},
        {VeloKeys::Implant::ImplantVersion, "ImpantVersion", "@ImpantVersion"},
        {VeloKeys::MPR::ReformatActivation, "m_keywordreformatActivation", "@m_keywordreformatActivation"},
        {VeloKeys::Application::StandAlone, "StandAlone", "@Stand Alone"},
        {VeloKeys::Advance::FilterTool, "Filter Tool", "@Filters Tool"},
        {VeloKeys::Advance::Log, "Log", "@Logging Level"},
        {VeloKeys::Advance::LoggingLevel, "Logging Level", "@Logging Level"},
        {VeloKeys::Advance::DisplayRoiVolume, "Display ROI Volume", "@3D Parallel Projection"},
        {VeloKeys::Colors::Background3D, "Background3D", "Background3D"},
        {VeloKeys::MouseMode::Left, "LEFT", "Left"},
        {VeloKeys::KitImplant::RestorativeSpaceLength, "Restorative Space Length",
         "Length Restorative Space (mm)"},
        {VeloKeys::KitImplant::ColorRestorativeSpace, "Color Restorative Space", "Restorative space"},
        {VeloKeys::ImageAdjustment::Brightness, "brightness", "@brightness"},
        {VeloKeys::GraphicObject::OwnerType, "Owner Type", "@Owner Type"},
        {VeloKeys::Measure::OwnerType, "OwnerType", "@OwnerType"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.keyword.GetKey(), W(c.key));
        // The key is added to the message because labels can repeat: "@Logging Level" stands in
        // two rows.
        EXPECT_EQ(c.keyword.GetLabel(), W(c.label)) << c.key;
    }
}

TEST(ParameterKeys, EqualKeysOfDifferentSectionsAreSeparateKeywords) {
    EXPECT_EQ(VeloKeys::ShowCropTool::Visibility.GetKey(), VeloKeys::Tools3D::Visibility.GetKey());
    // Addresses are compared, since the texts were just shown to be equal. Merging the two
    // keywords into one shared object would fail here.
    EXPECT_NE(&VeloKeys::ShowCropTool::Visibility, &VeloKeys::Tools3D::Visibility);
    EXPECT_NE(&VeloKeys::Angles3D::ViewType, &VeloKeys::Zoom::ViewType);
}

} // namespace
