// Instance packages written and read through the package adapter: the entries and their order, stored
// bytes judged by unzip and zipinfo, custom data of presentation states, the backup of the package a
// save replaces, and packages other tools wrote.
#include <gtest/gtest.h>

#include <vector>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/PatientDataSet.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"
#include "XmlCodecTesting.h"
#include "Zip/PackageMap.h"
#include "Zip/ZipDataAdapter.h"
#include "Zip/ZipFunctions.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {
namespace {

using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

// In byte order, because tests compare it directly with the names listed from an archive.
const std::vector<std::string> kDocuments = {"equipment.xml", "instance.xml", "patient.xml", "series.xml",
                                             "study.xml"};

// One instance of the class with its patient, study, series and equipment in a patient data set.
InstanceDataRow* AddInstance(PatientDataSet& dataSet, SOPClass::Enum sopClass, const std::string& uid) {
    // New rows are not linked to one another; the merge below joins them into one hierarchy,
    // without which a package cannot be written. The class goes to the series, equipment and
    // instance rows, while patient and study are the same for every class.
    PatientDataRow* patient = dataSet.NewPatientRow();
    patient->m_PatientID.SetValue("P-7");
    StudyDataRow* study = dataSet.NewStudyRow();
    study->m_StudyInstanceUID.SetValue("1.2.3.4");
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    series->m_SeriesInstanceUID.SetValue("1.2.3.4.5");
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    equipment->m_Manufacturer.SetValue("Maker");
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    instance->m_SOPInstanceUID.SetValue(uid);
    DataCollection<InstanceDataRow*> instances;
    EXPECT_TRUE(MergeInstanceHierarchy(dataSet, instances, patient, study, series, equipment, instance, 0));
    // Taken from the collection the merge fills and not from the local pointer, so callers get the
    // row the merge reports.
    return instances.GetFirst();
}

// The instance a package at the path gives.
InstanceDataRow* FillFrom(const std::string& path, PatientDataSet& dataSet,
                          const SOPClass::Enum* sopClass = nullptr) {
    // The adapter is gone when this returns, while callers go on using the row; it is reached
    // through the data set, which therefore has to outlive it.
    ZipDataAdapter adapter(path);
    DataCollection<InstanceDataRow*> instances;
    if (!adapter.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, sopClass)) {
        // Null stands for a package that did not fill, which the corpus test relies on to tell the
        // two kinds of file apart.
        return nullptr;
    }
    EXPECT_EQ(instances.GetCount(), 1u);
    return instances.GetFirst();
}

std::vector<std::string> EntryNames(const std::string& path) {
    std::vector<std::string> names;
    // An EXPECT and not an ASSERT, since the latter can be used only in functions that return
    // nothing. After a failure the names may be incomplete, and the comparison in the caller fails
    // as well.
    EXPECT_TRUE(ListZipEntries(path, names)) << path;
    return names;
}

// Both values carry their length because they contain zero bytes: 5 letters, a zero, 4 letters and
// a zero make 11. The second begins with a zero and ends in 0xff, so handling either as text would
// change it.
const std::string kFirstItem("first\0item\0", 11);
const std::string kSecondItem("\x00\x01\x02\xff", 4);

// Uses a presentation state because custom data goes into the package for that kind of instance
// and not, for example, for a CT image. Each test gets its own folder and data set.
class PresentationStatePackage : public testing::Test {
protected:
    void SetUp() override {
        m_Instance =
            AddInstance(m_DataSet, SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass, "1.2.9");
        ASSERT_NE(m_Instance, nullptr);
        // Set in the reverse of the order expected in the archive, so the order found there must
        // come from sorting and not from insertion.
        m_Instance->m_CustomData["b"].AssignBytes(kSecondItem);
        m_Instance->m_CustomData["A"].AssignBytes(kFirstItem);
    }

    bool Write(const std::string& path) {
        // A new adapter for each save, made without a path; the destination is the argument, and
        // nothing is carried over from an earlier save.
        ZipDataAdapter adapter;
        return adapter.WriteInstance(m_Instance, path, nullptr, nullptr);
    }

    ScopedTempDir m_Dir;
    PatientDataSet m_DataSet;
    // Points to a row reached through m_DataSet, so it is valid only as long as that member.
    InstanceDataRow* m_Instance = nullptr;
};

TEST_F(PresentationStatePackage, HoldsItsItemsAndDocumentsInByteOrderAndReadsThemBackByteForByte) {
    const std::string path = m_Dir.File("state.zip");
    ASSERT_TRUE(Write(path));
    // Items and documents are sorted together as one list: "A" (0x41) comes before "b" (0x62),
    // which comes before the "e" of the first document.
    EXPECT_EQ(EntryNames(path), (std::vector<std::string>{"A", "b", "equipment.xml", "instance.xml",
                                                          "patient.xml", "series.xml", "study.xml"}));

    PatientDataSet read;
    InstanceDataRow* instance = FillFrom(path, read);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetRowType(), DataRowType::GrayscalePresentationState);
    EXPECT_EQ(instance->m_SOPInstanceUID.GetValue(), "1.2.9");
    // Exactly two: the five documents in the same archive must not turn up as custom items.
    ASSERT_EQ(instance->m_CustomData.Count(), 2u);
    EXPECT_EQ(instance->m_CustomData.GetValue("A").GetBytes(), kFirstItem);
    EXPECT_EQ(instance->m_CustomData.GetValue("b").GetBytes(), kSecondItem);
    PatientDataRow* patient = nullptr;
    // Going from the instance to its patient shows that the links between the rows were rebuilt,
    // not just the rows themselves.
    ASSERT_TRUE(read.GetPatient(instance, patient));
    EXPECT_EQ(patient->m_PatientID.ToDisplayString(), "P-7");
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(read.GetEquipment(instance, equipment));
    EXPECT_EQ(equipment->m_Manufacturer.ToDisplayString(), "Maker");
}

TEST_F(PresentationStatePackage, IsAStoredArchiveThatUnzipAndZipinfoAccept) {
    const std::string path = m_Dir.File("state.zip");
    ASSERT_TRUE(Write(path));
    if (!OrvaneTest::HaveTool("unzip") || !OrvaneTest::HaveTool("zipinfo")) {
        GTEST_SKIP() << "unzip or zipinfo is not installed";
    }
    const OrvaneTest::ToolResult test =
        OrvaneTest::RunTool({"unzip", "-t", path}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(test.Succeeded()) << test.output;
    EXPECT_NE(test.output.find("No errors detected"), std::string::npos) << test.output;

    // One line per entry ("... stor ... name") and a total line.
    const std::string listing = OrvaneTest::ToolOutput({"zipinfo", path});
    std::size_t entries = 0;
    // Each pass cuts out one line and moves behind its line break. If the last line has none, the
    // position is set to the end of the text, which finishes the loop.
    for (std::size_t at = 0; at < listing.size();) {
        const std::size_t end = listing.find('\n', at);
        const std::string line = listing.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? listing.size() : end + 1;
        // Entry lines are recognised by how they end, with a document's extension or one of the
        // two item names, so the heading and the total are not counted.
        if (line.size() > 2 &&
            (line.compare(line.size() - 4, 4, ".xml") == 0 || line.back() == 'A' || line.back() == 'b')) {
            ++entries;
            EXPECT_NE(line.find(" stor "), std::string::npos) << line;
        }
    }
    // Two items and five documents. The count also keeps the check inside the loop from passing
    // just because no line was recognised.
    EXPECT_EQ(entries, 7u) << listing;
    // The items are the entries' bytes unchanged, the documents well-formed XML.
    EXPECT_EQ(OrvaneTest::ToolOutput({"unzip", "-p", path, "A"}), kFirstItem);
    for (const std::string& document : kDocuments) {
        const std::string text = OrvaneTest::ToolOutput({"unzip", "-p", path, document});
        EXPECT_NE(XmlCodecModule::Testing::LintDocument(text),
                  XmlCodecModule::Testing::LintVerdict::Malformed)
            << text;
    }
}

TEST_F(PresentationStatePackage, ASaveKeepsThePackageItReplacesAsItsBackup) {
    const std::string path = m_Dir.File("state.zip");
    // Plain text that no save could produce, so it is certain that the file found later is still
    // this one.
    WriteFile(path + ".old", "older backup");
    ASSERT_TRUE(Write(path));
    EXPECT_EQ(ReadFile(path + ".old"), "older backup") << "with no package to replace, the backup stays";
    // The exact bytes are kept because the backup has to be the former package itself and not a
    // package written again with the same content.
    const std::string first = ReadFile(path);

    m_Instance->m_CustomData["A"].AssignBytes("changed");
    ASSERT_TRUE(Write(path));
    EXPECT_EQ(ReadFile(path + ".old"), first);
    EXPECT_NE(ReadFile(path), first);
    // The listing also shows that the temporary file of either save is gone.
    EXPECT_EQ(OrvaneTest::FileNames(m_Dir.Path()), (std::vector<std::string>{"state.zip", "state.zip.old"}));
}

TEST_F(PresentationStatePackage, ASaveThatFailsLeavesThePackageAndItsBackupWhole) {
    const std::string path = m_Dir.File("state.zip");
    ASSERT_TRUE(Write(path));
    // Two saves with different content put both a package and a backup in place before anything
    // fails. Had they been equal, a failed save that moved one over the other would go unnoticed.
    m_Instance->m_CustomData["A"].AssignBytes("second");
    ASSERT_TRUE(Write(path));
    const std::string package = ReadFile(path);
    const std::string backup = ReadFile(path + ".old");
    m_Instance->m_CustomData["A"].AssignBytes("third");

    // The disk fills up half way through the new package.
    const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
        [](const std::string&, size_t size) { return size / 2; });
    // The hook lets only half of each write through, 500 of 1000 bytes for example. A short write
    // has to count as a failure, or a cut archive would replace the good one.
    EXPECT_FALSE(Write(path));
    // Put back before the next step; otherwise the save after it would fail in the write and never
    // reach the rename it is meant to test.
    Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
    // The new package cannot be put in place.
    const auto previousRename = Platform::Win32::SetRenameFunction([](const char*, const char*) {
        // A replaced rename has to set errno as the real one does, next to the -1 that signals the
        // failure.
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(Write(path));
    Platform::Win32::SetRenameFunction(previousRename);
    // An item whose key no archive may hold.
    m_Instance->m_CustomData["../escape"].AssignBytes("x");
    // This step comes last because the bad key stays in the instance, and every later save of it
    // would be refused for that reason.
    EXPECT_FALSE(Write(path));

    // Compared once after all three failures: none of them may have touched either file, and the
    // listing shows that no temporary file remained.
    EXPECT_EQ(ReadFile(path), package);
    EXPECT_EQ(ReadFile(path + ".old"), backup);
    EXPECT_EQ(OrvaneTest::FileNames(m_Dir.Path()), (std::vector<std::string>{"state.zip", "state.zip.old"}));
    EXPECT_FALSE(FileExists(m_Dir.Path() + "/../escape"));
}

TEST_F(PresentationStatePackage, AnItemNamedLikeADocumentLeavesTheDocumentsAlone) {
    const std::string path = m_Dir.File("state.zip");
    // The document wins over an item with the same name. The save still succeeds, so the item is
    // dropped without an error and is missing when the package is read back.
    m_Instance->m_CustomData["instance.xml"].AssignBytes("not a document");
    // Naming the key is enough to create an item without bytes. It is written as an entry of
    // length zero and comes back as a null item, not as one with an empty buffer.
    m_Instance->m_CustomData["empty"];
    ASSERT_TRUE(Write(path));
    PatientDataSet read;
    InstanceDataRow* instance = FillFrom(path, read);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->m_SOPInstanceUID.GetValue(), "1.2.9");
    EXPECT_FALSE(instance->m_CustomData.Contains("instance.xml"));
    ASSERT_TRUE(instance->m_CustomData.Contains("empty"));
    EXPECT_TRUE(instance->m_CustomData.GetValue("empty").IsNull())
        << "an empty entry is an item without buffer";
}

TEST(ZipPackage, CustomDataOfOtherInstancesIsNeitherWrittenNorRead) {
    ScopedTempDir dir;
    PatientDataSet dataSet;
    InstanceDataRow* image = AddInstance(dataSet, SOPClass::CTImageStorage, "1.2.8");
    ASSERT_NE(image, nullptr);
    image->m_CustomData["A"].AssignBytes("item");
    const std::string path = dir.File("ct.zip");
    ZipDataAdapter adapter;
    ASSERT_TRUE(adapter.WriteInstance(image, path, nullptr, nullptr));
    // The save succeeds although the image holds an item; the item is simply left out, and just
    // the five documents are written.
    EXPECT_EQ(EntryNames(path), kDocuments);

    // An entry added by another tool is loaded with the package and passed over.
    ASSERT_TRUE(AddZipEntry(path, "extra", 5, "A"));
    // A named adapter instead of the helper, because the package it loaded is inspected after the
    // fill.
    ZipDataAdapter reader(path);
    PatientDataSet read;
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(reader.Fill(read, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    // The entry is in the loaded package but not in the row below: passing it over happens when
    // the row is filled, not when the archive is read.
    EXPECT_TRUE(reader.GetPackage().Has("A"));
    EXPECT_EQ(instances.GetFirst()->GetRowType(), DataRowType::CtImage);
    EXPECT_EQ(instances.GetFirst()->m_CustomData.Count(), 0u);
}

TEST(ZipPackage, AnInstanceOutsideAWholeHierarchyWritesNothing) {
    ScopedTempDir dir;
    PatientDataSet dataSet;
    // Made by the data set but never merged, so it has no series, study or patient from which the
    // other documents could be written.
    InstanceDataRow* detached = dataSet.NewInstanceRow(SOPClass::CTImageStorage);
    ZipDataAdapter adapter;
    EXPECT_FALSE(adapter.WriteInstance(detached, dir.File("p.zip"), nullptr, nullptr));
    EXPECT_FALSE(adapter.WriteInstance(nullptr, dir.File("p.zip"), nullptr, nullptr));
    // Both refusals come before anything reaches the disk, so not even a temporary file is left.
    EXPECT_TRUE(OrvaneTest::FileNames(dir.Path()).empty());
}

// Pairs a corpus file with whether an instance is expected from it. In the table below, the files
// whose names begin with "ok-" are the ones that fill.
struct CorpusCase {
    const char* file;
    bool fills;
};

// Packages other tools wrote, and broken ones.
TEST(ZipPackage, ReadsWhatOtherToolsWriteAndRefusesBrokenPackages) {
    const CorpusCase cases[] = {
        {"ok-ct-instance.zip", true},
        {"ok-presentation-state.zip", true},
        {"ok-deflated-any-order.zip", true},
        {"ok-no-instance-element.zip", true},
        {"ok-empty-custom-item.zip", true},
        {"ok-case-twins.zip", true},
        {"parent-folder.zip", false},
        {"absolute.zip", false},
        {"name-too-long.zip", false},
        {"cut.zip", false},
        {"bad-checksum.zip", false},
        {"size-lie.zip", false},
        {"count-lie.zip", false},
        {"missing-patient.zip", false},
        {"not-xml-entries.zip", false},
        {"deep-instance.zip", false},
        {"empty-archive.zip", false},
        {"not-a-zip.bin", false},
        {"no-such-file.zip", false},
    };
    for (const CorpusCase& c : cases) {
        // A new data set for each case, so rows from one package cannot be merged with those of
        // the next.
        PatientDataSet dataSet;
        InstanceDataRow* instance =
            FillFrom(OrvaneTest::TestDataDir() + "/zip-package-corpus/" + c.file, dataSet);
        EXPECT_EQ(instance != nullptr, c.fills) << c.file;
    }
    PatientDataSet dataSet;
    // Without a path there is nothing to open, and the fill reports failure just as it does for a
    // broken package.
    ZipDataAdapter withoutPath;
    DataCollection<InstanceDataRow*> instances;
    EXPECT_FALSE(withoutPath.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST(ZipPackage, AnInstanceDocumentWithoutInstanceTakesTheCallersClassOrNone) {
    const std::string path = OrvaneTest::TestDataDir() + "/zip-package-corpus/ok-no-instance-element.zip";
    PatientDataSet dataSet;
    InstanceDataRow* plain = FillFrom(path, dataSet);
    ASSERT_NE(plain, nullptr);
    // With neither an instance element nor a class from the caller, the fill still succeeds and
    // the row is marked as Unknown.
    EXPECT_EQ(plain->GetSOPClass(), SOPClass::Unknown);
    PatientDataSet other;
    const SOPClass::Enum given = SOPClass::DigitalXRayImageStorage_ForPresentation;
    InstanceDataRow* dx = FillFrom(path, other, &given);
    ASSERT_NE(dx, nullptr);
    // The class given by the caller also decides which type of row is made, not merely the value
    // stored in it.
    EXPECT_EQ(dx->GetRowType(), DataRowType::DxImage);
}

TEST(ZipPackage, NamesAlikeButForTheirCaseKeepTheirOwnBytes) {
    PatientDataSet dataSet;
    InstanceDataRow* instance =
        FillFrom(OrvaneTest::TestDataDir() + "/zip-package-corpus/ok-case-twins.zip", dataSet);
    ASSERT_NE(instance, nullptr);
    // Item keys are told apart by case, so neither entry may overwrite the other or be read in its
    // place.
    EXPECT_EQ(instance->m_CustomData.GetValue("K").GetBytes(), "upper");
    EXPECT_EQ(instance->m_CustomData.GetValue("k").GetBytes(), "lower");
}

TEST(ZipPackage, TheFactoryMakesThePackageAdapterWithAndWithoutPath) {
    // Registration comes before the factory is asked for this type, and the test stops here if it
    // fails.
    ASSERT_TRUE(RegisterZipDataAdapter());
    // Making the adapter does not open the package, so the path need not exist; it is only kept
    // and handed back.
    std::unique_ptr<DataAdapter> withPath = CreateDataAdapter(DataAdapterType::Zip, "/some/package.zip");
    // Checks the actual type first, because the static_cast on the next line does not.
    ASSERT_NE(dynamic_cast<ZipDataAdapter*>(withPath.get()), nullptr);
    EXPECT_EQ(static_cast<ZipDataAdapter&>(*withPath).GetPath(), "/some/package.zip");
    EXPECT_EQ(withPath->GetAdapterType(), DataAdapterType::Zip);
    std::unique_ptr<DataAdapter> bare = CreateDataAdapter(DataAdapterType::Zip);
    ASSERT_NE(dynamic_cast<ZipDataAdapter*>(bare.get()), nullptr);
    PatientDataSet dataSet;
    EXPECT_FALSE(bare->Fill(dataSet));
    // Each error is read straight after its own call, since filling and updating without a path
    // report different codes through the same GetError.
    EXPECT_EQ(bare->GetError().GetCode(), DataAdapterErrorCode::FillConnectionNotInitialized);
    EXPECT_FALSE(bare->Update(dataSet));
    EXPECT_EQ(bare->GetError().GetCode(), DataAdapterErrorCode::UpdateConnectionNotInitialized);
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
