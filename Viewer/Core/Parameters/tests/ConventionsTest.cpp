/*
 * Loads the length unit and the measure font size from two configuration stores, the user's
 * (`true`) and the machine-wide one (`false`), and checks which value wins and what Load answers.
 * Values build up within a test, so the order of Put and Load matters.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParamUnits.h"

#include <gtest/gtest.h>

using VeloTest::FreshStores;

namespace {

class Conventions : public FreshStores {};

TEST_F(Conventions, TheUsersUnitOverTheMachineWideOne) {
    VeloParamUnits units;
    EXPECT_FALSE(units.Load(wxString()));
    EXPECT_EQ(units.m_LengthUnit, 0);
    EXPECT_EQ(units.m_MeasureFontSize, 12);

    Put(false, "Shared/General/Conventions/LengthUnit", "mil");
    Put(false, "Shared/General/Conventions/MeasureFontSize", "29");
    EXPECT_FALSE(units.Load(wxString()));
    EXPECT_EQ(units.m_LengthUnit, 1);
    EXPECT_EQ(units.m_MeasureFontSize, 12);

    // Fractions are cut, not rounded: the stored 28.9 gives 28, and "inch" replaces the
    // machine-wide "mil" (1) with 2.
    Put(true, "Shared/General/Conventions/LengthUnit", "inch");
    Put(true, "Shared/General/Conventions/MeasureFontSize", "28.9");
    EXPECT_TRUE(units.Load(wxString()));
    EXPECT_EQ(units.m_LengthUnit, 2);
    EXPECT_EQ(units.m_MeasureFontSize, 28);
}

TEST_F(Conventions, AUnitInTheFormerGroupMovesToTheSharedOne) {
    Put(true, "Tessaly/Units/LengthUnit", "in");
    Put(true, "Tessaly/Conventions/MeasureFontSize", "10");
    VeloParamUnits units;
    EXPECT_TRUE(units.Load(wxString()));
    EXPECT_EQ(units.m_LengthUnit, 2);
    EXPECT_EQ(units.m_MeasureFontSize, 10);
    EXPECT_EQ(Stored(true, "Shared/General/Conventions/LengthUnit"), "in");
    EXPECT_FALSE(IsStored(true, "Tessaly/Units/LengthUnit"));

    // The unit now comes from the shared key, yet Load answers false, so false does not mean that
    // no unit was found.
    VeloParamUnits again;
    EXPECT_FALSE(again.Load(wxString()));
    EXPECT_EQ(again.m_LengthUnit, 2);
}

} // namespace
