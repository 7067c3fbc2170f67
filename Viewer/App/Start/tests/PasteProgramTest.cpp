// Pastes into the real program's limited text fields on the test's own X server, the clipboard offered
// by the test, Ctrl+V sent with xdotool: the snapshot's description and the note's caption keep what
// they may hold of a paste with a line break, of a paste past the limit and of a paste into a field
// near it, the viewer runs on, and the work done before is stored at the close (a paste had ended the
// viewer in the toolkit, the field's text set again inside the toolkit's own change of it).
#include "DicomDump.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "SpawnChild.h"
#include "ViewerProgram.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <cstdlib>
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

// The stored series description of a snapshot, read by dcmdump in UTF-8 whatever its file's set.
std::string StoredDescription(const std::string& stored) {
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+U8", "+P", "0008,103e", stored});
    const std::size_t open = dump.find('['), close = dump.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "(none: " + dump + ")";
    return dump.substr(open + 1, close - open - 1);
}

// The Specific Character Set a snapshot states, read by dcmdump.
std::string StoredSet(const std::string& stored) {
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "+P", "0008,0005", stored});
    const std::size_t open = dump.find('['), close = dump.rfind(']');
    return open == std::string::npos || close == std::string::npos || close < open
               ? std::string()
               : dump.substr(open + 1, close - open - 1);
}

// Whether a UTF-8 text holds only what Latin-1 holds (its letters of two bytes start with C2 or C3).
bool InLatin1(const std::string& utf8) {
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0xC4; });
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
// a paste of 40 after 56 typed its first 8, a paste with a sign beyond the first 65,536 characters or
// letters outside Latin-1 whole; each snapshot of the phantom (in Latin-1) stores what the field showed
// (dcmdump), in UTF-8 where Latin-1 cannot hold it (those had been stored empty), the viewer runs on and
// its analysis holds the measure at the close.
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
        {"beyond-the-basic-plane", "", "tooth \xF0\x9F\xA6\xB7 x", "tooth \xF0\x9F\xA6\xB7 x"},
        {"outside-latin-1", "", "z\u0105b \u0437\u0443\u0431 \u03B4\u03CC\u03BD\u03C4\u03B9",
         "z\u0105b \u0437\u0443\u0431 \u03B4\u03CC\u03BD\u03C4\u03B9"},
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
        // The phantom's own set where it holds the description, else one that does.
        EXPECT_EQ(StoredSet(stored), InLatin1(paste.held) ? "ISO_IR 100" : "ISO_IR 192");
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

namespace {

// The reformat step of the patient dialog on the phantom, once its preview draws: the dialog's place,
// empty (with a failure) when it did not come within a minute.
wxRect ReformatStep(pid_t child) {
    wxRect dialog;
    for (int i = 0; i < 600; ++i) {
        // The patient dialog is larger than its other steps at the reformat step.
        if (OrvaneTest::FindShownWindow("^Patient$", dialog) && dialog.width > 432)
            return dialog;
        int status = 0;
        if (ViewerTest::Ended(child, status)) {
            ADD_FAILURE() << "the viewer ended with status " << status;
            return wxRect();
        }
        OrvaneTest::PumpEvents(100);
    }
    ADD_FAILURE() << "no reformat step within a minute";
    return wxRect();
}

// Light text pixels (a field's white letters) in the area of the picture.
int LettersIn(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; });
}

// The grey of the reformat panel's labels, in which the fields' limits are said.
int GreyTextIn(const wxImage& shot, const wxRect& area) {
    return PixelsOf(shot, area, [](int r, int g, int b) {
        return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r > 70 && r < 160;
    });
}

} // namespace

// The reformat step with a name of 10,000 characters pasted and a description with a sign beyond the
// first 65,536 characters: the name field keeps what a folder's name holds (in bytes, with the "VOL_"
// its folder gets) and says that limit beside it, as the description says its own. The name kept still
// makes the new volume's path too long: the box that says so lies within the screen, naming the cause and
// the path; its OK closes it, the viewer answers, and the step comes back with the name and description
// typed. A short name then reformats, the new volume's files holding the description typed (dcmdump) in
// a character set that holds it. The name had had no limit: its box had been 32767 pixels wide, out of the
// screen and of the mouse's reach, the cause in the log alone, and the description had fallen back to
// "Reformatted Volume" (and, once stored, to nothing).
TEST_F(Program, AReformatNamePastedLongIsKeptToWhatAFolderHoldsAndAFailureIsToldWithinTheScreen) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (DCMTK) is not installed";
    constexpr int Side = 64;
    const std::string phantom = WritePhantom(File("patient"), Side, Side, Side);
    ASSERT_FALSE(phantom.empty());
    OfferReformat(true);
    m_Child = OrvaneTest::SpawnChild({ORVANE_VIEWER_PROGRAM, "-v", phantom}, -1, -1);
    ASSERT_GT(m_Child, 0);
    wxRect dialog = ReformatStep(m_Child);
    ASSERT_FALSE(dialog.IsEmpty());
    const wxPoint name(160, dialog.height - 91), description(160, dialog.height - 63);
    const wxRect nameText(name.x - 56, name.y - 5, 60, 10),
        descriptionText(description.x - 56, description.y - 5, 60, 10);
    // The field clicked until the focus draws its blue frame: a click the dialog takes before it knows the
    // pointer is over it is lost.
    const auto focus = [&dialog](const wxPoint& at) {
        const wxRect frame(at.x - 62, at.y - 10, 160, 20);
        const auto focused = [frame](const wxImage& shot) {
            return PixelsOf(shot, frame, [](int r, int, int b) { return b > 120 && b > r + 50; }) > 40;
        };
        ClickUntil(dialog.GetPosition() + at, [&] { return focused(OrvaneTest::GrabScreen(dialog)); });
        return focused(ViewerTest::WaitForPicture(dialog, focused));
    };
    const std::string sign = "tooth \xF0\x9F\xA6\xB7 x";
    ASSERT_TRUE(focus(description)) << "the description field takes no focus";
    XDoTool({"key", "ctrl+a"});
    ASSERT_TRUE(Paste(dialog, sign)) << "the description did not take the paste";
    ASSERT_TRUE(focus(name)) << "the name field takes no focus";
    // One word, as a path is: the box cannot wrap it at a blank. Its "/" are left out as they come.
    ASSERT_TRUE(Paste(dialog, Repeated("Lower_jaw_\xC3\xA9tude/", 10000)))
        << "the name did not take the paste";
    const wxImage filled = Settled(dialog);
    OrvaneTest::SaveScreenshot(filled, "viewer-reformat-long-name");
    int status = 0;
    ASSERT_FALSE(ViewerTest::Ended(m_Child, status)) << "the viewer ended with status " << status;
    // Each limit said in grey beside its field.
    EXPECT_GT(GreyTextIn(filled, wxRect(name.x + 100, name.y - 6, 400, 12)), 150)
        << "the name's limit is not said";
    EXPECT_GT(GreyTextIn(filled, wxRect(description.x + 100, description.y - 6, 300, 12)), 150)
        << "the description's limit is not said";

    // OK, the third of the four buttons centred in the last row: the path is too long.
    ClickAt(dialog, wxPoint(dialog.width / 2 + 29, dialog.height - 28));
    const wxRect box = ViewerTest::WaitForWindow("^Error while reformating volume$", 120, m_Child);
    ASSERT_FALSE(box.IsEmpty()) << "the failure is not told";
    const wxImage boxShot = Settled(box);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                               "viewer-reformat-long-name-told");
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.GetRight(), 1279) << "the box is " << box.width << " pixels wide, at " << box.x;
    EXPECT_LE(box.GetBottom(), 1023) << "the box is " << box.height << " pixels high, at " << box.y;
    // Several lines of text: the cause, then the path broken to the box's width.
    EXPECT_GT(PixelsOf(boxShot, wxRect(0, 0, boxShot.GetWidth(), boxShot.GetHeight()),
                       [](int r, int g, int b) { return r + g + b < 250; }),
              1500)
        << "the box holds little text";
    const std::string cause = "Can't apply reformat: Object path too long\n";
    const std::string log = LogOnceItHolds(cause);
    const std::string clinic = std::filesystem::path(File("patient")).parent_path().string();
    const std::string path = cause + clinic + "/VOL_";
    const std::size_t told = log.find(path);
    ASSERT_NE(told, std::string::npos) << "the cause and the path are not told: " << log;
    const std::size_t end = log.find("/ReformattedSlice.dcm: File name too long", told);
    ASSERT_NE(end, std::string::npos) << log.substr(told);
    // The name the field kept: what 246 bytes hold of the paste without its "/", fifteen times
    // "Lower_jaw_\xC3\xA9tude" (sixteen bytes) and "Lower_".
    std::string kept;
    for (int i = 0; i < 15; ++i)
        kept += "Lower_jaw_\xC3\xA9tude";
    kept += "Lower_";
    ASSERT_EQ(kept.size(), 246u);
    EXPECT_EQ(log.substr(told + path.size(), end - told - path.size()), kept) << "the name kept";
    // The box's OK, at its bottom right: the viewer answers the mouse.
    EXPECT_TRUE(ViewerTest::ClickUntilGone("^Error while reformating volume$", box,
                                           wxPoint(box.width - 50, box.height - 25)))
        << "the box does not close by its OK";

    // The step again, the name and the description as they were typed (the light letters of each).
    dialog = ReformatStep(m_Child);
    ASSERT_FALSE(dialog.IsEmpty());
    const wxImage again = ViewerTest::WaitForPicture(dialog, [&](const wxImage& shot) {
        return std::abs(LettersIn(shot, nameText) - LettersIn(filled, nameText)) < 15 &&
               std::abs(LettersIn(shot, descriptionText) - LettersIn(filled, descriptionText)) < 15;
    });
    OrvaneTest::SaveScreenshot(again, "viewer-reformat-long-name-again");
    EXPECT_LT(std::abs(LettersIn(again, nameText) - LettersIn(filled, nameText)), 15)
        << "the name typed is lost";
    EXPECT_LT(std::abs(LettersIn(again, descriptionText) - LettersIn(filled, descriptionText)), 15)
        << "the description typed is lost";

    ASSERT_TRUE(focus(name)) << "the name field takes no focus";
    XDoTool({"key", "ctrl+a"});
    XDoTool({"type", "--delay", "30", "Half"});
    Settled(dialog);
    ClickAt(dialog, wxPoint(dialog.width / 2 + 29, dialog.height - 28));
    const std::string folder = clinic + "/VOL_Half";
    std::vector<std::string> slices;
    for (int i = 0; i < 1200 && slices.empty(); ++i) {
        if (std::filesystem::is_directory(folder))
            for (const std::string& file : OrvaneTest::FileNames(folder))
                if (std::filesystem::path(file).extension() == ".dcm")
                    slices.push_back(folder + "/" + file);
        if (slices.empty())
            OrvaneTest::PumpEvents(100);
    }
    ASSERT_FALSE(slices.empty()) << "no new volume";
    for (const std::string& slice : {slices.front(), slices.back()}) {
        const std::string dump =
            OrvaneTest::ToolOutput({"dcmdump", "+U8", "+P", "0008,0005", "+P", "0008,103e", slice});
        EXPECT_NE(dump.find("LO [" + sign + "]"), std::string::npos) << slice << ":\n" << dump;
        EXPECT_NE(dump.find("CS [ISO_IR 192]"), std::string::npos) << slice << ":\n" << dump;
    }
    // The new volume opened once the patient dialog has gone, the frame showing it.
    wxRect frame, patient;
    for (int i = 0; i < 600 && (OrvaneTest::FindShownWindow("^Patient$", patient) ||
                                !OrvaneTest::FindShownWindow("^Tessaly$", frame));
         ++i)
        OrvaneTest::PumpEvents(100);
    const ViewerTest::ShownVolume shown =
        ViewerTest::ShowTheVolume(frame, "viewer-reformat-long-name-reformatted");
    ASSERT_FALSE(shown.frame.IsEmpty()) << "the new volume does not open";
    CloseAndExpectStatusZero(shown.frame, shown.geometry);
}
