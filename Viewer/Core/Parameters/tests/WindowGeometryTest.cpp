/*
 * Checks how a window's place travels between VeloParamWnd and the user's store: nothing stored, a
 * full round trip, a partly stored place and the text form. The fixture tests seed or inspect raw
 * stored values through Put, Stored and IsStored, while the last test does without the fixture.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParamWnd.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

class WindowGeometry : public FreshStores {};

TEST_F(WindowGeometry, AWindowNeverSavedHasNoPlaceAndOpensMaximised) {
    // None of these values equals what is expected below, so the checks prove that a failed Load
    // overwrites the members instead of leaving them alone.
    VeloParamWnd geometry(1, 2, 3, 4, false);
    EXPECT_FALSE(geometry.Load(W("Unknown")));
    EXPECT_EQ(geometry.m_X, -1);
    EXPECT_EQ(geometry.m_Y, -1);
    EXPECT_EQ(geometry.m_Width, -1);
    EXPECT_EQ(geometry.m_Height, -1);
    EXPECT_TRUE(geometry.m_Maximised);
}

TEST_F(WindowGeometry, APlaceRoundTripsInTheUsersStore) {
    VeloParamWnd saved(10, 20, 900, 700, false);
    EXPECT_TRUE(saved.Save(W("MainFrame")));
    EXPECT_EQ(Stored(true, "Tessaly/Wnd Manager/MainFrame/w"), "900");
    EXPECT_EQ(Stored(true, "Tessaly/Wnd Manager/MainFrame/m"), "0");
    // A user may always write there; the machine-wide store is not touched.
    EXPECT_FALSE(IsStored(false, "Tessaly/Wnd Manager/MainFrame/w"));

    VeloParamWnd loaded;
    EXPECT_TRUE(loaded.Load(W("MainFrame")));
    EXPECT_EQ(loaded.m_X, 10);
    EXPECT_EQ(loaded.m_Y, 20);
    EXPECT_EQ(loaded.m_Width, 900);
    EXPECT_EQ(loaded.m_Height, 700);
    EXPECT_FALSE(loaded.m_Maximised);
    EXPECT_FALSE(loaded.Load(W("Floating")));
}

TEST_F(WindowGeometry, AMissingValueSpoilsTheLoadButTheOthersAreRead) {
    // Reading drops the fraction rather than rounding it: "15.9" gives 15 below. The "m" value is
    // left out on purpose until the end.
    Put(true, "Tessaly/Wnd Manager/Floating/x", "15.9");
    Put(true, "Tessaly/Wnd Manager/Floating/y", "-30");
    Put(true, "Tessaly/Wnd Manager/Floating/w", "640");
    Put(true, "Tessaly/Wnd Manager/Floating/h", "480");
    VeloParamWnd geometry;
    EXPECT_FALSE(geometry.Load(W("Floating")));
    EXPECT_EQ(geometry.m_X, 15);
    EXPECT_EQ(geometry.m_Y, -30);
    EXPECT_EQ(geometry.m_Height, 480);
    EXPECT_TRUE(geometry.m_Maximised);
    Put(true, "Tessaly/Wnd Manager/Floating/m", "1");
    EXPECT_TRUE(geometry.Load(W("Floating")));
}

TEST(WindowGeometryText, FiveLines) {
    EXPECT_EQ(VeloParamWnd().ToString(), W("x : -1\ny : -1\nWidth : -1\nHeight : -1\nMaximised : false\n"));
    VeloParamWnd geometry(1, 2, 3, 4, true);
    // SetDefaults turns m_Maximised off, whereas a Load that finds no stored flag turns it on; the
    // two fallbacks differ.
    geometry.SetDefaults();
    EXPECT_EQ(geometry.m_Width, -1);
    EXPECT_FALSE(geometry.m_Maximised);
    EXPECT_EQ(geometry.WriteXml(), nullptr);
}

} // namespace
