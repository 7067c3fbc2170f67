// The image containers' sources: plain pictures, placeholders, DICOM files decoded in the foreground and
// on a loader thread, series held in memory; windows, blank frames, copies and extracted frames waiting
// for their decoded picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "Annotation/Overlays/OverlayLayers.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Data/DataObserver.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "MultiFrameDicom.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"

using namespace FcLib;

namespace {

constexpr unsigned Columns = 8;
constexpr unsigned Rows = 6;
// The in-memory test finds its frames by this uid, so it must match the one in the file written by
// WriteMultiFrameDicom.
const std::string Series = "1.2.826.0.1.3680043.9.7433.36.3";

class Recorder : public DataObserver {
public:
    // Keeps no lock, so it suits tests in which the notifications come from the test's own thread.
    void OnDataChanged(int kind, int page, int value) override { calls.emplace_back(kind, page, value); }
    std::vector<std::tuple<int, int, int>> calls;
};

bool HoldsFrame(const NxImage& image, unsigned frame) {
    return FcTest::HoldsMultiFrameSamples(image, frame, Columns, Rows);
}

// Three channels of 8 bits are part of the test, not only the zero samples. The decoded DICOM
// frames have 12 bits, so even a dark one cannot be mistaken for the placeholder, and the waiting
// loops below rely on that.
bool IsBlack(const NxImage& image) {
    return image.channels == 3 && image.bits == 8 && image.IsFilledWith(0);
}

// Builds an overlay document with one window for the whole document and one empty overlay per
// frame. Centre and width are passed as text so that a test can choose the way a number is
// written.
std::string WindowOverlay(int frames, const char* centre, const char* width) {
    std::string text = std::string("<vantel><processings><processing uid=\"p\"><voilut windowCenter=\"") + centre +
                       "\" windowWidth=\"" + width + "\"/></processing></processings><overlays>";
    for (int i = 0; i < frames; ++i)
        text += "<overlay uid=\"f\"><Layers/></overlay>";
    return text + "</overlays></vantel>";
}

class ImageSources : public ::testing::Test {
protected:
    // These settings hold for the whole process, so they are made once, before the first container
    // is built.
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        NxCodecPngRegister();
        FcTest::UseDefaultDisplayConventions();
    }
    std::string Dicom(unsigned frames) {
        const std::string path = dir.File("frames" + std::to_string(frames) + ".dcm");
        EXPECT_TRUE(FcTest::WriteMultiFrameDicom(path, frames, Columns, Rows));
        return path;
    }
    // The file name does not depend on the bit depth, so a second call in the same test would
    // overwrite the first picture.
    std::string Png(unsigned bits) {
        NxImage picture;
        EXPECT_TRUE(picture.Create(5, 4, 1, bits));
        picture.Fill(9);
        const std::string path = dir.File("picture.png");
        EXPECT_TRUE(picture.Save(path, 0));
        return path;
    }
    OrvaneTest::ScopedTempDir dir;
};

} // namespace

TEST_F(ImageSources, APlainPictureIsOneFrameOfTheFallbackTypeWindowedOverItsBits) {
    const std::string png = Png(8);
    // A PNG names no image type, so the frame takes the type passed in, and the display name falls
    // back to "Unknown".
    const ImageContainer container(wxString::FromUTF8(png), wxString(), FcImageTypes::Ceph, true);
    ASSERT_EQ(container.GetFrameCount(), 1);
    const auto frame = container.GetFrame(0);
    EXPECT_EQ(frame->GetInfo().m_ImageType, FcImageTypes::Ceph);
    EXPECT_EQ(frame->GetInfo().m_PatientDisplayName, "Unknown");
    EXPECT_EQ(frame->GetInfo().m_SourceName, wxString::FromUTF8(png));
    // Without an overlay document the window spans all values of the depth: 8 bits give 256
    // values, so width 256 and centre 128.
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowCenter, 128);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowWidth, 256);
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_WindowTool.GetCenter(), 128);
    EXPECT_EQ(frame->GetImage()->width, 5);
    EXPECT_TRUE(frame->GetOverlays()->GetOrientationLabels().empty());
    EXPECT_FALSE(container.IsCopy());
    EXPECT_TRUE(container.GetSourceTime().IsValid());
    EXPECT_EQ(container.GetSourcePath(), wxString::FromUTF8(png));

    // An overlay document's window wins.
    OrvaneTest::WriteFile(dir.File("picture.xml"), WindowOverlay(1, "40,5", "300"));
    // The document writes the centre with a decimal comma; "40,5" has to be read as 40.5 and not
    // cut off at 40.
    const ImageContainer windowed(wxString::FromUTF8(png), wxString::FromUTF8(dir.File("picture.xml")), 0, true);
    EXPECT_DOUBLE_EQ(windowed.GetFrame(0)->GetInfo().m_WindowCenter, 40.5);
    EXPECT_DOUBLE_EQ(windowed.GetFrame(0)->GetInfo().m_WindowWidth, 300);
    EXPECT_EQ(windowed.GetOverlayPath(), wxString::FromUTF8(dir.File("picture.xml")));
}

TEST_F(ImageSources, APlaceholderShowsTheMissingIconPictureWhenTheIconCannotBeRead) {
    const ImageContainer placeholder(FcImageTypes::Axial, 2);
    ASSERT_EQ(placeholder.GetFrameCount(), 2);
    const auto frame = placeholder.GetFrame(1);
    EXPECT_EQ(frame->GetInfo().m_PatientDisplayName, "PatientName");
    EXPECT_EQ(frame->GetInfo().m_DoctorName, "DoctorName");
    EXPECT_DOUBLE_EQ(frame->GetInfo().m_PixelSpacingX, 0.265);
    // The spacing of 0.265 is only a filler value. This flag is what tells code that measures
    // whether to rely on it.
    EXPECT_FALSE(frame->GetInfo().m_PixelSpacingKnown);
    EXPECT_EQ(frame->GetOverlays(), nullptr);
    const NxImage& picture = *frame->GetImage();
    const auto expected = ImageContainer::MakeMissingImage(64, 64);
    EXPECT_TRUE(picture.IsEqual(*expected));
    // Rows are addressed by the pitch, which may be larger than the width. The cast to int makes a
    // failed check print a number and not a character.
    const auto at = [&](int x, int y) { return int(picture.GetPlane(0)[y * picture.GetPitch() + x]); };
    // A dotted frame and both diagonals on white.
    EXPECT_EQ(at(0, 0), 0);
    // On the top edge the even columns are black and the odd ones white, which makes the dots.
    EXPECT_EQ(at(1, 0), 255);
    EXPECT_EQ(at(2, 0), 0);
    EXPECT_EQ(at(5, 5), 0);
    // Column 63 - 5 = 58 in row 5 is the mirror of (5, 5) and lies on the second diagonal.
    EXPECT_EQ(at(63 - 5, 5), 0);
    // This point is on neither diagonal, as 20 differs from 30 and 20 + 30 is 50, not 63, so it
    // keeps the white ground.
    EXPECT_EQ(at(20, 30), 255);
    EXPECT_EQ(ImageContainer::GetIconFileName(FcImageTypes::Axial), "axial.bmp");
    EXPECT_EQ(ImageContainer::GetIconFileName(FcImageTypes::IntraOral), "sensa.bmp");
    EXPECT_EQ(ImageContainer::GetIconFileName(FcImageTypes::Pano), "base.bmp");
}

TEST_F(ImageSources, AMultiFrameFileDecodedInTheBackgroundShowsEveryFrameAsItLoadsAlone) {
    const std::string path = Dicom(5);
    auto container = std::make_shared<ImageContainer>(wxString::FromUTF8(path), wxString(), 0, true);
    // The number of frames is known as soon as the constructor returns, before the loader thread
    // has delivered them all.
    ASSERT_EQ(container->GetFrameCount(), 5);
    // One deadline covers all five frames, so a loader that hangs costs the test 60 seconds in
    // total and not per frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int f = 0; f < 5; ++f) {
        // The picture is fetched anew on every pass because the loader replaces the frame's
        // picture object; a pointer kept from before would stay black.
        while (IsBlack(*container->GetFrameAt(f)->GetImage()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // When the deadline passes, the loop just ends and this check reports the frame that is
        // still black.
        EXPECT_TRUE(HoldsFrame(*container->GetFrameAt(f)->GetImage(), unsigned(f))) << f;
    }
    // Every frame was windowed again over its decoded samples (12 bits), not the black placeholder's 8.
    EXPECT_DOUBLE_EQ(container->GetFrameAt(4)->GetInfo().m_WindowTool.GetMaxStored(), 4095);
    // The same file in the foreground.
    const ImageContainer foreground(wxString::FromUTF8(path), wxString(), 0, false);
    // There is no wait here: with background loading off, every frame is decoded by the time the
    // constructor returns.
    for (int f = 0; f < 5; ++f)
        EXPECT_TRUE(HoldsFrame(*foreground.GetFrameAt(f)->GetImage(), unsigned(f))) << f;
}

TEST_F(ImageSources, DestroyingAContainerWhileItLoadsStopsItsLoader) {
    const std::string path = Dicom(60);
    // Repeated because the destruction can fall at a different point of the loading in each round.
    for (int round = 0; round < 5; ++round) {
        auto container = std::make_shared<ImageContainer>(wxString::FromUTF8(path), wxString(), 0, true);
        // The copy is taken while frames may still be arriving. It must outlive the original and
        // keep all 60 frames, whether they were decoded or not.
        auto copy = container->Clone();
        container.reset();
        EXPECT_EQ(copy->GetSourceFrameCount(), 60);
    }
}

TEST_F(ImageSources, ASeriesHeldInMemoryIsDecodedWithItsOverlayWindow) {
    Orvane::DataModule::PatientDataSet dataSet;
    DicomImageLoader::InstanceRows rows;
    ASSERT_TRUE(DicomImageLoader::ReadFile(
        dataSet, Orvane::DataModule::DataAdapterModule::DicomCodecModule::DicomFileDataAdapter::ReadAllFrames, Dicom(3),
        0, true, rows));
    // This constructor takes the overlay document as text, where the file constructors take a
    // path.
    const ImageContainer container(&dataSet, Series, WindowOverlay(3, "100", "200"), 0);
    ASSERT_EQ(container.GetFrameCount(), 3);
    // With no file behind the container, the series uid stands in as the source path and there is
    // no source time to report.
    EXPECT_EQ(container.GetSourcePath(), wxString::FromUTF8(Series));
    EXPECT_FALSE(container.GetSourceTime().IsValid());
    for (int f = 0; f < 3; ++f) {
        EXPECT_TRUE(HoldsFrame(*container.GetFrameAt(f)->GetImage(), unsigned(f))) << f;
        // The document holds a single window, and every frame of the series takes it.
        EXPECT_DOUBLE_EQ(container.GetFrameAt(f)->GetInfo().m_WindowCenter, 100);
        EXPECT_DOUBLE_EQ(container.GetFrameAt(f)->GetInfo().m_WindowWidth, 200);
    }
}

TEST_F(ImageSources, AWindowForEveryFrameSparesTheBlankFrames) {
    const auto frames = std::vector<std::shared_ptr<ImageData>>{FcTest::Frame(4, 4, 1, 1), FcTest::Frame(4, 4, 1, 1)};
    const auto container = FcTest::Container(frames);
    // Blank frames add to the positions shown but not to the source frames, hence 4 against 2
    // below.
    container->AppendBlankFrames(2);
    EXPECT_EQ(container->GetFrameCount(), 4);
    EXPECT_EQ(container->GetSourceFrameCount(), 2);
    EXPECT_FALSE(container->IsBlankFrame(1));
    EXPECT_TRUE(container->IsBlankFrame(2));
    EXPECT_TRUE(container->IsBlankFrame(3));
    // GetFrameAt counts source frames only, so 2 is past its end, while GetFrame goes by position
    // and finds a blank frame at 3.
    EXPECT_THROW(container->GetFrameAt(2), std::out_of_range);
    const auto blank = container->GetFrame(3);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(IsBlack(*blank->GetImage()));
    // Remembered from before the change, so the later check does not depend on what window a blank
    // frame starts with.
    const double blankCentre = blank->GetInfo().m_WindowTool.GetCenter();
    Recorder recorder;
    container->AddListener(&recorder);
    // A position of -1 addresses all source frames at once.
    EXPECT_TRUE(container->SetWindow(-1, 50, 60));
    EXPECT_DOUBLE_EQ(frames[0]->GetInfo().m_WindowTool.GetCenter(), 50);
    EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_WindowTool.GetWidth(), 60);
    EXPECT_DOUBLE_EQ(blank->GetInfo().m_WindowTool.GetCenter(), blankCentre);
    // One call for each source frame, with the frame index as the value, and none for the two
    // blanks.
    EXPECT_EQ(recorder.calls, (std::vector<std::tuple<int, int, int>>{{1, -1, 0}, {1, -1, 1}}));
    // One position: the frame shown there.
    EXPECT_TRUE(container->SetWindow(1, 70, 80));
    // With a single position given, only the frame shown there changes; frame 0 keeps the 50 from
    // the call before.
    EXPECT_DOUBLE_EQ(frames[1]->GetInfo().m_WindowTool.GetCenter(), 70);
    EXPECT_DOUBLE_EQ(frames[0]->GetInfo().m_WindowTool.GetCenter(), 50);
    // Steps of (0, 0) change nothing.
    const int stamp = container->GetTimeStamp();
    // The call still reports success, but the time stamp stays the same, so an empty step does not
    // look like a change to code that compares stamps.
    EXPECT_TRUE(container->AdjustWindow(-1, 0, 0));
    EXPECT_EQ(container->GetTimeStamp(), stamp);
    container->RemoveBlankFrames();
    EXPECT_EQ(container->GetFrameCount(), 2);
    // The recorder is declared after the container and so is destroyed first; it is taken off the
    // list while it still exists.
    container->RemoveListener(&recorder);
}

TEST_F(ImageSources, ACopyHoldsTheSourceFramesOnlyInStoreOrder) {
    // The widths 2, 3 and 4 tell the frames apart, so the copy's order can be read from its
    // pictures.
    const auto frames = std::vector<std::shared_ptr<ImageData>>{FcTest::Frame(2, 2, 1, 1), FcTest::Frame(3, 3, 1, 1),
                                                                FcTest::Frame(4, 4, 1, 1)};
    const auto container = FcTest::Container(frames);
    // Shows frame 2, then frame 0, and leaves frame 1 out. The copy must undo both the reordering
    // and the omission.
    container->SetFrameOrder({2, 0});
    container->AppendBlankFrames(1);
    const auto copy = container->Clone();
    EXPECT_TRUE(copy->IsCopy());
    // Three frames, not the three positions shown: the hidden frame 1 is back and the blank one is
    // gone.
    ASSERT_EQ(copy->GetFrameCount(), 3);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(copy->GetFrameNumber(f), f);
        EXPECT_NE(copy->GetFrame(f), frames[size_t(f)]);
        EXPECT_EQ(copy->GetFrame(f)->GetImage()->width, frames[size_t(f)]->GetImage()->width);
    }
    // Its pictures are its own.
    copy->GetFrame(0)->GetImage()->Fill(200);
    // A picture shared between copy and source would now read 200 here as well.
    EXPECT_FALSE(frames[0]->GetImage()->IsFilledWith(200));
}

TEST_F(ImageSources, AnExtractedFrameShowsItsPlaceholderUntilDecodedAndNoLaterPicture) {
    const auto frames = std::vector<std::shared_ptr<ImageData>>{FcTest::Frame(2, 2, 1, 1), FcTest::Frame(2, 2, 1, 1)};
    const auto container = FcTest::Container(frames);
    const auto extracted = container->ExtractFrame(1);
    EXPECT_TRUE(extracted->IsCopy());
    EXPECT_EQ(extracted->GetFrameCount(), 1);
    // Before decoding, the extracted frame shows the same samples as its source frame but in a
    // picture of its own.
    EXPECT_TRUE(extracted->GetFrame(0)->GetImage()->IsEqual(*frames[1]->GetImage()));
    EXPECT_NE(extracted->GetFrame(0)->GetImage(), frames[1]->GetImage());
    const auto picture = std::make_shared<NxImage>();
    ASSERT_TRUE(picture->Create(2, 2, 1, 8));
    picture->Fill(17);
    // As the loader hands the decoded frame over.
    container->SetFrameImage(picture, 1);
    // The container keeps the very object it was handed, while the waiting copy gets its samples
    // in a separate picture, as the next two checks show.
    EXPECT_EQ(container->GetFrameAt(1)->GetImage(), picture);
    EXPECT_TRUE(extracted->GetFrame(0)->GetImage()->IsFilledWith(17));
    EXPECT_NE(extracted->GetFrame(0)->GetImage(), picture);
    const auto later = std::make_shared<NxImage>();
    ASSERT_TRUE(later->Create(2, 2, 1, 8));
    later->Fill(99);
    // The extracted frame waits for one picture only. This second one replaces the container's
    // picture, and the extracted frame keeps its 17.
    container->SetFrameImage(later, 1);
    EXPECT_TRUE(extracted->GetFrame(0)->GetImage()->IsFilledWith(17));
    // A copy gone before its picture comes is never reached.
    auto gone = container->ExtractFrame(0);
    // The extraction is destroyed while it is still waiting, so the hand-over below must cope with
    // a receiver that no longer exists.
    gone.reset();
    container->SetFrameImage(later, 0);
    EXPECT_EQ(container->GetFrameAt(0)->GetImage(), later);
    // A frame the container lacks is refused.
    container->SetFrameImage(later, 5);
    // The picture for index 5 neither replaced a frame nor made the list grow.
    EXPECT_EQ(container->GetSourceFrameCount(), 2);
}

TEST_F(ImageSources, EachFrameTakesTheLayersOfItsOverlayFromTheSideFile) {
    // Both overlays use the same layer name and differ only in the id, so one name is enough to
    // search for in every frame.
    const auto layer = [](int id) {
        return "<Layers><Layer id=\"" + std::to_string(id) + "\" name=\"frame layer\"><GraphicObjects><GraphicObject "
               "type=\"point\" unit=\"pixel\" color=\"1,1,1\"><Point x=\"1\" y=\"2\"/></GraphicObject></GraphicObjects>"
               "</Layer></Layers>";
    };
    // Two overlays for a file of three frames: the first two frames take them in document order
    // and the last one has none left.
    OrvaneTest::WriteFile(dir.File("frames.xml"), "<vantel><overlays><overlay uid=\"a\">" + layer(7) +
                                                      "</overlay><overlay uid=\"b\">" + layer(8) +
                                                      "</overlay></overlays></vantel>");
    const ImageContainer container(wxString::FromUTF8(Dicom(3)), wxString::FromUTF8(dir.File("frames.xml")), 0, false);
    ASSERT_EQ(container.GetFrameCount(), 3);
    for (int f = 0; f < 3; ++f) {
        std::map<int, std::string> names;
        const bool any = container.GetFrameAt(f)->GetOverlays()->GetLayerNames(names);
        bool found = false;
        // The search goes by name because the names returned need not be limited to the layer from
        // the side file.
        for (const auto& [key, name] : names)
            found = found || name == "frame layer";
        // The third frame has no overlay of its own.
        EXPECT_EQ(any && found, f < 2) << f;
    }
}

TEST_F(ImageSources, AReloadTakesAtMostTheFramesAskedForAndKeepsItsSourceNames) {
    const std::string five = Dicom(5);
    ImageContainer container(wxString::FromUTF8(five), wxString(), 0, false);
    // The limit 2 cuts the five frames short, 9 exceeds what the file has, and 0 means no limit.
    // Running 9 after 2 also shows that an earlier limit does not stick.
    const struct {
        int maxFrames;
        int frames;
    } cases[] = {{2, 2}, {9, 5}, {0, 5}};
    for (const auto& c : cases) {
        // The same container is loaded again each time, so its frame list is refilled and not
        // built anew.
        container.Reload(wxString::FromUTF8(five), wxString(), c.maxFrames, {});
        ASSERT_EQ(container.GetFrameCount(), c.frames) << c.maxFrames;
        // Every reload gets its own deadline, since each one starts a new round of decoding.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int f = 0; f < c.frames; ++f) {
            // After a reload the frames may be black until they are decoded again, so each is
            // polled before its samples are compared.
            while (IsBlack(*container.GetFrameAt(f)->GetImage()) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            EXPECT_TRUE(HoldsFrame(*container.GetFrameAt(f)->GetImage(), unsigned(f))) << c.maxFrames << " " << f;
        }
        EXPECT_FALSE(container.IsEmpty());
        EXPECT_EQ(container.GetSourcePath(), wxString::FromUTF8(five));
    }
}

TEST_F(ImageSources, ANewOrderSpreadsTheWindowOfTheFrameShownFirst) {
    const auto frames = std::vector<std::shared_ptr<ImageData>>{FcTest::Frame(2, 2, 1, 1), FcTest::Frame(2, 2, 1, 1),
                                                                FcTest::Frame(2, 2, 1, 1)};
    const auto container = FcTest::Container(frames);
    // Position 0 now shows frame 2 and position 1 shows frame 1; frame 0 is not shown at all.
    container->SetFrameOrder({2, 1});
    // Position 0 stands for frame 2 here, so only that frame gets the window 30 / 40 at first.
    container->SetWindow(0, 30, 40);
    container->AppendBlankFrames(1);
    // An empty order brings back all frames in store order. It also drops the blank frame, so the
    // count is 3 and not 4.
    container->SetFrameOrder({});
    EXPECT_EQ(container->GetFrameCount(), 3);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(container->GetFrameNumber(f), f);
        // The window of frame 2, which was shown first under the old order, is now on all three,
        // including frame 0, which was hidden when it was set.
        EXPECT_DOUBLE_EQ(frames[size_t(f)]->GetInfo().m_WindowTool.GetCenter(), 30) << f;
        EXPECT_DOUBLE_EQ(frames[size_t(f)]->GetInfo().m_WindowTool.GetWidth(), 40) << f;
    }
    // Position 2 held the blank frame before the new order and now holds a source frame.
    EXPECT_FALSE(container->IsBlankFrame(2));
}
