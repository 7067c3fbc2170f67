// The modules of the image types through the write path and Fill: the older tags a DX file may hold
// read into the current values and are written back under the current tags only, the milliampere
// current of CT, the private groups of DX images, and the functional groups of the X-ray 3D volume.
#include "WritePathTestSupport.h"

#include "ScopedTempDir.h"

#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace WriteTest;
using OrvaneTest::ScopedTempDir;

class ImageTypeModules : public ::testing::Test {
protected:
    // Runs before each test, so the registration is repeated when several tests share one process.
    void SetUp() override { RegisterVantelFileDataAdapter(); }

    // A DX image written, then given elements of an older writer straight through the back end.
    std::string DxFileWithOlderTags() {
        // Works in two steps: the normal write path makes a complete DX file, then the back end
        // reopens it and adds the older elements that the write path itself leaves out.
        auto rows = MakeRows(SOPClass::DigitalXRayImageStorage_ForPresentation);
        GreyPixels(rows->As<DxImageDataRow>().m_ImagePixel, 4, 4, 16, 12);
        const std::string path = dir.File("older.dcm");
        EXPECT_TRUE(Write(*rows, path));
        VantelFileDataAdapter adapter(path);
        // Naming the file itself as the source keeps its content while elements are added. An
        // empty source, as WriteNewFile passes, starts a new file.
        EXPECT_TRUE(adapter.Open(DicomFileDataAdapter::OpenForWriting, path));
        adapter.WriteElementValue(Id::XRayTubeCurrent, NumberDataType<int>(2), nullptr);
        CodecValue::IntList projection;
        projection[0].SetValue(100);
        projection[1].SetValue(200);
        adapter.WriteElementValue(Id::PositionOfIsocenterProjection, projection, nullptr);
        const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
        // Closing with a transfer syntax completes the written file, so the path must not be used
        // before this succeeds.
        EXPECT_TRUE(adapter.Close(&syntax));
        return path;
    }

    // A CT slice with the tube current in microamperes, written.
    std::string CtFileWithCurrent(double microampere) {
        // The current is set in microamperes alone; the milliampere element has to be derived by
        // the writer.
        auto rows = MakeRows(SOPClass::CTImageStorage);
        auto& image = rows->As<CtImageDataRow>();
        GreyPixels(image.m_ImagePixel, 2, 2, 16, 12);
        image.m_XRayTubeCurrentInuA.SetValue(microampere);
        rows->SeriesAs<CtSeriesDataRow>().m_FrameOfReferenceUID.SetValue("1.2.826.0.1.3680043.10.543.7.4");
        const std::string path = dir.File("ct.dcm");
        EXPECT_TRUE(Write(*rows, path));
        return path;
    }
    ScopedTempDir dir;
};

// Reading converts the older values once: 2 mA become 2000 microamperes, and the whole projection
// positions 100 and 200 become 100.5 and 200.5. Writing has to undo the half, or the position
// would drift with each pass through a file.
TEST_F(ImageTypeModules, ADxFileWithOlderTagsIsWrittenBackUnderTheCurrentOnes) {
    const std::string older = DxFileWithOlderTags();
    PatientDataSet back;
    auto* image = dynamic_cast<DxImageDataRow*>(ReadBack(older, back));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_XRayTubeCurrentInuA.GetValue(), 2000.0);
    ASSERT_EQ(image->m_IsocenterProjectionPositionInDecimal.Count(), 2u);
    EXPECT_EQ(image->m_IsocenterProjectionPositionInDecimal.GetValue(0).GetValue(), 100.5);
    EXPECT_EQ(image->m_IsocenterProjectionPositionInDecimal.GetValue(1).GetValue(), 200.5);

    const std::string path = dir.File("current.dcm");
    VantelFileDataAdapter adapter(path);
    const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
    // Writes the row to a new path. Writing over the older file would not show whether the
    // milliampere element was left out or had merely been carried along.
    ASSERT_TRUE(adapter.WriteInstance(image, &syntax, 0));
    EXPECT_EQ(Number(path, Id::XRayTubeCurrentInuA), 2000.0);
    EXPECT_EQ(Text(path, Id::XRayTubeCurrent), "<absent>");
    // 100.5 and 200.5 go back to the whole numbers the older file held.
    EXPECT_EQ(Text(path, Id::PositionOfIsocenterProjection), "100\\200");
    EXPECT_EQ(Text(path, Id::PrivateCreatorIdentifier), "VANTEL");
}

// Each case sets one value and names one element that must be in the file and one that must not.
// Only presence is checked, not the value stored.
TEST_F(ImageTypeModules, DxPrivateValuesGoInTheirGroupsOnlyWithWhatTheGroupNeeds) {
    struct Case {
        const char* name;
        std::function<void(DxImageDataRow&)> set;
        std::int32_t present;
        std::int32_t absent;
    };
    // A trajectory version without a program number is dropped at the top level, and ImageType
    // just proves that the file was written. A dark value of 40000 would fit an unsigned word but
    // goes to the extended element, while -5 stays in the plain one, which matches a signed 16-bit
    // range up to 32767.
    const Case cases[] = {
        {"panoramic values without a program number",
         [](DxImageDataRow& image) { image.m_TrajectoryVersion.SetValue("3"); }, Id::ImageType,
         Id::TrajectoryVersion},
        {"a dark value beyond 16 bits", [](DxImageDataRow& image) { image.m_SensorVDarkValue.SetValue(40000); },
         Id::SensorVDarkValueExtended, Id::SensorVDarkValue},
        {"a negative dark value", [](DxImageDataRow& image) { image.m_SensorVDarkValue.SetValue(-5); },
         Id::SensorVDarkValue, Id::SensorVDarkValueExtended},
    };
    for (const Case& c : cases) {
        auto rows = MakeRows(SOPClass::DigitalXRayImageStorage_ForPresentation);
        auto& image = rows->As<DxImageDataRow>();
        GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
        c.set(image);
        const std::string path = dir.File("dx.dcm");
        ASSERT_TRUE(Write(*rows, path)) << c.name;
        EXPECT_NE(Text(path, c.present), "<absent>") << c.name;
        EXPECT_EQ(Text(path, c.absent), "<absent>") << c.name;
    }
}

// 2500 microamperes are 2.5 mA. The milliampere element holds whole numbers and gets 2, while the
// microampere element keeps the full value, so no precision is lost for readers that know it.
TEST_F(ImageTypeModules, ACtCurrentInMicroamperesIsAlsoWrittenInWholeMilliamperes) {
    const std::string path = CtFileWithCurrent(2500.0);
    EXPECT_EQ(Text(path, Id::XRayTubeCurrent), "2");
    EXPECT_EQ(Number(path, Id::XRayTubeCurrentInuA), 2500.0);
}

// Converting a double outside the range of the target integer is undefined behaviour in C++, so
// the writer has to limit the value first. The cases go past both ends: -1e12 must give the
// smallest 32-bit integer.
TEST_F(ImageTypeModules, DecimalsBeyondTheIntRangeAreWrittenAsTheNearestInteger) {
    auto rows = MakeRows(SOPClass::DigitalXRayImageStorage_ForPresentation);
    auto& image = rows->As<DxImageDataRow>();
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
    image.m_XRayTubeCurrentInuA.SetValue(1e12);
    image.m_ExposureTimeInMs.SetValue(-1e12);
    image.m_IsocenterProjectionPositionInDecimal[0].SetValue(1e12);
    image.m_IsocenterProjectionPositionInDecimal[1].SetValue(-1e12);
    const std::string path = dir.File("dx.dcm");
    ASSERT_TRUE(Write(*rows, path));
    EXPECT_EQ(Text(path, Id::ExposureTime), "-2147483648");
    // The projection's unsigned shorts take the ends of their own range.
    EXPECT_EQ(Text(path, Id::PositionOfIsocenterProjection), "65535\\0");
    // The limit applies to the microamperes, before the division: 1e12 becomes 2147483647, and a
    // thousandth of that without its fraction is 2147483. Dividing first would give 1000000000,
    // which fits an int and would not be limited.
    EXPECT_EQ(Text(CtFileWithCurrent(1e12), Id::XRayTubeCurrent), "2147483");
}

// In a multi-frame volume the window and the rescale belong in the functional groups, so the test
// checks both that they are missing at the top level and that they return to the same fields on
// reading.
TEST_F(ImageTypeModules, AVolumeKeepsItsWindowAndRescaleInTheSharedGroupsAndAFrameItemPerFrame) {
    auto rows = MakeRows(SOPClass::XRay3DCraniofacialImageStorage);
    auto& image = rows->As<XRay3DCraniofacialImageDataRow>();
    // The last argument is the number of frames, which decides how many per-frame items the file
    // must have.
    GreyPixels(image.m_ImagePixel, 2, 2, 16, 12, 3);
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Center.SetValue(1000.0);
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Width.SetValue(4000.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.SetValue(-1000.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Slope.SetValue(1.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Type.SetValue(ModalityLUTType::HU);
    // Only frame 1 of the three gets a position, so the write has to add the items of frames 0 and
    // 2 itself.
    image.m_PerFrameFunctionalGroupsSequence[1].m_PlanePosition.Item().m_ImagePosition.FromString("0\\0\\1", "\\");
    auto& acquisition = image.m_XRay3DAcquisitionSequence[0];
    acquisition.m_KVP.SetValue(90.0);
    const std::string path = dir.File("volume.dcm");
    ASSERT_TRUE(Write(*rows, path));

    // Three items although one was set: readers find a frame's item by its position, so a missing
    // one would shift the position of frame 1 to another frame.
    EXPECT_EQ(Items(path, Id::PerFrameFunctionalGroupsSequence), 3);
    EXPECT_EQ(Text(path, Id::WindowCenter), "<absent>");
    EXPECT_EQ(Text(path, Id::RescaleIntercept), "<absent>");
    EXPECT_EQ(Items(path, Id::SharedFunctionalGroupsSequence), 1);
    // No private acquisition value, so no private creator in the acquisition item.
    EXPECT_EQ(Text(path, Id::PrivateCreatorIdentifier, Id::XRay3DAcquisitionSequence), "<absent>");

    PatientDataSet back;
    auto* read = dynamic_cast<XRay3DCraniofacialImageDataRow*>(ReadBack(path, back));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_ImagePixel.m_VOILUT.m_Windows.GetValue(0).m_Center.GetValue(), 1000.0);
    EXPECT_EQ(read->m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.GetValue(), -1000.0);
    EXPECT_EQ(read->m_PerFrameFunctionalGroupsSequence.Count(), 3u);
    // Both sides go through ToString, so the comparison does not depend on how the decimals are
    // spelled in the file.
    EXPECT_EQ(read->GetPerFrameFunctionalGroups(1).m_PlanePosition.Item().m_ImagePosition.ToString("\\"),
              image.m_PerFrameFunctionalGroupsSequence[1].m_PlanePosition.Item().m_ImagePosition.ToString("\\"));
    // The item that was added for frame 0 must not come back with an invented position.
    EXPECT_TRUE(read->GetPerFrameFunctionalGroups(0).m_PlanePosition.Item().IsNull());
    EXPECT_EQ(read->m_XRay3DAcquisitionSequence.GetValue(0).m_KVP.GetValue(), 90.0);
    EXPECT_EQ(PixelTest::AllRows(read->m_ImagePixel.m_Frames), PixelTest::AllRows(image.m_ImagePixel.m_Frames));
}

// The number of per-frame items normally follows the frames in memory. Here that number is 0, and
// taking it at its word would drop the item that belongs to the frame copied from the source.
TEST_F(ImageTypeModules, AVolumeRewrittenWithoutItsFramesKeepsTheItemsOfItsFrames) {
    auto rows = MakeRows(SOPClass::XRay3DCraniofacialImageStorage);
    auto& image = rows->As<XRay3DCraniofacialImageDataRow>();
    GreyPixels(image.m_ImagePixel, 2, 2, 16, 12, 1);
    image.m_PerFrameFunctionalGroupsSequence[0].m_PlanePosition.Item().m_ImagePosition.FromString("0\\0\\2", "\\");
    const std::string source = dir.File("volume.dcm");
    ASSERT_TRUE(Write(*rows, source));

    // Read as a raw block, the volume has no frames of its own to write: the items of the source's
    // frames stay with them.
    PatientDataSet block;
    auto* read = dynamic_cast<XRay3DCraniofacialImageDataRow*>(
        ReadBack(source, block, DicomFileDataAdapter::ReadPixelBlock));
    ASSERT_NE(read, nullptr);
    // Checks the premise of the test: if this read delivered frames, the rewrite below would take
    // the ordinary path and prove nothing.
    ASSERT_EQ(read->m_ImagePixel.m_Frames.GetFrameCount(), 0u);
    const std::string target = dir.File("rewritten.dcm");
    VantelFileDataAdapter adapter(target);
    // The source supplies what the row does not hold, here the pixel data, so it has to be a
    // different file from the target and still exist at this point.
    ASSERT_TRUE(adapter.RewriteInstance(read, source, nullptr, nullptr));

    EXPECT_EQ(Items(target, Id::PerFrameFunctionalGroupsSequence), 1);
    PatientDataSet back;
    auto* rewritten = dynamic_cast<XRay3DCraniofacialImageDataRow*>(ReadBack(target, back));
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(rewritten->m_PerFrameFunctionalGroupsSequence.Count(), 1u);
    EXPECT_EQ(rewritten->GetPerFrameFunctionalGroups(0).m_PlanePosition.Item().m_ImagePosition.ToString("\\"),
              image.m_PerFrameFunctionalGroupsSequence[0].m_PlanePosition.Item().m_ImagePosition.ToString("\\"));
    // The pixels must arrive unchanged although the row that was rewritten had no frames.
    EXPECT_EQ(PixelTest::AllRows(rewritten->m_ImagePixel.m_Frames), PixelTest::AllRows(image.m_ImagePixel.m_Frames));
}

// A volume whose frames lie on two sides (the slices of both joints) holds its frame anatomy in each
// frame's item, the frame's own side with the region the frames share, and none in the shared groups (a
// macro lies in one of the two places); read back, each frame gives its own side and the shared groups
// the last frame's anatomy, and written again the file keeps that form. A volume of one side keeps its
// one frame anatomy in the shared groups, as ever.
TEST_F(ImageTypeModules, AVolumeOfTwoSidesStatesEachFramesAnatomyInItsOwnItemAndKeepsItWrittenAgain) {
    // Builds three frames with region and side L in the shared groups. The sides given are set per
    // frame, without a region, so the writer has to take the region from the shared groups. An
    // empty list leaves the frames without an anatomy of their own.
    const auto volume = [](std::vector<const char*> sides) {
        auto rows = MakeRows(SOPClass::XRay3DCraniofacialImageStorage);
        auto& image = rows->As<XRay3DCraniofacialImageDataRow>();
        GreyPixels(image.m_ImagePixel, 2, 2, 16, 12, 3);
        FrameAnatomyDataType& shared = image.m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item();
        shared.m_AnatomicRegion.SetValue(AnatomicRegion::TemporomandibularJoint);
        shared.m_FrameLaterality.FromString("L");
        for (unsigned i = 0; i < sides.size(); ++i)
            image.m_PerFrameFunctionalGroupsSequence[i].m_FrameAnatomy.Item().m_FrameLaterality.FromString(
                sides[i]);
        return rows;
    };
    // Joins the sides of the three frames into one string. A frame without its own side answers
    // with the shared one, which is why the one-sided volume gives LLL.
    const auto sidesOf = [](const XRay3DCraniofacialImageDataRow& image) {
        std::string sides;
        for (unsigned i = 0; i < 3; ++i)
            sides += image.GetFrameLaterality(i).ToString();
        return sides;
    };
    // Where the file holds the frame anatomy: "shared", or the frames' items that hold one.
    const auto placed = [](const std::string& path) {
        std::string places =
            Text(path, Id::FrameAnatomySequence, Id::SharedFunctionalGroupsSequence) == "<absent>"
                ? std::string()
                : "shared";
        for (std::uint32_t i = 0; i < 3; ++i)
            if (Text(path, Id::FrameAnatomySequence, Id::PerFrameFunctionalGroupsSequence, i) != "<absent>")
                places += std::to_string(i);
        return places;
    };
    // The two-sided case ends with L, the side the shared groups are expected to show after
    // reading, since they take the anatomy of the last frame.
    const struct {
        const char* name;
        std::vector<const char*> sides;
        const char* read;
        const char* places;
    } cases[] = {
        {"two sides", {"R", "R", "L"}, "RRL", "012"},
        {"one side", {}, "LLL", "shared"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rows = volume(c.sides);
        const std::string path = dir.File(std::string(c.name) + ".dcm");
        ASSERT_TRUE(Write(*rows, path));
        EXPECT_EQ(placed(path), c.places);
        PatientDataSet back;
        auto* read = dynamic_cast<XRay3DCraniofacialImageDataRow*>(ReadBack(path, back));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(sidesOf(*read), c.read);
        const FrameAnatomyDataType& shared =
            read->m_SharedFunctionalGroupsSequence.Item().m_FrameAnatomy.Item();
        // For two sides the file holds nothing in the shared groups, so these values come from the
        // last frame. For one side they come from the shared item itself.
        EXPECT_EQ(shared.m_AnatomicRegion.GetEnum(), AnatomicRegion::TemporomandibularJoint);
        EXPECT_EQ(shared.m_FrameLaterality.ToString(), "L");
        // Skipped for the one-sided volume, whose frames hold no anatomy; there the region is in
        // the shared groups alone.
        for (unsigned i = 0; i < 3 && !c.sides.empty(); ++i)
            EXPECT_EQ(read->GetPerFrameFunctionalGroups(i).m_FrameAnatomy.Item().m_AnatomicRegion.GetEnum(),
                      AnatomicRegion::TemporomandibularJoint)
                << "frame " << i;

        const std::string again = dir.File(std::string(c.name) + " again.dcm");
        VantelFileDataAdapter adapter(again);
        const TransferSyntax::Enum syntax = TransferSyntax::ExplicitVRLittleEndian;
        // The row now holds both the frames' anatomy and a shared one filled in by reading. The
        // writer has to recognise the two sides again and leave the shared copy out, or the second
        // file would state the anatomy in both places.
        ASSERT_TRUE(adapter.WriteInstance(read, &syntax, 0));
        EXPECT_EQ(placed(again), c.places);
        PatientDataSet backAgain;
        auto* reread = dynamic_cast<XRay3DCraniofacialImageDataRow*>(ReadBack(again, backAgain));
        ASSERT_NE(reread, nullptr);
        // After the second round the sides must still be the same, so reading and writing can be
        // repeated without changing the result.
        EXPECT_EQ(sidesOf(*reread), c.read);
    }
}

// A private element has a meaning only beside the creator of its block in the same data set, and a
// sequence item counts as a data set of its own. The creator therefore has to stand inside the
// acquisition item.
TEST_F(ImageTypeModules, APrivateAcquisitionValueBringsItsCreatorIntoTheItem) {
    auto rows = MakeRows(SOPClass::XRay3DCraniofacialImageStorage);
    auto& image = rows->As<XRay3DCraniofacialImageDataRow>();
    GreyPixels(image.m_ImagePixel, 2, 2, 16, 12, 1);
    image.m_XRay3DAcquisitionSequence[0].m_TrajectoryVersion.SetValue("7");
    const std::string path = dir.File("volume.dcm");
    ASSERT_TRUE(Write(*rows, path));
    EXPECT_EQ(Text(path, Id::PrivateCreatorIdentifier, Id::XRay3DAcquisitionSequence), "VANTEL");
    EXPECT_EQ(Text(path, Id::TrajectoryVersion, Id::XRay3DAcquisitionSequence), "7");
    // Inside the item the trajectory version is written without a program number, unlike at the
    // top level of a DX image, where the number is required.
    EXPECT_EQ(Text(path, Id::AcquisitionProgramNumber, Id::XRay3DAcquisitionSequence), "<absent>");
    // The top level has no private value in this file, so it must not get a creator either.
    EXPECT_EQ(Text(path, Id::PrivateCreatorIdentifier), "<absent>");
}

} // namespace
