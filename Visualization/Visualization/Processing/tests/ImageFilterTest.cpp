/*
 * Checks the Gaussian sharpening filter from its parameter text to its output samples, and the
 * shared filter objects that wrap it. The expected samples are computed beside the filter, either
 * by running VTK's own smoothing and applying the formula by hand or by giving the same slice to a
 * newly made filter. Parameters are read and the voxel spacing is set before Apply, since both
 * decide the deviation of the smoothing. The random slices come from fixed seeds, so a failing
 * pixel fails again on the next run.
 */
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "TestRecorders.h"

#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Processing/GaussianFilter.h"
#include "Visualization/Processing/GaussianFilterParameters.h"
#include "Visualization/Processing/ImageFilter.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkImageGaussianSmooth.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

using TestRecorders::SignalCounter;
using Visualization::Processing::GaussianFilter;
using Visualization::Processing::GaussianFilterParameters;

// Zeroing the samples matters, as the tests set a few pixels and rely on the rest: AllocateScalars
// alone would leave them undefined.
vtkSmartPointer<vtkImageData> MakeSlice(int width, int height, int scalarType) {
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->AllocateScalars(scalarType, 1);
    image->GetPointData()->GetScalars()->Fill(0);
    return image;
}

TEST(GaussianParameters, DefaultsWrittenAsOneElementThatXmlToolsAccept) {
    const std::string text = ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN);
    EXPECT_NE(text.find("<Params K=\"2\" Sigma=\"0.5\""), std::string::npos) << text;
    // A std::string can carry a terminating zero as part of its length, which XML tools reject, so
    // the text is searched for one. It also has to be a bare element without an XML declaration.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    // The string checks above have already run at this point, so a machine without the tool loses
    // only the parse by an outside program.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    const OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("params.xml"), text);
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"xmllint", "--noout", folder.File("params.xml")}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(result.Succeeded()) << result.output;
}

TEST(GaussianParameters, ReadingTakesWhatTheTextHoldsAndNothingElse) {
    struct Case {
        const char* text;
        bool read;
        float k, sigma;
    };
    // An attribute that is absent keeps its default, K = 2 or Sigma = 0.5. A decimal comma is
    // accepted, the element may be nested, and a value that is not a number reads as 0 while the
    // read still succeeds. Without a Params element the read fails and both defaults stay.
    const Case cases[] = {
        {"<Params K=\"3.5\"/>", true, 3.5f, 0.5f},
        {"<Preset><Params Sigma=\"1,25\" K=\"1\"/></Preset>", true, 1.0f, 1.25f},
        {"<Params K=\"abc\"/>", true, 0.0f, 0.5f},
        {"<Other K=\"9\"/>", false, 2.0f, 0.5f},
        {"not xml at all", false, 2.0f, 0.5f},
        {"", false, 2.0f, 0.5f},
    };
    for (const Case& c : cases) {
        // A new object for each row, so that no value from the row before can pass for a default.
        GaussianFilterParameters parameters;
        EXPECT_EQ(parameters.Read(c.text), c.read) << c.text;
        EXPECT_EQ(parameters.GetK(), c.k) << c.text;
        EXPECT_EQ(parameters.GetSigma(), c.sigma) << c.text;
    }
}

TEST(GaussianSharpening, OutputIsInputPlusKTimesItsDifferenceFromTheSmoothedImage) {
    auto input = MakeSlice(16, 12, VTK_UNSIGNED_SHORT);
    std::mt19937 random(3);
    auto* samples = static_cast<uint16_t*>(input->GetScalarPointer());
    for (int i = 0; i < 16 * 12; ++i)
        samples[i] = static_cast<uint16_t>(random() % 4000);
    samples[5] = 65000; // sharpened past the top
    GaussianFilter filter;
    ASSERT_TRUE(filter.GetParameters()->Read("<Params K=\"1.5\" Sigma=\"0.8\"/>"));
    // The second spacing differs from the others on purpose: the expected deviation is 0.8 / 0.5 =
    // 1.6 along all axes, so a filter that used 0.25 for y would give other samples.
    filter.SetSpacing(0.5f, 0.25f, 0.5f);
    auto output = MakeSlice(16, 12, VTK_UNSIGNED_SHORT);
    ASSERT_TRUE(filter.Apply(input, output));

    // The smoothing alone, with the deviation the filter must use: Sigma / 0.5 / 1.
    auto smoother = vtkSmartPointer<vtkImageGaussianSmooth>::New();
    smoother->SetInputData(input);
    smoother->SetStandardDeviations(1.6, 1.6, 1.6);
    smoother->Update();
    const auto* smoothed = static_cast<const uint16_t*>(smoother->GetOutput()->GetScalarPointer());
    const auto* result = static_cast<const uint16_t*>(output->GetScalarPointer());
    for (int i = 0; i < 16 * 12; ++i) {
        // The difference is taken between integers, with the smoothed value already stored as 16
        // bits, and only then scaled. For a sample of 1000 smoothed to 1001 this gives 1000 - 1.5
        // = 998.5, which the cast below cuts to 998, so a filter that rounds would not match.
        const double v = samples[i] + 1.5 * (int(samples[i]) - int(smoothed[i]));
        const int expected = v < 0 ? 0 : v > 65535 ? 65535 : static_cast<int>(v);
        ASSERT_EQ(result[i], expected) << i;
    }
    // The bright sample stands among values below 4000, so its smoothed value is far lower and the
    // sharpened one passes 65535. It has to stop there and not wrap round.
    EXPECT_EQ(result[5], 65535);
}

TEST(GaussianSharpening, SignedSamplesClampToTheirRangeAndAConstantImageStays) {
    auto input = MakeSlice(9, 9, VTK_SHORT);
    auto* samples = static_cast<int16_t*>(input->GetScalarPointer());
    for (int i = 0; i < 81; ++i)
        samples[i] = -1000;
    GaussianFilter filter;
    // A deviation of 2 voxels: the default Sigma over a quarter of a voxel.
    filter.SetSpacing(0.25f, 0.25f, 0.25f);
    auto output = MakeSlice(9, 9, VTK_SHORT);
    ASSERT_TRUE(filter.Apply(input, output));
    // In a constant image the smoothed value equals the sample, so the difference is 0 whatever K
    // is.
    EXPECT_EQ(output->GetScalarComponentAsDouble(4, 4, 0, 0), -1000);
    // Index 40 is the centre, 4 * 9 + 4. The write goes through the raw pointer without
    // Modified(), so the filter must pick up the new sample although VTK has not been told of it.
    samples[40] = -32000;
    ASSERT_TRUE(filter.GetParameters()->Read("<Params K=\"4\"/>"));
    ASSERT_TRUE(filter.Apply(input, output));
    // The smoothed centre lies above -32000, so four times the negative difference pushes the
    // result below the range: smoothed to -2000, it would be -32000 - 4 * 30000 = -152000.
    EXPECT_EQ(output->GetScalarComponentAsDouble(4, 4, 0, 0), -32768);
    // The dark centre pulls the neighbour's smoothed value below -1000, which makes its difference
    // positive and lifts it.
    EXPECT_GT(output->GetScalarComponentAsDouble(3, 4, 0, 0), -1000);
}

TEST(GaussianSharpening, AFilterRunSliceAfterSliceGivesEachSliceTheResultOfANewFilter) {
    std::mt19937 random(11);
    auto input = MakeSlice(24, 20, VTK_UNSIGNED_SHORT);
    auto* samples = static_cast<uint16_t*>(input->GetScalarPointer());
    const auto newSamples = [&] {
        for (int i = 0; i < 24 * 20; ++i)
            samples[i] = static_cast<uint16_t>(random() % 4000);
    };
    // The steps below change these variables by reference and nothing resets them, so each slice
    // builds on the ones before it and the order of the table matters.
    std::string parameters = "<Params K=\"1.5\" Sigma=\"0.8\"/>";
    float spacing = 0.5f;
    auto output = MakeSlice(24, 20, VTK_UNSIGNED_SHORT);
    // What the next slice brings; the same image objects throughout, as a view pages through slices.
    const struct {
        const char* what;
        std::function<void()> change;
    } slices[] = {
        {"the first slice", [&] { newSamples(); }},
        {"new samples in the same image, unannounced", [&] { newSamples(); }},
        {"the same samples again", [] {}},
        {"another deviation", [&] { parameters = "<Params K=\"2\" Sigma=\"1.6\"/>"; }},
        {"another voxel spacing", [&] { spacing = 0.25f; }},
        {"another output spacing", [&] { output->SetSpacing(2, 2, 2); }},
        {"an announced change", [&] {
             newSamples();
             input->Modified();
         }},
    };
    // This filter lives through the whole loop and may carry state from slice to slice, while the
    // one it is compared with is made anew each time.
    GaussianFilter kept;
    for (const auto& slice : slices) {
        slice.change();
        ASSERT_TRUE(kept.GetParameters()->Read(parameters));
        kept.SetSpacing(spacing, spacing, spacing);
        // Taken first: the output takes the input's spacing with the smoothed samples.
        auto expected = MakeSlice(24, 20, VTK_UNSIGNED_SHORT);
        // The deviation depends on the spacing of the output, so the comparison image needs the
        // same one. With Sigma 1.6 and voxels of 0.25, an output spacing of 2 gives 1.6 / 0.25 / 2
        // = 3.2. After that Apply the output is back at the input's spacing of 1, and the next
        // slice uses 6.4.
        expected->SetSpacing(output->GetSpacing());
        ASSERT_TRUE(kept.Apply(input, output)) << slice.what;
        GaussianFilter fresh;
        ASSERT_TRUE(fresh.GetParameters()->Read(parameters));
        fresh.SetSpacing(spacing, spacing, spacing);
        ASSERT_TRUE(fresh.Apply(input, expected));
        const auto* got = static_cast<const uint16_t*>(output->GetScalarPointer());
        const auto* want = static_cast<const uint16_t*>(expected->GetScalarPointer());
        for (int i = 0; i < 24 * 20; ++i)
            ASSERT_EQ(got[i], want[i]) << slice.what << ", pixel " << i;
    }
}

TEST(GaussianSharpening, RefusalsAndTheEmptyOutput) {
    GaussianFilter filter;
    filter.SetSpacing(0.25f, 0.25f, 0.25f);
    auto input = MakeSlice(6, 5, VTK_UNSIGNED_SHORT);
    static_cast<uint16_t*>(input->GetScalarPointer())[7] = 300;
    // The input cannot serve as its own output.
    EXPECT_FALSE(filter.Apply(input, input));

    auto other = MakeSlice(5, 5, VTK_UNSIGNED_SHORT);
    // A marker that must survive: an output of another size is refused before anything is written
    // to it.
    other->SetScalarComponentFromDouble(0, 0, 0, 0, 77);
    EXPECT_FALSE(filter.Apply(input, other));
    EXPECT_EQ(other->GetScalarComponentAsDouble(0, 0, 0, 0), 77);

    // An output without dimensions is not a mismatch. It is accepted and takes its size from the
    // input.
    auto empty = vtkSmartPointer<vtkImageData>::New();
    EXPECT_TRUE(filter.Apply(input, empty));
    int dimensions[3];
    empty->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 6);

    // Spacing 0 on the output counts as 1.
    auto zeroSpacing = MakeSlice(6, 5, VTK_UNSIGNED_SHORT);
    zeroSpacing->SetSpacing(0, 0, 0);
    ASSERT_TRUE(filter.Apply(input, zeroSpacing));
    // Row 1 holds the one bright sample, at index 7 = 6 + 1, so the comparison covers pixels that
    // the smoothing really changes.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(zeroSpacing->GetScalarComponentAsDouble(x, 1, 0, 0), empty->GetScalarComponentAsDouble(x, 1, 0, 0));

    auto floats = MakeSlice(6, 5, VTK_FLOAT);
    floats->SetScalarComponentFromDouble(2, 2, 0, 0, 100);
    auto smoothed = MakeSlice(6, 5, VTK_FLOAT);
    // Float samples are smoothed but not sharpened: the call returns false, and yet the output
    // holds the spread-out peak, between 0 and 100. A caller cannot take false to mean that the
    // output is untouched.
    EXPECT_FALSE(filter.Apply(floats, smoothed));
    EXPECT_GT(smoothed->GetScalarComponentAsDouble(2, 2, 0, 0), 0);
    EXPECT_LT(smoothed->GetScalarComponentAsDouble(2, 2, 0, 0), 100);
}

TEST(ImageFilters, RowsWithoutFilterShareThePassThroughAndLeaveImagesAlone) {
    EXPECT_TRUE(ImageFilter::GetDefaultParameters(FilterType::FILTER_JIM).empty());
    // A number that names no filter gives an empty text, like a type without one.
    EXPECT_TRUE(ImageFilter::GetDefaultParameters(-5).empty());
    const auto none = ImageFilter::GetShared(FilterType::FILTER_NONE);
    const auto jim = ImageFilter::GetShared(FilterType::FILTER_JIM);
    // Both types get the very same object, which reports FILTER_NONE whichever type was asked for.
    EXPECT_EQ(none, jim);
    EXPECT_FALSE(jim->HasFilter());
    EXPECT_EQ(jim->GetFilterType(), FilterType::FILTER_NONE);
    EXPECT_TRUE(jim->GetParameters().empty());
    auto image = MakeSlice(4, 4, VTK_UNSIGNED_SHORT);
    auto output = MakeSlice(4, 4, VTK_UNSIGNED_SHORT);
    EXPECT_FALSE(jim->Apply(image, output));

    const auto gaussian = ImageFilter::GetShared(FilterType::FILTER_ANTIGAUSSIAN);
    EXPECT_EQ(gaussian, ImageFilter::GetShared(FilterType::FILTER_ANTIGAUSSIAN));
    ASSERT_TRUE(gaussian->HasFilter());
    SignalCounter changed;
    gaussian->Changed.Connect(&changed, &SignalCounter::OnSignal);
    // Text without a Params element is ignored: the parameters stay as they were and no change is
    // signalled. The comparison with the defaults below also needs the shared filter to be
    // unchanged up to here.
    gaussian->SetParameters("");
    gaussian->SetParameters("<NoParams/>");
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(gaussian->GetParameters(), ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
    gaussian->SetParameters("<Params K=\"3\" Sigma=\"1\"/>");
    EXPECT_EQ(changed.count, 1);
    EXPECT_NE(gaussian->GetParameters().find("K=\"3\" Sigma=\"1\""), std::string::npos);
    gaussian->SetSpacing(0.2, 0.2, 0.4);
    EXPECT_TRUE(gaussian->Apply(image, output));
    // The shared filter outlives this test while the counter is a local, so the connection has to
    // go before the counter does. The parameters set above stay in the shared filter for later
    // users.
    gaussian->Changed.Disconnect(&changed, &SignalCounter::OnSignal);
}

} // namespace
