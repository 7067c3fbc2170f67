// What a limited field holds of a change, as typing holds it: what came in kept in its place, cleaned
// and cut so that the whole stays within the limit, the text around it as it was.
#include "Support/HeldText.h"

#include <gtest/gtest.h>

using VantelGUIFramework::Basics::HeldText;

TEST(HeldText, KeepsOfWhatCameInWhatTheLimitLeavesRoomForInItsPlace) {
    const auto spaces = [](const wxString& text) {
        wxString kept = text;
        kept.Replace("\n", " ");
        return kept;
    };
    const struct Case {
        const char* what;
        const char* before;
        const char* after;
        std::size_t limit;
        bool clean;
        const char* held;
        long caret;
        bool cut;
        HeldText::Measure measure = HeldText::OneEach;
    } cases[] = {
        {"a paste within the limit", "ab", "abXYZ", 8, false, "abXYZ", 5, false},
        {"a paste past the limit at the end", "abcdef", "abcdefXYZ", 8, false, "abcdefXY", 8, true},
        {"a paste past the limit in the middle", "abcdef", "abcXYZdef", 8, false, "abcXYdef", 5, true},
        {"a paste over a selection", "abcdef", "aXYZf", 5, false, "aXYZf", 4, false},
        {"a line break made a space", "", "one\ntwo", 64, true, "one two", 7, false},
        {"a full field refuses what comes", "abcd", "abXcd", 4, false, "abcd", 2, true},
        {"no limit", "a", "aXYZ", 0, false, "aXYZ", 4, false},
        // A limit in bytes, as a file name holds them: a letter of two bytes, a sign of four, never a
        // character cut in two.
        {"letters of two bytes each", "", "\xC3\xA9\xC3\xA9\xC3\xA9", 5, false, "\xC3\xA9\xC3\xA9", 2, true,
         HeldText::Utf8Bytes},
        {"a sign of four bytes past the room left", "ab", "ab\U0001F9B7c", 5, false, "ab", 2, true,
         HeldText::Utf8Bytes},
        {"bytes within the limit", "", "z\u0105b \u0437", 7, false, "z\u0105b \u0437", 5, false,
         HeldText::Utf8Bytes},
    };
    for (const Case& c : cases) {
        long caret = -1;
        bool cut = false;
        const wxString held = HeldText::Hold(
            wxString::FromUTF8(c.before), wxString::FromUTF8(c.after), c.limit,
            c.clean ? std::function<wxString(const wxString&)>(spaces) : nullptr, caret, cut, c.measure);
        EXPECT_EQ(held, wxString::FromUTF8(c.held)) << c.what;
        EXPECT_EQ(caret, c.caret) << c.what;
        EXPECT_EQ(cut, c.cut) << c.what;
    }
}
