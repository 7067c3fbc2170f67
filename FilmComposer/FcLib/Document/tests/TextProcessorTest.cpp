// The layout of text frames: lines and their starts, word wrapping, alignment, the caret moved up
// and down, hit testing and the picture of the box with its selection, caret and scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include "ControlTesting.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

// The scale at which the layout font keeps the frame's point size.
double UnitScale() {
    return wxScreenDC().GetPPI().GetWidth() / 25.4;
}

// A text frame of the given width and height (millimetres) on a page, with its control at a scale.
struct TextBox {
    TextBox(const wxString& value, int width, int height, bool multiLine = true,
            const wxString& alignment = "left", double scale = UnitScale())
        : page(FcControlTest::AddPage(document)),
          frame(nullptr, static_cast<DataObjectPool*>(nullptr), page), control(nullptr, &frame) {
        frame.SetRect(wxRect(0, 0, width, height));
        frame.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        frame.SetText(value);
        frame.SetMultiLine(multiLine);
        frame.SetAlignment(alignment);
        frame.SetBackgroundColour(*wxWHITE);
        frame.SetTextColour(*wxBLACK);
        control.SetScale(scale, scale);
    }
    ParameterRoot document;
    ParameterPage* page;
    ParameterFrameText frame;
    CtrlText control;
    wxBitmap scratch{1, 1};
    wxMemoryDC dc{scratch};
};

int Count(const wxImage& image, const wxRect& area, bool (*test)(unsigned char, unsigned char, unsigned char)) {
    int n = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            n += test(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    return n;
}

bool IsRed(unsigned char r, unsigned char g, unsigned char b) {
    return r > 200 && g < 60 && b < 60;
}
bool IsDark(unsigned char r, unsigned char g, unsigned char b) {
    return r < 100 && g < 100 && b < 100;
}

} // namespace

TEST(TextProcessor, EmptyTextIsOneEmptyLineAtTheOrigin) {
    // Centred by default: the empty text still sits at the corner.
    TextBox box("", 50, 10, true, "center");
    TextProcessor processor(box.dc, box.control);
    ASSERT_EQ(processor.GetLines().size(), 1u);
    const TextLine& line = processor.GetLines()[0];
    EXPECT_EQ(wxRect(line.x, line.y, line.w, line.h), wxRect(0, 0, 0, processor.GetLineHeight()));
    EXPECT_EQ(line.start, 0);
    EXPECT_EQ(processor.CaretRect(box.dc, 0).x, 0);
}

TEST(TextProcessor, ParagraphsStartOneSeparatorAfterTheLineBefore) {
    TextBox box("abc\n\nde", 50, 20);
    TextProcessor processor(box.dc, box.control);
    const std::vector<TextLine>& lines = processor.GetLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].start, 0);
    EXPECT_EQ(lines[1].start, 4);
    EXPECT_EQ(lines[2].start, 5);
    EXPECT_TRUE(lines[1].text.empty());
    // The empty line takes the text's height and the lines stack without gaps.
    EXPECT_GT(lines[1].h, 0);
    EXPECT_EQ(lines[1].y, lines[0].h);
    EXPECT_EQ(lines[2].y, lines[0].h + lines[1].h);
    EXPECT_EQ(processor.TextExtent().GetHeight(), lines[0].h + lines[1].h + lines[2].h);
}

TEST(TextProcessor, WordWrapGathersWordsWithoutBreakingThem) {
    TextBox box("", 50, 10);
    box.dc.SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    const int word = box.dc.GetTextExtent("word word").GetWidth();
    const std::vector<wxString> lines = WordWrap(box.dc, "word word word\nunbreakablewordhere x", word);
    const std::vector<wxString> expected{"word word", "word", "unbreakablewordhere", "x"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(WordWrap(box.dc, "", 100).empty());
    EXPECT_EQ(WordWrap(box.dc, "a\n", 100), (std::vector<wxString>{"a", ""}));
}

TEST(TextProcessor, SingleLineFrameKeepsALongTextOnOneLineAndScrollsToTheCaret) {
    const wxString text = "one two three four five six seven eight nine ten eleven twelve thirteen";
    TextBox box(text, 20, 8, false);
    TextProcessor unfocused(box.dc, box.control);
    ASSERT_EQ(unfocused.GetLines().size(), 1u);
    const int view = box.control.GetRect().width;
    ASSERT_GT(unfocused.GetLines()[0].w, 2 * view);
    EXPECT_EQ(unfocused.TextExtent().GetWidth(), unfocused.GetLines()[0].w);
    // The caret far right of the box: the box scrolls so that it shows in the middle.
    box.control.TakeFocus();
    int caret = 0;
    while (unfocused.CaretRect(box.dc, caret).x < view * 3 / 2)
        ++caret;
    box.control.SetCaret(caret);
    TextProcessor focused(box.dc, box.control);
    const wxImage image = focused.RenderToImage();
    ASSERT_EQ(image.GetSize(), box.control.GetRect().GetSize());
    const int middle = view / 2;
    // Filled red inside the context's pen.
    EXPECT_GT(Count(image, wxRect(middle - 1, 0, 3, image.GetHeight()), IsRed), focused.GetLineHeight() / 2);
    EXPECT_EQ(Count(image, wxRect(0, 0, middle - 2, image.GetHeight()), IsRed), 0);
    // Without the focus neither the caret nor the scrolling.
    box.control.SetCaret(0);
    box.control.GetFocus()->item = nullptr;
    TextProcessor still(box.dc, box.control);
    EXPECT_EQ(Count(still.RenderToImage(), wxRect(wxPoint(0, 0), image.GetSize()), IsRed), 0);
}

TEST(TextProcessor, AlignmentPlacesEachLineInTheControlsWidth) {
    // A line exactly as wide as the control: the width is found at the unit scale, then the control is
    // scaled (without changing the font's size) so that it is that wide.
    const wxString text = "A line of text that is quite long";
    TextBox probe(text, 200, 10);
    const int width = TextProcessor(probe.dc, probe.control).GetLines()[0].w;
    const int millimetres = static_cast<int>(width / UnitScale());
    const double scale = (width + 0.5) / millimetres;
    TextBox full(text, millimetres, 10, true, "right", scale);
    ASSERT_EQ(full.control.GetRect().width, width);
    TextProcessor right(full.dc, full.control);
    ASSERT_EQ(right.GetLines()[0].w, width);
    EXPECT_EQ(right.GetLines()[0].x, 0);
    // Shorter lines: right against the edge, or centred.
    TextBox shortRight("ab", 50, 10, true, "right");
    TextProcessor r(shortRight.dc, shortRight.control);
    EXPECT_EQ(r.GetLines()[0].x, shortRight.control.GetRect().width - r.GetLines()[0].w);
    TextBox shortCentre("ab", 50, 10, true, "center");
    TextProcessor c(shortCentre.dc, shortCentre.control);
    EXPECT_EQ(c.GetLines()[0].x, (shortCentre.control.GetRect().width - c.GetLines()[0].w) / 2);
}

TEST(TextProcessor, CaretUpAndDownKeepTheColumnWithinTheLine) {
    TextBox box("ab\ncdef\ngh", 50, 20);
    struct Case {
        int caret, up, down;
    };
    // Lines "ab" (0..2), "cdef" (3..7), "gh" (8..10).
    const std::vector<Case> cases{{1, 0, 4}, {5, 2, 10}, {7, 2, 10}, {9, 4, 10}, {10, 5, 10}};
    for (const Case& c : cases) {
        box.control.SetCaret(c.caret);
        TextProcessor processor(box.dc, box.control);
        EXPECT_EQ(processor.CaretUp(), c.up) << c.caret;
        EXPECT_EQ(processor.CaretDown(), c.down) << c.caret;
    }
}

TEST(TextProcessor, PointsAnswerTheCharacterUnderThemOrTheLineEnd) {
    TextBox box("first\nsecond line\nthird", 80, 30);
    TextProcessor processor(box.dc, box.control);
    const std::vector<TextLine>& lines = processor.GetLines();
    ASSERT_EQ(lines.size(), 3u);
    const TextLine& second = lines[1];
    const int middle = second.y + second.h / 2;
    EXPECT_EQ(processor.CharIndexAt(wxPoint(second.x + second.w + 20, middle)), second.End());
    EXPECT_EQ(processor.CharIndexAt(wxPoint(second.x, middle)), second.start);
    EXPECT_EQ(processor.CharIndexAt(wxPoint(second.x + second.w / 2, middle)),
              second.start + static_cast<int>(second.text.length()) / 2);
    // Below the last line and left of a line: no character.
    EXPECT_EQ(processor.CharIndexAt(wxPoint(1, lines[2].y + lines[2].h + 5)), -1);
    EXPECT_EQ(processor.CharIndexAt(wxPoint(-5, middle)), -1);
}

TEST(TextProcessor, SelectionShowsInvertedFromItsFirstToItsLastCharacter) {
    const wxString text = "Selected\nText";
    TextBox box(text, 60, 20);
    box.control.SetCaret(static_cast<int>(text.length()));
    box.control.SetCaret(0, true);
    ASSERT_EQ(box.control.GetAnchor(), static_cast<int>(text.length()));
    TextProcessor selected(box.dc, box.control);
    const wxImage image = selected.RenderToImage();
    // Both lines drawn white on black.
    for (const TextLine& line : selected.GetLines()) {
        const wxRect area(line.x, line.y, line.w, line.h);
        EXPECT_GT(Count(image, area, IsDark), area.width * area.height * 3 / 5);
    }
    // Nothing selected: dark text on white.
    box.control.SetCaret(0);
    TextProcessor plain(box.dc, box.control);
    const wxImage plainImage = plain.RenderToImage();
    for (const TextLine& line : plain.GetLines()) {
        const wxRect area(line.x, line.y, line.w, line.h);
        EXPECT_LT(Count(plainImage, area, IsDark), area.width * area.height * 2 / 5);
        EXPECT_GT(Count(plainImage, area, IsDark), 0);
    }
}

TEST(TextProcessor, IndexOutsideTheTextIsLoggedAndTakesTheLastLine) {
    std::vector<std::string> warnings;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&warnings, TraceLog::LevelWarning)));
    TextBox box("ab\ncd", 50, 20);
    TextProcessor processor(box.dc, box.control);
    EXPECT_EQ(processor.LineOf(40), 1);
    EXPECT_EQ(processor.LineOf(2), 0);
    EXPECT_EQ(processor.LineOf(3), 1);
    TraceLog::RemoveOutputters();
    EXPECT_EQ(warnings, (std::vector<std::string>{"Invalid index"}));
}

TEST(TextProcessor, EmptyBoxRendersOnePixelAndTheContextGetsItsStateBack) {
    TextBox box("text", 0, 10);
    const wxFont before(7, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL);
    box.dc.SetFont(before);
    {
        TextProcessor processor(box.dc, box.control);
        EXPECT_EQ(processor.RenderToImage().GetSize(), wxSize(1, 1));
        EXPECT_NE(box.dc.GetFont().GetPointSize(), 7);
    }
    EXPECT_EQ(box.dc.GetFont().GetPointSize(), 7);
    EXPECT_EQ(box.dc.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
}
