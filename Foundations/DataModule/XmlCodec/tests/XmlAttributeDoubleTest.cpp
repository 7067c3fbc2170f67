/*
 * Checks that doubles in XML attributes do not depend on the global locale, by running the reader
 * and the writer while a locale with a decimal comma is set. Reading takes comma or point and
 * falls back to the caller's default; writing always uses the point.
 */
#include <gtest/gtest.h>

#include <tinyxml.h>

#include "CommaLocale.h"
#include "XmlCodec/XmlAttributeDouble.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

TEST(XmlAttributeDouble, ReadsEitherDecimalSeparatorWhateverTheLocale) {
    TiXmlElement element("e");
    element.SetAttribute("comma", "1,5");
    element.SetAttribute("point", "1.5");
    element.SetAttribute("letters", "abc");
    element.SetAttribute("empty", "");
    element.SetAttribute("exponent", "2.5e3");
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "classic locale");
        // Set anew in each round, so the same attributes are read once under either locale.
        OrvaneTest::GlobalLocale locale(comma ? OrvaneTest::CommaLocale(true) : std::locale::classic());
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "comma", 1.0), 1.5);
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "point", 1.0), 1.5);
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "exponent", 1.0), 2500.0);
        // The default of 1.0 differs from the numbers expected above, so a fallback can't pass for
        // a successful read.
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "letters", 1.0), 1.0);
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "empty", 1.0), 1.0);
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "missing", 1.0), 1.0);
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(nullptr, "comma", 1.0), 1.0);
    }
}

TEST(XmlAttributeDouble, WritesSixSignificantDigitsWithAPointWhateverTheLocale) {
    OrvaneTest::GlobalLocale locale(OrvaneTest::CommaLocale(true));
    TiXmlElement element("e");
    struct Case {
        double value;
        const char* text;
    };
    // Six significant digits turn 1234.5678 into 1234.57, and 1e7 needs eight digits, so it takes
    // the exponent form.
    const Case cases[] = {{1.0, "1"}, {1.1, "1.1"}, {1234.5678, "1234.57"}, {-0.25, "-0.25"}, {1e7, "1e+07"}};
    for (const Case& c : cases) {
        SetXmlAttributeDouble(&element, "v", c.value);
        EXPECT_STREQ(element.Attribute("v"), c.text);
        // Compared with the written text and not with the value, since rounding has already
        // dropped digits.
        EXPECT_DOUBLE_EQ(GetXmlAttributeDouble(&element, "v", 0.0), std::stod(c.text));
    }
    // A null element must be ignored; getting past this call is the check.
    SetXmlAttributeDouble(nullptr, "v", 1.0);
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
