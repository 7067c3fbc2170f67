/*
 * Pins the conversions between wx text and double: reading takes a comma or a point, writing gives
 * a point and six significant digits.
 */
#include "Common/WxNumberText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Foundations::Common;

TEST(WxNumberText, ReadsEitherSeparatorAndMarksFailureWithInfinity) {
    double value = 0.0;
    EXPECT_TRUE(WxStringToDouble(wxString(L"1,5"), value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    // A leading blank and a trailing unit do not stop the read.
    EXPECT_TRUE(WxStringToDouble(wxString(L" 2.25 mm"), value));
    EXPECT_DOUBLE_EQ(value, 2.25);
    EXPECT_FALSE(WxStringToDouble(wxString(L"abc"), value));
    // Unlike Info::Get, a failed read here overwrites the caller's value.
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(WxStringToDouble(wxString(), value));
}

TEST(WxNumberText, WritesWithAPoint) {
    wxString text;
    EXPECT_TRUE(DoubleToWxString(0.5, text));
    EXPECT_EQ(text, wxString(L"0.5"));
    EXPECT_TRUE(DoubleToWxString(-1234567.0, text));
    EXPECT_EQ(text, wxString(L"-1.23457e+06"));
}
