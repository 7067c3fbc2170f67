// Mesh instances written to and read from real files through the own DICOM file adapter, the files
// judged by dciodvfy (the Raw Data IOD) and dcmdump.
#include "DataSet/RawDataDataRow.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "Image/NxBuffer2D.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Mesh/MeshDataSetHelper.h"
#include "MeshTestSupport.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Orvane::ObjectsIO;
using namespace Orvane::DataModule;
using MeshTest::Payloads;
using MeshTest::SampleTree;

namespace {

// The last test expects MeshMatchesVolume to accept the CT slice built from ct-slice.dump, so this
// value and the series of that dump have to change together.
constexpr const char* VolumeSeries = "1.2.826.0.1.3680043.10.543.7.3";

class MeshFile : public ::testing::Test {
protected:
    // Runs before each test, so registration must also report success when it is repeated in one
    // process. A fatal failure here makes gtest skip the test body.
    void SetUp() override { ASSERT_TRUE(DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter()); }

    // A saved mesh with protected payloads, acquisition values, an icon and a scan description naming
    // the volume series of the CT fixture.
    std::string SavedMesh() {
        // The checks in this function are EXPECT because gtest's ASSERT only compiles in functions
        // returning void; after a failure the path is still returned and the test goes on.
        MeshDataSetHelper helper;
        EXPECT_TRUE(MeshTest::FillSampleMesh(helper));
        // 16 columns by 8 rows at one byte a pixel. The sides differ, so the reading test, which
        // expects 8 rows and 16 columns, would notice them exchanged.
        std::vector<unsigned char> grey(16 * 8, 128);
        NxBuffer2D icon(16, 8, 1, 8, 16, true);
        icon.SetPlane(grey.data(), 0);
        EXPECT_TRUE(helper.SetIconImage(icon));
        EXPECT_TRUE(helper.SetSeriesDescription("Jaw mesh"));
        InstanceDataRow* instance = nullptr;
        helper.GetInstanceRow(instance);
        // The value goes straight into the row's custom data, and it has to be there before Save
        // to reach the file.
        instance->m_CustomData["REFERENCED_SERIES_UID"].AssignBytes(VolumeSeries);
        const std::string path = m_Folder.File("mesh.dcm");
        EXPECT_TRUE(helper.Save(path));
        // The helper ends with this function, so its series UID is kept for the comparison with
        // the reopened file.
        m_SeriesUID = helper.GetSeriesInstanceUID();
        return path;
    }

    // A member, so that the folder outlives SavedMesh and the returned path stays usable in the
    // test body.
    OrvaneTest::ScopedTempDir m_Folder;
    // Empty until SavedMesh has run.
    std::string m_SeriesUID;
};

TEST_F(MeshFile, ASavedMeshIsAValidRawDataObject) {
    const std::string path = SavedMesh();
    if (OrvaneTest::HaveTool("dciodvfy")) {
        const OrvaneTest::ToolResult check = OrvaneTest::RunTool({"dciodvfy", path}, OrvaneTest::ToolErrors::Capture);
        std::istringstream lines(check.output);
        std::string line;
        std::string errors;
        while (std::getline(lines, line)) {
            // With start position 0, rfind only matches at the beginning of the line: "Error -
            // ..." is collected, while a warning that mentions an error further on is not.
            if (line.rfind("Error", 0) == 0) {
                errors += line + "\n";
            }
        }
        // The verdict rests on the collected lines, not on the tool's exit status; the whole
        // output is shown on failure.
        EXPECT_EQ(errors, "") << check.output;
        // Empty output would pass the check above, so the name of the recognised IOD must appear
        // as well.
        EXPECT_NE(check.output.find("RawData"), std::string::npos) << check.output;
    } else {
        std::cerr << "dciodvfy is not installed: the IOD check is skipped\n";
    }
    if (OrvaneTest::HaveTool("dcmdump")) {
        // +L prints long values in full and -Un keeps UIDs as numbers; without them the searches
        // below could miss a shortened value or a UID replaced by its name.
        const OrvaneTest::ToolResult dump = OrvaneTest::RunTool({"dcmdump", "+L", "-Un", path}, OrvaneTest::ToolErrors::Capture);
        ASSERT_TRUE(dump.Succeeded()) << dump.output;
        // The two UIDs are the Raw Data Storage class and the Explicit VR Little Endian transfer
        // syntax, ISO_IR 192 is UTF-8, and (0088,0200) is the Icon Image Sequence.
        for (const char* expected : {"1.2.840.10008.5.1.4.1.1.66", "1.2.840.10008.1.2.1", "MESH_TREE_DESCRIPTION",
                                     "MESH_ACQUISITION_INFORMATION", "MESH_BUFFER_3", "PROCESSING_1", "ISO_IR 192",
                                     "Jaw mesh", "(0088,0200) SQ"}) {
            EXPECT_NE(dump.output.find(expected), std::string::npos) << expected << "\n" << dump.output;
        }
    } else {
        std::cerr << "dcmdump is not installed: the dump check is skipped\n";
    }
}

TEST_F(MeshFile, AnOpenedMeshGivesBackItsTreeAndValues) {
    const std::string path = SavedMesh();
    // The first pass reads the payloads on opening, the second opens the shape alone and loads
    // them later; both must end with the same tree.
    for (const bool loadBuffers : {true, false}) {
        SCOPED_TRACE(loadBuffers);
        MeshDataSetHelper opened(path, loadBuffers);
        ASSERT_TRUE(opened.IsValid());
        EXPECT_TRUE(opened.IsOpened());
        EXPECT_EQ(opened.GetSeriesInstanceUID(), m_SeriesUID);
        if (!loadBuffers) {
            MeshTree shape;
            ASSERT_TRUE(opened.ReadTree(shape));
            EXPECT_EQ(shape.Size(), 4u);
            // Without payloads the four positions are there, but the root node has a null buffer.
            // LoadBuffers works on the same helper, and the tree is then read again into a new
            // object.
            EXPECT_FALSE(shape.Root()->Value()->GetBuffer());
            ASSERT_TRUE(opened.LoadBuffers());
        }
        MeshTree tree;
        ASSERT_TRUE(opened.ReadTree(tree));
        // FillSampleMesh switched protection on before saving, so equal plain texts show that
        // reading undoes it.
        EXPECT_EQ(Payloads(tree), Payloads(SampleTree()));
        // Compares pointers, not contents: the tooth standing at two positions must come back as
        // one shared node.
        EXPECT_EQ(tree.Root()->Child(0)->Value(), tree.Root()->Child(1)->Child(0)->Value());
        EXPECT_EQ(tree.Root()->Value()->GetMatrixElement(0, 3), 12.5);
        AcquisitionInformation* record = nullptr;
        ASSERT_TRUE(opened.GetAcquisitionInformation(record));
        EXPECT_EQ(record->m_ProgramUID, "1.2.3");
        EXPECT_EQ(record->m_KVP.GetValue(), 90);
        EXPECT_EQ(record->m_VoxelSize.GetValue(1).GetValue(), 0.3);
        EXPECT_EQ(record->m_VoxelSize.GetValue(2).GetValue(), 0.4);
        // The thumbnail comes back from the Icon Image Sequence, not from pixel data of the instance.
        InstanceDataRow* instance = nullptr;
        opened.GetInstanceRow(instance);
        const auto* raw = dynamic_cast<RawDataDataRow*>(instance);
        ASSERT_NE(raw, nullptr);
        EXPECT_TRUE(raw->m_IconImage.m_Icon);
        EXPECT_EQ(raw->m_IconImage.m_Rows.GetValue(), 8);
        EXPECT_EQ(raw->m_IconImage.m_Columns.GetValue(), 16);
        EXPECT_EQ(raw->m_IconImage.m_Frames.GetFrameCount(), 1u);
    }
    // A mesh file gives false here, whereas the CT slice in the next test gives true.
    EXPECT_FALSE(HeaderValuesInDocument(path));
}

TEST_F(MeshFile, AMeshMatchesTheVolumeItWasMadeFrom) {
    if (!OrvaneTest::HaveTool("dump2dcm")) {
        GTEST_SKIP() << "dump2dcm is not installed";
    }
    const std::string mesh = SavedMesh();
    const std::string volume = m_Folder.File("ct.dcm");
    // dump2dcm turns the text dump into a binary DICOM file; +te selects explicit VR little
    // endian.
    ASSERT_TRUE(OrvaneTest::RunTool({"dump2dcm", "+te", OrvaneTest::TestDataDir() + "/dicom-file-adapter/ct-slice.dump",
                                     volume})
                    .Succeeded());
    // The order of arguments matters: volume first, mesh second. A mesh in the place of the
    // volume, or a volume in the place of the mesh, is no match.
    EXPECT_TRUE(MeshMatchesVolume(volume, mesh));
    EXPECT_FALSE(MeshMatchesVolume(mesh, mesh));
    EXPECT_FALSE(MeshMatchesVolume(volume, volume));
    EXPECT_TRUE(HeaderValuesInDocument(volume));
    // Opening a file that is no mesh does not throw; the refusal shows in IsValid.
    EXPECT_FALSE(MeshDataSetHelper(volume, true).IsValid());
}

} // namespace
