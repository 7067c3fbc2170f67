// The real program on the test's own X server, driven with xdotool as a clinician reviews the series of
// slices across the arch: what the review stores again of a series (its three overlay files, their
// thumbnails, its print) keeps every layer the slicing stored where the slicing put it, whatever the
// review added, across edits, tabs and a reopen.
#include "ExternalTool.h"
#include "GuiTest.h"
#include "ScopedTempDir.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

using ViewerTest::ChooseTool;
using ViewerTest::ClickTab;
using ViewerTest::ClickTheGalleryArrow;
using ViewerTest::HeadBox;
using ViewerTest::LayoutView;
using ViewerTest::LengthMeasureTool;
using ViewerTest::ShowsACut;
using ViewerTest::StoredPicturesWithOverlays;
using ViewerTest::WaitForPicture;
using ViewerTest::WorkingFolder;

namespace {

// The points of every layer of every frame of a series' overlay files: by file name, frame uid and layer
// name, the x and y of each point in document order.
using Points = std::vector<std::pair<double, double>>;
using Layers = std::map<std::string, Points>;
using Overlays = std::map<std::string, std::map<std::string, Layers>>;

Overlays ReadOverlays(const std::vector<std::string>& pictures) {
    Overlays overlays;
    for (const std::string& picture : pictures) {
        const std::filesystem::path file = std::filesystem::path(picture).replace_extension(".xml");
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(OrvaneTest::ReadFile(file.string()).c_str())) << file;
        auto& frames = overlays[file.filename().string()];
        for (const pugi::xpath_node& overlay : document.select_nodes("//overlays/overlay")) {
            Layers& layers = frames[overlay.node().attribute("uid").value()];
            for (const pugi::xpath_node& layer : overlay.node().select_nodes(".//Layer")) {
                Points& points = layers[layer.node().attribute("name").value()];
                for (const pugi::xpath_node& point : layer.node().select_nodes(".//Point"))
                    points.emplace_back(point.node().attribute("x").as_double(),
                                        point.node().attribute("y").as_double());
            }
        }
    }
    return overlays;
}

// The points of the measures layers of all frames.
std::size_t MeasurePoints(const Overlays& overlays) {
    std::size_t count = 0;
    for (const auto& [file, frames] : overlays)
        for (const auto& [uid, layers] : frames)
            if (const auto measures = layers.find("measures"); measures != layers.end())
                count += measures->second.size();
    return count;
}

// The arch's red (the panoramic curve of a localizer) and the slice lines' blue, as drawn on the screen,
// on a thumbnail and on paper, smoothed edges included.
bool ArchRed(int r, int g, int b) {
    return r > 170 && g < 120 && b < 120;
}
bool SliceBlue(int r, int g, int b) {
    return b > 170 && r < 100 && g > 60 && g < 200;
}

// The mean place of the pixels of the colour in the rectangle, in the picture; (-1, -1) without any.
wxRealPoint MeanPlace(const wxImage& picture, const wxRect& area, bool (*colour)(int, int, int)) {
    const wxRect inside = area.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    double x = 0.0, y = 0.0;
    int count = 0;
    for (int row = inside.y; row < inside.y + inside.height; ++row)
        for (int column = inside.x; column < inside.x + inside.width; ++column)
            if (colour(picture.GetRed(column, row), picture.GetGreen(column, row), picture.GetBlue(column, row)))
                x += column, y += row, ++count;
    return count > 0 ? wxRealPoint(x / count, y / count) : wxRealPoint(-1.0, -1.0);
}

// How far down the head's box in the rectangle the pixels of the colour lie, in parts of the box's
// height from its top; -1 without a head or without the colour on it.
double DownTheHead(const wxImage& picture, const wxRect& area, bool (*colour)(int, int, int)) {
    const wxRect head = HeadBox(picture, area);
    if (head.IsEmpty())
        return -1.0;
    const wxRealPoint mean = MeanPlace(picture, head, colour);
    return mean.y < 0.0 ? -1.0 : (mean.y + 0.5 - head.y) / head.height;
}

class ReviewLayersProgram : public ViewerTest::ProgramInstallation {
protected:
    // The program started on the arch scanner's 128^3 phantom (its arch is computed as the Curved Slicing
    // tab opens), in the advanced mode, in the folder the print dialog's file printer writes to.
    ViewerTest::ShownVolume Start(const std::string& shotName) {
        Put(true, "Tessaly/Application/Easy Mode", "0");
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
        if (m_Phantom.empty())
            m_Phantom = WritePhantom(File("patient"), 128, 128, 128, ViewerTest::ArchScanner());
        EXPECT_FALSE(m_Phantom.empty());
        const WorkingFolder in(m_Printed);
        return ViewerTest::StartOnTheVolume(ORVANE_VIEWER_PROGRAM, m_Phantom, m_Child, shotName);
    }
    std::filesystem::path Captures() const { return std::filesystem::path(m_Phantom).parent_path() / "Captures"; }

    // The thumbnails' strip of the gallery opened on the 4 Views tab, once its thumbnails show the arch;
    // the gallery stays open.
    wxImage GalleryStrip(const ViewerTest::ShownVolume& shown, const std::string& shotName) {
        const wxRect& frame = shown.frame;
        const wxRect notebook = shown.geometry.SizerRect();
        ClickTab(frame, notebook, 0);
        ClickTheGalleryArrow(frame, notebook);
        const wxRect strip(0, frame.height - 180, frame.width, 160);
        const wxImage shot = WaitForPicture(frame, [&strip](const wxImage& picture) {
            return MeanPlace(picture, strip, ArchRed).y > 0.0 && MeanPlace(picture, strip, SliceBlue).y > 0.0;
        });
        OrvaneTest::SaveScreenshot(shot, shotName);
        return shot.GetSubImage(strip);
    }

    std::string m_Phantom;
    std::string m_Printed;
};

} // namespace

// The series of a computed arch's slices reviewed from the slicing dialog, then on its axial localizer a
// measure, another tab, a second measure and another tab again, as a clinician measures on Review and
// goes on, then a print, a close and a reopen: the three overlay files hold every layer of every frame
// with its points where the slicing stored them (the measures layer of the axial localizer added), the
// thumbnails draw the arch and the slice lines where they drew them before, and the print draws the slice lines
// as far down the head as the review showed them. Every save after the first had stored the localizers'
// arch and slice lines mirrored, drawn across the back of the head on the thumbnails and the print.
TEST_F(ReviewLayersProgram, EditsOnAReviewedSeriesLeaveEveryLayerOfItsOverlaysWhereTheSlicingStoredIt) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    m_Printed = ReadyThePrintApplication(ORVANE_VIEWER_PROGRAM);
    const ViewerTest::ShownVolume shown = Start("viewer-review-layers-start");
    ASSERT_FALSE(shown.frame.IsEmpty());
    const wxRect& frame = shown.frame;
    const wxRect notebook = shown.geometry.SizerRect();
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);

    // The Curved Slicing tab unrolls the computed arch; its slices reviewed from the slicing dialog.
    ClickTab(frame, notebook, 1);
    const wxRect panoramic = LayoutView(shown.areas, 0.3, 0.0, 0.7, 0.5);
    const wxImage unrolled = WaitForPicture(frame, [&](const wxImage& shot) { return ShowsACut(shot, panoramic); });
    OrvaneTest::SaveScreenshot(unrolled, "viewer-review-layers-arch");
    ASSERT_TRUE(ShowsACut(unrolled, panoramic)) << "no panoramic image along the arch";
    const wxRect dialog = ViewerTest::OpenTheSlicingDialog(frame, notebook, "viewer-review-layers");
    ASSERT_FALSE(dialog.IsEmpty());
    ViewerTest::ReviewFromTheSlicingDialog(frame, notebook, dialog);

    const std::vector<std::string> pictures = StoredPicturesWithOverlays(Captures(), 3);
    ASSERT_EQ(pictures.size(), 3u) << "the series is not stored with its two localizers";
    const Overlays first = ReadOverlays(pictures);
    ASSERT_EQ(MeasurePoints(first), 0u);

    // The thumbnails as the slicing stored them.
    const wxImage stripBefore = GalleryStrip(shown, "viewer-review-layers-gallery-before");
    ClickTab(frame, notebook, 4);

    // The axial localizer, under the other one right of the slices' list, with the arch on the head; the
    // open gallery takes the bottom of the review's canvas.
    ViewerTest::ViewAreas above = shown.areas;
    above.canvas.height = frame.height - 190 - above.canvas.y;
    const wxRect localizer = LayoutView(above, 0.67, 0.5, 0.33, 0.5);
    const wxImage reviewed = WaitForPicture(frame, [&](const wxImage& shot) {
        return HeadBox(shot, localizer).height > 60 && DownTheHead(shot, localizer, SliceBlue) > 0.0;
    });
    OrvaneTest::SaveScreenshot(reviewed, "viewer-review-layers-reviewed");
    const wxRect head = HeadBox(reviewed, localizer);
    ASSERT_GT(head.height, 60) << "no head in the review's axial localizer";
    const double shownLines = DownTheHead(reviewed, localizer, SliceBlue);
    ASSERT_GT(shownLines, 0.0) << "the review draws no slice lines on its axial localizer";

    // Two measures across the back of the head, each followed by another tab, which stores the review.
    std::size_t stored = 0;
    for (const double down : {0.75, 0.85}) {
        SCOPED_TRACE(down);
        ChooseTool(frame, side, LengthMeasureTool);
        const auto across = [&head, down](double part) {
            return head.GetPosition() + wxPoint(static_cast<int>(head.width * part), static_cast<int>(head.height * down));
        };
        ViewerTest::ClickThrough(frame, head.GetPosition() + wxPoint(head.width / 2, head.height / 2),
                                 {across(0.35), across(0.65)}, 300);
        const wxImage measured = WaitForPicture(frame, [&](const wxImage& shot) {
            return ViewerTest::MeasureGreenPixels(shot, wxRect(across(0.4), across(0.6) + wxPoint(0, 3))) > 10;
        });
        OrvaneTest::SaveScreenshot(measured, "viewer-review-layers-measured-" + std::to_string(stored));
        ClickTab(frame, notebook, 0);
        for (int i = 0; i < 300 && MeasurePoints(ReadOverlays(pictures)) <= stored; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::size_t now = MeasurePoints(ReadOverlays(pictures));
        ASSERT_GT(now, stored) << "the measure was not stored with the localizer";
        stored = now;
        ClickTab(frame, notebook, 4);
    }

    // The print draws the slice lines as far down the head as the review showed them before the measures.
    const wxImage sheet = ViewerTest::PrintTheReviewsFirstSheet(frame, side, m_Printed, "viewer-review-layers");
    ASSERT_TRUE(sheet.IsOk());
    double printedLines = -1.0;
    for (const wxRect& half : ViewerTest::PrintedLocalizerHalves(sheet)) {
        const double down = DownTheHead(sheet, half, SliceBlue);
        if (down > 0.0 && printedLines < 0.0)
            printedLines = down;
    }
    ASSERT_GT(printedLines, 0.0) << "no slice lines on the printed axial localizer";
    EXPECT_NEAR(printedLines, shownLines, 0.06) << "the slice lines print " << printedLines
                                                << " of the head down, the review showed them " << shownLines << " down";
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);

    // Reopened: every layer of every frame where the slicing put it, the measures layer of the axial
    // localizer holding the two measures; the thumbnails as before.
    const ViewerTest::ShownVolume again = Start("viewer-review-layers-again");
    ASSERT_FALSE(again.frame.IsEmpty());
    const Overlays last = ReadOverlays(pictures);
    EXPECT_EQ(MeasurePoints(last), stored);
    ASSERT_EQ(last.size(), first.size());
    for (const auto& [file, frames] : first) {
        ASSERT_EQ(last.at(file).size(), frames.size()) << file;
        for (const auto& [uid, layers] : frames) {
            const Layers& now = last.at(file).at(uid);
            for (const auto& [name, points] : layers) {
                if (name == "measures")
                    continue;
                ASSERT_EQ(now.count(name), 1u) << file << " " << uid << ": the layer " << name << " is gone";
                const Points& kept = now.at(name);
                ASSERT_EQ(kept.size(), points.size()) << file << " " << uid << " " << name;
                for (std::size_t p = 0; p < points.size(); ++p) {
                    EXPECT_NEAR(kept[p].first, points[p].first, 1.0) << file << " " << uid << " " << name << " " << p;
                    EXPECT_NEAR(kept[p].second, points[p].second, 1.0) << file << " " << uid << " " << name << " " << p;
                }
            }
        }
    }
    const wxImage stripAfter = GalleryStrip(again, "viewer-review-layers-gallery-after");
    for (const auto& [what, colour] : {std::make_pair("the arch", ArchRed), std::make_pair("the slice lines", SliceBlue)}) {
        const wxRect whole(0, 0, stripBefore.GetWidth(), stripBefore.GetHeight());
        const wxRealPoint before = MeanPlace(stripBefore, whole, colour);
        const wxRealPoint after = MeanPlace(stripAfter, whole, colour);
        ASSERT_GT(after.y, 0.0) << "the thumbnails draw no " << what;
        EXPECT_NEAR(after.y, before.y, 3.0) << what << " on the thumbnails at row " << after.y << ", before at " << before.y;
    }
    ViewerTest::CloseAndExpectStatusZero(again, m_Child);
}

namespace {

using FileState = OrvaneTest::StoredFile;

// The pictures and their overlay files as they lie on the disc.
std::map<std::string, FileState> StatesOf(const std::vector<std::string>& pictures) {
    std::map<std::string, FileState> states;
    for (const std::string& picture : pictures)
        for (const std::string& file :
             {picture, std::filesystem::path(picture).replace_extension(".xml").string()})
            if (std::filesystem::is_regular_file(file))
                states[file] = OrvaneTest::StoredFileOf(file);
    return states;
}

} // namespace

// The series of a computed arch's slices reviewed from the slicing dialog and left untouched: another tab
// leaves the series' pictures and their three overlay files as the slicing stored them, their bytes,
// times and inodes. Then a length drawn on one of the series' slices and another tab: the series' overlay
// file alone is written, the localizers' stay as they were; the close and a reopen and close write none
// of them. Every store of a review had written the three overlay files again, the localizers' never
// edited with a new creation date.
TEST_F(ReviewLayersProgram, AReviewedSeriesIsWrittenOnlyWhereItWasEdited) {
    m_Printed = File("working");
    std::filesystem::create_directories(m_Printed);
    const ViewerTest::ShownVolume shown = Start("viewer-review-untouched-start");
    ASSERT_FALSE(shown.frame.IsEmpty());
    const wxRect& frame = shown.frame;
    const wxRect notebook = shown.geometry.SizerRect();
    ClickTab(frame, notebook, 1);
    const wxRect panoramic = LayoutView(shown.areas, 0.3, 0.0, 0.7, 0.5);
    ASSERT_TRUE(ShowsACut(
        WaitForPicture(frame, [&](const wxImage& shot) { return ShowsACut(shot, panoramic); }), panoramic))
        << "no panoramic image along the arch";
    const wxRect dialog = ViewerTest::OpenTheSlicingDialog(frame, notebook, "viewer-review-untouched");
    ASSERT_FALSE(dialog.IsEmpty());
    ViewerTest::ReviewFromTheSlicingDialog(frame, notebook, dialog);
    const std::vector<std::string> pictures = StoredPicturesWithOverlays(Captures(), 3);
    ASSERT_EQ(pictures.size(), 3u) << "the series is not stored with its two localizers";
    const wxRect localizer = LayoutView(shown.areas, 0.67, 0.5, 0.33, 0.5);
    WaitForPicture(frame, [&](const wxImage& shot) { return HeadBox(shot, localizer).height > 60; });
    std::map<std::string, FileState> stored = StatesOf(pictures);
    ASSERT_EQ(stored.size(), 6u);
    const auto expectAsStored = [&](const std::string& when) {
        const std::map<std::string, FileState> now = StatesOf(pictures);
        for (const auto& [file, state] : stored) {
            ASSERT_EQ(now.count(file), 1u) << file << " is gone " << when;
            EXPECT_EQ(now.at(file).bytes, state.bytes) << file << " changed " << when;
            EXPECT_TRUE(now.at(file) == state) << file << " was written again " << when;
        }
    };
    ClickTab(frame, notebook, 0);
    WaitForPicture(frame,
                   [&](const wxImage& shot) { return ViewerTest::TabDrawnSelected(shot, notebook, 0); });
    expectAsStored("at another tab");

    // A length on the series' middle slice (the cell numbered 0, in the list's middle row), then another
    // tab: the series' overlay file takes it, the localizers' stay as they were.
    ClickTab(frame, notebook, 4);
    WaitForPicture(frame, [&](const wxImage& shot) { return HeadBox(shot, localizer).height > 60; });
    const wxPoint side = frame.GetPosition() + wxPoint(notebook.x, notebook.y + 35);
    const wxRect list = LayoutView(shown.areas, 0.0, 0.0, 0.67, 1.0);
    const wxPoint cell(list.x + list.width * 3 / 10, list.y + list.height / 2);
    ChooseTool(frame, side, LengthMeasureTool);
    ViewerTest::ClickThrough(frame, cell + wxPoint(0, 30), {cell - wxPoint(15, 0), cell + wxPoint(15, 0)},
                             300);
    const wxImage measured = WaitForPicture(frame, [&](const wxImage& shot) {
        return ViewerTest::MeasureGreenPixels(shot, wxRect(cell - wxPoint(20, 10), wxSize(40, 20))) > 10;
    });
    OrvaneTest::SaveScreenshot(measured, "viewer-review-untouched-measured");
    ASSERT_GT(ViewerTest::MeasureGreenPixels(measured, wxRect(cell - wxPoint(20, 10), wxSize(40, 20))), 10)
        << "no length on the slice";
    ClickTab(frame, notebook, 0);
    for (int i = 0; i < 300 && MeasurePoints(ReadOverlays(pictures)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(MeasurePoints(ReadOverlays(pictures)), 0u) << "the length was not stored";
    const std::map<std::string, FileState> after = StatesOf(pictures);
    int written = 0;
    for (const auto& [file, state] : stored) {
        if (after.at(file) == state)
            continue;
        ++written;
        EXPECT_EQ(std::filesystem::path(file).extension(), ".xml") << file << " was written";
        EXPECT_NE(after.at(file).bytes.find("name=\"measures\""), std::string::npos)
            << file << " was written without the length";
    }
    EXPECT_EQ(written, 1) << "overlay files written for one length on one slice";
    stored = after;
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
    expectAsStored("at the close");

    const ViewerTest::ShownVolume again = Start("viewer-review-untouched-again");
    ASSERT_FALSE(again.frame.IsEmpty());
    ViewerTest::CloseAndExpectStatusZero(again, m_Child);
    expectAsStored("at the close after a reopen");
}
