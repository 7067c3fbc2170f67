// The colour text of templates, the installed font faces (judged against fc-list) and the small text
// helpers.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "FcLib/Data/Counter.h"
#include "FcLib/Data/MyFontEnumerator.h"
#include "FcLib/Data/TextCase.h"
#include "FcLib/Data/wxColourFC.h"

using namespace FcLib;

namespace {

// The family names fc-list prints for a pattern, every name of a family's list taken.
std::set<std::string> FcListFamilies(const std::string& pattern) {
    std::set<std::string> families;
    // The pattern is put between single quotes for the shell, so it must not hold one itself.
    // Errors are discarded, so a missing fc-list simply gives an empty set.
    const std::string command = "fc-list '" + pattern + "' family 2>/dev/null";
    // The deleter closes the pipe on each way out; unique_ptr does not call it for a null pointer.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        return families;
    char line[1024];
    while (fgets(line, sizeof line, pipe.get()) != nullptr) {
        // fgets keeps the newline, which is cut here; without one, find gives npos and substr
        // keeps the whole line. "Sans,Sans Light" then yields two names.
        std::stringstream names(std::string(line).substr(0, std::string(line).find('\n')));
        std::string name;
        while (std::getline(names, name, ','))
            families.insert(name);
    }
    return families;
}

} // namespace

// Alpha comes first in eight-digit text: 80 is 8 * 16 = 128, then red FF, green 00, blue 00.
TEST(ColourText, AlphaAndColourDigitsRoundTrip) {
    wxColourFC colour;
    ASSERT_TRUE(colour.FromString("#80FF0000"));
    EXPECT_EQ(colour.Red(), 255);
    EXPECT_EQ(colour.Green(), 0);
    EXPECT_EQ(colour.Blue(), 0);
    EXPECT_EQ(colour.Alpha(), 128);
    EXPECT_EQ(colour.ToString(), "#80FF0000");

    const wxColourFC blue("#C01020FF");
    EXPECT_EQ(blue.ToString(), "#C01020FF");
}

// An unknown name still returns true and gives opaque black, whereas malformed digits after "#"
// are refused in the next test.
TEST(ColourText, SixDigitsAreOpaqueAndNamesAreReadOrBlack) {
    wxColourFC colour("#FF0000");
    EXPECT_EQ(colour.Alpha(), 255);
    EXPECT_EQ(colour.ToString(), "#FFFF0000");
    ASSERT_TRUE(colour.FromString("blue"));
    EXPECT_EQ(colour.ToString(), "#FF0000FF");
    ASSERT_TRUE(colour.FromString("no such colour"));
    EXPECT_EQ(colour.ToString(), "#FF000000");
    // Lower-case digits are read as upper-case ones.
    ASSERT_TRUE(colour.FromString("#80ff8000"));
    EXPECT_EQ(colour.ToString(), "#80FF8000");
}

// Each text has a wrong digit count or a character outside 0-9 and A-F. Starting from a set colour
// shows that a refusal keeps the old value.
TEST(ColourText, WrongLengthsAndDigitsAreRefusedAndChangeNothing) {
    for (const char* text : {"#F00F", "#FF00000", "#", "#80FF00000", "#GG0000", "#80FF00ZZ"}) {
        wxColourFC colour("#40102030");
        EXPECT_FALSE(colour.FromString(text)) << text;
        EXPECT_EQ(colour.ToString(), "#40102030") << text;
    }
    EXPECT_EQ(wxColourFC().ToString(), "");
}

// HexDigit gives 'F' for values outside 0 to 15 on either side. HexDigitValue knows only upper
// case, although FromString accepts lower-case text.
TEST(ColourText, HexadecimalDigits) {
    EXPECT_EQ(HexDigit(0), '0');
    EXPECT_EQ(HexDigit(11), 'B');
    EXPECT_EQ(HexDigit(16), 'F');
    EXPECT_EQ(HexDigit(-1), 'F');
    EXPECT_EQ(ByteToHex(0x7A), "7A");
    EXPECT_EQ(ByteToHex(5), "05");
    EXPECT_EQ(HexDigitValue('E'), 14);
    EXPECT_EQ(HexDigitValue('e'), -1);
    EXPECT_EQ(HexDigitValue('\0'), -1);
    EXPECT_EQ(HexToInt("80"), 128);
    EXPECT_EQ(HexToInt("FFFF"), 65535);
}

TEST(FontFaces, InstalledFacesAsFcListNamesThemLetterCaseCounting) {
    const std::set<std::string> all = FcListFamilies(":");
    const std::set<std::string> mono = FcListFamilies(":spacing=mono");
    if (all.empty())
        GTEST_SKIP() << "fc-list lists no font here";
    for (const std::string& family : all)
        EXPECT_TRUE(IsFontAvailable(wxString::FromUTF8(family), false, wxFONTENCODING_SYSTEM)) << family;
    for (const std::string& family : all) {
        const std::string lower = ToLowerCopy(family);
        // A lower-case name is expected to fail only if it differs from the family and is not
        // itself an installed family.
        if (lower != family && all.count(lower) == 0) {
            EXPECT_FALSE(IsFontAvailable(wxString::FromUTF8(lower), false, wxFONTENCODING_SYSTEM)) << lower;
        }
    }
    EXPECT_FALSE(IsFontAvailable(wxString::FromUTF8("No Such Face"), false, wxFONTENCODING_DEFAULT));
    // With the second argument true, only fixed-width families may be accepted; the loop after
    // this one checks that the others are refused.
    for (const std::string& family : mono)
        EXPECT_TRUE(IsFontAvailable(wxString::FromUTF8(family), true, wxFONTENCODING_SYSTEM)) << family;
    for (const std::string& family : all) {
        if (mono.count(family) == 0) {
            EXPECT_FALSE(IsFontAvailable(wxString::FromUTF8(family), true, wxFONTENCODING_SYSTEM)) << family;
        }
    }
    EXPECT_TRUE(ChooseFontFace(false, wxFONTENCODING_SYSTEM, true));
}

TEST(TextHelpers, CaseCopiesAndCounter) {
    EXPECT_EQ(ToLowerCopy("PatientName"), "patientname");
    EXPECT_EQ(ToUpperCopy("Axial 2"), "AXIAL 2");
    Counter counter(3, 2);
    // The first argument is the first value returned and the second the step: 3, 3 + 2 = 5, 5 + 2
    // = 7.
    EXPECT_EQ(counter.Next(), 3);
    EXPECT_EQ(counter.Next(), 5);
    EXPECT_EQ(counter.Next(), 7);
}
