#include "Settings/NoCaseCompare.h"
#include "Settings/SettingsGroup.h"

#include <gtest/gtest.h>

using Vantel::SettingsValue;
using Group = Vantel::SettingsGroup<Vantel::NoCaseCompare, 0>;

namespace {

Group Read(const std::string& text) {
    Group group;
    EXPECT_TRUE(Group::Parse(text, group)) << text;
    return group;
}

std::string Written(const Group& group) {
    std::string text;
    Group::Write(group, text);
    return text;
}

} // namespace

TEST(IniFormat, SectionsAndKeysMatchWithoutRegardToCase) {
    const Group root = Read("[View]\nzoom=3\n[Other]\nx=1\n[VIEW]\nZOOM=4\n");
    ASSERT_EQ(root.Subgroups().size(), 2u);
    const Group* view = root.FindGroup("view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(root.Subgroups().begin()->first, "Other");
    EXPECT_EQ(std::next(root.Subgroups().begin())->first, "View");
    ASSERT_EQ(view->GroupValues().size(), 1u);
    EXPECT_EQ(view->GroupValues().begin()->first, "zoom");
    EXPECT_EQ(view->GroupValues().begin()->second.GetKind(), SettingsValue::Int);
    EXPECT_EQ(view->GroupValues().begin()->second.ToInt(0), 4);
}

TEST(IniFormat, UnquotedValuesAreTypedByWhatTheyReadAsCompletely) {
    const struct {
        const char* line;
        SettingsValue::Kind kind;
        const char* text;
    } cases[] = {
        {"n=42", SettingsValue::Int, "42"},
        {"n=4294967296", SettingsValue::Int64, "4294967296"},
        {"n=2.5", SettingsValue::Double, "2.5"},
        {"n=2e3", SettingsValue::Double, "2000"},
        {"n=0x10", SettingsValue::String, "0x10"},
        {"n=1,5", SettingsValue::String, "1,5"},
        {"n=  hello  world  ", SettingsValue::String, "hello  world"},
        {"n=", SettingsValue::String, ""},
        {"n=a#b;c", SettingsValue::String, "a#b;c"},
        {"n=\"a\\\"b\" trailing", SettingsValue::String, "a\"b"},
        {"n=\"open to the end", SettingsValue::String, "open to the end"},
        {"n=tab\\there", SettingsValue::String, "tab\there"},
        {"  n  =  7", SettingsValue::Int, "7"},
    };
    for (const auto& c : cases) {
        const Group root = Read(c.line);
        const SettingsValue* value = root.FindValue("n");
        ASSERT_NE(value, nullptr) << c.line;
        EXPECT_EQ(value->GetKind(), c.kind) << c.line;
        EXPECT_EQ(value->ToString("?"), c.text) << c.line;
    }
}

TEST(IniFormat, CommentsEscapesAndOddLines) {
    const Group root =
        Read("# comment\n; comment\nkey\na\\ b=1\n\\#x=2\n#y=3\n[ View ] junk\nz=1\r\n[a\\/b]\nq=1\n");
    EXPECT_NE(root.FindValue("a b"), nullptr);
    EXPECT_NE(root.FindValue("#x"), nullptr);
    EXPECT_EQ(root.FindValue("#y"), nullptr);
    EXPECT_EQ(root.FindValue("key"), nullptr);
    EXPECT_NE(root.FindValue(" View /z"), nullptr);
    // A section name holding "/" is listed but no path reaches into it; written back it is escaped.
    EXPECT_EQ(root.Subgroups().count("a/b"), 1u);
    EXPECT_EQ(root.FindValue("a/b/q"), nullptr);
    EXPECT_NE(Written(root).find("[a\\/b]\nq=1\n"), std::string::npos);

    const Group unterminated = Read("[x");
    EXPECT_NE(unterminated.FindGroup("x"), nullptr);
    const Group slashKey = Read("a/b=1\n");
    EXPECT_EQ(slashKey.GroupValues().count("a/b"), 1u);
    EXPECT_EQ(Written(slashKey), "a/b=1\n");
}

TEST(IniFormat, WriterProducesTheDocumentedText) {
    Group root;
    root.GetOrCreateValue("Theme") = SettingsValue("dark");
    root.GetOrCreateValue("View/Zoom") = SettingsValue(int32_t{2});
    root.GetOrCreateValue("View/Grid") = SettingsValue(true);
    root.GetOrCreateValue("View/2D/Gamma") = SettingsValue(1.5);
    const std::string text = Written(root);
    EXPECT_EQ(text, "Theme=\"dark\"\n[View]\nGrid=1\nZoom=2\n[View/2D]\nGamma=1.5\n");
    const Group back = Read(text);
    EXPECT_EQ(back.FindValue("View/Grid")->GetKind(), SettingsValue::Int);
    EXPECT_EQ(back.FindValue("View/2D/Gamma")->GetKind(), SettingsValue::Double);
    EXPECT_EQ(back.FindValue("View/2D/Gamma")->ToDouble(0), 1.5);
}

TEST(IniFormat, SpecialCharactersSurviveAWriteAndARead) {
    Group root;
    const std::string tricky = "a\tb\nc\\d\"e\r\v\f";
    root.GetOrCreateValue("s") = SettingsValue(tricky);
    root.GetOrCreateValue("k e=y#;[") = SettingsValue(int32_t{1});
    root.GetOrCreateValue("d") = SettingsValue(2.0);
    root.GetOrCreateGroup("empty");
    const std::string text = Written(root);
    EXPECT_NE(text.find("s=\"a\\tb\\nc\\\\d\\\"e\\r\\v\\f\"\n"), std::string::npos) << text;
    const Group back = Read(text);
    EXPECT_EQ(back.FindValue("s")->ToString(""), tricky);
    EXPECT_NE(back.FindValue("k e=y#;["), nullptr);
    EXPECT_EQ(back.FindValue("d")->GetKind(), SettingsValue::Int); // 2.0 is written "2"
    EXPECT_NE(back.FindGroup("empty"), nullptr);
}

TEST(IniFormat, NulInTheMiddleStopsTheReader) {
    Group group;
    EXPECT_FALSE(Group::Parse(std::string("a=1\n\0b=2\n", 10), group));
    Group last;
    EXPECT_TRUE(Group::Parse(std::string("a=1\n\0", 5), last));
    EXPECT_NE(last.FindValue("a"), nullptr);
}
