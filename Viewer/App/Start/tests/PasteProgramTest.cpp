// Pastes into the real program's limited text fields on the test's own X server, the clipboard offered
// by the test, Ctrl+V sent with xdotool: the snapshot's description and the note's caption keep what
// they may hold of a paste with a line break, of a paste past the limit and of a paste into a field
// near it, the viewer runs on, and the work done before is stored at the close (a paste had ended the
// viewer in the toolkit, the field's text set again inside the toolkit's own change of it).
#include "DicomDump.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

using OrvaneTest::PumpEventsUntil;
using ViewerTest::ChooseTool;
using ViewerTest::ClickAt;
using ViewerTest::ClickUntil;
using ViewerTest::ClickUntilGone;
using ViewerTest::LengthAcross;
using ViewerTest::LitPhantom;
using ViewerTest::NoteTool;
using ViewerTest::PixelsOf;
using ViewerTest::PointerAway;
using ViewerTest::Program;
using ViewerTest::TakeSnapshot;
using ViewerTest::XDoTool;

namespace {

// What a case types into the field (with the focus), then pastes, and what the field then holds.
struct PasteCase {
    const char* name;
    std::string typed;
    std::string pasted;
    std::string held;
};

void PrintTo(const PasteCase& paste, std::ostream* out) {
    *out << paste.name;
}

std::string Repeated(const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += piece;
    return text.substr(0, length);
}

// The window's picture once it is the same at two looks a quarter of a second apart (half a minute at
// most), the events run meanwhile.
wxImage Settled(const wxRect& window) {
    wxImage last = OrvaneTest::GrabScreen(window);
    PumpEventsUntil(
        [&] {
            OrvaneTest::PumpEvents(250);
            wxImage next = OrvaneTest::GrabScreen(window);
            const bool same = ViewerTest::SamePicture(next, last);
            last = next;
            return same;
        },
        30000);
    return last;
}

// The text put on the clipboard and pasted with Ctrl+V into the window's focused field once what was
// typed before shows: whether the window's picture then changed within half a minute (the paste taken,
// or the window gone), the events run meanwhile so that the program gets the clipboard's text from
// this process, and then settled.
bool Paste(const wxRect& window, const std::string& text) {
    if (!OrvaneTest::PutOnClipboard(text)) {
        ADD_FAILURE() << "the clipboard cannot be taken";
        return false;
    }
    const wxImage before = Settled(window);
    XDoTool({"key", "ctrl+v"});
    const bool changed = PumpEventsUntil(
        [&] { return !ViewerTest::SamePicture(before, OrvaneTest::GrabScreen(window)); }, 30000);
    Settled(window);
    return changed;
}

// The stored series description of a snapshot, read by dcmdump.
std::string StoredDescription(const std::string& stored) {
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+P", "0008,103e", stored});
    const std::size_t open = dump.find('['), close = dump.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "(none: " + dump + ")";
    return dump.substr(open + 1, close - open - 1);
}

// The texts of the notes in the overlays of the snapshots in the folder (line breaks written as
// "{-eol-}").
std::vector<std::string> StoredNoteTexts(const std::filesystem::path& captures) {
    std::vector<std::string> texts;
    for (const std::string& name : OrvaneTest::FileNames(captures.string())) {
        if (std::filesystem::path(name).extension() != ".xml")
            continue;
        const std::string document = OrvaneTest::ReadFile((captures / name).string());
        for (std::size_t at = document.find("type=\"note\""); at != std::string::npos;
             at = document.find("type=\"note\"", at + 1)) {
            const std::size_t open = document.find("<Annotation>", at),
                              close = document.find("</Annotation>", at);
            if (open != std::string::npos && close != std::string::npos && open < close)
                texts.push_back(document.substr(open + 12, close - open - 12));
        }
    }
    return texts;
}

std::string Escaped(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "{-eol-}");
    return text;
}

} // namespace

// The snapshot's description, a stored long string of 64 characters on one line, after a measure was
// drawn: a paste with a line break keeps the break as a space, a paste of 100 characters its first 64,
// a paste of 40 after 56 typed its first 8; each snapshot stores what the field showed (dcmdump), the
// viewer runs on and its analysis holds the measure at the close.
TEST_F(Program, APasteIntoTheSnapshotDescriptionKeepsWhatItMayHoldAndTheViewerRunsOn) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    const AxialStart start = StartOnTheAxialView("viewer-paste-description-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    const LengthAcross length =
        ViewerTest::MeasureAcrossTheHead(lit.frame, start.side, start.axial, start.head.box);
    const wxImage measured = ViewerTest::WaitForPicture(
        lit.frame, [&length](const wxImage& shot) { return length.DrawnIn(shot); });
    ASSERT_TRUE(length.DrawnIn(measured)) << "no measure drawn";

    const std::string hundred = Repeated("0123456789abcdefghij", 100);
    const PasteCase cases[] = {
        {"line-break", "", "first line 12345\nsecond line 678", "first line 12345 second line 678"},
        {"past-the-limit", "", hundred, hundred.substr(0, 64)},
        {"near-the-limit", Repeated("ABCDEFGH", 56), Repeated("pasted-", 40),
         Repeated("ABCDEFGH", 56) + Repeated("pasted-", 8)},
    };
    for (const PasteCase& paste : cases) {
        SCOPED_TRACE(paste.name);
        const std::string shot = std::string("viewer-paste-description-") + paste.name;
        bool taken = false;
        const std::string stored = TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Captures(), shot, [&] {
            wxRect dialog;
            ASSERT_TRUE(OrvaneTest::FindShownWindow("^Description$", dialog));
            if (!paste.typed.empty())
                XDoTool({"type", "--delay", "20", paste.typed});
            taken = Paste(dialog, paste.pasted);
        });
        EXPECT_TRUE(taken) << "the field did not take the paste";
        int status = 0;
        ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the viewer ended with status " << status;
        ASSERT_FALSE(stored.empty()) << "no snapshot under " << Captures();
        EXPECT_EQ(StoredDescription(stored), paste.held);
    }
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::string analysis = CheckedAnalysis();
    ASSERT_FALSE(analysis.empty());
    EXPECT_NE(OrvaneTest::ReadFile(analysis).find("<Measure "), std::string::npos)
        << "the measure is not in the analysis";
}

// The note's caption, at most 160 characters that may hold line breaks, on a reviewed snapshot: a paste
// with a line break is kept whole, a paste of 200 characters keeps its first 160 and the yellow status
// line says the limit, a paste of 40 after 150 typed keeps its first 10; the viewer runs on and the
// note is stored with that text in the snapshot's overlay at the close.
class NoteCaptionPaste : public Program, public testing::WithParamInterface<PasteCase> {};

TEST_P(NoteCaptionPaste, KeepsWhatTheCaptionMayHoldAndTheViewerRunsOn) {
    const PasteCase& paste = GetParam();
    const AxialStart start = StartOnTheAxialView(std::string("viewer-paste-note-") + paste.name + "-before");
    const LitPhantom& lit = start.lit;
    ASSERT_FALSE(lit.frame.IsEmpty());
    ASSERT_FALSE(TakeSnapshot(lit.frame, lit.areas.Quarter(0, 0), Captures()).empty()) << "no snapshot";
    const wxRect review = ViewerTest::ReviewTheFirstSnapshot(lit);
    if (HasFailure())
        return;
    const wxPoint arrow(review.x + review.width / 2, review.y + review.height / 2);
    ViewerTest::PlaceANoteOnTheReview(lit.frame, start.side, arrow, [&](const wxRect& dialog) {
        if (!paste.typed.empty())
            XDoTool({"type", "--delay", "12", paste.typed});
        EXPECT_TRUE(Paste(dialog, paste.pasted)) << "the caption did not take the paste";
        int status = 0;
        ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the viewer ended with status " << status;
        // The status line under the caption: the limit said in yellow once it was reached, only then.
        const wxRect statusLine(0, dialog.height - 90, dialog.width, 60);
        const auto said = [&](const wxImage& picture) {
            return PixelsOf(picture, statusLine,
                            [](int r, int g, int b) { return r > 200 && g > 200 && b < 80; }) > 20;
        };
        const bool reached = paste.held.size() == 160;
        const wxImage shown = ViewerTest::WaitForPicture(
            dialog, [&](const wxImage& picture) { return said(picture) == reached; });
        OrvaneTest::SaveScreenshot(shown, std::string("viewer-paste-note-") + paste.name);
        EXPECT_EQ(said(shown), reached) << "the limit is said only when reached";
    });
    if (HasFatalFailure())
        return;
    CloseAndExpectStatusZero(lit.frame, lit.geometry);
    const std::vector<std::string> texts = StoredNoteTexts(Captures());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Escaped(paste.held)), 1)
        << "no note stored with the caption the field held; stored: " << testing::PrintToString(texts);
}

INSTANTIATE_TEST_SUITE_P(
    Program, NoteCaptionPaste,
    testing::Values(PasteCase{"line-break", "", "Mesial root\nresorbed", "Mesial root\nresorbed"},
                    PasteCase{"past-the-limit", "", Repeated("Periapical lesion ", 200),
                              Repeated("Periapical lesion ", 160)},
                    PasteCase{"near-the-limit", Repeated("abcdefghij", 150), Repeated("0123456789", 40),
                              Repeated("abcdefghij", 150) + "0123456789"}),
    [](const testing::TestParamInfo<PasteCase>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });
