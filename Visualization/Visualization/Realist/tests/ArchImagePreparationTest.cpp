/*
 * Checks how AutoArch turns a volume into the images the arch is searched in: smoothing of the
 * histogram, projection of the axial slices to one 12-bit image, isolation of bright structures,
 * edge detection, closing of the mask, and the conversion to and from VTK images. Inputs are
 * painted from boxes, so the expected pixel values follow from the geometry and can be read at
 * single points. ProjectAxialSlices needs a target already created in the size of the slices,
 * which Projection supplies. The worker limit of VolumeParallel is the one setting that outlasts a
 * call, and the test that changes it sets it back.
 */
#include "ArchTestSupport.h"

#include "Image/NxHistogram.h"
#include "Image/NxImage.h"
#include "Visualization/Realist/ArchImagePreparation.h"
#include "Visualization/Realist/ArchOutlineTracing.h"
#include "Volume/VolumeParallel.h"

#include <vtkImageData.h>
#include <vtkNew.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using namespace ArchTestSupport;

// A one-channel 16-bit image of `bits` with the value `sample(x, y)` at each pixel.
void MakeImage(NxImage& image, int width, int height, unsigned bits,
               const std::function<int(int, int)>& sample) {
    // A failed assertion leaves only this helper; the calling test goes on. Samples are written as
    // 16-bit values, so `bits` has to be a depth that is stored in two bytes.
    ASSERT_TRUE(image.Create(width, height, 1, bits, 1));
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes, so the row is found on the byte pointer before the cast to
        // 16-bit samples.
        auto* row = reinterpret_cast<uint16_t*>(image.GetPlane(0) + static_cast<size_t>(y) * image.GetPitch());
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<uint16_t>(sample(x, y));
    }
}

// The upper bounds are exclusive: the box from 8 to 28 is 20 pixels wide, and its area is the
// plain product of the differences.
bool InBox(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

// Returns the cleared image so that it can be created within the call under test, hence
// EXPECT_TRUE, which is allowed in a function with a return value.
NxImage& Projection(NxImage& image, int width, int height) {
    EXPECT_TRUE(image.Create(NxBuffer2DInfo(width, height, 1, 12, true), 1));
    image.Zero();
    return image;
}

TEST(ArchHistogramSmoothing, AveragesEachWindowAndClearsTheBinsWithoutAWholeWindow) {
    // Both ways have to give the same bins: when source and target are one histogram, an average
    // already written must not enter a later window.
    for (const bool inPlace : {false, true}) {
        NxHistogram source, separate;
        ASSERT_TRUE(source.Create(12, 1));
        ASSERT_TRUE(separate.Create(12, 1));
        ASSERT_EQ(source.GetBinCount(), 4096u);
        // Spikes of different height among small counts make neighbouring windows differ, so a
        // window shifted by one bin shows. Bin 0 becomes (1000 + 4 * 3) / 5 = 202, the remainder
        // dropped.
        for (uint32_t i = 0; i < 4096; ++i)
            source.SetBin(i, i % 7 == 0 ? 1000 + i : 3, 0);
        // Copied before the smoothing, since the run in place overwrites the counts that the
        // expected values are computed from.
        NxHistogram original(source);
        NxHistogram* target = inPlace ? &source : &separate;
        ASSERT_TRUE(AutoArch::SmoothHistogram(&source, target, 5));
        const uint32_t* before = original.GetBins(0);
        for (uint32_t i = 0; i < 4096; ++i) {
            uint32_t value = 0;
            target->GetBin(i, value, 0);
            // The window of bin 4091 ends at 4095, the last bin. From 4092 on it would reach past
            // the end, and those four bins are cleared rather than averaged over fewer.
            if (i >= 4092) {
                EXPECT_EQ(value, 0u) << i;
                continue;
            }
            const uint32_t sum = before[i] + before[i + 1] + before[i + 2] + before[i + 3] + before[i + 4];
            ASSERT_EQ(value, sum / 5) << (inPlace ? "in place, bin " : "bin ") << i;
        }
    }
}

// The histograms differ in the number of bins, the target is null, or the window is empty, which
// would divide by zero.
TEST(ArchHistogramSmoothing, RefusesHistogramsThatDoNotMatch) {
    NxHistogram twelve, eight;
    ASSERT_TRUE(twelve.Create(12, 1));
    ASSERT_TRUE(eight.Create(8, 1));
    EXPECT_FALSE(AutoArch::SmoothHistogram(&twelve, &eight, 5));
    EXPECT_FALSE(AutoArch::SmoothHistogram(&twelve, nullptr, 5));
    EXPECT_FALSE(AutoArch::SmoothHistogram(&twelve, &twelve, 0));
}

TEST(ArchProjection, BinarisesFrom2510WhenTheHistogramPeaksAtZero) {
    // A dim background of 2: each smoothing averages a bin with the four after it, so the histogram's
    // peak moves down to bin 0. A block at 2510 and one just below it.
    CVolumeBuffer volume({64, 64, 1}, 2, 12, false);
    // The background fills 4096 - 800 = 3296 pixels. One smoothing spreads them as 659 each over
    // bins 0, 1 and 2; a second gives 395, 263 and 131, so bin 0 leads. The blocks lie one step
    // apart on either side of the limit.
    Fill(volume, [](int x, int y, int) {
        if (InBox(x, y, 8, 8, 28, 28))
            return 2510;
        if (InBox(x, y, 36, 36, 56, 56))
            return 2509;
        return 2;
    });
    NxImage projection;
    ASSERT_TRUE(AutoArch::ProjectAxialSlices(&volume, Projection(projection, 64, 64)));
    EXPECT_EQ(AutoArch::PixelAt(projection, 18, 18), 4095.0);
    EXPECT_EQ(AutoArch::PixelAt(projection, 46, 46), 0.0);
    EXPECT_EQ(AutoArch::PixelAt(projection, 2, 60), 0.0);
}

// A peak at 0 gives the fixed 2510, any other peak here gives itself plus 510: 1 becomes 511 and
// 994 becomes 1504. 3700 would become 4210 and is cut to the largest sample, 4095; the fixed value
// is cut in the same way, to 2000.
TEST(ArchProjection, TheBinarisationStartsAboveThePeakAndNeverAboveTheLargestSample) {
    EXPECT_EQ(AutoArch::BinarisationLow(0, 4095), 2510);
    EXPECT_EQ(AutoArch::BinarisationLow(1, 4095), 511);
    EXPECT_EQ(AutoArch::BinarisationLow(994, 4095), 1504);
    EXPECT_EQ(AutoArch::BinarisationLow(3700, 4095), 4095);
    EXPECT_EQ(AutoArch::BinarisationLow(0, 2000), 2000);
}

TEST(ArchProjection, SlicesNearerTheFirstWeighMoreAndEverySecondSliceIsSkipped) {
    // Visited: slice 2 (weight 1), then slice 0 (weight 3); slice 1 is skipped.
    CVolumeBuffer volume({64, 64, 3}, 2, 12, false);
    // One block for each slice, none overlapping another, so that each pixel read below shows the
    // weight of a single slice.
    Fill(volume, [](int x, int y, int z) {
        if (z == 2 && InBox(x, y, 4, 4, 20, 20))
            return 3000;
        if (z == 1 && InBox(x, y, 24, 24, 40, 40))
            return 3000;
        if (z == 0 && InBox(x, y, 44, 44, 60, 60))
            return 3000;
        return 2;
    });
    NxImage projection;
    ASSERT_TRUE(AutoArch::ProjectAxialSlices(&volume, Projection(projection, 64, 64)));
    EXPECT_EQ(AutoArch::PixelAt(projection, 52, 52), 4095.0);
    // The sums are scaled so that the largest, 3, becomes 4095; a weight of 1 then gives 4095 / 3
    // = 1365.
    EXPECT_EQ(AutoArch::PixelAt(projection, 12, 12), 1365.0);
    EXPECT_EQ(AutoArch::PixelAt(projection, 32, 32), 0.0);
}

TEST(ArchProjection, TheResultDoesNotDependOnTheNumberOfThreads) {
    PhantomHead head(96, 96, 80, 40);
    NxImage single, all;
    VolumeParallel::SetWorkerLimit(1);
    // The result is kept and asserted only after the limit is lifted again. An assertion here
    // would leave the test at once, and the tests after it would run with one worker.
    const bool singleOk = AutoArch::ProjectAxialSlices(&head.volume, Projection(single, 96, 96));
    VolumeParallel::SetWorkerLimit(0);
    ASSERT_TRUE(singleOk);
    ASSERT_TRUE(AutoArch::ProjectAxialSlices(&head.volume, Projection(all, 96, 96)));
    EXPECT_TRUE(single.IsEqual(all));
    // Two empty images would be equal as well, so the projection also has to contain something.
    int nonZero = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            nonZero += AutoArch::PixelAt(all, x, y) != 0.0;
    EXPECT_GT(nonZero, 0);
}

TEST(ArchProjection, ClampsSamplesBeyondTwelveBitsAndNegativeSamples) {
    // The bright block saturates at 4095 and the background must come out 0: the histogram peaks at the
    // block, which is binarised from 4095 on.
    const struct {
        const char* name;
        int bits;
        bool isSigned;
        int bright;
        int dark;
    } cases[] = {
        {"16-bit samples above 4095 count as 4095", 16, false, 60000, 0},
        {"negative samples count as 0", 16, true, 5000, -1000},
    };
    for (const auto& c : cases) {
        CVolumeBuffer volume({48, 48, 2}, 2, c.bits, c.isSigned);
        // Fill stores -1000 as the 16-bit pattern 64536. Read without regard to the sign it would
        // be brighter than the block, and the background would come out as 4095 instead of 0.
        Fill(volume, [&](int x, int y, int) { return InBox(x, y, 10, 10, 30, 30) ? c.bright : c.dark; });
        NxImage projection;
        ASSERT_TRUE(AutoArch::ProjectAxialSlices(&volume, Projection(projection, 48, 48))) << c.name;
        EXPECT_EQ(AutoArch::PixelAt(projection, 20, 20), 4095.0) << c.name;
        EXPECT_EQ(AutoArch::PixelAt(projection, 40, 40), 0.0) << c.name;
    }
}

TEST(ArchProjection, RefusesWhatItCannotProject) {
    CVolumeBuffer multiChannel({16, 16, 2}, 2, 12, false);
    multiChannel.channels = 2;
    CVolumeBuffer bytes({16, 16, 2}, 1, 8, false);
    // 12 bits claimed, 16 stored: the samples do not fit the histogram.
    CVolumeBuffer mislabelled({16, 16, 2}, 2, 12, false);
    Fill(mislabelled, [](int, int, int) { return 40000; });
    // Has the size and format of the refused volumes without their defect. It is refused with the
    // wrong target and accepted with the right one, so each refusal comes down to a single cause.
    CVolumeBuffer fine({16, 16, 2}, 2, 12, false);
    NxImage projection, wrongSize;
    Projection(projection, 16, 16);
    Projection(wrongSize, 8, 8);
    EXPECT_FALSE(AutoArch::ProjectAxialSlices(nullptr, projection));
    EXPECT_FALSE(AutoArch::ProjectAxialSlices(&multiChannel, projection));
    EXPECT_FALSE(AutoArch::ProjectAxialSlices(&bytes, projection));
    EXPECT_FALSE(AutoArch::ProjectAxialSlices(&mislabelled, projection));
    EXPECT_FALSE(AutoArch::ProjectAxialSlices(&fine, wrongSize));
    EXPECT_TRUE(AutoArch::ProjectAxialSlices(&fine, projection));
}

// Size and brightness are both needed: the small square is as bright as the large one, and the dim
// box, with 4900 pixels, is larger than it. Regions that stay keep their sample values and are not
// reduced to a mask.
TEST(ArchBrightStructures, KeepsLargeBrightRegionsAndDropsSmallOrDimOnes) {
    NxImage image;
    MakeImage(image, 200, 200, 12, [](int x, int y) {
        if (InBox(x, y, 10, 10, 70, 70)) // 3600 pixels
            return 3000;
        if (InBox(x, y, 100, 100, 115, 115)) // 225 pixels
            return 3000;
        if (InBox(x, y, 120, 10, 190, 80)) // large but dim
            return 15;
        return 0;
    });
    NxImage output;
    ASSERT_TRUE(AutoArch::IsolateBrightStructures(image, output));
    EXPECT_EQ(output.width, 200);
    EXPECT_EQ(AutoArch::PixelAt(output, 40, 40), 3000.0);
    EXPECT_EQ(AutoArch::PixelAt(output, 107, 107), 0.0);
    EXPECT_EQ(AutoArch::PixelAt(output, 150, 40), 0.0);
    // The same image as input and output.
    ASSERT_TRUE(AutoArch::IsolateBrightStructures(image, image));
    EXPECT_TRUE(image.IsEqual(output));
}

TEST(ArchEdges, MarkWhereDenseSamplesRiseTowardsABrighterNeighbour) {
    // A dense square with a less dense middle: the middle's border (on its own side) is a strong edge
    // where the Laplacian is positive; the square's outer border is not (the Laplacian is negative on the
    // dense side and the samples outside are not dense).
    NxImage image;
    // With a four-neighbour Laplacian, a pixel of 2000 beside one of 3000 gives +1000, and the
    // outer border pixel of 3000 beside a 0 gives -3000. Only the first can be marked.
    MakeImage(image, 120, 120, 12, [](int x, int y) {
        if (InBox(x, y, 45, 45, 75, 75))
            return 2000;
        return InBox(x, y, 30, 30, 90, 90) ? 3000 : 0;
    });
    NxImage mask;
    ASSERT_TRUE(AutoArch::DetectArchEdges(image, mask));
    int ones = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const double v = AutoArch::PixelAt(mask, x, y);
            ASSERT_TRUE(v == 0.0 || v == 1.0);
            ones += v == 1.0;
        }
    // The outermost ring of the 30 x 30 middle has 4 * 30 - 4 = 116 pixels. A second ring inside
    // it would add 108 and exceed the upper bound, so the edge has to stay about one pixel thick.
    EXPECT_GT(ones, 100);
    EXPECT_LT(ones, 200);
    EXPECT_EQ(AutoArch::PixelAt(mask, 45, 60), 1.0);
    EXPECT_EQ(AutoArch::PixelAt(mask, 60, 60), 0.0);
    EXPECT_EQ(AutoArch::PixelAt(mask, 30, 60), 0.0);
    EXPECT_EQ(AutoArch::PixelAt(mask, 10, 60), 0.0);
}

TEST(ArchMask, ClosesSmallHolesWithinTheInscribedEllipse) {
    NxImage image;
    // A square ring of width 3 around a hole of 34 x 34 pixels, and a mark in a corner outside the
    // ellipse inscribed in the image.
    MakeImage(image, 160, 120, 16, [](int x, int y) {
        // The hole is centred on the image. The mark at (2, 2) is outside the ellipse with half
        // axes 80 and 60: (78/80)^2 + (58/60)^2 is about 1.9, above 1.
        const bool ring = InBox(x, y, 60, 40, 100, 80) && !InBox(x, y, 63, 43, 97, 77);
        return ring || InBox(x, y, 0, 0, 6, 6) ? 1 : 0;
    });
    NxImage closed;
    ASSERT_TRUE(AutoArch::CloseArchMask(image, closed));
    EXPECT_EQ(AutoArch::PixelAt(closed, 80, 60), 1.0);
    EXPECT_EQ(AutoArch::PixelAt(closed, 2, 2), 0.0);
    EXPECT_EQ(AutoArch::PixelAt(closed, 140, 100), 0.0);
}

TEST(ArchToolkitImages, SampleSizesGiveTheirScalarTypesAndThreeBytesAreRefused) {
    // The type follows the bytes a sample takes, not its bits: 12 bits are stored in two bytes and
    // become an unsigned short. 32-bit samples become VTK_INT even when the image is unsigned.
    const struct {
        unsigned bits;
        bool isUnsigned;
        int type; // 0: refused
    } cases[] = {
        {8, true, VTK_UNSIGNED_CHAR}, {12, true, VTK_UNSIGNED_SHORT}, {16, false, VTK_SHORT},
        {32, true, VTK_INT},          {24, true, 0},
    };
    for (const auto& c : cases) {
        // Odd width and the default row alignment: rows do not lie back to back.
        NxImage image;
        ASSERT_TRUE(image.Create(NxBuffer2DInfo(13, 5, 1, c.bits, c.isUnsigned)));
        image.Fill(7);
        vtkNew<vtkImageData> data;
        EXPECT_EQ(AutoArch::ImageToVtk(image, data), c.type != 0) << c.bits;
        if (c.type == 0) {
            // A refusal must not leave a half-prepared image behind, so the VTK image still has no
            // points.
            EXPECT_EQ(data->GetNumberOfPoints(), 0) << c.bits;
            continue;
        }
        EXPECT_EQ(data->GetScalarType(), c.type) << c.bits;
        int dimensions[3];
        data->GetDimensions(dimensions);
        EXPECT_EQ(dimensions[0], 13);
        EXPECT_EQ(dimensions[1], 5);
        EXPECT_EQ(data->GetScalarComponentAsDouble(12, 4, 0, 0), 7.0) << c.bits;
    }
}

TEST(ArchToolkitImages, ComeBackAsUnsignedImagesAndOtherTypesLeaveTheTargetAlone) {
    NxImage image;
    // x * 100 + y is different at every pixel of a 9 x 4 image, so exchanged axes or a shifted row
    // would show in the comparison.
    MakeImage(image, 9, 4, 16, [](int x, int y) { return x * 100 + y; });
    vtkNew<vtkImageData> data;
    ASSERT_TRUE(AutoArch::ImageToVtk(image, data));
    NxImage back;
    ASSERT_TRUE(AutoArch::VtkToImage(data, back));
    EXPECT_TRUE(back.isUnsigned);
    // 9 samples of 2 bytes: the rows of the returned image are packed without padding.
    EXPECT_EQ(back.GetPitch(), 18);
    EXPECT_TRUE(back.IsEqual(image));

    vtkNew<vtkImageData> floats;
    floats->SetExtent(0, 3, 0, 3, 0, 0);
    floats->AllocateScalars(VTK_FLOAT, 1);
    // The type has to be checked before the target is created anew, for `back` must still hold the
    // image of the first conversion.
    EXPECT_FALSE(AutoArch::VtkToImage(floats, back));
    EXPECT_EQ(back.width, 9);
    EXPECT_TRUE(back.IsEqual(image));
}

} // namespace
