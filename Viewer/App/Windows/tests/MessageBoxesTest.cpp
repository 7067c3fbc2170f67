// The texts of the viewer's message boxes kept within the screen: the toolkit's box wraps at blanks only,
// and a word wider than the screen (a long path) had made it wider than the screen.
#include "App/Windows/MessageBoxes.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels a character, as a fixed-width font would draw them.
int TenEach(const wxString& text) {
    return static_cast<int>(text.length()) * 10;
}

} // namespace

TEST(MessageBoxText, EachWordWiderThanTheRoomBreaksAfterAPathSeparatorOrWhereItFillsTheRoom) {
    const struct Case {
        const char* what;
        const char* text;
        const char* wrapped;
    } cases[] = {
        {"short words stay for the box to wrap", "The reformat failed because of this",
         "The reformat failed because of this"},
        {"a path breaks after its last separator that fits",
         "Object path too long\n/home/clinic/patients/x.dcm: why",
         "Object path too long\n/home/\nclinic/\npatients/\nx.dcm: why"},
        {"a word without separator breaks where it fills the room", "VOL_abcdefghijklmnopqrstuvwxyz",
         "VOL_abcdef\nghijklmnop\nqrstuvwxyz"},
        {"a backslash counts as a separator", "C:\\patients\\ab\\c.dcm", "C:\\\npatients\\\nab\\c.dcm"},
        {"line breaks and blanks are kept", "a\n\nb  c\n", "a\n\nb  c\n"},
        {"a word that fits exactly stays", "0123456789", "0123456789"},
    };
    for (const Case& c : cases) {
        const wxString wrapped = Velo::WrapToWidth(wxString::FromUTF8(c.text), 100, TenEach);
        EXPECT_EQ(wrapped, wxString::FromUTF8(c.wrapped)) << c.what;
        wxString line;
        for (const wxUniChar character : wrapped + wxS(" ")) {
            if (character == ' ' || character == '\n') {
                EXPECT_LE(TenEach(line), 100) << c.what << ": \"" << line << "\"";
                line.clear();
            } else {
                line += character;
            }
        }
    }
}
