// Pixel Data between a file and the frame containers of rows: frames read into containers, written
// through the selected encoder, decoded after Fill, and removed before a rewrite.
#include "PixelTestSupport.h"

#include "ScopedTempDir.h"

#include "DataSet/RawDataDataRow.h"
#include "DicomFile/DataTransformerDecoderJpeg.h"
#include "DicomFile/DataTransformerEncoderJpeg.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace PixelTest;
using OrvaneTest::ScopedTempDir;

// A module of `frames` frames of a pattern each, stored in `layout`.
ImagePixelDataType Module(const Geometry& g, std::uint32_t frames, Interlacing::Enum layout = Interlacing::Interlaced) {
    ImagePixelDataType pixels;
    Describe(pixels, g, layout);
    // The frame number is handed to Pattern, so a comparison can tell which frame it got. Pattern
    // counts samples, not bytes, hence the division: a 5 by 3 frame of 16 bits has 30 bytes and 15
    // samples.
    for (std::uint32_t number = 0; number < frames; ++number)
        AddFrame(pixels.m_Frames, number, Pattern(g.FrameBytes() / g.SampleBytes(), g.SampleBytes(), g.bitsStored, number));
    return pixels;
}

// The expected value for the tests below: the same patterns as in Module, joined in frame order
// with no padding. Frame n therefore starts at n times the frame size, and the tests cut single
// frames out with substr. The two functions must build their patterns alike, or every comparison
// between them fails.
std::string ModuleBytes(const Geometry& g, std::uint32_t frames) {
    std::string bytes;
    for (std::uint32_t number = 0; number < frames; ++number)
        bytes += Pattern(g.FrameBytes() / g.SampleBytes(), g.SampleBytes(), g.bitsStored, number);
    return bytes;
}

class PixelTransfer : public ::testing::Test {
protected:
    // A failed write is only an EXPECT, so the path comes back all the same and the test goes on
    // until its own Open or Fill check. Calling it again with the same name reuses the same path,
    // as the loops over transfer syntaxes do.
    std::string Written(const char* name, const ImagePixelDataType& pixels, TransferSyntax::Enum syntax) {
        const std::string path = folder.File(name);
        EXPECT_TRUE(WriteImageFile(path, pixels, syntax)) << name;
        return path;
    }
    ScopedTempDir folder;
};

// Reads the second of two 10 by 10 colour frames, once per layout. The planar container must offer
// three plane entries, the interlaced one a single entry covering the whole frame.
TEST_F(PixelTransfer, ANativeColourFrameIsSplitIntoPlanesOverOneBlockOnlyWhenThePixelsArePlanar) {
    const Geometry g = Shape(10, 10, 3, 8, 8);
    const std::string path = Written("rgb.dcm", Module(g, 2, Interlacing::Planar), TransferSyntax::ExplicitVRLittleEndian);
    PixelAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForReading, std::string()));
    for (const Interlacing::Enum layout : {Interlacing::Planar, Interlacing::Interlaced}) {
        FrameContainerDataType frames;
        frames.m_SamplesPerPixel.SetValue(3);
        frames.m_Interlacing.SetValue(layout);
        // The range is half open, so 1 and 2 ask for frame 1 alone, and 300 is its size in bytes
        // (10 * 10 * 3). The frame keeps its number from the file: it is looked up as frame 1, not
        // as frame 0 of the container.
        ASSERT_TRUE(adapter.ReadPixelDataFrames(Id::PixelData, 1, 2, 300, frames, nullptr));
        EXPECT_TRUE(frames.IsPresent());
        EXPECT_FALSE(frames.m_Encapsulated.GetValue());
        const Frame* frame = frames.GetFrame(1);
        ASSERT_NE(frame, nullptr);
        const auto* start = static_cast<const std::uint8_t*>(frame->GetPlaneEntry(0)->GetData());
        if (layout == Interlacing::Planar) {
            for (std::uint32_t k = 0; k < 3; ++k) {
                EXPECT_EQ(frame->GetPlaneSize(k), 100);
                // The planes start at offsets 0, 100 and 200 from the first one. Code that treats
                // the frame as one run of 300 bytes, as the comparison below does, depends on
                // this.
                EXPECT_EQ(frame->GetPlaneEntry(k)->GetData(), start + 100 * k);
            }
        } else {
            EXPECT_EQ(frame->GetPlaneSize(0), 300);
            EXPECT_EQ(frame->GetPlaneEntry(1), nullptr);
        }
        // The same bytes are expected for both layouts: reading sets up the plane entries but
        // reorders no samples. Making the samples match a layout is left to the decoder.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(start), 300), ModuleBytes(g, 2).substr(300));
    }
    EXPECT_TRUE(adapter.Close(nullptr));
}

// Begin equal to end is a successful read of nothing. It still has to tell whether the stored
// pixels are encapsulated, so that a caller who wants the header alone learns it without loading a
// frame.
TEST_F(PixelTransfer, AnEmptyRangeReadsNoFrameButTakesTheEncapsulation) {
    const Geometry g = Shape(4, 4, 1, 8, 8);
    const std::string native = Written("native.dcm", Module(g, 1), TransferSyntax::ExplicitVRLittleEndian);
    const std::string jpeg = Written("jpeg.dcm", Module(g, 1), TransferSyntax::JPEGLosslessNonHierarchical_Process14);
    for (const std::string& path : {native, jpeg}) {
        PixelAdapter adapter(path);
        ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForReading, std::string()));
        // Attributes but no frames: not cleared.
        FrameContainerDataType frames;
        frames.m_Rows.SetValue(4);
        ASSERT_TRUE(adapter.ReadPixelDataFrames(Id::PixelData, 0, 0, 16, frames, nullptr));
        EXPECT_EQ(frames.GetFrameCount(), 0u);
        EXPECT_FALSE(frames.IsPresent());
        EXPECT_EQ(frames.m_Rows.GetValue(), 4u);
        EXPECT_FALSE(frames.m_Encapsulated.IsNull());
        // Paths serve as the case label here: true is expected for the JPEG file, false for the
        // native one. The IsNull check before it matters, since a value never set could pass for
        // false.
        EXPECT_EQ(frames.m_Encapsulated.GetValue(), path == jpeg);
        EXPECT_TRUE(adapter.Close(nullptr));
    }
}

// The file holds frame 0 alone. Asking for frames 0 and 1 fails as a whole: frame 0 is not kept,
// and what the container held before the call is gone too.
TEST_F(PixelTransfer, AFrameThatCannotBeReadLeavesTheContainerNullAndACompleteOneIsClearedFirst) {
    const Geometry g = Shape(4, 4, 1, 8, 8);
    const std::string path = Written("one.dcm", Module(g, 1), TransferSyntax::ExplicitVRLittleEndian);
    PixelAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForReading, std::string()));
    ImagePixelDataType complete = Module(g, 1, Interlacing::Planar);
    // Guards the precondition of this case. The container has to count as complete, because that
    // is what makes the read clear it, attributes included; the container in the empty range test
    // above kept its m_Rows.
    ASSERT_FALSE(complete.m_Frames.IsIncomplete());
    EXPECT_FALSE(adapter.ReadPixelDataFrames(Id::PixelData, 0, 2, 16, complete.m_Frames, nullptr));
    EXPECT_EQ(complete.m_Frames.GetFrameCount(), 0u);
    EXPECT_TRUE(complete.m_Frames.m_Rows.IsNull());
    EXPECT_FALSE(complete.m_Frames.IsPresent());
    FrameContainerDataType missing;
    // Here even the first frame asked for lies past the end, and the container was empty from the
    // start. The outcome is the same: failure and no frames.
    EXPECT_FALSE(adapter.ReadPixelDataFrames(Id::PixelData, 5, 6, 16, missing, nullptr));
    EXPECT_EQ(missing.GetFrameCount(), 0u);
    EXPECT_TRUE(adapter.Close(nullptr));
}

// Two ways to the same pixels: Fill for the whole instance, ReadFrames for one chosen frame with
// its own row alignment.
TEST_F(PixelTransfer, FillReadsAndDecodesEveryFrameAndReadFramesOneFrameAsAsked) {
    const Geometry g = Shape(5, 3, 1, 16, 12);
    const std::string path = Written("frames.dcm", Module(g, 3), TransferSyntax::ExplicitVRLittleEndian);
    PatientDataSet dataSet;
    ImageDataRow* image = FillImage(path, dataSet, 4, Interlacing::Planar);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_NumberOfFrames.GetValue(), 3);
    // A row is 3 columns of 2 bytes, so 6 bytes, and an alignment of 4 rounds the pitch up to 8.
    // AllRows has to leave the 2 pad bytes of each row out, since ModuleBytes has none.
    EXPECT_EQ(image->m_ImagePixel.m_Frames.m_RowPitch.GetValue(), 8);
    EXPECT_EQ(AllRows(image->m_ImagePixel.m_Frames), ModuleBytes(g, 3));
    EXPECT_EQ(image->m_FileMetaInformation.TransferSyntaxUID.GetValue(), TransferSyntax::ExplicitVRLittleEndian);

    // One frame from the middle, rows bottom-up.
    ImageDataRow row;
    VantelFileDataAdapter adapter(path);
    // The 1 is the frame number and the -1 the row alignment. Its magnitude adds no padding, so
    // the pitch keeps the 6 bytes of a row, and its sign makes it -6.
    ASSERT_TRUE(adapter.ReadFrames(row, DicomFileDataAdapter::ReadOneFrame, 1, -1, Interlacing::Planar));
    const FrameContainerDataType& frames = row.m_ImagePixel.m_Frames;
    EXPECT_EQ(frames.GetFrameNumbers(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(frames.m_RowPitch.GetValue(), -6);
    // Rows follows the pitch and gives the top row first, so bottom-up memory compares equal to
    // the source. Frame 1 occupies bytes 30 to 59 of the three joined frames.
    EXPECT_EQ(Rows(frames, 1), ModuleBytes(g, 3).substr(30, 30));
    // Numbers count from 0, so 3 is one past the last of the three frames.
    EXPECT_FALSE(adapter.ReadFrames(row, DicomFileDataAdapter::ReadOneFrame, 3, 1, Interlacing::Planar));
}

TEST_F(PixelTransfer, EncapsulatedFramesAreWrittenOneFragmentEachAndReadBackWhole) {
    const Geometry g = Shape(6, 7, 3, 8, 8);
    const ImagePixelDataType pixels = Module(g, 4, Interlacing::Planar);
    // Both syntaxes are lossless, which is what allows an exact byte comparison after the round
    // trip. A lossy one would need a tolerance.
    for (const TransferSyntax::Enum syntax : {TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
                                              TransferSyntax::JPEG2000ImageCompressionLosslessOnly}) {
        const std::string path = Written("jpeg.dcm", pixels, syntax);
        PatientDataSet dataSet;
        ImageDataRow* image = FillImage(path, dataSet, 1, Interlacing::Planar);
        ASSERT_NE(image, nullptr) << syntax;
        EXPECT_TRUE(image->m_ImagePixel.m_Frames.m_Encapsulated.GetValue());
        EXPECT_EQ(AllRows(image->m_ImagePixel.m_Frames), ModuleBytes(g, 4)) << syntax;
    }
}

// Stored fragments are compared without decoding. The range from 0 to 5 serves as reference, and
// the smaller ranges are then read from the same open file.
TEST_F(PixelTransfer, FragmentsReadInAnyOrderFromOneOpenFileAreTheFramesTheyHold) {
    const Geometry g = Shape(3, 4, 1, 16, 12);
    const std::string path = Written("fragments.dcm", Module(g, 5), TransferSyntax::JPEGLosslessNonHierarchical_Process14);
    PixelAdapter adapter(path);
    ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForReading, std::string()));
    FrameContainerDataType all;
    ASSERT_TRUE(adapter.ReadPixelDataFrames(Id::PixelData, 0, 5, 24, all, nullptr));
    // The order jumps back and forth on purpose: after frames 3 and 4 come 0 and 1, then 4 again,
    // then 1 to 3. A reader that could only move forward from its last position would fail at the
    // second range.
    for (const auto& range : {std::pair{3u, 5u}, {0u, 2u}, {4u, 5u}, {1u, 4u}}) {
        FrameContainerDataType some;
        ASSERT_TRUE(adapter.ReadPixelDataFrames(Id::PixelData, range.first, range.second, 24, some, nullptr));
        for (std::uint32_t number = range.first; number < range.second; ++number)
            EXPECT_EQ(Bytes(*some.GetFrame(number)->GetPlaneEntry(0)), Bytes(*all.GetFrame(number)->GetPlaneEntry(0)))
                << number;
    }
    FrameContainerDataType beyond;
    EXPECT_FALSE(adapter.ReadPixelDataFrames(Id::PixelData, 5, 6, 24, beyond, nullptr));
    EXPECT_TRUE(adapter.Close(nullptr));
}

// Decoding straight into a caller's buffer, with the file opened once and its frames fetched one
// at a time. This works for native and JPEG data alike, but the buffer is used only if its size
// matches the decoded frame exactly, here 5 * 4 * 2 = 40 bytes.
TEST_F(PixelTransfer, StoredFramesOfOneOpenFileDecodeIntoTheCallersMemoryOfTheirExactSize) {
    const Geometry g = Shape(5, 4, 1, 16, 12);
    for (const TransferSyntax::Enum syntax :
         {TransferSyntax::ExplicitVRLittleEndian, TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14}) {
        const std::string path = Written("stored.dcm", Module(g, 3), syntax);
        PatientDataSet dataSet;
        // The last argument of 0 asks for no frames, as the assertion on the count confirms. The
        // row then supplies the pixel attributes that ReadStoredFrame and the decoder work with.
        ImageDataRow* header = FillImage(path, dataSet, 1, Interlacing::Planar, 0);
        ASSERT_NE(header, nullptr) << syntax;
        ASSERT_EQ(header->m_ImagePixel.m_Frames.GetFrameCount(), 0u) << syntax;
        VantelFileDataAdapter adapter(path);
        ASSERT_TRUE(adapter.OpenWithCharacterSet()) << syntax;
        const std::unique_ptr<DataTransformerDecoder> decoder = DataTransformerDecoder::Create(syntax, 1, Interlacing::Planar);
        ASSERT_NE(decoder, nullptr);
        const std::string all = ModuleBytes(g, 3);
        const std::size_t frameBytes = all.size() / 3;
        // In any order; frame 1 is offered memory one byte too large, which the decoder leaves alone.
        for (const std::uint32_t number : {2u, 0u, 1u}) {
            // The buffer has 40 bytes for frames 0 and 2, and 41 for frame 1. The fill value 0xEE
            // makes a stray write into the refused buffer visible.
            std::vector<std::uint8_t> memory(frameBytes + (number == 1 ? 1 : 0), 0xEE);
            const std::vector<std::uint8_t> untouched = memory;
            {
                // A fresh copy of the header for each frame, so that no frame of an earlier pass
                // is left in the container when Decode runs over it.
                ImagePixelDataType pixels = header->m_ImagePixel;
                ASSERT_TRUE(adapter.ReadStoredFrame(pixels, number, syntax)) << syntax << " frame " << number;
                // The target has to exist before Decode, because the decoder takes its output
                // buffer from the target in force at that moment. The inner block ends the target
                // and the pixels together, so the vector is checked after the frame is gone.
                DataTransformer::DecodeTarget target(memory.data(), std::int64_t(memory.size()));
                ASSERT_TRUE(decoder->Decode(pixels)) << syntax << " frame " << number;
                // The pixels must be right whether or not the buffer was taken. For frame 1 the
                // decoder falls back on memory of its own.
                EXPECT_EQ(Rows(pixels.m_Frames, number), all.substr(number * frameBytes, frameBytes)) << syntax;
                EXPECT_EQ(target.IsTaken(), number != 1) << syntax << " frame " << number;
                EXPECT_EQ(pixels.m_Frames.GetFrame(number)->GetPlane(0) == memory.data(), number != 1);
            }
            // The frame let go of the memory without freeing it (the vector still owns it).
            if (number == 1)
                EXPECT_EQ(memory, untouched);
            else
                EXPECT_EQ(std::string(memory.begin(), memory.end()), all.substr(number * frameBytes, frameBytes));
        }
        ImagePixelDataType beyond = header->m_ImagePixel;
        EXPECT_FALSE(adapter.ReadStoredFrame(beyond, 3, syntax)) << syntax;
        EXPECT_TRUE(adapter.Close(nullptr));
    }
}

// The rules of DecodeTarget tried directly through NewBuffer: the size must match, the thread must
// be the one that opened the scope, a buffer is given out once, and an inner scope hides the outer
// one until it ends.
TEST(PixelDecodeTarget, OnlyTheFirstBufferOfItsSizeOnItsOwnThreadIsTheCallersAndScopesNest) {
    std::vector<std::uint8_t> outer(16), inner(8, 0xAA);
    DataTransformer::DecodeTarget outerScope(outer.data(), 16);
    PointerDataType a, b, c, d;
    {
        DataTransformer::DecodeTarget innerScope(inner.data(), 8);
        // The request has exactly the size of the inner buffer, so nothing but the thread can be
        // the reason for refusing it. The join comes before the later requests, which keeps d and
        // the checks free of a race.
        std::thread other([&] { EXPECT_NE(DataTransformer::NewBuffer(8, d, false), inner.data()); });
        other.join();
        // The 16 bytes would fit the outer buffer, but the search stops at the innermost scope.
        // The request gets memory of its own and leaves the outer target untaken.
        EXPECT_NE(DataTransformer::NewBuffer(16, a, false), outer.data()) << "the inner scope is the one in force";
        // The third argument asks for zeroed memory. The buffer started as 0xAA, and the last
        // check of the test sees 0 in all 8 bytes. Since b does not own the memory, its end leaves
        // the vector alone.
        EXPECT_EQ(DataTransformer::NewBuffer(8, b, true), inner.data());
        EXPECT_FALSE(b.IsOwner());
        EXPECT_TRUE(innerScope.IsTaken());
        EXPECT_NE(DataTransformer::NewBuffer(8, c, false), inner.data()) << "taken once";
        EXPECT_TRUE(c.IsOwner());
    }
    PointerDataType e;
    // With the inner scope gone the outer one is in force again. It can still be taken, because
    // the earlier request for 16 bytes went elsewhere.
    EXPECT_EQ(DataTransformer::NewBuffer(16, e, false), outer.data());
    EXPECT_TRUE(outerScope.IsTaken());
    EXPECT_TRUE(d.IsOwner());
    EXPECT_EQ(inner, std::vector<std::uint8_t>(8, 0)) << "zeroed when asked";
}

// Three cases in turn on one adapter: nothing to write, a frame without an encoder, and an encoder
// without a frame. The order matters, since UseEncoder changes the adapter for the calls after it.
TEST_F(PixelTransfer, WritingNeedsAnEncoderUnlessThereIsNothingToWrite) {
    PixelAdapter adapter(folder.File("none.dcm"));
    ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForWriting, std::string()));
    FrameContainerDataType nothing;
    EXPECT_TRUE(adapter.WritePixelDataFrames(Id::PixelData, nothing, nullptr));
    // Success here means that no element was created, not that an empty one was written. The last
    // case differs: the container is marked present, and the element does appear.
    EXPECT_FALSE(adapter.HasElement(Id::PixelData, nullptr));
    const ImagePixelDataType pixels = Module(Shape(2, 2, 1, 8, 8), 1);
    EXPECT_FALSE(adapter.WritePixelDataFrames(Id::PixelData, pixels.m_Frames, nullptr));
    // A container said to be modified but holding no frame: no fragment for the JPEG family.
    FrameContainerDataType modified;
    modified.SetPresent(true);
    adapter.UseEncoder(DataTransformerEncoder::Create(pixels, TransferSyntax::JPEGBaseline_Process1));
    EXPECT_TRUE(adapter.WritePixelDataFrames(Id::PixelData, modified, nullptr));
    EXPECT_TRUE(adapter.HasElement(Id::PixelData, nullptr));
    EXPECT_TRUE(adapter.Close(nullptr));
}

TEST_F(PixelTransfer, ATiffFrameIsWrittenAsTheWholeValueAndMoreThanOneAreRefused) {
    const Geometry g = Shape(5, 6, 1, 16, 16);
    const std::string path = Written("tiff.dcm", Module(g, 1), TransferSyntax::Tiff);
    PatientDataSet dataSet;
    ImageDataRow* image = FillImage(path, dataSet, 1, Interlacing::Planar);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_FileMetaInformation.TransferSyntaxUID.GetValue(), TransferSyntax::Tiff);
    EXPECT_EQ(AllRows(image->m_ImagePixel.m_Frames), ModuleBytes(g, 1));

    // Calls WriteImageFile directly, because Written expects the write to succeed.
    EXPECT_FALSE(WriteImageFile(folder.File("pages.dcm"), Module(g, 2), TransferSyntax::Tiff));
}

// Opens a target filled from an existing file and removes what the row is going to replace. Pixel
// Data is not in the list of elements; whether it goes depends on the row having frames.
TEST_F(PixelTransfer, ARewriteDropsThePixelDataOnlyForAnImageBringingFrames) {
    const Geometry g = Shape(2, 2, 1, 8, 8);
    const std::string source = Written("source.dcm", Module(g, 1), TransferSyntax::ExplicitVRLittleEndian);
    PatientDataSet dataSet;
    auto& image = dynamic_cast<ImageDataRow&>(*dataSet.NewInstanceRow(SOPClass::SecondaryCaptureImageStorage));
    // The pass without frames has to come first: the row lives outside the loop and keeps the
    // frame once it is given one.
    for (const bool frames : {false, true}) {
        if (frames)
            image.m_ImagePixel = Module(g, 1);
        PixelAdapter adapter(folder.File("target.dcm"));
        ASSERT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForWriting, source));
        const std::vector<std::int32_t> listed = {Id::Modality, Id::PatientID};
        EXPECT_TRUE(adapter.RemoveReplacedElements(image, &listed));
        EXPECT_EQ(adapter.HasElement(Id::PixelData, nullptr), !frames);
        // Modality is listed and goes in both passes. Rows is not listed and stays, even when the
        // Pixel Data is dropped.
        EXPECT_FALSE(adapter.HasElement(Id::Modality, nullptr));
        EXPECT_TRUE(adapter.HasElement(Id::Rows, nullptr));
        adapter.ResetInstanceState();
    }
}

// The adapter is never opened; DecodeRowPixelData works on rows already in memory. The row pitch
// shows whether a decode took place: 3 bytes per row before, 4 after an alignment of 4.
TEST(PixelRowDecoding, ImagesAreDecodedOnlyWhenFramesWereAskedForAndRawDataAlways) {
    PatientDataSet dataSet;
    PixelAdapter adapter("unused.dcm");
    const Geometry g = Shape(2, 3, 1, 8, 8);
    auto& image = dynamic_cast<ImageDataRow&>(*dataSet.NewInstanceRow(SOPClass::CTImageStorage));
    image.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ExplicitVRLittleEndian);
    image.m_ImagePixel = Module(g, 1, Interlacing::Planar);
    // The flag 0 asks for no frames, so the call succeeds and leaves the pitch at 3 although a
    // frame is there.
    EXPECT_TRUE(adapter.DecodeRowPixelData(image, 0, 4, Interlacing::Planar));
    EXPECT_EQ(image.m_ImagePixel.m_Frames.m_RowPitch.GetValue(), 3);
    EXPECT_TRUE(adapter.DecodeRowPixelData(image, DicomFileDataAdapter::ReadOneFrame, 4, Interlacing::Planar));
    EXPECT_EQ(image.m_ImagePixel.m_Frames.m_RowPitch.GetValue(), 4);

    auto& raw = dynamic_cast<RawDataDataRow&>(*dataSet.NewInstanceRow(SOPClass::RawDataStorage));
    raw.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ImplicitVRLittleEndian);
    raw.m_IconImage = Module(g, 1, Interlacing::Planar);
    // The same flag 0 on a raw data row still decodes its icon. That is also why the call without
    // a transfer syntax further down fails rather than having nothing to do.
    EXPECT_TRUE(adapter.DecodeRowPixelData(raw, 0, -4, Interlacing::Planar));
    EXPECT_EQ(raw.m_IconImage.m_Frames.m_RowPitch.GetValue(), -4);

    // Without a transfer syntax, or with one that has no decoder, frames asked for fail.
    raw.m_FileMetaInformation.TransferSyntaxUID.SetNull();
    EXPECT_FALSE(adapter.DecodeRowPixelData(raw, 0, 1, Interlacing::Planar));
    image.m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::MPEG2MainProfileMainLevel);
    EXPECT_FALSE(adapter.DecodeRowPixelData(image, DicomFileDataAdapter::ReadAllFrames, 1, Interlacing::Planar));
    EXPECT_FALSE(adapter.DecodeRowPixelData(image, DicomFileDataAdapter::ReadAllFrames, 3, Interlacing::Planar));
}

// The transfer syntax speaks for the main image only. An icon in the same row may be native, so
// each container's m_Encapsulated flag decides how its frames are decoded.
TEST(PixelRowDecoding, AnIconStoredNativeGoesThroughTheNativeDecoderBesideACompressedImage) {
    const Geometry g = Shape(4, 4, 1, 8, 8);
    const std::string samples = Pattern(16, 1, 8);
    const std::string stream =
        Encoded(DataTransformerEncoderJpeg(TransferSyntax::JPEGLosslessNonHierarchical_Process14), g, Interlacing::Planar, samples);
    ASSERT_FALSE(stream.empty());
    ImageDataRow row;
    Describe(row.m_ImagePixel, g, Interlacing::Planar);
    row.m_ImagePixel.m_Frames.m_Encapsulated.SetValue(true);
    AddFrame(row.m_ImagePixel.m_Frames, 0, stream);
    Describe(row.m_IconImage, g, Interlacing::Planar);
    row.m_IconImage.m_Frames.m_Encapsulated.SetValue(false);
    AddFrame(row.m_IconImage.m_Frames, 0, samples);
    // One call decodes both images with the same alignment. Rows of 4 bytes are padded to 8 and
    // turned bottom-up, giving the icon's pitch of -8.
    ASSERT_TRUE(DataTransformerDecoderJpeg(-8, Interlacing::Planar).DecodeRow(row));
    EXPECT_EQ(Rows(row.m_ImagePixel.m_Frames, 0), samples);
    EXPECT_EQ(Rows(row.m_IconImage.m_Frames, 0), samples);
    EXPECT_EQ(row.m_IconImage.m_Frames.m_RowPitch.GetValue(), -8);
}

} // namespace
