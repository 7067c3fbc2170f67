/*
 * Checks four comparisons of the data sources: the walk over a mesh file's nodes, the equivalence
 * of two files, the summary of an instance, and the match of patients and studies. The file-based
 * tests turn a mesh tree or dump text into a real file in a temporary folder and read it back
 * through the function under test. Both fixtures register the Vantel file adapter before a file is
 * read, and tests that need dump2dcm skip when it is missing. The other tests build matrices or
 * rows in memory and need neither folder nor tool.
 */
#include "DataSet/CtImageDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/StudyDataRow.h"
#include "DataSources/InstanceSummary.h"
#include "DataSources/MeshNodeEntry.h"
#include "DataSources/PatientStudyComparison.h"
#include "DicomDumpFixture.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "MeshTestSupport.h"
#include "Mesh/MeshDataSetHelper.h"
#include "Mesh/MeshNode.h"
#include "Mesh/MeshTreeDocument.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

using namespace VeloCore;
using namespace Orvane::ObjectsIO;

namespace {

// The offsets sit in the fourth column, at indexes 3, 7 and 11 of the row-major array, so points
// are column vectors and a parent's matrix stands to the left of its child's.
Matrix4 Translation(double x, double y, double z) { return {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1}; }
Matrix4 Scale(double s) { return {s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, 0, 0, 0, 1}; }
// A quarter turn about z.
Matrix4 Turn() { return {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The matrix is relative to the parent node; composing it down from the root is left to the walk
// under test.
MeshNodePtr Node(MeshPartType part, const std::string& payload, const Matrix4& matrix) {
    MeshNodePtr node = MeshTest::Node(part, payload);
    node->SetMatrix(matrix.data());
    return node;
}

TEST(MatrixProduct, RowByColumnInRowMajorOrder) {
    const Matrix4 a = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const Matrix4 b = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    // The first entry is row 1 of a times column 1 of b: 1*17 + 2*21 + 3*25 + 4*29 = 250. Swapped
    // operands would give 538 there.
    const Matrix4 expected = {250, 260, 270, 280, 618, 644, 670, 696, 986, 1028, 1070, 1112, 1354, 1412, 1470, 1528};
    EXPECT_EQ(MultiplyMatrix4(a, b), expected);
    // Translate after turning differs from turning after translating.
    EXPECT_EQ(MultiplyMatrix4(Translation(1, 2, 3), Turn()), (Matrix4{0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}));
    // The turn also carries the offset round: (1, 2) becomes (-2, 1) while z stays 3. In the
    // product above the offset is left as (1, 2, 3).
    EXPECT_EQ(MultiplyMatrix4(Turn(), Translation(1, 2, 3)), (Matrix4{0, -1, 0, -2, 1, 0, 0, 1, 0, 0, 1, 3, 0, 0, 0, 1}));
}

// A mesh file holding the tree, made through dump2dcm (the own writer cannot store instances yet).
bool WriteMesh(const std::string& path, const MeshTree& tree, const std::string& regionCode = std::string()) {
    std::string description;
    MeshBufferMap buffers;
    WriteMeshDescription(tree, description, buffers);
    std::vector<std::pair<std::string, std::string>> payloads;
    // A null buffer has no bytes to store, so its key gets no item in the file.
    for (const auto& [key, buffer] : buffers)
        if (buffer)
            payloads.emplace_back(key, buffer->GetStoredData());
    return DataSourceTest::WriteMeshFile(path, description, payloads, regionCode);
}

class MeshNodes : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the tests themselves can take
    // dump2dcm for granted.
    void SetUp() override {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        if (!OrvaneTest::HaveTool("dump2dcm"))
            GTEST_SKIP() << "dump2dcm is missing: no mesh files";
    }
    // GoogleTest builds a new fixture object for each test, so no test sees the files of another.
    OrvaneTest::ScopedTempDir folder;
};

TEST_F(MeshNodes, NodesComeInPreOrderWithMatricesComposedFromTheRoot) {
    // A jaw placed by a translation, a scaled tooth under it with a crown turned under that, and a
    // second tooth without payload.
    MeshTree tree;
    auto* root = tree.InsertRoot(Node(11, "jaw surface", Translation(1, 2, 3)));
    auto* tooth = tree.AppendChild(root, Node(47, "tooth surface", Scale(2)));
    tree.AppendChild(tooth, Node(48, "crown surface", Turn()));
    // Follows the crown in pre-order but hangs on the root, so a walk that kept the first tooth's
    // scale or the crown's turn would give it a wrong matrix.
    tree.AppendChild(root, Node(12, "", Translation(0, 0, 10)));
    const std::string path = folder.File("mesh.dcm");
    ASSERT_TRUE(WriteMesh(path, tree));

    const std::vector<MeshNodeEntry> entries = CollectMeshNodes(path);
    // Has to stop the test on a wrong count, because the loop below indexes the four expected rows
    // by the entries found.
    ASSERT_EQ(entries.size(), 4u);
    // Each matrix is the parent's composed matrix times the node's own. For the scaled tooth this
    // keeps the offset at (1, 2, 3), where the reverse order would double it to (2, 4, 6). For the
    // last node the offsets add up to (1, 2, 3 + 10).
    const struct {
        std::uint32_t number;
        std::int32_t part;
        const char* payload;
        Matrix4 matrix;
    } expected[] = {
        {1, 11, "jaw surface", Translation(1, 2, 3)},
        {2, 47, "tooth surface", MultiplyMatrix4(Translation(1, 2, 3), Scale(2))},
        {3, 48, "crown surface", MultiplyMatrix4(MultiplyMatrix4(Translation(1, 2, 3), Scale(2)), Turn())},
        {4, 12, "", Translation(1, 2, 13)},
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].number, expected[i].number);
        EXPECT_EQ(entries[i].part, expected[i].part);
        EXPECT_EQ(entries[i].payload, expected[i].payload);
        // Exact comparison works here because all elements are small whole numbers.
        EXPECT_EQ(entries[i].matrix, expected[i].matrix);
    }
}

// Covers three ways to have no tree: a file that is not DICOM, a DICOM file without mesh items,
// and a path with no file. Each has to give an empty list.
TEST_F(MeshNodes, FilesWithoutAMeshTreeGiveNoEntry) {
    const std::string text = folder.File("notes.txt");
    OrvaneTest::WriteFile(text, "not a mesh");
    const std::string bare = folder.File("bare.dcm");
    // Uses the SOP class and manufacturer that WriteMeshFile writes, so it is the absent custom
    // data that makes the list empty.
    ASSERT_TRUE(DataSourceTest::WriteDicomFromDump(
        bare, DataSourceTest::HeaderDump("1.2.840.10008.5.1.4.1.1.66", "1.2.3.4.67", "OT", "VANTEL", "")));
    for (const std::string& path : {text, bare, folder.File("missing.dcm")})
        EXPECT_TRUE(CollectMeshNodes(path).empty()) << path;
}

// Leaves the check for dump2dcm to the tests that build DICOM files, so the plain text comparison
// also runs without the tool.
class EquivalentFiles : public ::testing::Test {
protected:
    void SetUp() override { Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter(); }
    std::string Text(const std::string& name, const std::string& content) {
        const std::string path = folder.File(name);
        OrvaneTest::WriteFile(path, content);
        return path;
    }
    // A secondary capture whose custom data splits the file into three lines: the first holds group
    // 0008, the third the patient, study and series groups.
    std::string Dicom(const std::string& name, const std::string& seriesDescription, const std::string& date,
                      const std::string& instanceNumber) {
        const std::string path = folder.File(name);
        // Date and description land in the first line and the instance number in the third.
        // Changing the instance number together with one of the others therefore gives exactly two
        // differing lines, the count at which the instances are compared.
        const std::string dump =
            "(0008,0016) UI [1.2.840.10008.5.1.4.1.1.7]\n(0008,0018) UI [1.2.3.4.5]\n(0008,0020) DA [" + date +
            "]\n(0008,0060) CS [OT]\n(0008,103e) LO [" + seriesDescription + "]\n" +
            DataSourceTest::CustomDataDump("NOTE", "a\nb\nc") +
            "(0010,0020) LO [P-17]\n(0020,000d) UI [1.2.3]\n(0020,000e) UI [1.2.3.4]\n(0020,0013) IS [" +
            instanceNumber + "]\n";
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so needs
        // a void function.
        EXPECT_TRUE(DataSourceTest::WriteDicomFromDump(path, dump));
        return path;
    }
    OrvaneTest::ScopedTempDir folder;
};

// Lines past the end of the shorter file do not count. No differing line means equivalent, one or
// more than two mean different, and exactly two leave the decision to the instances, which do not
// tell these plain texts apart.
TEST_F(EquivalentFiles, LineDifferencesDecideBeforeTheInstances) {
    const std::string base = Text("base.txt", "one\ntwo\nthree\nfour\nfive\n");
    const struct {
        const char* name;
        const char* other;
        bool equivalent;
    } cases[] = {
        {"identical", "one\ntwo\nthree\nfour\nfive\n", true},
        {"one line differs", "one\nTWO\nthree\nfour\nfive\n", false},
        {"two lines differ", "ONE\ntwo\nthree\nFOUR\nfive\n", true},
        {"three lines differ", "ONE\nTWO\nthree\nFOUR\nfive\n", false},
        {"four lines differ", "ONE\nTWO\nTHREE\nFOUR\nfive\n", false},
        {"extra lines at the end", "one\ntwo\nthree\nfour\nfive\nsix\nseven\n", true},
        {"shorter", "one\ntwo\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AreEquivalentFiles(base, Text("other.txt", c.other)), c.equivalent) << c.name;
    // A missing file on either side gives false, unlike an existing file that is merely shorter.
    EXPECT_FALSE(AreEquivalentFiles(base, folder.File("missing.txt")));
    EXPECT_FALSE(AreEquivalentFiles(folder.File("missing.txt"), base));
}

TEST_F(EquivalentFiles, TwoDifferingLinesNeedTheSameInstance) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    const std::string a = Dicom("a.dcm", "SERIES A", "20240110", "1");
    // This file and the next both differ from a.dcm in two lines, so both reach the summary
    // comparison. The summary ignores the date and the instance number but holds the series
    // description.
    const std::string written = Dicom("b.dcm", "SERIES A", "20240111", "2");
    const std::string renamed = Dicom("c.dcm", "SERIES B", "20240110", "2");
    const std::string copy = Text("copy.dcm", OrvaneTest::ReadFile(a));
    EXPECT_TRUE(AreEquivalentFiles(a, copy));
    EXPECT_TRUE(AreEquivalentFiles(a, written)) << "a date and an instance number: the same instance";
    EXPECT_FALSE(AreEquivalentFiles(a, renamed)) << "the series description is part of the instance";
    EXPECT_NE(ReadInstanceSummary(a), ReadInstanceSummary(renamed));
    EXPECT_EQ(ReadInstanceSummary(a), ReadInstanceSummary(written));
    EXPECT_EQ(ReadInstanceSummary(a).seriesText, "SERIES A");
    // A missing file gives a default summary rather than an error, so equal summaries alone do not
    // prove that a file was read.
    EXPECT_EQ(ReadInstanceSummary(folder.File("missing.dcm")), InstanceSummary());
}

TEST_F(EquivalentFiles, SummariesTellVolumesMeshesAndOtherInstancesApart) {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    MeshTree tree;
    tree.InsertRoot(Node(11, "jaw", Scale(1)));
    const std::string meshPath = folder.File("mesh.dcm");
    ASSERT_TRUE(WriteMesh(meshPath, tree));
    const InstanceSummary summary = ReadInstanceSummary(meshPath);
    EXPECT_TRUE(summary.otherInstance);
    EXPECT_FALSE(summary.volumeInstance);
    EXPECT_EQ(summary.rowType, Orvane::DataModule::DataRowType::RawData);
    EXPECT_EQ(summary.instanceValue, Orvane::DataModule::SOPClass::RawDataStorage);
    // Holds header lines only, so the volume flag cannot depend on pixel data.
    const std::string ct = folder.File("ct.dcm");
    ASSERT_TRUE(DataSourceTest::WriteDicomFromDump(
        ct, DataSourceTest::HeaderDump("1.2.840.10008.5.1.4.1.1.2", "1.2.3.9", "CT", "OTHER", "Scanner 9")));
    const InstanceSummary volume = ReadInstanceSummary(ct);
    EXPECT_TRUE(volume.volumeInstance);
    EXPECT_FALSE(volume.otherInstance);
    EXPECT_EQ(volume.rowType, Orvane::DataModule::DataRowType::CtImage);
}

// Each case links one instance to a series in memory, stores the mandible where that kind of row
// keeps its region, and checks what the summary picks up. The series values are the same in all
// cases because they are expected whatever the kind of instance.
TEST(InstanceSummary, EachKindOfInstanceGivesItsAnatomyAndSeries) {
    using namespace Orvane::DataModule;
    const AnatomicRegionDataType mandible(AnatomicRegion::Mandible);
    const struct {
        const char* name;
        SOPClass::Enum sopClass;
        // A plain function pointer, so the lambdas must not capture. Where one casts the row to
        // its own type, a mismatch throws and fails the test.
        void (*prepare)(InstanceDataRow&, const AnatomicRegionDataType&);
        bool acquisition, volume, other;
        int region;
    } cases[] = {
        {"CT", SOPClass::CTImageStorage,
         [](InstanceDataRow& row, const AnatomicRegionDataType& region) {
             dynamic_cast<CtImageDataRow&>(row).m_AnatomicRegionSequence = region;
         },
         true, true, false, AnatomicRegion::Mandible},
        {"X-ray 3D craniofacial", SOPClass::XRay3DCraniofacialImageStorage,
         [](InstanceDataRow& row, const AnatomicRegionDataType& region) {
             dynamic_cast<XRay3DCraniofacialImageDataRow&>(row)
                 .m_SharedFunctionalGroupsSequence.Item()
                 .m_FrameAnatomy.Item()
                 .m_AnatomicRegion = region;
         },
         true, true, false, AnatomicRegion::Mandible},
        {"presentation state", SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass,
         [](InstanceDataRow& row, const AnatomicRegionDataType& region) {
             // This kind keeps the bare code value in a custom data item, under the key
             // WriteMeshFile also uses, instead of a sequence.
             row.m_CustomData["ANATOMIC_REGION"] = PointerDataType(region.m_CodeValue.ToString());
         },
         true, false, true, AnatomicRegion::Mandible},
        {"raw data", SOPClass::RawDataStorage,
         [](InstanceDataRow& row, const AnatomicRegionDataType& region) {
             dynamic_cast<RawDataDataRow&>(row).m_AnatomicRegionSequence = region;
         },
         true, false, true, AnatomicRegion::Mandible},
        {"secondary capture", SOPClass::SecondaryCaptureImageStorage,
         [](InstanceDataRow& row, const AnatomicRegionDataType& region) {
             // The region is set here too, yet Unknown is expected: the acquisition is not read
             // for this kind, so the anatomy is not picked up.
             dynamic_cast<ScImageDataRow&>(row).m_AnatomicRegionSequence = region;
         },
         false, false, false, AnatomicRegion::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatientDataSet dataSet;
        InstanceDataRow* instance = MeshTest::AddLinkedInstance(dataSet, c.sopClass);
        ASSERT_NE(instance, nullptr);
        c.prepare(*instance, mandible);
        SeriesDataRow* series = nullptr;
        ASSERT_TRUE(dataSet.GetSeries(instance, series));
        series->m_SeriesDescription.SetValue("Lower jaw");
        series->m_Laterality.SetValue(Laterality::Left);
        const InstanceSummary summary = MakeInstanceSummary(*instance);
        EXPECT_EQ(summary.acquisitionRead, c.acquisition);
        EXPECT_EQ(summary.volumeInstance, c.volume);
        EXPECT_EQ(summary.otherInstance, c.other);
        EXPECT_EQ(summary.anatomicRegion, c.region);
        EXPECT_EQ(summary.rowType, instance->GetRowType());
        EXPECT_EQ(summary.instanceValue, c.sopClass);
        EXPECT_EQ(summary.seriesText, "Lower jaw");
        EXPECT_EQ(summary.seriesLaterality, Laterality::Left);

        InstanceSummary changed = summary;
        changed.seriesText = "Upper jaw";
        EXPECT_NE(changed, summary);
    }
    // A row outside a patient data set has no series to read.
    PatientDataSet dataSet;
    const InstanceSummary loose = MakeInstanceSummary(*dataSet.NewInstanceRow(SOPClass::CTImageStorage));
    EXPECT_EQ(loose.seriesText, "");
    // The volume flag follows from the row's own kind, so it holds even without a series.
    EXPECT_TRUE(loose.volumeInstance);
}

// One patient data set per description: patients given as name and ID, each with its studies' IDs.
struct PatientSpec {
    const char* name;
    const char* id;
    std::vector<const char*> studies;
};

// Adds each patient before its studies, since AddStudy takes the patient row as parent. A failing
// ASSERT records the failure and returns from Fill alone, so the calling test goes on with a
// partly filled set.
void Fill(Orvane::DataModule::PatientDataSet& dataSet, const std::vector<PatientSpec>& patients) {
    for (const PatientSpec& spec : patients) {
        auto* patient = dataSet.NewPatientRow();
        patient->m_PatientName.FromCharSetString(Orvane::DataModule::MultiCharSetDataType(), spec.name);
        patient->m_PatientID.SetValue(spec.id);
        ASSERT_TRUE(dataSet.AddPatient(patient));
        for (const char* studyId : spec.studies) {
            auto* study = dataSet.NewStudyRow();
            study->m_StudyID.SetValue(studyId);
            ASSERT_TRUE(dataSet.AddStudy(patient, study));
        }
    }
}

// Each case after the first departs from the reference in one respect, so a wrong result points to
// the value that was ignored.
TEST(SamePatientAndStudy, NamesIdsStudyIdsAndCountsMustAgree) {
    const std::vector<PatientSpec> reference = {{"DOE^JANE", "P-17", {"S1"}}};
    const struct {
        const char* name;
        std::vector<PatientSpec> other;
        bool same;
    } cases[] = {
        {"the same patient and study", {{"DOE^JANE", "P-17", {"S1"}}}, true},
        {"another ID", {{"DOE^JANE", "P-18", {"S1"}}}, false},
        {"another name", {{"DOE^JOHN", "P-17", {"S1"}}}, false},
        {"another study", {{"DOE^JANE", "P-17", {"S2"}}}, false},
        {"two studies against one", {{"DOE^JANE", "P-17", {"S1", "S2"}}}, false},
        {"no study", {{"DOE^JANE", "P-17", {}}}, false},
        {"no patient", {}, false},
    };
    // Filled once and compared in each case, so the comparison must leave it unchanged.
    Orvane::DataModule::PatientDataSet a;
    Fill(a, reference);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Orvane::DataModule::PatientDataSet b;
        Fill(b, c.other);
        EXPECT_EQ(SamePatientAndStudy(&a, &b), c.same);
        // The swapped call checks symmetry: with two studies against one, looking up only the
        // studies of the shorter side would find S1 in both and miss S2.
        EXPECT_EQ(SamePatientAndStudy(&b, &a), c.same);
    }
    Orvane::DataModule::PatientDataSet empty;
    // Two empty sets agree in their counts, yet that is not enough to call them the same patient.
    EXPECT_FALSE(SamePatientAndStudy(&empty, &empty)) << "nothing to compare";
    EXPECT_FALSE(SamePatientAndStudy(&a, nullptr));
    EXPECT_FALSE(SamePatientAndStudy(nullptr, &a));
}

} // namespace
