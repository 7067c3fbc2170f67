/*
 * Pins down what VeloParameter does for a section that overrides nothing, and how its static XML
 * helpers read and write values. The number tests run one table of cases twice, first in the
 * locale the test starts in and then with a CommaLocales object alive, so both passes must give
 * the same results. The store tests use the FreshStores fixture, where the flag true selects the
 * store DeleteStored changes and false the one it must leave alone.
 */
#include "ConfigTestSupport.h"

#include "Core/Config/VeloConfigPaths.h"
#include "Core/Config/VeloParameter.h"

#include "ExternalTool.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}
wxString Name(std::size_t index) {
    return wxString::FromUTF8("v" + std::to_string(index));
}

// A section that overrides nothing: the base's behaviour.
class PlainSection : public VeloParameter {
public:
    PlainSection() : VeloParameter(W("Export")) {}
};

// GTEST_SKIP returns from this helper only, yet marks the whole test as skipped. Call it last in a
// test, so that the other expectations have run by then.
void ExpectWellFormed(const std::string& text) {
    const auto lint = OrvaneTest::XmlLint(text);
    if (!lint) {
        GTEST_SKIP() << "xmllint is not installed: the document's form is not checked";
    }
    EXPECT_TRUE(lint->Succeeded()) << text;
}

// The suffix must bring its own slash: "/Memento" gives "/Export/Memento", and an empty suffix
// gives the section's path without a trailing slash.
TEST(ParameterBase, KeyPathsAppendTheSuffixAsItIs) {
    const PlainSection section;
    EXPECT_EQ(section.GetKeyPath(wxString()), W("/Export"));
    EXPECT_EQ(section.GetKeyPath(W("/Memento")), W("/Export/Memento"));
    EXPECT_EQ(section.GetName(), W("Export"));
}

TEST(ParameterBase, ASectionWithoutFormsHasNoXmlAndDumpsFalse) {
    PlainSection section;
    EXPECT_EQ(section.ToString(), W("false"));
    EXPECT_EQ(section.WriteXml(), nullptr);
}

// Numbers as they come from settings and documents written by any locale.
TEST(ParameterBase, NumbersReadWithEitherSeparatorAndOnlyWhenWhollyANumber) {
    // `whole` is the expected answer and `value` what the output holds even when the answer is
    // false. "1.5x" answers false but leaves 1.5, and "1e999", too large for a double, answers
    // false with 0. Leading blanks are accepted and a trailing one is not, while "7," passes
    // because its separator may end the number.
    const struct {
        const char* text;
        bool whole;
        double value;
    } cases[] = {
        {"0.5", true, 0.5},    {"0,5", true, 0.5}, {"-12.25", true, -12.25}, {"1e3", true, 1000.0},
        {"  2.5", true, 2.5},  {"+3", true, 3.0},  {"1.5x", false, 1.5},     {"2.5 ", false, 2.5},
        {"1.2.3", false, 1.2}, {"x", false, 0.0},  {"", false, 0.0},         {"1e999", false, 0.0},
        {"7,", true, 7.0},
    };
    const auto check = [&](const char* locale) {
        for (const auto& c : cases) {
            // No case expects -99, so an output left unwritten on failure would show up here.
            double value = -99.0;
            EXPECT_EQ(ToDoubleAnySeparator(W(c.text), value), c.whole) << '"' << c.text << "\" " << locale;
            EXPECT_EQ(value, c.value) << '"' << c.text << "\" " << locale;
        }
    };
    check("point locale");
    // Lives to the end of the test, so the second pass runs under the comma locale. The first pass
    // has to come before this line.
    const VeloTest::CommaLocales comma;
    check(comma.HaveCLocale() ? "comma locale" : "comma stream locale");
}

// The last argument of AddXmlValue and GetXmlValue picks the place: true for an attribute, false
// for a child element. Names are case-sensitive, so "directory" does not find "Directory".
TEST(ParameterBase, XmlTextValuesComeFromAttributesOrChildElements) {
    wxXmlNode element(wxXML_ELEMENT_NODE, W("Export"));
    element.AddAttribute(W("Format"), W("png"));
    VeloParameter::AddXmlValue(&element, W("Directory"), W("/media/usb & co"), false);
    // Text nodes carry the name "text": a value of that name is the element after it.
    element.AddChild(new wxXmlNode(wxXML_TEXT_NODE, W("text"), W("loose")));
    VeloParameter::AddXmlValue(&element, W("text"), W("value"), false);
    const struct {
        const char* name;
        bool asAttribute;
        const char* text;
    } cases[] = {
        {"Format", true, "png"}, {"Missing", true, ""},    {"Directory", false, "/media/usb & co"},
        {"Missing", false, ""},  {"directory", false, ""}, {"text", false, "value"},
    };
    for (const auto& c : cases) {
        // The stale text proves that a missing value empties the output. Missing still answers
        // true for texts; only a null element answers false, and it empties the output too.
        wxString text = W("stale");
        EXPECT_TRUE(VeloParameter::GetXmlValue(&element, W(c.name), text, c.asAttribute)) << c.name;
        EXPECT_EQ(text, W(c.text)) << c.name;
    }
    wxString text = W("stale");
    EXPECT_FALSE(VeloParameter::GetXmlValue(nullptr, W("Format"), text, true));
    EXPECT_EQ(text, wxString());
}

// Unlike the text reader, the number reader answers false for a missing value and leaves the
// output at 42. An empty attribute does the same, but "1.5x" answers false and still overwrites
// the output with 1.5, so a caller can't count on its default surviving each false answer.
TEST(ParameterBase, XmlNumbersReadInEveryLocaleAndReportWhatTheyFound) {
    wxXmlNode element(wxXML_ELEMENT_NODE, W("ImageAdjustement"));
    const struct {
        const char* attribute;
        bool found;
        double value;
    } cases[] = {{"0.5", true, 0.5}, {"0,5", true, 0.5}, {"", false, 42.0}, {"1.5x", false, 1.5}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The attributes are named v0 to v3 by their index in the table, which is how the checks
        // below find them again.
        element.AddAttribute(Name(i), W(cases[i].attribute));
    }
    const auto check = [&](const char* locale) {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            double value = 42.0;
            EXPECT_EQ(VeloParameter::GetXmlValue(&element, Name(i), value, true), cases[i].found)
                << cases[i].attribute << ' ' << locale;
            EXPECT_EQ(value, cases[i].value) << cases[i].attribute << ' ' << locale;
        }
        double value = 42.0;
        EXPECT_FALSE(VeloParameter::GetXmlValue(nullptr, W("v0"), value, true));
        EXPECT_FALSE(VeloParameter::GetXmlValue(&element, W("Missing"), value, false));
        EXPECT_EQ(value, 42.0);
    };
    check("point locale");
    const VeloTest::CommaLocales comma;
    check("comma locale");
}

TEST(ParameterBase, WrittenNumbersUseAPointInEveryLocaleAndMakeWellFormedDocuments) {
    const VeloTest::CommaLocales comma;
    // Without a C locale that prints commas, a writer based on printf would pass whether or not it
    // guards against them, so the test would prove nothing.
    if (!comma.HaveCLocale()) {
        GTEST_SKIP() << "no comma locale is installed (locales-all)";
    }
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, W("ImageAdjustement"));
    VeloParameter::AddXmlValue(element.get(), W("brightness"), 0.5, true);
    wxString text;
    VeloParameter::GetXmlValue(element.get(), W("brightness"), text, true);
    EXPECT_EQ(text, W("0.5"));
    // Numbers are written with six significant digits: 1234567 becomes 1.23457e+06, so large
    // values lose precision in this form.
    VeloParameter::AddXmlValue(element.get(), W("contrast"), 1234567.0, false);
    // The markup characters and quotes are there for the well-formedness check at the end, which
    // fails if the writer leaves them unescaped.
    VeloParameter::AddXmlValue(element.get(), W("label"), W("a < b & \"c\""), true);
    // Written twice, one attribute stays, the last value.
    VeloParameter::AddXmlValue(element.get(), W("brightness"), 0.25, true);
    VeloParameter::GetXmlValue(element.get(), W("brightness"), text, true);
    EXPECT_EQ(text, W("0.25"));
    VeloParameter::GetXmlValue(element.get(), W("contrast"), text, false);
    EXPECT_EQ(text, W("1.23457e+06"));
    // XmlText takes the element over, so reads from it have to come before this line.
    const std::string document = VeloTest::XmlText(std::move(element));
    EXPECT_NE(document.find("brightness=\"0.25\""), std::string::npos) << document;
    ExpectWellFormed(document);
}

class ParameterStores : public FreshStores {};

// With no storage of its own, the base answers false to both calls. The empty group lists show
// that neither call left a group behind in either store.
TEST_F(ParameterStores, ASectionWithoutStorageTouchesNoStore) {
    PlainSection section;
    EXPECT_FALSE(section.Save(wxString()));
    EXPECT_FALSE(section.Load(wxString()));
    EXPECT_TRUE(Paths().GetStore(true).ChildGroups().empty());
    EXPECT_TRUE(Paths().GetStore(false).ChildGroups().empty());
}

// Both stores get the same two paths, so a deletion reaching the wrong store would be noticed. The
// nested Memento group is deleted first, to show that its parent's own value survives; the parent
// is deleted afterwards. The "Shared/General" entry lies in the same store under another root
// group and must outlast both deletions.
TEST_F(ParameterStores, DeleteStoredRemovesTheUsersGroupAndLeavesTheMachineStoreAlone) {
    for (const bool local : {false, true}) {
        Put(local, "Tessaly/Export/Export Directory", "/media");
        Put(local, "Tessaly/Export/Memento/Export Directory", "/old");
    }
    Put(true, "Shared/General/Export/Export Directory", "/shared");
    PlainSection section;
    EXPECT_TRUE(section.DeleteStored(W("/Memento")));
    EXPECT_FALSE(IsStored(true, "Tessaly/Export/Memento/Export Directory"));
    EXPECT_TRUE(IsStored(true, "Tessaly/Export/Export Directory"));
    EXPECT_TRUE(section.DeleteStored(wxString()));
    EXPECT_FALSE(IsStored(true, "Tessaly/Export/Export Directory"));
    EXPECT_TRUE(IsStored(true, "Shared/General/Export/Export Directory"));
    EXPECT_EQ(Stored(false, "Tessaly/Export/Export Directory"), "/media");
    EXPECT_EQ(Stored(false, "Tessaly/Export/Memento/Export Directory"), "/old");
}

} // namespace
