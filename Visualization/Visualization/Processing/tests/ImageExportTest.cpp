/*
 * Feeds small synthetic VTK images to the functions that export them into an NxImage or resample
 * them onto a canvas, and compares single samples with values worked out from the input. One
 * helper allocates the source image and another reads a sample back through the plane pointer and
 * the pitch, so the layout of the exported buffer is checked along with the values. Grey export
 * keeps the row order of the source, while colour export reverses it and splits the components
 * into planes. Calls that must be refused are listed in tables, next to the condition that each
 * row breaks.
 */
#include "Visualization/Processing/ImageExport.h"

#include "Image/NxImage.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// AllocateScalars leaves the samples uninitialised, so a test may only compare pixels it has
// written itself. The depth is above 1 just for the cases that need several slices.
vtkSmartPointer<vtkImageData> MakeImage(int width, int height, int scalarType, int components, int depth = 1) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, depth);
    image->AllocateScalars(scalarType, components);
    return image;
}

// The row is found in bytes, because the pitch is added before the cast, and x then counts samples
// of type T. T must therefore have the width of the stored samples: for 16-bit data, x = 2 and y =
// 1 read the two bytes at pitch + 4.
template <typename T>
T Sample(const NxImage& image, int plane, int x, int y) {
    return reinterpret_cast<const T*>(image.GetPlane(plane) + static_cast<size_t>(y) * image.GetPitch())[x];
}

TEST(ImageExport, TwelveBitExportClampsUnsignedSamplesOnly) {
    struct Case {
        int scalarType;
        unsigned bits;
        int stored, exported;
    };
    // The largest 12-bit value is 4095, so an unsigned 4500 is cut to it, while with 16 bits the
    // same sample passes unchanged. Signed samples keep their value at 12 bits, above 4095 as well
    // as below 0.
    const Case cases[] = {
        {VTK_UNSIGNED_SHORT, 12, 4500, 4095},
        {VTK_UNSIGNED_SHORT, 16, 4500, 4500},
        {VTK_SHORT, 12, 4500, 4500},
        {VTK_SHORT, 12, -300, -300},
    };
    for (const Case& c : cases) {
        auto image = MakeImage(3, 2, c.scalarType, 1);
        image->SetScalarComponentFromDouble(0, 0, 0, 0, 100);
        // This sample lies in the second row, so reading it back also depends on the pitch being
        // right.
        image->SetScalarComponentFromDouble(2, 1, 0, 0, c.stored);
        NxImage out;
        ASSERT_TRUE(Visualization::ExportGrayImage(image, c.bits, out));
        EXPECT_EQ(out.channels, 1u);
        EXPECT_EQ(out.bits, c.bits);
        EXPECT_EQ(out.isUnsigned, c.scalarType == VTK_UNSIGNED_SHORT);
        EXPECT_EQ(out.width, 3);
        // Both branches are promoted to int, so -300 stays negative in the comparison. The later
        // check of the value 100 can read unsigned in all cases, since 100 has the same bits in
        // both types.
        const int value = out.isUnsigned ? Sample<uint16_t>(out, 0, 2, 1) : Sample<int16_t>(out, 0, 2, 1);
        EXPECT_EQ(value, c.exported) << c.bits << " bits, stored " << c.stored;
        // Bottom row of the toolkit's image first.
        EXPECT_EQ(Sample<uint16_t>(out, 0, 0, 0), 100);
    }
}

TEST(ImageExport, ColourRowsComeTopFirstUnlikeGrey) {
    auto colour = MakeImage(2, 2, VTK_UNSIGNED_CHAR, 3);
    auto grey = MakeImage(2, 2, VTK_UNSIGNED_CHAR, 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // The value names its pixel: (1, 1) gives 11, and its three components are 11, 111 and
            // 211. The largest still fits 8 bits, so a wrong row, column or component shows up as
            // a wrong number.
            const int value = 10 * y + x;
            grey->SetScalarComponentFromDouble(x, y, 0, 0, value);
            for (int c = 0; c < 3; ++c)
                colour->SetScalarComponentFromDouble(x, y, 0, c, value + 100 * c);
        }
    NxImage greyOut, colourOut;
    ASSERT_TRUE(Visualization::ExportGrayImage(grey, 8, greyOut));
    ASSERT_TRUE(Visualization::ExportColorImage(colour, colourOut));
    EXPECT_EQ(colourOut.channels, 3u);
    EXPECT_EQ(colourOut.bits, 8u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // Grey row y is source row y, whereas colour row y is source row 1 - y. Plane 1 of the
            // colour output at (0, 0) thus holds 10 * 1 + 0 + 100 = 110, taken from source pixel
            // (0, 1).
            EXPECT_EQ(Sample<uint8_t>(greyOut, 0, x, y), 10 * y + x);
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(Sample<uint8_t>(colourOut, c, x, y), 10 * (1 - y) + x + 100 * c);
        }
}

TEST(ImageExport, ImagesThatDoNotFitTheRequestedBufferAreRefused) {
    struct Case {
        const char* what;
        vtkSmartPointer<vtkImageData> image;
        unsigned bits;
    };
    const Case grey[] = {
        {"16-bit samples into 8 bits", MakeImage(4, 4, VTK_UNSIGNED_SHORT, 1), 8},
        {"8-bit samples into 16 bits", MakeImage(4, 4, VTK_UNSIGNED_CHAR, 1), 16},
        {"three components", MakeImage(4, 4, VTK_UNSIGNED_SHORT, 3), 16},
        {"several slices", MakeImage(4, 4, VTK_UNSIGNED_SHORT, 1, 3), 16},
        {"no pixels", vtkSmartPointer<vtkImageData>::New(), 16},
        {"no image", nullptr, 16},
    };
    for (const Case& c : grey) {
        NxImage out;
        // The output starts as a valid 2 x 2 image, so the check below proves that a refused grey
        // export invalidates what the caller passed in, rather than leaving an old picture there.
        ASSERT_TRUE(out.Create(2, 2, 1, 8));
        EXPECT_FALSE(Visualization::ExportGrayImage(c.image, c.bits, out)) << c.what;
        EXPECT_FALSE(out.IsValid()) << c.what;
    }
    const Case colour[] = {
        {"one component", MakeImage(4, 4, VTK_UNSIGNED_CHAR, 1), 8},
        {"16-bit components", MakeImage(4, 4, VTK_UNSIGNED_SHORT, 3), 8},
        {"several slices", MakeImage(4, 4, VTK_UNSIGNED_CHAR, 3, 2), 8},
        {"no pixels", vtkSmartPointer<vtkImageData>::New(), 8},
    };
    for (const Case& c : colour) {
        NxImage out;
        EXPECT_FALSE(Visualization::ExportColorImage(c.image, out)) << c.what;
    }
    // Four components are accepted as well as three; only the return value is checked here.
    NxImage rgba;
    EXPECT_TRUE(Visualization::ExportColorImage(MakeImage(4, 4, VTK_UNSIGNED_CHAR, 4), rgba));
}

TEST(ImageExport, ScalarTypeQuestions) {
    struct Case {
        int scalarType;
        bool isUnsigned, is16Bit;
    };
    // Being 16 bits wide is true for the two short types alone. Plain VTK_CHAR counts as signed,
    // and a float is neither unsigned nor 16-bit.
    const Case cases[] = {
        {VTK_UNSIGNED_CHAR, true, false}, {VTK_CHAR, false, false},        {VTK_UNSIGNED_SHORT, true, true},
        {VTK_SHORT, false, true},          {VTK_UNSIGNED_INT, true, false}, {VTK_INT, false, false},
        {VTK_UNSIGNED_LONG, true, false},  {VTK_UNSIGNED_LONG_LONG, true, false}, {VTK_FLOAT, false, false},
    };
    for (const Case& c : cases) {
        auto image = MakeImage(1, 1, c.scalarType, 1);
        EXPECT_EQ(Visualization::IsUnsignedScalarType(image), c.isUnsigned) << c.scalarType;
        EXPECT_EQ(Visualization::Is16BitScalarType(image), c.is16Bit) << c.scalarType;
    }
    // Both questions accept a null image and answer false.
    EXPECT_FALSE(Visualization::IsUnsignedScalarType(nullptr));
    EXPECT_FALSE(Visualization::Is16BitScalarType(nullptr));
}

// A colour image whose red is 2 x column and green 2 x row.
vtkSmartPointer<vtkImageData> Ramp(int width, int height) {
    auto image = MakeImage(width, height, VTK_UNSIGNED_CHAR, 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Doubling keeps neighbouring pixels two steps apart and still fits 8 bits for the
            // sizes used: column 100 gives 200. The constant 255 in the third component marks
            // pixels that come from the image and not from the black canvas.
            image->SetScalarComponentFromDouble(x, y, 0, 0, 2 * x);
            image->SetScalarComponentFromDouble(x, y, 0, 1, 2 * y);
            image->SetScalarComponentFromDouble(x, y, 0, 2, 255);
        }
    return image;
}

TEST(ImageExport, ResamplingOntoACanvasCoversItWhetherReducedOrEnlarged) {
    struct Case {
        int imageWidth, imageHeight, width, height;
    };
    // The first case halves the image, the second enlarges it about four times.
    for (const Case& c : {Case{101, 51, 50, 25}, Case{21, 11, 80, 40}}) {
        auto target = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(Visualization::ResampleToCanvas(c.width, c.height, Ramp(c.imageWidth, c.imageHeight), target));
        int dimensions[3];
        target->GetDimensions(dimensions);
        EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), (std::vector<int>{c.width, c.height, 1}));
        EXPECT_EQ(target->GetScalarType(), VTK_UNSIGNED_CHAR);
        EXPECT_EQ(target->GetNumberOfScalarComponents(), 3);
        // The far corner shows the image's far part, not the black canvas.
        const double sx = double(c.imageWidth - 1) / c.width, sy = double(c.imageHeight - 1) / c.height;
        const int x = c.width - 1, y = c.height - 1;
        // One canvas pixel spans sx source columns. Reduced, sx = 100 / 50 = 2, so x = 49 should
        // show red 2 * 49 * 2 = 196; enlarged, sx = 20 / 80 = 0.25 and x = 79 gives 39.5. The
        // tolerance is a little more than the difference between two source columns.
        EXPECT_NEAR(target->GetScalarComponentAsDouble(x, y, 0, 0), 2 * x * sx, 2.5);
        EXPECT_NEAR(target->GetScalarComponentAsDouble(x, y, 0, 1), 2 * y * sy, 2.5);
        // Interpolating a constant gives the constant, so anything below 255 would mean that
        // canvas was mixed in.
        EXPECT_EQ(target->GetScalarComponentAsDouble(x, y, 0, 2), 255);
        EXPECT_EQ(target->GetScalarComponentAsDouble(0, 0, 0, 2), 255);
    }
    auto target = vtkSmartPointer<vtkImageData>::New();
    // A canvas side of zero or less and a missing image are refused, and so is an image one column
    // wide, for which the step (imageWidth - 1) / width would be 0.
    EXPECT_FALSE(Visualization::ResampleToCanvas(0, 10, Ramp(4, 4), target));
    EXPECT_FALSE(Visualization::ResampleToCanvas(10, -1, Ramp(4, 4), target));
    EXPECT_FALSE(Visualization::ResampleToCanvas(10, 10, nullptr, target));
    EXPECT_FALSE(Visualization::ResampleToCanvas(10, 10, Ramp(1, 4), target));
}

} // namespace
