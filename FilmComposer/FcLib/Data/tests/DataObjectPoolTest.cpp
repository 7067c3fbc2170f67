// The image pool: images filed by type and frame count, handed out once and then as copies, series
// frames for single-frame requests, None taking the types in turn, placeholders, look-ups by source
// name, files reloaded when they change, and the print set read from data sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <utime.h>
#include <vector>

#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "DataSetReading.h"
#include "MultiFrameDicom.h"
#include "Png/NxImageCodecPng.h"
#include "ScopedTempDir.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

// A container of `frames` frames of the type, frame i i + 1 pixels wide, named after its source.
std::shared_ptr<ImageContainer> Image(FcImageType type, int frames, const std::string& source) {
    // The index doubles as a mark: frame 4 of a series is 5 pixels wide, so a test can tell from
    // the width which frame it was given.
    std::vector<std::shared_ptr<ImageData>> list;
    for (int i = 0; i < frames; ++i) {
        auto frame = FcTest::Frame(i + 1, 2, 1, 1);
        // Each frame carries the type and source name itself, so both can be read back from a
        // single frame taken out of a series.
        frame->GetInfo().m_ImageType = type;
        frame->GetInfo().m_SourceName = wxString::FromUTF8(source);
        list.push_back(frame);
    }
    return FcTest::Container(list);
}

// Google Test builds a new fixture for each test, so the pool starts with no images, nothing
// handed out and its None counter fresh. The registrations take no pool and run once, before the
// suite's first test.
class ImagePool : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        NxCodecPngRegister();
    }
    DataObjectPool pool;
};

} // namespace

TEST_F(ImagePool, ASingleImageIsHandedOutThenCopiedAndASeriesGivesItsMiddleFrame) {
    const auto pano = Image(FcImageTypes::Pano, 1, "pano");
    const auto axial = Image(FcImageTypes::Axial, 9, "axial");
    pool.Add(pano);
    pool.Add(axial);
    EXPECT_EQ(pool.GetSingleFrameMap().count(FcImageTypes::Pano), 1u);
    EXPECT_EQ(pool.GetMultiFrameMap().count(FcImageTypes::Axial), 1u);
    // The comparison is between pointers: the first request gives the added container itself, and
    // the next one a different container marked as a copy.
    EXPECT_EQ(pool.GetImage(FcImageTypes::Pano, false), pano);
    const auto copy = pool.GetImage(FcImageTypes::Pano, false);
    EXPECT_NE(copy, pano);
    EXPECT_TRUE(copy->IsCopy());
    EXPECT_EQ(copy->GetFrameCount(), 1);

    std::vector<std::string> records;
    // The outputter writes into a local vector, so it has to be removed before that vector goes
    // out of scope.
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&records, TraceLog::LevelInformation)));
    const auto middle = pool.GetImage(FcImageTypes::Axial, false);
    TraceLog::RemoveOutputters();
    ASSERT_EQ(middle->GetFrameCount(), 1);
    // The middle of 9 frames is index 9 / 2 = 4, and frame 4 is 4 + 1 = 5 pixels wide.
    EXPECT_EQ(middle->GetFrame(0)->GetImage()->width, 5);
    // The log text is compared letter for letter, spelling included, so rewording the message in
    // the pool breaks this check.
    EXPECT_NE(std::find(records.begin(), records.end(), "Clonning 4th frame out of 9"), records.end());
    // Taking the middle frame did not use up the series: the first request for several frames
    // still gets the added container and not a copy.
    EXPECT_EQ(pool.GetImage(FcImageTypes::Axial, true), axial);
    // A several-frame request for a type held only as one image gets it wrapped.
    const auto wrapped = pool.GetImage(FcImageTypes::Pano, true);
    EXPECT_EQ(wrapped->GetFrameCount(), 1);
    EXPECT_NE(wrapped, pano);
}

// The images are added in the opposite order to the one expected, which shows that the turn
// follows the type and not the order of adding.
TEST_F(ImagePool, NoneTakesTheTypesInTurnThenCopies) {
    const auto pano = Image(FcImageTypes::Pano, 1, "pano");
    const auto ceph = Image(FcImageTypes::Ceph, 1, "ceph");
    pool.Add(ceph);
    pool.Add(pano);
    EXPECT_EQ(pool.GetImage(FcImageTypes::None, false), pano);
    EXPECT_EQ(pool.GetImage(FcImageTypes::None, false), ceph);
    // With two types held, the third request comes round to Pano again. That image is already out,
    // so a copy is given, and the counter still goes up to 3.
    const auto third = pool.GetImage(FcImageTypes::None, false);
    EXPECT_TRUE(third->IsCopy());
    EXPECT_EQ(third->GetFrame(0)->GetInfo().m_ImageType, FcImageTypes::Pano);
    EXPECT_EQ(pool.GetNoneCounter(), 3u);
}

// The counter belongs to the caller and is advanced by reference. With three entries, counts 0, 1,
// 2 and 3 pick entries 0, 1, 2 and 0 again.
TEST_F(ImagePool, TheRoundRobinWalksTheEntriesAndCountsEachPick) {
    PoolMap map;
    for (const FcImageType type : {FcImageTypes::Pano, FcImageTypes::Ceph, FcImageTypes::Carpus})
        map[type].m_Added.push_back(Image(type, 1, "x"));
    uint32_t counter = 0;
    std::vector<FcImageType> picked;
    for (int i = 0; i < 4; ++i)
        picked.push_back(pool.PickRoundRobin(map, counter)->GetFrame(0)->GetInfo().m_ImageType);
    EXPECT_EQ(picked, (std::vector<FcImageType>{FcImageTypes::Pano, FcImageTypes::Ceph, FcImageTypes::Carpus,
                                                FcImageTypes::Pano}));
    EXPECT_EQ(counter, 4u);
    PoolMap empty;
    // An empty map gives null and leaves the counter at 4, so a failed pick does not use up a
    // turn.
    EXPECT_EQ(pool.PickRoundRobin(empty, counter), nullptr);
    EXPECT_EQ(counter, 4u);
}

TEST_F(ImagePool, AMissingTypeGetsAPlaceholderAndTwoAddedImagesGoInTurn) {
    const auto placeholder = pool.GetImage(FcImageTypes::Carpus, false);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetFrame(0)->GetInfo().m_PatientDisplayName, "PatientName");
    // The placeholder stays in the pool like an added image: the second request gets a copy of it,
    // not another original.
    const auto again = pool.GetImage(FcImageTypes::Carpus, false);
    EXPECT_NE(again, placeholder);
    EXPECT_TRUE(again->IsCopy());

    // Two originals of one type are used up in the order they were added. Only the third request,
    // with both already out, falls back to a copy.
    const auto first = Image(FcImageTypes::Ceph, 1, "a"), second = Image(FcImageTypes::Ceph, 1, "b");
    pool.Add(first);
    pool.Add(second);
    EXPECT_EQ(pool.GetImage(FcImageTypes::Ceph, false), first);
    EXPECT_EQ(pool.GetImage(FcImageTypes::Ceph, false), second);
    EXPECT_TRUE(pool.GetImage(FcImageTypes::Ceph, false)->IsCopy());
}

TEST_F(ImagePool, LookUpsBySourceNameFindAddedImagesOnlyAndCopyOnceHandedOut) {
    const auto pano = Image(FcImageTypes::Pano, 1, "1.2.3");
    pool.Add(pano);
    // FindByPath only looks: it does not mark the image as handed out, which is why GetImageByPath
    // on the next line still gets the original.
    EXPECT_EQ(pool.FindByPath("1.2.3"), pano);
    EXPECT_EQ(pool.GetImageByPath("1.2.3"), pano);
    const auto copy = pool.GetImageByPath("1.2.3");
    EXPECT_NE(copy, pano);
    EXPECT_TRUE(copy->IsCopy());
    // Unlike a request by type, an unknown name gives null and no placeholder.
    EXPECT_EQ(pool.GetImageByPath("9.9"), nullptr);
    // The two entries are the original and its copy. Neither FindByPath nor the failed look-up
    // added one.
    EXPECT_EQ(pool.GetSingleFrameMap().at(FcImageTypes::Pano).m_HandedOut.size(), 2u);
    // A name that only a copy carries is not found.
    const auto extracted = Image(FcImageTypes::Ceph, 1, "source")->ExtractFrame(0);
    // The name is changed on the extracted frame, so no added original carries it. The pool
    // accepts the copy, but both look-ups pass over it.
    extracted->GetFrame(0)->GetInfo().m_SourceName = "only-copy";
    pool.Add(extracted);
    EXPECT_EQ(pool.FindByPath("only-copy"), nullptr);
    EXPECT_EQ(pool.GetImageByPath("only-copy"), nullptr);
    // A name has to match in full: "1.2" is only the beginning of "1.2.3" and finds nothing.
    EXPECT_EQ(pool.FindByPath("1.2"), nullptr);
}

TEST_F(ImagePool, AFileIsReadOnceAndReadAgainWhenItChanges) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("picture.png");
    NxImage picture;
    ASSERT_TRUE(picture.Create(4, 3, 1, 8));
    // The fill value marks the version of the file: 10 for the first save, 20 for the second.
    picture.Fill(10);
    ASSERT_TRUE(picture.Save(path, 0));
    const wxString name = wxString::FromUTF8(path);
    // A file that does not exist gives null, not a placeholder.
    EXPECT_EQ(pool.GetOrLoadImage(FcImageTypes::Pano, wxString::FromUTF8(dir.File("none.png")), wxString()), nullptr);
    const auto first = pool.GetOrLoadImage(FcImageTypes::Pano, name, wxString());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsCopy());
    // The type on the frame is the one passed in the request.
    EXPECT_EQ(first->GetFrame(0)->GetInfo().m_ImageType, FcImageTypes::Pano);
    const auto second = pool.GetOrLoadImage(FcImageTypes::Pano, name, wxString());
    EXPECT_TRUE(second->IsCopy());
    // The look-up still answers the loaded original, although a copy was handed out after it.
    EXPECT_EQ(pool.FindByPath(name), first);

    picture.Fill(20);
    ASSERT_TRUE(picture.Save(path, 0));
    // A later modification time, whatever the file system's clock granularity.
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // utime sets both times at once, so the access time is passed back as it was and only the
    // modification time moves, by 5 seconds.
    const struct utimbuf later = {status.st_atime, status.st_mtime + 5};
    ASSERT_EQ(::utime(path.c_str(), &later), 0);
    const auto reloaded = pool.GetOrLoadImage(FcImageTypes::Pano, name, wxString());
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    // The reloaded image counts as new, so its first request gets the original although the older
    // version had already been handed out.
    EXPECT_FALSE(reloaded->IsCopy());
    EXPECT_TRUE(reloaded->GetFrame(0)->GetImage()->IsFilledWith(20));
    EXPECT_EQ(pool.FindByPath(name), reloaded);
    // The new version takes the place of the old one in the list. If it were appended, the size
    // would be 2 and the stale picture could still be handed out.
    EXPECT_EQ(pool.GetSingleFrameMap().at(FcImageTypes::Pano).m_Added.size(), 1u);
    // Its holders keep the stale one.
    EXPECT_TRUE(first->GetFrame(0)->GetImage()->IsFilledWith(10));
}

TEST_F(ImagePool, AnEmptyImageIsRefusedAndAPoolAssignedToItselfKeepsItsEntries) {
    // The refusal comes before anything is filed: the map does not even get an empty entry for the
    // type.
    EXPECT_THROW(pool.Add(std::make_shared<ImageContainer>(FcImageTypes::Pano, 0)), FCException);
    EXPECT_TRUE(pool.GetSingleFrameMap().empty());
    pool.Add(Image(FcImageTypes::Pano, 1, "a"));
    pool.Add(Image(FcImageTypes::Axial, 3, "b"));
    // Clearing the target before copying from the source would empty both here, as they are the
    // same pool.
    pool.AssignMaps(pool);
    EXPECT_EQ(pool.GetSingleFrameMap().size(), 1u);
    EXPECT_EQ(pool.GetMultiFrameMap().size(), 1u);
    DataObjectPool other;
    other.AssignMaps(pool);
    // The pools now share the containers: the pointers are equal, so a change to an image through
    // one pool shows in the other.
    EXPECT_EQ(other.GetSingleFrameMap().at(FcImageTypes::Pano).m_Added.front(),
              pool.GetSingleFrameMap().at(FcImageTypes::Pano).m_Added.front());
    // Nothing has been handed out yet, and releasing has to cope with that too.
    pool.ReleaseHandedOut();
}

TEST_F(ImagePool, ThePrintSetIsReadFromItsDataSetsAndTheFirstGivesTheDefaultDescription) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("frames.dcm");
    ASSERT_TRUE(FcTest::WriteMultiFrameDicom(path, 3, 8, 6));
    Orvane::DataModule::PatientDataSet dataSet;
    ASSERT_TRUE(FcTest::ReadDataSetFile(path, dataSet));
    const std::string series = "1.2.826.0.1.3680043.9.7433.36.3";
    // The entry only points to the data set, which therefore has to outlive the construction of
    // the pool. The name in the entry is what the image is filed under and found by.
    const DataObjectPool printPool({ImageEntry{series, &dataSet, std::string()}});
    EXPECT_EQ(printPool.GetDefaultInfo().m_SourceName, wxString::FromUTF8(series));
    const auto found = printPool.FindByPath(wxString::FromUTF8(series));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetFrameCount(), 3);
}

TEST_F(ImagePool, ACancelledLoadOfFilesLeavesTheConstructor) {
    class Cancelling : public FileLoadingProgress {
    public:
        void SetFileCount(int count) override { files = count; }
        // The first file is allowed and the second refused: asked becomes 1, then 2, and 2 < 2 is
        // false.
        bool OnFileLoading(const wxString&) override { return ++asked < 2; }
        int files = 0;
        int asked = 0;
    } progress;
    OrvaneTest::ScopedTempDir dir;
    const std::vector<wxString> paths = {wxString::FromUTF8(dir.File("a.png")), wxString::FromUTF8(dir.File("b.png"))};
    // Neither file was written, yet the first one does not end the load: the progress object is
    // asked about the second, and its refusal is what leaves the constructor.
    EXPECT_THROW(DataObjectPool(paths, {}, progress), FileLoadingCancelled);
    EXPECT_EQ(progress.files, 2);
    EXPECT_EQ(progress.asked, 2);
}
