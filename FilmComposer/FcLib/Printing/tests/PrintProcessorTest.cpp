// The print processor drawing control pages into memory bitmaps: image cells rendered through their
// display windows and cached by their stamps, page numbers, the zoom button's text, and images that
// cannot be converted.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <tinyxml.h>

#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Document/TextProcessor.h"
#include "FcLib/Printing/Printouts.h"
#include "FcLib/Printing/PrintProcessor.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "GuiTest.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "PrintTesting.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

const wxSize A4(210, 297);
// A coarse device: 40 dots per inch.
constexpr double Dpi = 40.0;

// The document and control tree of the layouts over a pool of the containers, as a print job holds them.
struct Job {
    Job(const std::vector<PageLayout>& layouts, const std::vector<std::shared_ptr<ImageContainer>>& containers) {
        for (const auto& container : containers)
            pool.Add(container);
        document = BuildParameterRoot(A4, layouts, &pool);
        tree = std::make_unique<CtrlRoot>(document.get(), &observer, nullptr);
    }
    CtrlPage& Page(size_t index, double dpi = Dpi) {
        CtrlPage* page = tree->GetChild(index);
        page->SetScale(dpi / 25.4, dpi / 25.4);
        return *page;
    }
    DataObjectPool pool;
    std::shared_ptr<ParameterRoot> document;
    Dummy observer;
    std::unique_ptr<CtrlRoot> tree;
};

// The page drawn into a bitmap of its size at the device's resolution.
wxImage DrawPage(CtrlPage& page, PrintImageCache& cache, bool colour = true, double dpi = Dpi) {
    const wxRect r = page.GetRect();
    wxBitmap bitmap(r.width, r.height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        PrintProcessor processor(&dc, dpi, wxPoint(0, 0), &cache, colour);
        page.Dispatch(processor);
    }
    return bitmap.ConvertToImage();
}

wxRect ToPixels(const wxRect& mm) {
    const double f = Dpi / 25.4;
    return wxRect(static_cast<int>(mm.x * f) + 2, static_cast<int>(mm.y * f) + 2, static_cast<int>(mm.width * f) - 4,
                  static_cast<int>(mm.height * f) - 4);
}

std::shared_ptr<ImageContainer> ThreeGreys(const std::string& uid) {
    return FcTest::Container({FcTest::WindowedFrame(64, 1000, 1.0, uid), FcTest::WindowedFrame(64, 2000, 1.0, uid),
                              FcTest::WindowedFrame(64, 3000, 1.0, uid)});
}

bool SamePixels(const wxImage& a, const wxImage& b) {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * size_t(a.GetHeight()) * 3) == 0;
}

int CountRenders(const std::vector<std::string>& records) {
    return FcTest::CountStartingWith(records, "PROCESSING Image");
}

} // namespace

TEST(PrintProcessor, ThreeImagesInA2x2GridDrawThreeCellsAndTheFourthKeepsTheBackground) {
    const auto container = ThreeGreys("1.2.3");
    Job job({FcTest::OneSlotLayout("1.2.3", 2, 2)}, {container});
    CtrlPage& page = job.Page(0);
    CtrlImage* control = FcTest::FindControl<CtrlImage>(page);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->GetShownCellCount(), 4) << "the grid appends one blank image";
    PrintImageCache cache;
    const wxImage drawn = DrawPage(page, cache);
    const std::vector<wxRect> images = FcTest::ImageRectsMm(*control);
    for (int i = 0; i < 3; ++i) {
        const double expected = FcTest::MeanGrey(FcTest::WindowedPicture(*container->GetFrame(i)), wxRect(0, 0, 64, 64));
        EXPECT_NEAR(FcTest::MeanGrey(drawn, ToPixels(images[size_t(i)])), expected, 0.03 * 255) << "cell " << i;
    }
    EXPECT_NEAR(FcTest::MeanGrey(drawn, ToPixels(images[3])), 255, 1.0) << "the blank cell shows the white page";
}

TEST(PrintProcessor, ASecondVisitTakesTheCacheAndATouchedImageRendersAgain) {
    const auto container = ThreeGreys("1.2.3");
    Job job({FcTest::OneSlotLayout("1.2.3", 2, 2)}, {container});
    CtrlPage& page = job.Page(0);
    std::vector<std::string> records;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&records, TraceLog::LevelInformation)));
    PrintImageCache cache;
    DrawPage(page, cache);
    const int first = CountRenders(records);
    DrawPage(page, cache);
    const int second = CountRenders(records) - first;
    FcTest::FindControl<CtrlImage>(page)->GetImageFrame()->GetImageContainer()->GetFrame(1)->Touch();
    const wxImage again = DrawPage(page, cache);
    const int third = CountRenders(records) - first - second;
    TraceLog::RemoveOutputters();
    EXPECT_EQ(first, 3) << "three images; the blank one draws no picture";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 1);
    // A fresh cache renders everything again.
    PrintImageCache fresh;
    EXPECT_TRUE(SamePixels(again, DrawPage(page, fresh)));
}

TEST(PrintProcessor, ThePageNumberFrameShowsItsPageAndQuestionMarksOutsideAPage) {
    Job job({FcTest::OneSlotLayout("", 1, 1), FcTest::OneSlotLayout("", 1, 1), FcTest::OneSlotLayout("", 1, 1)}, {});
    CtrlPage& third = job.Page(2);
    CtrlText* number = FcTest::FindControl<CtrlText>(third);
    ASSERT_NE(number, nullptr);
    ASSERT_EQ(number->GetTextFrame()->GetTextType(), TextPageNumber);
    PrintImageCache cache;
    DrawPage(third, cache);
    const wxImage drawn = cache.GetImage(static_cast<uint32_t>(number->GetId()));
    ASSERT_TRUE(drawn.IsOk());

    wxBitmap scratch(10, 10, 24);
    wxMemoryDC dc(scratch);
    const auto rendered = [&](const wxString& text) { return TextProcessor(dc, *number, text).RenderToImage(); };
    EXPECT_TRUE(SamePixels(drawn, rendered("Page 3")));
    EXPECT_FALSE(SamePixels(drawn, rendered("Page 2")));

    // Outside a page visit the number is unknown.
    number->Stamp();
    PrintProcessor alone(&dc, Dpi, wxPoint(0, 0), &cache, true);
    alone.VisitText(*number);
    EXPECT_TRUE(SamePixels(cache.GetImage(static_cast<uint32_t>(number->GetId())), rendered("??")));
}

TEST(PrintProcessor, TheZoomButtonShowsTheTruncatedPercentage) {
    EXPECT_EQ(ZoomPercentText(0.999), "99%");
    EXPECT_EQ(ZoomPercentText(1.5), "150%");
    EXPECT_EQ(ZoomPercentText(1.0), "100%");
}

TEST(PrintProcessor, AnImageThatCannotBeConvertedLeavesItsCellBlankAndThePageGoesOn) {
    // Samples of 20 bits: no display window maps them.
    auto wide = std::make_shared<NxImage>();
    ASSERT_TRUE(wide->Create(64, 64, 1, 20));
    wide->Zero();
    auto broken = std::make_shared<ImageData>(wide, nullptr, FcTest::WindowedFrame(64, 0, 1.0, "1.2.9")->GetInfo());
    auto fine = FcTest::WindowedFrame(64, 3000, 1.0, "1.2.9");
    const auto container = FcTest::Container({broken, fine});
    Job job({FcTest::OneSlotLayout("1.2.9", 1, 2)}, {container});
    CtrlPage& page = job.Page(0);
    std::vector<std::string> errors;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&errors, TraceLog::LevelError)));
    PrintImageCache cache;
    const wxImage drawn = DrawPage(page, cache);
    TraceLog::RemoveOutputters();
    EXPECT_EQ(FcTest::CountStartingWith(errors, "Image 0 of a print page left blank: Cannot convert to nximage"), 1);
    const std::vector<wxRect> images = FcTest::ImageRectsMm(*FcTest::FindControl<CtrlImage>(page));
    ASSERT_EQ(images.size(), 2u);
    EXPECT_NEAR(FcTest::MeanGrey(drawn, ToPixels(images[0])), 255, 1.0) << "the page's white";
    EXPECT_NEAR(FcTest::MeanGrey(drawn, ToPixels(images[1])), FcTest::MeanGrey(FcTest::WindowedPicture(*fine), wxRect(0, 0, 64, 64)),
                0.03 * 255);
}

TEST(PrintProcessor, TheWindowedVariantShowsTheWholeImageWithTheCellsWindowOutlined) {
    auto frame = FcTest::WindowedFrame(64, 2000, 1.0, "1.2.7");
    RenderRequest request;
    request.data = frame.get();
    request.cellSize = wxSize(100, 50);
    request.zoom = 2.0;
    request.background = *wxWHITE;
    request.withWindow = true;
    wxBitmap scratch(4, 4, 24);
    wxMemoryDC dc(scratch);
    PrintImageCache cache;
    PrintProcessor processor(&dc, 96.0, wxPoint(0, 0), &cache, true);
    const wxImage image = processor.RenderImage(request);
    // The image at zoom 2 (128 pixels a side) is larger than the cell: the picture takes the image.
    ASSERT_EQ(image.GetSize(), wxSize(128, 128));
    const auto green = [&](int x, int y) {
        return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 0;
    };
    EXPECT_TRUE(green(0, 20)) << "its left edge";
    EXPECT_TRUE(green(50, 0));
    EXPECT_TRUE(green(98, 20)) << "the window's right edge, one pixel inside the cell";
    EXPECT_TRUE(green(40, 48)) << "its bottom edge";
    EXPECT_FALSE(green(110, 100));
    EXPECT_NEAR(image.GetRed(110, 100), FcTest::MeanGrey(FcTest::WindowedPicture(*frame), wxRect(0, 0, 64, 64)), 2.0);
}

// While the brightness and contrast of an image frame are dragged on screen, the frame shows the two
// scales over its top and right edges, their pointers at the image window's centre and width positions
// (0 to 100); not before the drag, not after it, and not on the page printed meanwhile.
TEST(PrintProcessor, ABrightnessDragShowsTheAdjustmentScalesOverTheFrameOnScreenOnly) {
    const auto container = FcTest::Container({FcTest::WindowedFrame(64, 1000, 1.0, "1.2.9")});
    Job job({FcTest::OneSlotLayout("1.2.9", 1, 1)}, {container});
    CtrlPage& page = job.Page(0);
    CtrlImage* control = FcTest::FindControl<CtrlImage>(page);
    ASSERT_NE(control, nullptr);
    PrintImageCache cache;
    const wxImage still = DrawPage(page, cache);
    wxRect frame = control->GetRect();
    frame.Offset(page.GetRect().GetPosition());
    ASSERT_GT(frame.width, 60);
    ASSERT_GT(frame.height, 60);
    const NxWindowWidthLevelTool& window = container->GetFrame(0)->GetInfo().m_WindowTool;
    ASSERT_TRUE(window.IsValid());
    const int length = frame.width - 40, height = frame.height - 40;
    const int pointerX = frame.x + 10 + static_cast<int>(window.GetCenterPosition() * 100) * length / 100;
    const int top = frame.y + 30;
    const int pointerY = top + height - static_cast<int>(window.GetWidthPosition() * 100) * height / 100;
    const auto white = [](const wxImage& image, int x, int y) {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
    };
    // The horizontal track's row, between its end ticks.
    const auto trackWhite = [&](const wxImage& image) {
        int count = 0;
        for (int x = frame.x + 12; x < frame.x + 8 + length; ++x)
            count += white(image, x, frame.y + 10) ? 1 : 0;
        return count;
    };
    EXPECT_LT(trackWhite(still), length / 10) << "a scale before the drag";

    ASSERT_TRUE(control->OnPointerDown(frame.GetPosition() + wxPoint(frame.width / 2, frame.height / 2)));
    ASSERT_TRUE(control->IsBrightnessContrastDrag());
    const wxImage dragged = DrawPage(page, cache);
    EXPECT_GT(trackWhite(dragged), length * 9 / 10) << "no horizontal track along the frame's top";
    EXPECT_TRUE(white(dragged, pointerX, frame.y + 4)) << "no horizontal pointer at " << pointerX;
    EXPECT_FALSE(white(dragged, pointerX + 12, frame.y + 4)) << "the pointer is wider than its base";
    EXPECT_TRUE(white(dragged, frame.x + frame.width - 10, top + height / 2)) << "no vertical track";
    EXPECT_TRUE(white(dragged, frame.x + frame.width - 3, pointerY)) << "no vertical pointer at " << pointerY;

    // The page printed during the drag is a copy of the page: no drag, no scales.
    const wxRect r = page.GetRect();
    wxBitmap sheet(r.width, r.height, 24);
    {
        wxMemoryDC dc(sheet);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        const double ppi[2] = {Dpi, Dpi};
        ASSERT_TRUE(PrintProcessor::PrintPageOnDc(page, &dc, ppi, wxPoint(0, 0), true, false));
    }
    EXPECT_LT(trackWhite(sheet.ConvertToImage()), length / 10) << "the printed page shows a scale";

    control->OnPointerUp(frame.GetPosition() + wxPoint(frame.width / 2, frame.height / 2));
    EXPECT_TRUE(SamePixels(DrawPage(page, cache), still)) << "the scales stay after the drag";
}

// A note whose number sits at the lower left corner of an image, where the labelled ruler writes its
// "10 mm": printed, the number and its frame stand apart from the ruler's words, whole (as many of the
// note's yellow pixels as it has drawn without the rulers), and no white of the words lies in its frame.
// The number had stood over the words, its frame unfilled, the "1" of "10" showing through it.
TEST(PrintProcessor, ANoteByTheLabelledRulerPrintsItsNumberApartFromTheRulersWords) {
    constexpr double Fine = 300.0;
    // A 200-pixel image of 0.2 mm pixels, its note's number framed at the pixel (x, y) from its lower
    // left corner, drawn with the rulers or without.
    const auto draw = [](const std::string& at, bool rulers, const std::string& name) {
        const std::string layers =
            "<Layers><Layer id=\"5\" name=\"notes\" treatmentfree=\"0\"><GraphicObjects>"
            "<GraphicObject type=\"note\" unit=\"pixel\" color=\"255,255,0\" labelsize=\"8\" penwidth=\"1\" "
            "showarrow=\"true\" label=\"7\" labeldecoration=\"rectangle\" labelcolor=\"255,255,0\">"
            "<Point x=\"150\" y=\"150\"/>" + at + "<Annotation>Condyle</Annotation></GraphicObject>"
            "</GraphicObjects></Layer></Layers>";
        TiXmlDocument document;
        document.Parse(layers.c_str());
        const auto plain = FcTest::WindowedFrame(200, 600, 0.2, "1.2.11");
        auto overlays = std::make_shared<Annotation::OverlayLayers>(document.RootElement(), rulers);
        const auto frame = std::make_shared<ImageData>(plain->GetImage(), overlays, plain->GetInfo());
        Job job({FcTest::OneSlotLayout("1.2.11", 1, 1)}, {FcTest::Container({frame})});
        PrintImageCache cache;
        const wxImage drawn = DrawPage(job.Page(0, Fine), cache, true, Fine);
        OrvaneTest::SaveScreenshot(drawn, name);
        return drawn;
    };
    // The ruler's "10" lies over the pixels 47 to 51 along the bottom: the number's frame starts there.
    const std::string at = "<Point x=\"47\" y=\"4\"/>";
    const wxImage alone = draw(at, false, "print-processor-note-alone");
    const wxImage byTheRuler = draw(at, true, "print-processor-note-by-the-ruler");
    ASSERT_EQ(alone.GetSize(), byTheRuler.GetSize());
    // The note's yellow, its smoothed edges over the image's grey included.
    const auto yellow = [](const wxImage& image, int x, int y) {
        const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
        return r > 120 && g > 120 && r - b > 60 && g - b > 60;
    };
    const auto white = [](const wxImage& image, int x, int y) {
        return image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200;
    };
    // By the image's lower left corner (the page's lower left part): the number's frame, the span of the
    // rows and of the columns that hold many yellow pixels (the frame's sides; the leader's line crosses
    // each row and column once), and the ruler's words, the box of the white that is thick on every side
    // (the glyphs' strokes; the ruler's ticks are lines one or two pixels wide).
    // The image's grey: the rows and columns that hold much of it (the page's smoothed text holds some).
    const auto imageGrey = [&byTheRuler](int x, int y) {
        const int r = byTheRuler.GetRed(x, y);
        return r > 60 && r < 160 && r == byTheRuler.GetGreen(x, y) && r == byTheRuler.GetBlue(x, y);
    };
    wxRect image;
    for (int y = 0; y < byTheRuler.GetHeight(); ++y) {
        int grey = 0;
        for (int x = 0; x < byTheRuler.GetWidth(); x += 4)
            grey += imageGrey(x, y) ? 1 : 0;
        if (grey * 4 > byTheRuler.GetWidth() / 2)
            image = image.IsEmpty() ? wxRect(0, y, byTheRuler.GetWidth(), 1) : image.Union(wxRect(0, y, 1, 1));
    }
    for (int x = 0, left = -1; x < byTheRuler.GetWidth() && !image.IsEmpty(); ++x)
        if (imageGrey(x, image.y + image.height / 2)) {
            left = left < 0 ? x : left;
            image.x = left;
            image.width = x - left + 1;
        }
    ASSERT_GT(image.width, 400) << "no image on the page";
    const wxRect corner(image.x + 1, image.y + image.height * 3 / 4, image.width / 2, image.height / 4 + 1);
    const auto frameOf = [&corner, &yellow](const wxImage& image) {
        std::vector<int> rows(static_cast<std::size_t>(corner.height)), columns(static_cast<std::size_t>(corner.width));
        for (int y = corner.y; y <= corner.GetBottom(); ++y)
            for (int x = corner.x; x <= corner.GetRight(); ++x)
                if (yellow(image, x, y))
                    ++rows[static_cast<std::size_t>(y - corner.y)], ++columns[static_cast<std::size_t>(x - corner.x)];
        const auto span = [](const std::vector<int>& counts, int from) {
            int first = -1, last = -1;
            for (std::size_t i = 0; i < counts.size(); ++i)
                if (counts[i] >= 20)
                    first = first < 0 ? static_cast<int>(i) : first, last = static_cast<int>(i);
            return std::make_pair(first < 0 ? -1 : from + first, from + last);
        };
        const auto [top, bottom] = span(rows, corner.y);
        const auto [left, right] = span(columns, corner.x);
        return top < 0 || left < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
    };
    const auto thickWhite = [&](const wxImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!white(image, x + dx, y + dy))
                    return false;
        return true;
    };
    const wxRect numberAlone = frameOf(alone), number = frameOf(byTheRuler);
    ASSERT_FALSE(numberAlone.IsEmpty()) << "no number drawn by the corner";
    ASSERT_FALSE(number.IsEmpty()) << "no number drawn by the ruler";
    wxRect words;
    for (int y = corner.y + 1; y < corner.GetBottom() - 1; ++y)
        for (int x = corner.x + 1; x < corner.GetRight() - 1; ++x)
            if (thickWhite(byTheRuler, x, y))
                words = words.IsEmpty() ? wxRect(x, y, 1, 1) : words.Union(wxRect(x, y, 1, 1));
    ASSERT_GT(words.width, 40) << "no words of the labelled ruler by the corner";
    EXPECT_FALSE(number.Intersects(words)) << "the number's frame at " << number.x << "," << number.y << " ("
                                           << number.width << "x" << number.height << ") over the ruler's words at "
                                           << words.x << "," << words.y << " (" << words.width << "x" << words.height
                                           << ")";
    EXPECT_EQ(number.GetSize(), numberAlone.GetSize()) << "the number is not drawn whole";
    int inside = 0;
    for (int y = number.y + 1; y < number.GetBottom(); ++y)
        for (int x = number.x + 1; x < number.GetRight(); ++x)
            inside += thickWhite(byTheRuler, x, y) ? 1 : 0;
    EXPECT_EQ(inside, 0) << "the ruler's words show through the number's frame";
}
