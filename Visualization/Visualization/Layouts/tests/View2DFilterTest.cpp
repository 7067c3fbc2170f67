/*
 * Checks how two images are mixed and how a 2D view's slice is filtered, from the single sample up
 * to the key press. The blend tests compare BlendImages with VTK's own blend and with a plain
 * scalar loop that stands as the reference for each vector form. The filter tests drive a
 * View2DFilter by hand: set an input, set a factor, update, then look at the slice, whose image
 * object is rewritten in place. The key tests send characters to a list and watch the factor, the
 * signals of CVisuManager and the item's image. Preferences, the shared filter and the vector
 * limit outlive a test, so fixtures and guards put them back.
 */
#include "Visualization/Layouts/View2DFilter.h"
#include "Visualization/Layouts/View2DFilterManager.h"

#include "ViewInputTestSupport.h"
#include "VisuCore/Enums/FilterType.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/BlendImages.h"
#include "Visualization/Processing/ImageFilter.h"
#include "Visualization/Volume/CVisuVolume.h"

#include <vtkDataArray.h>
#include <vtkImageBlend.h>
#include <vtkPointData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Visualization::Processing::BlendImages;
using ViewInputTestSupport::RampImage;

// Copies the first component of each sample into plain integers. The result is independent of the
// image, so a test can keep it as the "before" state while a filter or a second blend rewrites the
// same image.
std::vector<int> Samples(vtkImageData* image) {
    vtkDataArray* scalars = image->GetPointData()->GetScalars();
    std::vector<int> values(static_cast<size_t>(scalars->GetNumberOfTuples()));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<int>(scalars->GetComponent(static_cast<vtkIdType>(i), 0));
    return values;
}

// A second image of the same size whose samples run the other way, some of them negative.
vtkSmartPointer<vtkImageData> Falling(int width, int height) {
    // The ramp supplies the geometry and a 16-bit signed buffer, which is then overwritten. The
    // values turn negative at index 19 (700 - 703 = -3). The largest use here, 37 x 23 = 851
    // samples, ends at 700 - 37 * 850 = -30750, still within 16 bits; an image of more than 905
    // samples would wrap.
    auto image = RampImage(width, height, 1.0);
    auto* samples = static_cast<std::int16_t*>(image->GetScalarPointer());
    for (int i = 0; i < width * height; ++i)
        samples[i] = static_cast<std::int16_t>(700 - 37 * i);
    return image;
}

// The weight belongs to the second image: 0 or less shows the first alone, 1 or more the second
// alone. The comparison is between array pointers, not values, so a blend that copied the samples
// would fail here.
TEST(BlendImages, AWeightOutsideTheRangeSharesOneImagesSamples) {
    auto first = RampImage(8, 4, 1.0), second = Falling(8, 4);
    for (const auto& [weight, source] : {std::pair{0.0f, first}, {-0.5f, first}, {1.0f, second}, {1.5f, second}}) {
        auto target = vtkSmartPointer<vtkImageData>::New();
        BlendImages(target, first, second, weight);
        EXPECT_EQ(target->GetPointData()->GetScalars(), source->GetPointData()->GetScalars()) << weight;
    }
}

// Compares with VTK within one grey level, and separately with the exact mix, so that an error
// common to both blends would still show.
TEST(BlendImages, AWeightBetweenMixesAsTheToolkitsBlendDoes) {
    auto first = RampImage(37, 23, 1.0), second = Falling(37, 23);
    for (const float weight : {0.5f, 0.1f, 0.73f}) {
        // VTK lays each further input over the ones before it with that input's opacity. The
        // second image therefore goes in first as the base, and the first image covers it at 1 -
        // weight, which gives weight * second + (1 - weight) * first.
        auto toolkit = vtkSmartPointer<vtkImageBlend>::New();
        toolkit->AddInputData(second);
        toolkit->AddInputData(first);
        toolkit->SetOpacity(0, weight);
        toolkit->SetOpacity(1, 1.0 - weight);
        toolkit->Update();
        const std::vector<int> expected = Samples(toolkit->GetOutput());

        auto target = vtkSmartPointer<vtkImageData>::New();
        // Twice: the second blend reuses the target's own samples.
        for (int round = 0; round < 2; ++round) {
            BlendImages(target, first, second, weight);
            const std::vector<int> ours = Samples(target);
            ASSERT_EQ(ours.size(), expected.size());
            const std::vector<int> a = Samples(first), b = Samples(second);
            for (size_t i = 0; i < ours.size(); ++i) {
                EXPECT_LE(std::abs(ours[i] - expected[i]), 1) << "weight " << weight << ", sample " << i;
                // Truncation towards zero loses less than one level: 2.9 is stored as 2 and -2.9
                // as -2. The extra 0.001 leaves room for the rounding of the float arithmetic.
                EXPECT_LT(std::abs(ours[i] - (weight * b[i] + (1.0 - weight) * a[i])), 1.001)
                    << "weight " << weight << ", sample " << i;
            }
        }
        // Between the two ends the target must own its samples. If it still shared an input's
        // array, the second round would write its result into that input.
        EXPECT_NE(target->GetPointData()->GetScalars(), first->GetPointData()->GetScalars());
        EXPECT_NE(target->GetPointData()->GetScalars(), second->GetPointData()->GetScalars());
    }
}

// Random samples over the whole range of the scalar type, its two ends among them, on a slice whose
// sample count is no multiple of any vector width, so that each form's last partial vector is blended.
template <class T> vtkSmartPointer<vtkImageData> RandomSlice(int scalarType, unsigned seed) {
    // 131 x 7 gives 917 samples, which leaves 5 over after vectors of 8 or 16 and 21 over after
    // vectors of 32 or 64. T has to be the C++ type of scalarType, because the buffer is reached
    // through an unchecked cast.
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(131, 7, 1);
    image->AllocateScalars(scalarType, 1);
    auto* samples = static_cast<T*>(image->GetScalarPointer());
    // The generator's sequence is fixed by the C++ standard, so a seed gives the same slice on
    // each platform and a failure can be repeated. The cast keeps the low bits, which reach the
    // negative values of a signed type too.
    std::mt19937 random(seed);
    const int count = 131 * 7;
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<T>(random());
    // The smallest value lands among the first seven samples and the largest among the last five.
    // With seeds 3 and 4 the largest sits at 913 and 912, inside the remainder that follows the
    // last full vector of 16.
    samples[seed % 7] = std::numeric_limits<T>::min();
    samples[count - 1 - seed % 5] = std::numeric_limits<T>::max();
    return image;
}

// The plain loop: each sample formed on its own, the second image at the weight and the first at the
// rest, in float, truncated.
template <class T> std::vector<T> PlainBlend(vtkImageData* first, vtkImageData* second, float weight) {
    const auto* a = static_cast<const T*>(first->GetScalarPointer());
    const auto* b = static_cast<const T*>(second->GetScalarPointer());
    // The rest is formed in double and rounded to float once. The second image's factor is then
    // taken from that rounded rest, not from the weight: for 0.1f the rest is 0.89999998 and the
    // factor 0.10000002. Using the weight directly could move a sum across an integer and break
    // the exact comparison.
    const auto r = static_cast<float>(1.0 - static_cast<double>(weight));
    const float f = 1.0f - r;
    std::vector<T> out(static_cast<size_t>(first->GetNumberOfPoints()));
    for (size_t i = 0; i < out.size(); ++i) {
        const float secondPart = static_cast<float>(b[i]) * f;
        const float firstPart = static_cast<float>(a[i]) * r;
        // The cast truncates towards zero. As the two factors add up to one, the sum stays between
        // the two samples apart from float rounding, so the extremes of T do not overflow.
        out[i] = static_cast<T>(secondPart + firstPart);
    }
    return out;
}

// Holds the blend to one vector form after another and demands samples identical to PlainBlend's,
// with no tolerance. A form the processor lacks is checked only for falling back to the widest one
// present, then skipped.
template <class T> void ExpectEveryFormBlendsAsThePlainLoop(int scalarType) {
    using Visualization::Processing::BlendVectors;
    using Visualization::Processing::BlendVectorsInUse;
    using Visualization::Processing::LimitBlendVectors;
    // The limit is global state, and a failing ASSERT returns from the function at once. A
    // destructor lifts the limit on that path as well, so later tests are not left with a narrower
    // form.
    struct Unlimit {
        ~Unlimit() { LimitBlendVectors(BlendVectors::Avx512); }
    } unlimit;
    // The limit is raised first, so that the form then in use is the widest this machine offers
    // and not one left by an earlier limit.
    LimitBlendVectors(BlendVectors::Avx512);
    const BlendVectors widest = BlendVectorsInUse();
    const auto first = RandomSlice<T>(scalarType, 3), second = RandomSlice<T>(scalarType, 4);
    // Indexed by the numeric value of the form, so the order has to follow the enumerators. The
    // std::min below relies on the same ascending order from narrow to wide.
    const char* const names[] = {"base form", "AVX2 form", "AVX-512 form"};
    for (const BlendVectors form : {BlendVectors::Base, BlendVectors::Avx2, BlendVectors::Avx512}) {
        LimitBlendVectors(form);
        ASSERT_EQ(BlendVectorsInUse(), std::min(form, widest)) << "the form is held to its limit";
        if (form > widest)
            continue;
        // The weights lie strictly between 0 and 1, since at the ends the samples are shared and
        // no vector code runs. 0.0013 and 0.999 make one image's part almost vanish.
        for (const float weight : {0.5f, 0.1f, 0.73f, 0.999f, 0.0013f, 1.0f / 3.0f}) {
            const std::vector<T> expected = PlainBlend<T>(first, second, weight);
            auto target = vtkSmartPointer<vtkImageData>::New();
            BlendImages(target, first, second, weight);
            ASSERT_EQ(target->GetNumberOfPoints(), static_cast<vtkIdType>(expected.size()));
            const auto* ours = static_cast<const T*>(target->GetScalarPointer());
            // Differences are counted and only the first position is kept, so a broken form yields
            // one message per weight and not one for each of up to 917 samples.
            size_t differing = 0, firstDifference = expected.size();
            for (size_t i = 0; i < expected.size(); ++i)
                if (ours[i] != expected[i] && differing++ == 0)
                    firstDifference = i;
            EXPECT_EQ(differing, 0u) << names[static_cast<int>(form)] << ", weight " << weight
                                     << ", first at sample " << firstDifference;
        }
    }
}

// The type and the VTK constant are paired by hand in each block. The trace names the type in a
// failure, and an ASSERT inside the helper ends that type only, so the next ones still run.
TEST(BlendImages, EveryVectorFormGivesThePlainLoopsSamples) {
    {
        SCOPED_TRACE("16-bit signed");
        ExpectEveryFormBlendsAsThePlainLoop<std::int16_t>(VTK_SHORT);
    }
    {
        SCOPED_TRACE("16-bit unsigned");
        ExpectEveryFormBlendsAsThePlainLoop<std::uint16_t>(VTK_UNSIGNED_SHORT);
    }
    {
        SCOPED_TRACE("8-bit unsigned");
        ExpectEveryFormBlendsAsThePlainLoop<std::uint8_t>(VTK_UNSIGNED_CHAR);
    }
}

// The library's current filter: the sharpening with its default parameters, no blend; a manager over an
// empty volume, so that the filters hear the blend factor and the parameters.
class Filtering : public testing::Test {
protected:
    Filtering() {
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.SetCurrentFilterType(FilterType::FILTER_ANTIGAUSSIAN);
        // A deviation of two pixels: the default one is too small to change anything at a spacing of 1.
        preferences.SetCurrentFilterParameters(R"(<Params K="2" Sigma="2"/>)");
        preferences.SetCurrentFilterBlend(0.0f);
        CVisuManager::Create(volume, window);
    }
    // The manager is released in the body, before the volume and the window it was created with
    // are destroyed as members. The parameters are reset in two places, because the shared filter
    // holds its own set besides the one in the preferences.
    ~Filtering() override {
        CVisuManager::Release();
        CVisuPreferences::Instance().SetCurrentFilterParameters(
            ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
        ImageFilter::GetShared(FilterType::FILTER_ANTIGAUSSIAN)
            ->SetParameters(ImageFilter::GetDefaultParameters(FilterType::FILTER_ANTIGAUSSIAN));
        CVisuPreferences::Instance().SetCurrentFilterBlend(0.0f);
    }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
};

TEST_F(Filtering, TheShownSliceIsTheSlicersAtZeroAndTheFilteredAtOne) {
    auto slice = RampImage(16, 16, 1.0);
    auto* samples = static_cast<std::int16_t*>(slice->GetScalarPointer());
    // One bright pixel at column 8, row 8 gives the sharpening an edge to work on.
    samples[8 + 8 * 16] = 3000;
    const std::vector<int> unfiltered = Samples(slice);
    View2DFilter filter;
    ASSERT_TRUE(filter.HasFilter());
    auto filtered = vtkSmartPointer<vtkImageData>::New();
    filtered->DeepCopy(slice);
    // The expected picture is made before the view's filter sees the slice, because that filter
    // later writes into the same image object. The check that it differs from the original keeps
    // the test from passing with a filter that does nothing.
    ASSERT_TRUE(ImageFilter::GetShared(FilterType::FILTER_ANTIGAUSSIAN)->Apply(slice, filtered));
    ASSERT_NE(Samples(filtered), unfiltered);

    filter.SetInput(slice);
    filter.Update();
    EXPECT_EQ(Samples(slice), unfiltered);
    filter.SetBlendFactor(1.0f);
    filter.Update();
    EXPECT_EQ(Samples(slice), Samples(filtered)) << "the image shown is the item's own image object";
    // Going back to 0 after the slice was overwritten works only from a kept copy of the slicer's
    // samples.
    filter.SetBlendFactor(0.0f);
    filter.Update();
    EXPECT_EQ(Samples(slice), unfiltered) << "the slicer's pixels were kept";
}

// A factor of 1.7 becomes 1 and -0.2 becomes 0, and the held value is what reaches the
// preferences. The filtered image goes as soon as the factor is set to 0, without waiting for an
// update, while the unfiltered copy stays until another slice is set.
TEST_F(Filtering, TheBlendFactorIsHeldToItsRangeAndZeroDropsTheFilteredImage) {
    View2DFilter filter;
    auto slice = RampImage(8, 8, 1.0), next = RampImage(8, 8, 1.0);
    filter.SetInput(slice);
    filter.SetBlendFactor(1.7f);
    EXPECT_EQ(filter.GetBlendFactor(), 1.0f);
    EXPECT_EQ(CVisuPreferences::Instance().GetCurrentFilterBlend(), 1.0f);
    filter.Update();
    EXPECT_TRUE(filter.HasFilteredImage());
    filter.SetBlendFactor(-0.2f);
    EXPECT_EQ(filter.GetBlendFactor(), 0.0f);
    EXPECT_FALSE(filter.HasFilteredImage());
    filter.Update();
    EXPECT_TRUE(filter.HasUnfilteredCopy());
    filter.SetInput(next);
    EXPECT_FALSE(filter.HasUnfilteredCopy()) << "a new slice drops the copies";
}

// What cannot show is not computed: at a factor of 0, and with no filter at any factor, the slice keeps
// the slicer's very samples, with no filtered image and no copy made.
TEST_F(Filtering, NothingIsFilteredOrCopiedAtBlendZeroOrWithoutAFilter) {
    for (const bool withFilter : {true, false}) {
        CVisuPreferences::Instance().SetCurrentFilterType(withFilter ? FilterType::FILTER_ANTIGAUSSIAN
                                                                     : FilterType::FILTER_NONE);
        // Each round leaves one reason to do nothing: a filter at factor 0, then a full factor
        // without a filter.
        CVisuPreferences::Instance().SetCurrentFilterBlend(withFilter ? 0.0f : 1.0f);
        View2DFilter filter;
        EXPECT_EQ(filter.HasFilter(), withFilter);
        auto slice = RampImage(16, 16, 1.0);
        // The array's address is kept besides its values, so that a copy with equal content would
        // be noticed too.
        vtkDataArray* samples = slice->GetPointData()->GetScalars();
        const std::vector<int> before = Samples(slice);
        filter.SetInput(slice);
        filter.Update();
        EXPECT_FALSE(filter.HasFilteredImage()) << withFilter;
        EXPECT_FALSE(filter.HasUnfilteredCopy()) << withFilter;
        EXPECT_EQ(slice->GetPointData()->GetScalars(), samples) << withFilter;
        EXPECT_EQ(Samples(slice), before);
    }
    // The fixture's destructor resets the blend and the parameters but not the filter type, so the
    // test puts the type back itself.
    CVisuPreferences::Instance().SetCurrentFilterType(FilterType::FILTER_ANTIGAUSSIAN);
    CVisuPreferences::Instance().SetCurrentFilterBlend(0.0f);
}

// Records what the manager's two signals carry, in order of arrival, so that a test can count the
// sends as well as read the last one.
class Sent : public VisuObject {
public:
    void Blend(float value) { blends.push_back(value); }
    void Parameters(std::string text) { parameters.push_back(text); }
    std::vector<float> blends;
    std::vector<std::string> parameters;
};

// The base class creates the CVisuManager before these members are built, so it exists when the
// filter manager is constructed and when the signals are connected. The list is declared ahead of
// the filter manager, which takes its address.
class FilterKeys : public Filtering {
protected:
    FilterKeys() {
        list.Update();
        CVisuManager::Instance()->BlendFactorChanged.Connect(&sent, &Sent::Blend);
        CVisuManager::Instance()->FilterParametersChanged.Connect(&sent, &Sent::Parameters);
    }
    // Sends a key press without a release and tells whether a handler consumed it; false means the
    // key is left for others.
    bool Key(char key) {
        events().KeyEvent(Visualization::Core::InputEventDispatcher::KeyDown, key);
        return events().IsEventConsumed();
    }
    Visualization::Core::InputEventDispatcher& events() { return *list.GetPimpl(); }

    View2DList list{View2DList::AxialKind, false, true, nullptr};
    View2DFilterManager manager{&list};
    Sent sent;
};

// Ten steps of 0.1f added up in float give 1.0000001, not 1, and the exact comparison depends on
// that sum. The eleventh press changes nothing but is sent, hence eleven sends. Unlike
// View2DFilter, the filter manager does not cut the value back to exactly 1.
TEST_F(FilterKeys, PlusAndMinusStepTheFactorAndAlwaysSendIt) {
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Key('+'));
    EXPECT_EQ(manager.GetBlendFactor(), 1.0000001f);
    EXPECT_TRUE(Key('+'));
    EXPECT_EQ(manager.GetBlendFactor(), 1.0000001f);
    ASSERT_EQ(sent.blends.size(), 11u);
    EXPECT_EQ(sent.blends.back(), 1.0000001f) << "the unchanged factor is still sent";
    EXPECT_TRUE(Key('-'));
    EXPECT_NEAR(manager.GetBlendFactor(), 0.9f, 1e-6);
    EXPECT_FALSE(Key('a'));
}

// The presets alternate K 2, K 5, K 2, K 5. The third press comes while no filter is set: it sends
// nothing but uses up its turn, so the fourth sends K 5 again. Each press stays unconsumed.
TEST_F(FilterKeys, SpaceAlternatesThePresetsAndPassesTheKeyOn) {
    EXPECT_FALSE(Key(' '));
    EXPECT_FALSE(Key(' '));
    EXPECT_EQ(sent.parameters, (std::vector<std::string>{R"(<Params K="2" Sigma="0.7"/>)", R"(<Params K="5" Sigma="0.8"/>)"}));
    CVisuPreferences::Instance().SetCurrentFilterType(FilterType::FILTER_NONE);
    EXPECT_FALSE(Key(' '));
    CVisuPreferences::Instance().SetCurrentFilterType(FilterType::FILTER_ANTIGAUSSIAN);
    EXPECT_EQ(sent.parameters.size(), 2u) << "no preset without a filter";
    EXPECT_FALSE(Key(' '));
    EXPECT_EQ(sent.parameters.back(), R"(<Params K="5" Sigma="0.8"/>)") << "the switch flipped all the same";
}

// Follows a key press through to the pixels: ten steps take the factor from 0 to full, and after
// the next list update the item's image is no longer the slicer's. The original samples are copied
// beforehand, because the image may be rewritten in place.
TEST_F(FilterKeys, AKeyChangesTheFilteringOfTheListsItems) {
    View2DListItem* item = list.GetItem(0);
    ASSERT_NE(item, nullptr);
    auto slice = RampImage(16, 16, 1.0);
    static_cast<std::int16_t*>(slice->GetScalarPointer())[8 + 8 * 16] = 3000;
    const std::vector<int> unfiltered = Samples(slice);
    item->SetImage(slice);
    list.Update();
    EXPECT_EQ(Samples(item->GetImage()), unfiltered);
    for (int i = 0; i < 10; ++i)
        Key('+');
    list.Update();
    EXPECT_NE(Samples(item->GetImage()), unfiltered);
}

} // namespace
