/*
 * Tests MeshDataSetHelper from a new mesh through writing, protecting, copying, saving and opening
 * to building one from an image volume. Saved files go to an in-memory store keyed by path, so
 * tests can open what they saved earlier in the same body. Most checks look twice: through the
 * helper's own calls and straight at the instance row, where the tree lies as custom-data entries,
 * one for the description and one per payload. A helper is either created, and then writable, or
 * opened from a file, and then it refuses to write its tree, while an invalid one hands out no
 * rows.
 */
#include "DataSet/CtImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "Image/NxBuffer2D.h"
#include "InMemoryMeshFiles.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MeshDataSetHelper.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane::ObjectsIO;
using namespace Orvane::DataModule;
using MeshTest::InMemoryMeshFiles;
using MeshTest::Node;
using MeshTest::PlainData;
using MeshTest::Payloads;
using MeshTest::Processing;
using MeshTest::SampleTree;

namespace {

// The file store outlives a single test, so it is emptied on both sides of each one. Two tests
// save to /meshes/jaw.dcm, and neither may find the file of the other.
class MeshDataSetHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        InMemoryMeshFiles::Register();
        InMemoryMeshFiles::Clear();
    }
    void TearDown() override { InMemoryMeshFiles::Clear(); }

    // Needs a valid helper: EXPECT_TRUE only records a failure, and the row is dereferenced
    // straight after. A row of another class makes the reference cast throw std::bad_cast. The
    // reference is writable even though the helper is const, and tests use that to plant values in
    // the stored row.
    static RawDataDataRow& Instance(const MeshDataSetHelper& helper) {
        InstanceDataRow* row = nullptr;
        EXPECT_TRUE(helper.GetInstanceRow(row));
        return dynamic_cast<RawDataDataRow&>(*row);
    }
    // Returning a set makes comparisons independent of the storage order. Comparing whole sets
    // also catches entries that should have gone, not just missing ones.
    static std::set<std::string> Keys(const MeshDataSetHelper& helper) {
        std::set<std::string> keys;
        for (const auto& entry : Instance(helper).m_CustomData.GetValues()) {
            keys.insert(entry.first);
        }
        return keys;
    }
};

// Two helpers are made so that the series and instance UIDs can be shown to differ between meshes,
// and not merely to be filled in.
TEST_F(MeshDataSetHelperTest, ANewMeshIsValidWithFreshIdentityAndNoTree) {
    const MeshDataSetHelper a;
    const MeshDataSetHelper b;
    ASSERT_TRUE(a.IsValid());
    EXPECT_TRUE(a.IsCreated());
    const RawDataDataRow& instance = Instance(a);
    EXPECT_TRUE(instance.IsSOPClass(SOPClass::RawDataStorage));
    EXPECT_EQ(instance.m_InstanceNumber.GetValue(), 1);
    SeriesDataRow* series = nullptr;
    ASSERT_TRUE(a.GetSeriesRow(series));
    EXPECT_EQ(series->m_SeriesNumber.GetValue(), 1);
    EXPECT_TRUE(series->m_Laterality.IsNull() && series->m_Laterality.IsModified()); // written empty
    EXPECT_EQ(instance.m_SpecificCharacterSet.ToString("\\"), "ISO_IR 192");
    EXPECT_FALSE(a.GetSeriesInstanceUID().empty());
    EXPECT_NE(a.GetSeriesInstanceUID(), b.GetSeriesInstanceUID());
    EXPECT_NE(Instance(a).m_SOPInstanceUID.GetValue(), Instance(b).m_SOPInstanceUID.GetValue());
    EXPECT_NE(a.GetSeriesInstanceUID(), instance.m_SOPInstanceUID.GetValue());
    // The acquisition record is stored from the start, but no tree description is until WriteTree
    // runs. A new mesh therefore has exactly one entry.
    EXPECT_EQ(Keys(a), std::set<std::string>{"MESH_ACQUISITION_INFORMATION"});
    EXPECT_EQ(MeshTest::XmlLintComplaint(instance.m_CustomData.GetValue("MESH_ACQUISITION_INFORMATION").GetBytes()), "");
    MeshTree tree;
    // The target starts with a node in it, so the empty result shows that ReadTree replaces what
    // was there. Having no tree stored counts as success, not as a failed read.
    tree.InsertRoot(Node(1));
    EXPECT_TRUE(a.ReadTree(tree));
    EXPECT_TRUE(tree.Empty());
}

// The sample has four positions but three distinct nodes, as one node stands at two places. That
// gives three mesh payloads, plus one for the processing step.
TEST_F(MeshDataSetHelperTest, ATreeRoundTripsAndASmallerTreeDropsTheOldPayloads) {
    MeshDataSetHelper helper;
    const MeshTree tree = SampleTree();
    ASSERT_TRUE(helper.WriteTree(tree));
    EXPECT_EQ(Keys(helper), (std::set<std::string>{"MESH_ACQUISITION_INFORMATION", "MESH_BUFFER_1", "MESH_BUFFER_2",
                                                   "MESH_BUFFER_3", "MESH_TREE_DESCRIPTION", "PROCESSING_1"}));
    const std::string description = Instance(helper).m_CustomData.GetValue("MESH_TREE_DESCRIPTION").GetBytes();
    EXPECT_EQ(MeshTest::XmlLintComplaint(description), "");

    MeshTree back;
    MeshNodeIdMap ids;
    MeshBufferMap buffers;
    ASSERT_TRUE(helper.ReadTree(back, ids, buffers));
    EXPECT_EQ(Payloads(back), Payloads(tree));
    // Compares the node pointers, not their contents: the first child and the grandchild under the
    // second child must come back as one shared node, not as two equal ones.
    EXPECT_EQ(back.Root()->Child(0)->Value(), back.Root()->Child(1)->Child(0)->Value());
    EXPECT_EQ(back.Root()->Child(0)->Value()->GetBuffer()->GetType(), MeshBufferPlyFile);
    EXPECT_EQ(PlainData(back.Root()->Value()->GetProcessing()[0]->GetBuffer()), "decimate 0.5");
    // Three mesh buffers and one processing buffer. The node met twice adds its buffer only once.
    EXPECT_EQ(buffers.size(), 4u);

    // Writing one node over the larger tree must remove MESH_BUFFER_2, MESH_BUFFER_3 and
    // PROCESSING_1, or they would stay in the file with no description naming them. The
    // acquisition entry is not part of the tree and stays.
    MeshTree smaller;
    smaller.InsertRoot(Node(9, "only"));
    ASSERT_TRUE(helper.WriteTree(smaller));
    EXPECT_EQ(Keys(helper), (std::set<std::string>{"MESH_ACQUISITION_INFORMATION", "MESH_BUFFER_1",
                                                   "MESH_TREE_DESCRIPTION"}));
}

// A failed write is not rolled back: the new description and the payloads stored before the
// failing one remain. A caller that gets false must not take the stored tree for the previous one.
TEST_F(MeshDataSetHelperTest, APayloadWithoutDataStopsTheWrite) {
    MeshDataSetHelper helper;
    MeshTree tree;
    auto* root = tree.InsertRoot(Node(9, "first"));
    tree.AppendChild(root, Node(10, "")); // no buffer: fine
    // This node does have a buffer object, but one without any bytes. That is the failing case,
    // unlike the node before it, which has no buffer at all.
    const MeshNodePtr empty = Node(11);
    empty->SetBuffer(std::make_shared<MeshBuffer>());
    tree.AppendChild(root, empty);
    EXPECT_FALSE(helper.WriteTree(tree));
    EXPECT_TRUE(Keys(helper).count("MESH_TREE_DESCRIPTION"));
    EXPECT_TRUE(Keys(helper).count("MESH_BUFFER_1"));
    EXPECT_FALSE(Keys(helper).count("MESH_BUFFER_2"));
}

// Protection covers the mesh payloads but leaves processing payloads as they are. The stored bytes
// are compared directly, because reading through the tree gives plain data either way.
TEST_F(MeshDataSetHelperTest, ProtectionIsAppliedOnceAndReadsBackPlain) {
    MeshDataSetHelper helper;
    const MeshTree tree = SampleTree();
    ASSERT_TRUE(helper.WriteTree(tree));
    ASSERT_TRUE(helper.SetBufferProtection(true));
    const std::string stored = Instance(helper).m_CustomData.GetValue("MESH_BUFFER_1").GetBytes();
    // The sample's root payload is 400 times the letter j, so any other stored value shows that
    // the bytes were changed.
    EXPECT_NE(stored, std::string(400, 'j'));
    EXPECT_EQ(Instance(helper).m_CustomData.GetValue("PROCESSING_1").GetBytes(), "decimate 0.5");
    ASSERT_TRUE(helper.SetBufferProtection(true));
    EXPECT_EQ(Instance(helper).m_CustomData.GetValue("MESH_BUFFER_1").GetBytes(), stored); // nothing stored anew

    MeshTree back;
    ASSERT_TRUE(helper.ReadTree(back));
    EXPECT_EQ(Payloads(back), Payloads(tree));
    // The payloads compare equal while the buffer is still marked as protected, so reading the
    // tree does not strip the protocol from its buffers.
    EXPECT_EQ(back.Root()->Value()->GetBuffer()->GetProtocol(), MeshBufferProtocolSecureData1);

    // Switching protection off must give back the very bytes written at first, not just something
    // that reads the same.
    ASSERT_TRUE(helper.SetBufferProtection(false));
    EXPECT_EQ(Instance(helper).m_CustomData.GetValue("MESH_BUFFER_1").GetBytes(), std::string(400, 'j'));
}

// The description and region are set beforehand so that the copy has values to carry over. Only
// the identity may change: DICOM UIDs have to be unique, so a copy under the old ones would clash
// with its source.
TEST_F(MeshDataSetHelperTest, ACopyHoldsTheValuesUnderNewUidsAndStillReadsProtectedPayloads) {
    MeshDataSetHelper original;
    ASSERT_TRUE(original.WriteTree(SampleTree()));
    ASSERT_TRUE(original.SetBufferProtection(true));
    ASSERT_TRUE(original.SetSeriesDescription("Guide mesh"));
    ASSERT_TRUE(original.SetAnatomicRegion(AnatomicRegionDataType(AnatomicRegion::Mandible)));

    const MeshDataSetHelper copy(original);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_NE(copy.GetSeriesInstanceUID(), original.GetSeriesInstanceUID());
    EXPECT_NE(Instance(copy).m_SOPInstanceUID.GetValue(), Instance(original).m_SOPInstanceUID.GetValue());
    SeriesDataRow* series = nullptr;
    copy.GetSeriesRow(series);
    EXPECT_EQ(series->m_SeriesDescription.ToDisplayString(), "Guide mesh");
    AnatomicRegionDataType region;
    copy.GetAnatomicRegion(region);
    EXPECT_EQ(region.GetEnum(), AnatomicRegion::Mandible);

    MeshTree back;
    ASSERT_TRUE(copy.ReadTree(back));
    // The copy has a new identity, yet its protected payloads still read as the original contents.
    // This fails if the stored bytes are merely taken over without being protected again for the
    // copy.
    EXPECT_EQ(Payloads(back), Payloads(SampleTree()));
    // Protected under the copy's own key now.
    EXPECT_NE(Instance(copy).m_CustomData.GetValue("MESH_BUFFER_1").GetBytes(),
              Instance(original).m_CustomData.GetValue("MESH_BUFFER_1").GetBytes());

    // Copying an invalid helper must give another invalid one, not a fresh empty mesh that would
    // look usable.
    MeshDataSetHelper invalid("", false);
    EXPECT_FALSE(MeshDataSetHelper(invalid).IsValid());
}

// Runs the same checks on a file opened without payloads and on one opened with them. Apart from
// the buffers, both ways must give the same tree, values and refusals.
TEST_F(MeshDataSetHelperTest, SavedMeshesOpenReadOnlyWithTheirTreeAndValues) {
    MeshDataSetHelper created;
    ASSERT_TRUE(MeshTest::FillSampleMesh(created));
    ASSERT_TRUE(created.Save("/meshes/jaw.dcm"));
    const AcquisitionInformation record = MeshTest::SampleRecord();

    for (const bool loadBuffers : {false, true}) {
        SCOPED_TRACE(loadBuffers);
        MeshDataSetHelper opened("/meshes/jaw.dcm", loadBuffers);
        ASSERT_TRUE(opened.IsValid());
        EXPECT_TRUE(opened.IsOpened());
        EXPECT_FALSE(opened.IsCreated());
        EXPECT_EQ(opened.GetSeriesInstanceUID(), created.GetSeriesInstanceUID());
        AcquisitionInformation* read = nullptr;
        ASSERT_TRUE(opened.GetAcquisitionInformation(read));
        EXPECT_EQ(read->m_ProgramUID, "1.2.3");
        EXPECT_EQ(read->m_KVP.GetValue(), 90); // from the instance's attribute
        // Three sizes were saved and two are looked at: index 0 and index 2 hold different
        // numbers, so a mixed-up order would show.
        EXPECT_EQ(read->m_VoxelSize.GetValue(0).GetValue(), 0.2);
        EXPECT_EQ(read->m_VoxelSize.GetValue(2).GetValue(), 0.4);

        MeshTree tree;
        ASSERT_TRUE(opened.ReadTree(tree));
        // The tree's shape comes from the description alone, so all four positions are there even
        // when no payload has been loaded.
        ASSERT_EQ(tree.Size(), 4u);
        if (!loadBuffers) {
            EXPECT_FALSE(tree.Root()->Value()->GetBuffer());
            // Loading puts the payloads into the helper, so the tree is read a second time to pick
            // them up. The first read gave nodes without buffers.
            ASSERT_TRUE(opened.LoadBuffers());
            ASSERT_TRUE(opened.ReadTree(tree));
        }
        EXPECT_EQ(Payloads(tree), Payloads(SampleTree()));

        // Read-only: no writing; loading goes on from the file.
        EXPECT_FALSE(opened.WriteTree(tree));
        EXPECT_FALSE(opened.SetAcquisitionInformation(record));
        EXPECT_FALSE(opened.Save("/meshes/other.dcm"));
        EXPECT_FALSE(opened.AddSoftwareVersion("Tool"));
        // Not every setter refuses on an opened mesh: the series description can still be changed
        // in memory. Since Save refuses, the change cannot reach a file through this helper.
        EXPECT_TRUE(opened.SetSeriesDescription("renamed"));
        EXPECT_TRUE(opened.LoadCustomData("MESH_BUFFER_1"));
        EXPECT_FALSE(opened.LoadCustomData("NO_SUCH_KEY"));
    }
    // The refused saves must not leave a file behind, not even an empty one.
    EXPECT_FALSE(InMemoryMeshFiles::Exists("/meshes/other.dcm"));
    // Loading needs a helper that was opened from a file. Having saved to a path does not turn a
    // created one into that, so both calls fail here.
    EXPECT_FALSE(created.LoadBuffers());
    EXPECT_FALSE(created.LoadCustomData("MESH_BUFFER_1"));
}

// The source was opened without its payloads, so the copy has to fetch them from the file itself.
// They are also protected, so the copy must turn them back under the source's identity before they
// can be read under its own.
TEST_F(MeshDataSetHelperTest, ACopyOfAnOpenedMeshTakesThePayloadsItHadNotLoaded) {
    MeshDataSetHelper created;
    ASSERT_TRUE(created.WriteTree(SampleTree()));
    ASSERT_TRUE(created.SetBufferProtection(true));
    ASSERT_TRUE(created.Save("/meshes/jaw.dcm"));
    const MeshDataSetHelper opened("/meshes/jaw.dcm", false);
    const MeshDataSetHelper copy(opened);
    ASSERT_TRUE(copy.IsValid());
    MeshTree tree;
    ASSERT_TRUE(copy.ReadTree(tree));
    EXPECT_EQ(Payloads(tree), Payloads(SampleTree()));
}

// Covers four ways to fail: an empty path, a missing file, an object of another class, and raw
// data without a tree. Each must give the same invalid helper rather than an exception or a
// half-filled one.
TEST_F(MeshDataSetHelperTest, FilesThatAreNoMeshGiveAnInvalidHelper) {
    // A CT image, and a raw-data object without a mesh description.
    PatientDataSet dataSet;
    InstanceDataRow* image = MeshTest::AddLinkedInstance(dataSet, SOPClass::CTImageStorage);
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(InMemoryMeshFiles::Put("/volume/ct.dcm", *image));
    // A new mesh without a tree is valid and can be saved, but the file cannot be opened as a
    // mesh, because its tree description is missing.
    MeshDataSetHelper withoutTree;
    ASSERT_TRUE(withoutTree.Save("/meshes/empty.dcm"));

    for (const char* path : {"", "/missing.dcm", "/volume/ct.dcm", "/meshes/empty.dcm"}) {
        SCOPED_TRACE(path);
        const MeshDataSetHelper helper(path, true);
        EXPECT_FALSE(helper.IsValid());
        EXPECT_FALSE(helper.IsOpened());
        // The pointer starts as a non-null dummy and is never dereferenced. Finding null
        // afterwards proves that a failed GetInstanceRow resets the caller's pointer.
        InstanceDataRow* row = reinterpret_cast<InstanceDataRow*>(1);
        EXPECT_FALSE(helper.GetInstanceRow(row));
        EXPECT_EQ(row, nullptr);
        MeshTree tree;
        EXPECT_FALSE(helper.ReadTree(tree));
    }
    // Of these three paths only the raw-data file answers false, although it holds no tree. The
    // missing file gives the same answer as the CT image, so true does not tell that a file
    // exists.
    EXPECT_TRUE(HeaderValuesInDocument("/volume/ct.dcm"));
    EXPECT_TRUE(HeaderValuesInDocument("/missing.dcm"));
    EXPECT_FALSE(HeaderValuesInDocument("/meshes/empty.dcm"));
}

TEST_F(MeshDataSetHelperTest, TheOlderRegionItemMovesIntoTheSequence) {
    MeshDataSetHelper created;
    // The tree has to be written, or the saved file would not open as a valid mesh and the region
    // could not be looked at.
    ASSERT_TRUE(created.WriteTree(SampleTree()));
    // Writes the code value straight into the custom data and leaves the sequence alone, which
    // gives a file in the older layout.
    SetCustomDataText(Instance(created), "ANATOMIC_REGION", AnatomicRegion::ToCodeValue(AnatomicRegion::Maxilla, ""));
    ASSERT_TRUE(created.Save("/meshes/old.dcm"));
    const MeshDataSetHelper opened("/meshes/old.dcm", false);
    ASSERT_TRUE(opened.IsValid());
    AnatomicRegionDataType region;
    ASSERT_TRUE(opened.GetAnatomicRegion(region));
    EXPECT_EQ(region.GetEnum(), AnatomicRegion::Maxilla);
    // Opening moves the region instead of copying it: the sequence is filled and the old entry is
    // gone, so the two can never disagree later.
    EXPECT_EQ(Instance(opened).m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::Maxilla);
    EXPECT_FALSE(Instance(opened).m_CustomData.Contains("ANATOMIC_REGION"));
}

// The voxel size is indexed 0, 1, 2, while pixel spacing names its axes, and the first two cross
// over: index 0 goes to Column and index 1 to Row. With 0.2, 0.3 and 0.4, Row becomes 0.3, Column
// 0.2 and the thickness 0.4. Equal values would hide a swap.
TEST_F(MeshDataSetHelperTest, VoxelSizeBecomesPixelSpacingAndThickness) {
    MeshDataSetHelper helper;
    AcquisitionInformation record;
    record.m_VoxelSize[0].SetValue(0.2);
    record.m_VoxelSize[1].SetValue(0.3);
    record.m_VoxelSize[2].SetValue(0.4);
    ASSERT_TRUE(helper.SetAcquisitionInformation(record));
    const RawDataDataRow& instance = Instance(helper);
    EXPECT_EQ(instance.m_PixelSpacing.GetValue(PixelAxes::Row).GetValue(), 0.3);
    EXPECT_EQ(instance.m_PixelSpacing.GetValue(PixelAxes::Column).GetValue(), 0.2);
    EXPECT_EQ(instance.m_SliceThickness.GetValue(), 0.4);

    AcquisitionInformation back;
    // The way back must undo the crossing, so Column 0.2 returns to index 0 and Row 0.3 to index
    // 1.
    FillAcquisitionFromInstance(back, instance);
    EXPECT_EQ(back.m_VoxelSize.GetValue(0).GetValue(), 0.2);
    EXPECT_EQ(back.m_VoxelSize.GetValue(1).GetValue(), 0.3);
}

TEST_F(MeshDataSetHelperTest, SoftwareVersionsAppendOneValueEach) {
    MeshDataSetHelper helper;
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(helper.GetEquipmentRow(equipment));
    // An empty version counts as success but adds no value, so callers without a version need no
    // check of their own.
    EXPECT_TRUE(helper.AddSoftwareVersion(""));
    EXPECT_EQ(equipment->m_SoftwareVersions.Count(), 0u);
    // Setting index 3 of an empty list leaves a gap. The next version goes to index 4, after the
    // highest one in use, while Count gives 2, the values present. Appending at Count would have
    // hit index 1. The ## marks inside the text do not split it into more values.
    equipment->m_SoftwareVersions[3].SetValue("Scanner##1.0##");
    ASSERT_TRUE(helper.AddSoftwareVersion("Mesher"));
    EXPECT_EQ(equipment->m_SoftwareVersions.Count(), 2u);
    EXPECT_EQ(equipment->m_SoftwareVersions.GetValue(4).ToDisplayString(), "Mesher##W32");
}

TEST_F(MeshDataSetHelperTest, TheIconBecomesAnRgbFrame) {
    MeshDataSetHelper helper;
    std::vector<unsigned char> grey = {0, 64, 128, 255, 10, 20};
    NxBuffer2D image(3, 2, 1, 8, 3, true);
    image.SetPlane(grey.data(), 0);
    ASSERT_TRUE(helper.SetIconImage(image));
    // A reference into the stored row, so the checks after ClearIconImage see the cleared state
    // through it.
    const ImagePixelDataType& icon = Instance(helper).m_IconImage;
    EXPECT_EQ(icon.m_Rows.GetValue(), 2);
    EXPECT_EQ(icon.m_Columns.GetValue(), 3);
    EXPECT_EQ(icon.m_SamplesPerPixel.GetValue(), 3);
    EXPECT_EQ(icon.m_PhotometricInterpretation.ToString(), "RGB");
    const auto* frame = icon.m_Frames.GetFrame(0);
    ASSERT_NE(frame, nullptr);
    // 2 rows of 3 pixels with 3 samples each make 18 bytes, without padding at the row ends.
    ASSERT_EQ(frame->GetDataSize(), 18);
    const auto* bytes = static_cast<const unsigned char*>(frame->GetPlane(0));
    // The fourth grey pixel, 255, fills bytes 9 to 11 when the samples of a pixel lie together.
    // Stored plane by plane, byte 10 would be the fifth pixel's 10 instead, so the two checks
    // together pin the layout.
    EXPECT_EQ(bytes[9], 255);
    EXPECT_EQ(bytes[10], 255);
    EXPECT_EQ(bytes[17], 20);
    ASSERT_TRUE(helper.ClearIconImage());
    EXPECT_EQ(icon.m_Frames.GetFrameCount(), 0u);
    // Clearing makes the attributes null instead of setting them to zero, so no icon of size 0 is
    // left described.
    EXPECT_TRUE(icon.m_Rows.IsNull());
}

// The mesh joins the patient and study of the volume but becomes a series of its own, so the study
// UID must match and the series UID must not.
TEST_F(MeshDataSetHelperTest, ANewMeshForAVolumeTakesItsPatientAndAcquisition) {
    PatientDataSet volume;
    auto* image = dynamic_cast<CtImageDataRow*>(MeshTest::AddLinkedInstance(volume, SOPClass::CTImageStorage));
    ASSERT_NE(image, nullptr);
    PatientDataRow* patient = GetInstancePatient(image);
    StudyDataRow* study = GetInstanceStudy(image);
    SeriesDataRow* series = GetInstanceSeries(image);
    EquipmentDataRow* equipment = GetSeriesEquipment(series);
    patient->m_PatientID.SetValue("PID-7");
    study->m_StudyInstanceUID.SetValue("1.2.3.9");
    series->m_SeriesDescription.SetValue("CBCT 8x8");
    series->m_SeriesInstanceUID.SetValue("1.2.3.10");
    equipment->m_Manufacturer.SetValue("Maker");
    image->m_SOPInstanceUID.SetValue("1.2.3.11");
    image->m_KVP.SetValue(90);
    image->m_ExposureTime.SetValue(14);
    // Row and Column differ on purpose. In the acquisition record Column's 0.25 must turn up at
    // index 0 and Row's 0.15 at index 1, while the mesh's own pixel spacing keeps the axes of the
    // image.
    image->m_PixelSpacing[PixelAxes::Row].SetValue(0.15);
    image->m_PixelSpacing[PixelAxes::Column].SetValue(0.25);
    image->m_SliceThickness.SetValue(0.35);
    image->m_AnatomicRegionSequence = AnatomicRegionDataType(AnatomicRegion::Maxilla);

    const MeshDataSetHelper helper(volume, "Mesher 2.0");
    ASSERT_TRUE(helper.IsValid());
    PatientDataRow* meshPatient = nullptr;
    StudyDataRow* meshStudy = nullptr;
    SeriesDataRow* meshSeries = nullptr;
    EquipmentDataRow* meshEquipment = nullptr;
    helper.GetPatientRow(meshPatient);
    helper.GetStudyRow(meshStudy);
    helper.GetSeriesRow(meshSeries);
    helper.GetEquipmentRow(meshEquipment);
    EXPECT_EQ(meshPatient->m_PatientID.ToDisplayString(), "PID-7");
    EXPECT_EQ(meshStudy->m_StudyInstanceUID.GetValue(), "1.2.3.9");
    EXPECT_EQ(meshSeries->m_SeriesDescription.ToDisplayString(), "CBCT 8x8");
    EXPECT_NE(meshSeries->m_SeriesInstanceUID.GetValue(), "1.2.3.10");
    EXPECT_EQ(meshEquipment->m_Manufacturer.ToDisplayString(), "Maker");
    EXPECT_EQ(meshEquipment->m_SoftwareVersions.GetValue(0).ToDisplayString(), "Mesher 2.0##W32");
    AcquisitionInformation* record = nullptr;
    helper.GetAcquisitionInformation(record);
    // The record names the source image by its instance UID, which ties the mesh to the volume it
    // was made from.
    EXPECT_EQ(record->m_SOPInstanceUID, "1.2.3.11");
    EXPECT_EQ(record->m_ExposureTime.GetValue(), 14.0);
    EXPECT_EQ(record->m_VoxelSize.GetValue(0).GetValue(), 0.25);
    EXPECT_EQ(record->m_VoxelSize.GetValue(1).GetValue(), 0.15);
    const RawDataDataRow& instance = Instance(helper);
    EXPECT_EQ(instance.m_KVP.GetValue(), 90);
    EXPECT_EQ(instance.m_PixelSpacing.GetValue(PixelAxes::Row).GetValue(), 0.15);
    EXPECT_EQ(instance.m_SliceThickness.GetValue(), 0.35);
    EXPECT_EQ(instance.m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::Maxilla);
    // A mesh made without a volume declares ISO_IR 192. This one declares nothing, as the test set
    // no character set on the volume.
    EXPECT_TRUE(instance.m_SpecificCharacterSet.ToString("\\").empty());

    // A second frame instance makes it no single volume.
    InstanceDataRow* second = volume.NewInstanceRow(SOPClass::CTImageStorage);
    ASSERT_TRUE(volume.AddInstance(series, second));
    EXPECT_FALSE(MeshDataSetHelper(volume, "").IsValid());
    // With no instance at all there is nothing to take values from, so this is invalid just like a
    // volume with two.
    EXPECT_FALSE(MeshDataSetHelper(PatientDataSet(), "").IsValid());
}

// This image class keeps the values deeper than a CT image does: exposure data in an acquisition
// item, spacing and anatomy in the functional groups shared by the frames. They must end up in the
// same plain attributes of the mesh.
TEST_F(MeshDataSetHelperTest, AnXRay3DVolumeGivesItsAcquisitionItemAndSharedMeasures) {
    PatientDataSet volume;
    auto* image = dynamic_cast<XRay3DCraniofacialImageDataRow*>(
        MeshTest::AddLinkedInstance(volume, SOPClass::XRay3DCraniofacialImageStorage));
    ASSERT_NE(image, nullptr);
    // Filling item 0 is enough for the mesh to take its exposure values. The tube current of 8 set
    // here is in milliamperes and arrives as 8000 microamperes.
    XRay3DCraniofacialAcquisitionDataType& item = image->m_XRay3DAcquisitionSequence[0];
    item.m_KVP.SetValue(85);
    item.m_ExposureTimeInMs.SetValue(9000);
    item.m_XRayTubeCurrentInMA.SetValue(8);
    item.m_AcquisitionProgramNumber.SetValue(3);
    image->m_EquipmentCoordinateSystemIdentification.SetValue(EquipmentCoordinateSystemIdentification::Isocenter);
    auto& shared = image->m_SharedFunctionalGroupsSequence.Item();
    shared.m_PixelMeasures.Item().m_PixelSpacing[PixelAxes::Row].SetValue(0.1);
    shared.m_PixelMeasures.Item().m_PixelSpacing[PixelAxes::Column].SetValue(0.2);
    shared.m_PixelMeasures.Item().m_SliceThickness.SetValue(0.3);
    shared.m_FrameAnatomy.Item().m_AnatomicRegion = AnatomicRegionDataType(AnatomicRegion::Mandible);

    const MeshDataSetHelper helper(volume, "");
    ASSERT_TRUE(helper.IsValid());
    AcquisitionInformation* record = nullptr;
    helper.GetAcquisitionInformation(record);
    EXPECT_EQ(record->m_ProgramNumber.GetValue(), 3);
    EXPECT_EQ(record->m_EquipmentCoordinateSystemIdentification.GetValue(), EquipmentCoordinateSystemIdentification::Isocenter);
    const RawDataDataRow& instance = Instance(helper);
    EXPECT_EQ(instance.m_KVP.GetValue(), 85);
    EXPECT_EQ(instance.m_ExposureTimeInMs.GetValue(), 9000);
    // The item's milliamperes become the attribute's microamperes.
    EXPECT_EQ(instance.m_XRayTubeCurrentInuA.GetValue(), 8000);
    EXPECT_EQ(instance.m_PixelSpacing.GetValue(PixelAxes::Column).GetValue(), 0.2);
    EXPECT_EQ(instance.m_SliceThickness.GetValue(), 0.3);
    EXPECT_EQ(instance.m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::Mandible);
    EquipmentDataRow* meshEquipment = nullptr;
    helper.GetEquipmentRow(meshEquipment);
    // The empty program name given to the constructor adds no software version, in line with
    // AddSoftwareVersion.
    EXPECT_EQ(meshEquipment->m_SoftwareVersions.Count(), 0u);
}

} // namespace
