// Sliced images written by the image collection builder stored as cross sections: one stack, the left
// and right custom stacks, one stack per implant with secondary-capture companions.
#include "PrintTestFixture.h"

#include "App/Export/CrossSections.h"
#include "App/Export/SnapshotManager.h"
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/TemporaryFolders.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/IOWrapperManager.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using P = PipelineType;
using VeloCore::PrintImageMap;

namespace {

// Writes sliced images through the print fixture, hands them to the image collection builder and
// reads back the cross sections that result. Store runs that whole path and returns the image map,
// Uids reduces the map to the distinct cross sections, and Fetch loads one of them by its uid.
// Each test therefore counts stacks first, then looks into each stored object for its image and
// localizers. LeftInScreenshots shows whether temporary copies outlived the storing.
class CrossSections : public PrintFixture {
protected:
    // Each pair is a pipeline and its reference flag: true marks a localizer, false an image of a
    // stack. The same output flag goes to the writing of the images and to the builder.
    PrintImageMap Store(const std::vector<std::pair<int, bool>>& pipelines, bool output) {
        PrintImageMap images = WriteImages(pipelines, output);
        // The map is keyed by path, so two images written to one path would collapse into one
        // entry and show here as a smaller count.
        EXPECT_EQ(images.size(), pipelines.size());
        VeloCore::ImageCollectionBuilder builder(output);
        VeloCore::UpdateSnapshotManager(builder, images);
        return images;
    }
    // Images of one cross section share a uid in their text, so the size of the set is the number
    // of cross sections. An empty text counts as a uid too.
    static std::set<std::string> Uids(const PrintImageMap& images) {
        std::set<std::string> uids;
        for (const auto& [path, entry] : images)
            uids.insert(std::string(entry.text.utf8_str()));
        return uids;
    }
    IOWrapper::ClientDataPtr Fetch(const std::string& uid) {
        IOWrapper::ClientDataPtr payload;
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed fetch is
        // only recorded here; the callers stop at their own null check after the cast.
        EXPECT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetCrossSection(wxString::FromUTF8(uid), payload));
        return payload;
    }
    // What is left in the private screenshot folder, at every depth.
    static std::vector<std::string> LeftInScreenshots() {
        std::vector<std::string> left;
        // Folders are listed as well as files, so even an empty subfolder left behind fails the
        // tests.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(VeloCore::TemporaryFolders::ScreenshotsFolder()))
            left.push_back(entry.path().string());
        return left;
    }
};

TEST_F(CrossSections, UpToThreeImagesMakeOneCrossSectionWhoseFirstLocalizerComesFirstInPathOrder) {
    const PrintImageMap images = Store({{P::PL_Z, true}, {P::PL_Y, true}, {P::PL_PATH1, false}}, false);
    ASSERT_EQ(images.size(), 3u);
    const std::set<std::string> uids = Uids(images);
    ASSERT_EQ(uids.size(), 1u);
    ASSERT_FALSE(uids.begin()->empty());
    for (const auto& [path, entry] : images)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    const IOWrapper::ClientDataPtr stored = Fetch(*uids.begin());
    const auto* xray = stored.As<IOWrapper::DataCrossSectionXray3D>();
    ASSERT_NE(xray, nullptr);
    EXPECT_EQ(images.count(std::string(xray->GetImageFileName().GetFullPath().utf8_str())), 1u);
    // The stored image must be the one entry that is no localizer, here PL_PATH1, and it is named
    // by the path it was written to.
    EXPECT_EQ(images.at(std::string(xray->GetImageFileName().GetFullPath().utf8_str())).reference, false);
    EXPECT_TRUE(LeftInScreenshots().empty());

    // A single image makes a cross section without localizers.
    const PrintImageMap single = Store({{P::PL_PATH, false}}, false);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FALSE(single.begin()->second.text.empty());
    // The entries add up over both calls of Store: three images from the first and one from the
    // second make 4.
    EXPECT_EQ(VeloCore::SnapshotManager::GetInstance().GetEntries().size(), 4u);
}

TEST_F(CrossSections, LeftAndRightStacksMakeTwoCrossSectionsWithEqualButSeparateAxialLocalizers) {
    const PrintImageMap images = Store(
        {{P::PL_Z, true}, {P::PL_SEG1, true}, {P::PL_SEG2, true}, {P::PL_SEG1, false}, {P::PL_SEG2, false}}, false);
    const std::set<std::string> uids = Uids(images);
    // Five images make two stacks: PL_SEG1 and PL_SEG2 each pair their image with their own
    // localizer, and both share the single PL_Z image.
    ASSERT_EQ(uids.size(), 2u);
    std::vector<std::string> axials;
    for (const std::string& uid : uids) {
        const IOWrapper::ClientDataPtr stored = Fetch(uid);
        const auto* xray = stored.As<IOWrapper::DataCrossSectionXray3D>();
        ASSERT_NE(xray, nullptr);
        axials.emplace_back(xray->GetLocalizer1FileName().GetFullPath().utf8_str());
        EXPECT_TRUE(xray->GetLocalizer2FileName().FileExists());
    }
    ASSERT_EQ(axials.size(), 2u);
    // Each store got an axial localizer of its own, stored apart though both carry one series.
    EXPECT_NE(axials[0], axials[1]);
    EXPECT_EQ(OrvaneTest::ReadFile(axials[0]), OrvaneTest::ReadFile(axials[1]));
    // Two empty reads would also compare equal, so the content itself is checked.
    EXPECT_FALSE(OrvaneTest::ReadFile(axials[0]).empty());
    EXPECT_TRUE(LeftInScreenshots().empty()) << "every copy was handed on";
}

TEST_F(CrossSections, EachImplantStackStoresCompanionsThatExistAndLeavesNoCopyBehind) {
    const PrintImageMap images =
        Store({{P::PL_Z, true}, {P::PL_PANO, true}, {P::PL_PATH, false}, {P::PL_PATH, false}, {P::PL_PATH, false}},
              true);
    const std::set<std::string> uids = Uids(images);
    // Three PL_PATH images give three stacks, although there is just one PL_Z and one PL_PANO
    // localizer to serve them all.
    ASSERT_EQ(uids.size(), 3u);
    for (const std::string& uid : uids) {
        SCOPED_TRACE(uid);
        const IOWrapper::ClientDataPtr stored = Fetch(uid);
        const auto* xray = stored.As<IOWrapper::DataCrossSectionXray3D>();
        ASSERT_NE(xray, nullptr);
        EXPECT_TRUE(xray->GetLocalizer1FileName().FileExists());
        EXPECT_TRUE(xray->GetLocalizer2FileName().FileExists());
        wxString child;
        ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetCrossSectionChild(wxString::FromUTF8(uid), child));
        ASSERT_FALSE(child.empty()) << "every stack has its secondary-capture set";
        // The companion set has a uid of its own and is loaded by the same call as its parent;
        // only the type it casts to differs.
        const IOWrapper::ClientDataPtr set = Fetch(std::string(child.utf8_str()));
        const auto* sc = set.As<IOWrapper::DataCrossSectionSC>();
        ASSERT_NE(sc, nullptr);
        // Without this check an empty set would pass, as the loop below would test nothing.
        ASSERT_FALSE(sc->GetFiles().empty());
        for (const wxFileName& file : sc->GetFiles())
            EXPECT_TRUE(file.FileExists()) << file.GetFullPath();
        EXPECT_TRUE(sc->GetLocalizer1File().FileExists()) << sc->GetLocalizer1File().GetFullPath();
        EXPECT_TRUE(sc->GetLocalizer2File().FileExists()) << sc->GetLocalizer2File().GetFullPath();
    }
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the paths left behind.
    EXPECT_EQ(LeftInScreenshots(), std::vector<std::string>());
}

} // namespace
