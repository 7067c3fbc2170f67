#include "Controls/StaticText.h"

#include "SkinTest.h"

#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/tooltip.h>

using VantelGUIFramework::Basics::StaticText;

namespace {

// Ten pixels a character, so that the cases read in characters.
int TenEach(const wxString& text) {
    return static_cast<int>(text.length()) * 10;
}

std::vector<wxString> Texts(const std::vector<StaticText::Line>& lines) {
    std::vector<wxString> texts;
    for (const StaticText::Line& line : lines)
        texts.push_back(line.text);
    return texts;
}

class StaticTextTest : public SkinTesting::SkinTest {
protected:
    void TearDown() override {
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }
    wxFrame* Frame() {
        if (m_Frame == nullptr)
            m_Frame = new wxFrame(nullptr, wxID_ANY, "labels");
        return m_Frame;
    }
    wxFrame* m_Frame = nullptr;
};

} // namespace

TEST(StaticTextLines, BreakAtBlanksCutWordsAndShortenTheLastLine) {
    struct Case {
        const char* name;
        wxString text;
        int width;
        int maxLines;
        std::vector<wxString> lines;
        bool truncated;
    };
    const Case cases[] = {
        {"three words, one line as wide as two", "one two three", 70, 1, {"one ..."}, true},
        {"three words, three lines", "one two three", 70, 3, {"one two", "three"}, false},
        {"a word wider than the label", "abcdef", 30, 3, {"abc", "def"}, false},
        {"a first character wider than the label", "abc", 5, 3, {"", "", "..."}, true},
        {"a line feed in a one-line label", "ab\ncd", 100, 1, {"ab..."}, true},
        {"a line feed with room for both lines", "ab\ncd", 100, 2, {"ab", "cd"}, false},
        {"all of it fits", "one two", 200, 2, {"one two"}, false},
        {"nothing fits beside the dots", "abcdef", 30, 1, {"..."}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool truncated = !c.truncated;
        EXPECT_EQ(StaticText::BreakLines(c.text, c.width, c.maxLines, TenEach, truncated), c.lines);
        EXPECT_EQ(truncated, c.truncated);
    }
}

TEST(StaticTextLines, PlaceLinesByTheAlignmentFlags) {
    struct Case {
        long style;
        wxSize client;
        std::vector<wxPoint> positions;
    };
    // "ab cd" in 30-pixel lines: "ab" and "cd", each 20 wide, 10 high.
    const Case cases[] = {
        {0, wxSize(30, 50), {wxPoint(0, 0), wxPoint(0, 10)}},
        {wxALIGN_CENTRE_VERTICAL, wxSize(30, 50), {wxPoint(0, 15), wxPoint(0, 25)}},
        {wxALIGN_CENTRE_HORIZONTAL, wxSize(30, 20), {wxPoint(5, 0), wxPoint(5, 10)}},
        {wxALIGN_RIGHT, wxSize(30, 20), {wxPoint(10, 0), wxPoint(10, 10)}},
        {wxALIGN_CENTRE, wxSize(30, 50), {wxPoint(5, 15), wxPoint(5, 25)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        bool truncated = true;
        const std::vector<StaticText::Line> lines = StaticText::LayoutLines("ab cd", c.client, c.style, 10, TenEach, truncated);
        ASSERT_EQ(lines.size(), c.positions.size());
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].position, c.positions[i]) << i;
        EXPECT_FALSE(truncated);
        EXPECT_EQ(Texts(lines), (std::vector<wxString>{"ab", "cd"}));
    }
}

TEST_F(StaticTextTest, AShortenedLabelShowsItsWholeTextAsToolTip) {
    const wxString text = "Panoramic reconstruction";
    auto* label = new StaticText(Frame(), wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    int twoWords = 0, lineHeight = 0, firstWord = 0, secondWord = 0;
    label->GetTextExtent("Panoramic reconstruction", &twoWords, &lineHeight);
    label->GetTextExtent("Panoramic", &firstWord, &lineHeight);
    label->GetTextExtent("reconstruction", &secondWord, &lineHeight);
    // As wide as the longer word: one word a line.
    const int word = std::max(firstWord, secondWord);
    struct Case {
        wxSize size;
        bool toolTip;
    };
    const Case cases[] = {
        {wxSize(word, lineHeight), true},
        {wxSize(word, lineHeight * 3), false},
        {wxSize(twoWords + 4, lineHeight), false},
        {wxSize(firstWord / 2, lineHeight), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.x);
        label->SetSize(c.size);
        wxBitmap bitmap(c.size.x, c.size.y, 24);
        wxMemoryDC dc(bitmap);
        label->Render(dc, true);
        dc.SelectObject(wxNullBitmap);
        EXPECT_EQ(label->GetToolTip() != nullptr, c.toolTip);
        if (c.toolTip) {
            EXPECT_EQ(label->GetToolTipText(), text);
        }
    }
}

TEST_F(StaticTextTest, ADisabledLabelDrawsInDarkGrey) {
    auto* label = new StaticText(Frame(), wxID_ANY, "Slice", wxDefaultPosition, wxSize(60, 20));
    label->SetForegroundColour(*wxWHITE);
    for (bool enabled : {true, false}) {
        wxBitmap bitmap(60, 20, 24);
        wxMemoryDC dc(bitmap);
        label->Render(dc, enabled);
        EXPECT_EQ(dc.GetTextForeground(), enabled ? *wxWHITE : wxColour(63, 63, 63));
        dc.SelectObject(wxNullBitmap);
    }
}

TEST_F(StaticTextTest, TakesTheSizeOfANewLabelUnlessToldNotTo) {
    auto* growing = new StaticText(Frame(), wxID_ANY, "a", wxDefaultPosition, wxSize(30, 20));
    auto* fixed = new StaticText(Frame(), wxID_ANY, "a", wxDefaultPosition, wxSize(30, 20), wxST_NO_AUTORESIZE);
    EXPECT_EQ(growing->GetSize(), wxSize(30, 20)) << "the size asked for at creation";
    growing->SetLabel("a much longer label");
    fixed->SetLabel("a much longer label");
    int w = 0, h = 0;
    growing->GetTextExtent("a much longer label", &w, &h);
    EXPECT_EQ(growing->GetSize().x, w);
    EXPECT_EQ(fixed->GetSize(), wxSize(30, 20));
    EXPECT_FALSE(growing->AcceptsFocus());
    growing->SetEditable(true);
    EXPECT_TRUE(growing->AcceptsFocus());
}
