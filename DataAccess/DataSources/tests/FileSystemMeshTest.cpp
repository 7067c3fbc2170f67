// Meshes and guides on the file system: x-ray guides beside the volume folder, links and unlinks, the
// patient's guide volumes with their meshes, stored tables naming files elsewhere, the merge of a volume
// folder into another, and the model application's older contexts.
#include "DataSources/FilePathManager.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/IOWrapperClient.h"
#include "FileSystemSourceFixture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>

using namespace FileSystemTest;
using DataSourceTest::MakeDicom;
using DataSourceTest::Wx;
using IOWrapper::IOFSWrapper;
using IOWrapper::IOWrapperBase;

namespace {

wxFileName File(const std::string& path) {
    return wxFileName(Wx(path));
}

// Call this while the file is still at the given path: CreateMesh moves its source file, so the
// tests read the UID first and use it afterwards to build the expected name or to look the mesh
// up.
std::string InstanceUid(const std::string& path) {
    wxString uid;
    IOWrapper::ReadInstanceUid(File(path), uid);
    return uid.utf8_string();
}

// A failed read comes back as an empty string instead of stopping the test. Callers compare or
// search the text, so a failure still shows up there: as an empty entry in a list, or as a search
// that finds nothing.
std::string Contents(IOFSWrapper& source, const wxString& analysis) {
    wxMemoryOutputStream out;
    IOWrapper::ObjectDescription description;
    if (!source.GetAnalysis3DContents(analysis, out, description))
        return std::string();
    return DataSourceTest::StreamText(out);
}

TEST_F(FileSystemSource, XrayGuideLivesBesideTheVolumeFolderStaysRegisteredAndIsNeverDeleted) {
    const std::string made = root.File("in/guide.mesh");
    ASSERT_TRUE(SaveMesh(made, "P1", "9.8.7", "Guide"));
    const std::string sopUid = InstanceUid(made);
    // The expected path has three sources: the folder Guide1 comes from the description's name,
    // the base name "guide" from in/guide.mesh, and the extension .dcm from the volume file. The
    // folder is a sibling of the volume folder, not a child of it.
    const std::string stored = root.File("Patient/Guide1/guide.dcm");
    wxString analysis, guide;
    {
        // The block ends this wrapper before a second one opens the same volume, so the later
        // checks rest on the stored table and not on anything held in memory.
        IOFSWrapper source(Volume(), "V", "1");
        ASSERT_TRUE(NewAnalysis(source, analysis));
        IOWrapper::ObjectDescription description;
        description.Name = "Guide1";
        ASSERT_TRUE(source.CreateMesh("", analysis, IOWrapperBase::XRayGuide, File(made), description, guide));
        EXPECT_TRUE(OrvaneTest::FileExists(stored)) << "own base name, the volume file's extension";
        // Creating a mesh moves the file. After success the source path is empty, which is why the
        // refusal below has to be decided before the move.
        EXPECT_FALSE(OrvaneTest::FileExists(made));
        // A surgical guide needs a readable header: without one nothing moves.
        OrvaneTest::WriteFile(root.File("in/broken.dcm"), "no header");
        wxString broken;
        EXPECT_FALSE(source.CreateMesh("", analysis, IOWrapperBase::SurgicalGuide, File(root.File("in/broken.dcm")),
                                       IOWrapper::ObjectDescription(), broken));
        EXPECT_TRUE(OrvaneTest::FileExists(root.File("in/broken.dcm")));
    }
    // Read back from FilesManager.xml, the guide beside the folder is still known.
    IOFSWrapper source(Volume(), "V", "1");
    IOWrapper::UidList guides;
    ASSERT_TRUE(source.GetGuideUIDList(analysis, IOWrapperBase::XRayGuide, guides));
    EXPECT_EQ(IOWrapper::UidList{guide}, guides);
    wxString found;
    // Whatever the method's name suggests, the value checked here is the guide's own registered
    // UID, not that of the analysis. The lookup key is the instance UID read from the file's
    // header before it was moved.
    ASSERT_TRUE(source.GetAnalysis3DOfChild(Wx(sopUid), IOWrapperBase::XRayGuide, found));
    EXPECT_EQ(guide, found);
    // Deleting reports success and drops the registration even though the file stays. Success here
    // therefore does not mean that the file is gone.
    ASSERT_TRUE(source.DeleteMesh(guide));
    EXPECT_TRUE(OrvaneTest::FileExists(stored)) << "files outside the volume folder are never deleted";
    IOWrapper::UidList left;
    ASSERT_TRUE(source.GetGuideUIDList(analysis, IOWrapperBase::XRayGuide, left));
    EXPECT_TRUE(left.empty());
}

TEST_F(FileSystemSource, UnlinkingAMeshForgetsItButLeavesItsFile) {
    const std::string made = root.File("in/model.dcm");
    ASSERT_TRUE(SaveMesh(made, "P1", "9.8.7", "Model"));
    // A virtual model is filed inside the volume folder under Meshes and renamed to its instance
    // UID, unlike the x-ray guide above, which keeps its base name.
    const std::string stored = volumeFolder + "/Meshes/" + InstanceUid(made) + ".dcm";
    IOFSWrapper source(Volume(), "V", "1");
    wxString first, second, mesh;
    ASSERT_TRUE(NewAnalysis(source, first));
    ASSERT_TRUE(NewAnalysis(source, second));
    ASSERT_TRUE(source.CreateMesh("", first, IOWrapperBase::VirtualModel, File(made), IOWrapper::ObjectDescription(),
                                  mesh));
    ASSERT_TRUE(OrvaneTest::FileExists(stored));
    // Linking the stored path to a second analysis shares the entry already there: one file, one
    // table entry, two parents. The count below is taken after this link so that the unlink can be
    // measured against it.
    ASSERT_TRUE(source.LinkMesh(second, IOWrapperBase::VirtualModel, Wx(stored)));
    const size_t registered = source.GetFileTable().GetFileTable().size();

    ASSERT_TRUE(source.UnLinkMesh(mesh));
    // One unlink removes exactly one entry, although two analyses used the mesh. The loop below
    // then checks that both relations went with it, so neither parent still lists a UID that the
    // table no longer knows.
    EXPECT_EQ(registered - 1, source.GetFileTable().GetFileTable().size());
    for (const wxString& parent : {first, second}) {
        IOWrapper::UidList meshes;
        ASSERT_TRUE(source.GetGuideUIDList(parent, IOWrapperBase::VirtualModel, meshes));
        EXPECT_TRUE(meshes.empty());
    }
    EXPECT_TRUE(OrvaneTest::FileExists(stored));
    EXPECT_FALSE(source.UnLinkMesh(mesh)) << "no longer registered";

    // The two-argument link is the link of an x-ray guide.
    ASSERT_TRUE(source.LinkMesh(first, Wx(stored)));
    IOWrapper::UidList guides;
    ASSERT_TRUE(source.GetGuideUIDList(first, IOWrapperBase::XRayGuide, guides));
    EXPECT_EQ(1u, guides.size());
}

TEST_F(FileSystemSource, VolumeListPairsThePatientsGuideVolumesWithTheMeshesMadeFromThem) {
    const std::string patient = root.File("Patient/");
    // GuideB is written before GuideA but expected after it, so the checks below do not follow the
    // order in which the files were made. The meshes refer to a volume by its second UID, here
    // 7.1.
    ASSERT_TRUE(ScanVolume(patient + "GuideB/g.dcm", "7.11", "7.1", "P1", "Guide"));
    ASSERT_TRUE(ScanVolume(patient + "GuideA/g.dcm", "7.01", "7.0", "P1", "Guide"));
    ASSERT_TRUE(SaveMesh(patient + "MeshOne/m.dcm", "P1", "7.1", "Guide"));
    ASSERT_TRUE(SaveMesh(patient + "MeshTwo/m.dcm", "P1", "7.1", "Guide"));
    // Left out: another patient's guide, a volume that is no guide, a model mesh, a mesh of no listed volume.
    ASSERT_TRUE(ScanVolume(patient + "Stranger/g.dcm", "7.21", "7.2", "P2", "Guide"));
    ASSERT_TRUE(ScanVolume(patient + "Plain/g.dcm", "7.31", "7.3", "P1", "Normal"));
    ASSERT_TRUE(SaveMesh(patient + "Model/m.dcm", "P1", "7.1", "Model"));
    ASSERT_TRUE(SaveMesh(patient + "Orphan/m.dcm", "P1", "7.9", "Guide"));

    IOFSWrapper source(Volume(), "V", "1");
    IOWrapper::VolumeList volumes;
    ASSERT_TRUE(source.GetVolumeList(volumes));
    // The list has one row for each pair, not for each volume. GuideA has no mesh and gives one
    // row with an empty second part; GuideB has two meshes and gives two rows, so 1 + 2 = 3.
    ASSERT_EQ(3u, volumes.size());
    EXPECT_EQ(Wx(patient + "GuideA/g.dcm"), volumes[0].first);
    EXPECT_EQ("", volumes[0].second);
    // The two meshes are compared as a set because their order within one volume is left open.
    const std::set<wxString> meshes{volumes[1].second, volumes[2].second};
    EXPECT_EQ((std::set<wxString>{Wx(patient + "MeshOne/m.dcm"), Wx(patient + "MeshTwo/m.dcm")}), meshes);
    EXPECT_EQ(Wx(patient + "GuideB/g.dcm"), volumes[1].first);
    EXPECT_EQ(Wx(patient + "GuideB/g.dcm"), volumes[2].first);
}

TEST_F(FileSystemSource, StoredTableNamingFilesOutsideTheVolumeFolderLosesThemAndTouchesNothingThere) {
    wxString analysis;
    {
        // This first opening, with one analysis added, leaves a real FilesManager.xml on disk for
        // the test to edit, and an analysis UID for the new relations to hang from.
        IOFSWrapper source(Volume(), "V", "1");
        ASSERT_TRUE(NewAnalysis(source, analysis));
    }
    OrvaneTest::WriteFile(root.File("outside.xml"), "<keep/>");
    OrvaneTest::WriteFile(root.File("Patient/loose.dcm"), "keep");
    FileUtilsUTF8::CreateFolders(root.File("Patient/Guide1"));
    OrvaneTest::WriteFile(root.File("Patient/Guide1/g.dcm"), "guide");
    OrvaneTest::WriteFile(root.File("Patient/Guide1/model.dcm"), "model");
    // A crafted table: the guide beside the folder may stay; every other path leaving the folder may not.
    const struct {
        const char* uid;
        // Relative paths start at the volume folder, which lies directly in Patient. Both
        // ../../outside.xml and ../Guide1/../../outside.xml resolve to the same outside.xml, so a
        // path has to be judged after its dots are resolved and not by how it begins.
        std::string path;
        const char* type;
        // Location and type both count. Entry 52 lies in the same folder as the kept guide 51 but
        // is a virtual model, so it goes; entry 53 has the guide type but lies loose in Patient
        // instead of in a folder beside the volume folder, so it goes too.
        bool kept;
    } entries[] = {{"50", "../../outside.xml", "Analysis3D", false},
                   {"51", "../Guide1/g.dcm", "XRayGuide", true},
                   {"52", "../Guide1/model.dcm", "VirtualModel", false},
                   {"53", "../loose.dcm", "XRayGuide", false},
                   {"54", "../Guide1/../../outside.xml", "XRayGuide", false},
                   {"55", root.File("outside.xml"), "Overlay", false}};
    const std::string table = volumeFolder + "/FilesManager.xml";
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(table.c_str()));
        pugi::xml_node manager = document.select_node("/vantel/FilesManager").node();
        for (const auto& entry : entries) {
            pugi::xml_node file = manager.child("Files").append_child("File");
            file.append_attribute("Uid") = entry.uid;
            file.append_attribute("Path") = entry.path.c_str();
            file.append_attribute("Type") = entry.type;
            pugi::xml_node relation = manager.child("FilesRelations").append_child("FilesRelation");
            // An analysis hangs from the root "0", the other files from the real analysis. These
            // relations make the added entries its children, so deleting it further down would
            // reach their files if the entries had been kept. The comparison goes through
            // std::string because comparing two char pointers would compare addresses.
            relation.append_attribute("ParentUid") = entry.type == std::string("Analysis3D") ? "0" : analysis.utf8_str().data();
            relation.append_attribute("ChildUid") = entry.uid;
        }
        ASSERT_TRUE(document.save_file(table.c_str()));
    }
    {
        IOFSWrapper source(Volume(), "V", "1");
        for (const auto& entry : entries)
            EXPECT_EQ(entry.kept, source.GetFileTable().HasFile(entry.uid)) << entry.path;
        IOWrapper::UidList analyses;
        ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
        EXPECT_EQ(IOWrapper::UidList{analysis}, analyses);
        const std::string text = "<replaced/>";
        wxMemoryInputStream content(text.data(), text.size());
        // With entry 50 dropped, its UID is unknown and the write is refused. Had it been kept,
        // this text would have replaced the contents of outside.xml, which are read back after the
        // block.
        EXPECT_FALSE(source.SetAnalysis3DContents("50", content, IOWrapper::ObjectDescription()));
        // Guide 51 is still registered as a child at this point, so this also covers a kept entry:
        // its registration may go, but its file beside the folder has to stay.
        EXPECT_TRUE(source.DeleteAnalysis3D(analysis));
        EXPECT_EQ(2, capture.logger.SeverityOf("names a file outside the volume folder"));
    }
    // The files are read after the wrapper has ended, so anything it does on closing is covered as
    // well.
    EXPECT_EQ("<keep/>", OrvaneTest::ReadFile(root.File("outside.xml")));
    EXPECT_EQ("keep", OrvaneTest::ReadFile(root.File("Patient/loose.dcm")));
    EXPECT_EQ("guide", OrvaneTest::ReadFile(root.File("Patient/Guide1/g.dcm")));
    EXPECT_EQ("model", OrvaneTest::ReadFile(root.File("Patient/Guide1/model.dcm")));
    EXPECT_EQ(std::string::npos, OrvaneTest::ReadFile(table).find("outside.xml")) << "gone at the next save";
}

TEST_F(FileSystemSource, MergeKeepsAnIdenticalAnalysisReplacesAChangedOneAndCopiesCrossSections) {
    const std::string same = "<vantel><VeloContext Uid=\"c\"/></vantel>";
    // This text and the next share the context Uid "d" and differ only in the name, so they count
    // as two states of one analysis. The text above has the same content on both sides of the
    // merge.
    const std::string fresh = "<vantel><VeloContext Uid=\"d\"><Header><Name>new</Name></Header></VeloContext></vantel>";
    const std::string stale = "<vantel><VeloContext Uid=\"d\"><Header><Name>old</Name></Header></VeloContext></vantel>";
    const std::string destination = root.File("Other/Volume");
    FileUtilsUTF8::CreateFolders(destination);
    ASSERT_TRUE(MakeDicom(destination + "/a.dcm", CtClass, "1.2.3.4.1", "9.8.7"));
    wxString present;
    {
        IOFSWrapper target(File(destination + "/a.dcm"), "V", "1");
        wxString old;
        ASSERT_TRUE(NewAnalysis(target, present, same));
        ASSERT_TRUE(NewAnalysis(target, old, stale));
    }
    IOFSWrapper source(Volume(), "V", "1");
    wxString withCut, changed;
    ASSERT_TRUE(NewAnalysis(source, withCut, same));
    ASSERT_TRUE(NewAnalysis(source, changed, fresh));
    // The raw pointer is kept for the setters of this concrete type. The payload refers to the
    // same object, so what they set is what CreateCrossSection receives.
    auto* xray = new IOWrapper::DataCrossSectionXray3D();
    IOWrapper::ClientDataPtr payload(xray);
    xray->SetImageFileName(File(Image("in/slice.dcm", "3.1", "3.2")));
    xray->SetImageOverlay(Portability::XmlStream("<o/>"));
    wxString cut;
    ASSERT_TRUE(source.CreateCrossSection(withCut, payload, cut));

    // This constructor does the merge itself: it takes the contents of the open source into the
    // destination folder, and the resulting wrapper then works on that destination.
    IOFSWrapper merged(source, File(destination), 1);
    IOWrapper::UidList analyses;
    ASSERT_TRUE(merged.GetAnalysis3DUIDList(analyses));
    std::vector<std::string> texts;
    for (const wxString& analysis : analyses)
        texts.push_back(Contents(merged, analysis));
    // The order of the analyses is not fixed, so the texts are sorted. The first difference is Uid
    // "c" against "d", which puts the unchanged text first. Three entries would mean that the old
    // state survived or the identical analysis was stored twice.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ((std::vector<std::string>{same, fresh}), texts) << "the changed analysis is stored anew, once";
    IOWrapper::UidList cuts;
    // The UID used here was given out by the destination before the merge. Finding the cross
    // section under it shows that the analysis kept its identity and was not stored again under a
    // new UID.
    ASSERT_TRUE(merged.GetCrossSectionUIDList(present, cuts));
    EXPECT_EQ(1u, cuts.size()) << "the identical analysis is kept and receives the cross section";
    EXPECT_TRUE(OrvaneTest::FileExists(destination + "/Captures/3.2.dcm"));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Captures/3.2.dcm")) << "a merge copies, never moves";
}

// A folder of the model application: a mesh file of series 6.6, its context manager kept two folders down
// naming "b" the default, contexts "a" and "b" and one that does not parse, and two captures.
void MakeModelFolder(const std::string& model) {
    FileUtilsUTF8::CreateFolders(model + "/kept/deeper");
    FileUtilsUTF8::CreateFolders(model + "/capture_6.6");
    EXPECT_TRUE(MakeDicom(model + "/m.dcm", RawClass, "6.5", "6.6"));
    // The series UID 6.6 in the file names ties the manager, the contexts and the captures folder
    // to the mesh. The default is "b" and not "a", so simply taking the first context would not
    // pass.
    OrvaneTest::WriteFile(model + "/kept/deeper/ctxtmng_6.6.xml",
                          "<vantel><cuspmarkcontextmanager><DefaultContext Uid=\"b\"/></cuspmarkcontextmanager></vantel>");
    const auto context = [](const char* uid, const char* name) {
        return std::string("<vantel><cuspmarkcontext uid=\"") + uid +
               "\"><module name=\"cuspmarkexam\"><exam><name>" + name +
               "</name><comment>c</comment></exam></module></cuspmarkcontext></vantel>";
    };
    OrvaneTest::WriteFile(model + "/6.6a.xml", context("a", "Exam A"));
    OrvaneTest::WriteFile(model + "/6.6b.xml", context("b", "Exam B"));
    OrvaneTest::WriteFile(model + "/6.6c.xml", "<vantel><broken");
    // The captures belong to the series and not to one context. Each of the three contexts is
    // therefore expected to receive both images.
    OrvaneTest::WriteFile(model + "/capture_6.6/x.tif", "x");
    OrvaneTest::WriteFile(model + "/capture_6.6/y.tif", "y");
}

TEST_F(FileSystemSource, ModelApplicationContextsBecomeAnalysesWithTheirCapturesOnFirstOpening) {
    // Collect makes its copies beside the captures: the opening works on a folder of its own.
    for (const char* folder : {"Patient/Model", "Patient/Opened"})
        MakeModelFolder(root.File(folder));
    const std::string model = root.File("Patient/Model");
    const std::string opened = root.File("Patient/Opened");

    std::unique_ptr<IOWrapper::IOWrapperClient> importer = IOWrapper::CreateIOWrapperClient(File(model + "/m.dcm"));
    ASSERT_NE(nullptr, importer);
    const std::vector<IOWrapper::ImportedContext> records = importer->Collect(File(model + "/m.dcm"));
    // The context that does not parse is counted too: it becomes a record with an empty name and
    // is not skipped.
    ASSERT_EQ(3u, records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const wxString name = records[i].ContextFile.GetFullName();
        // The expectations go by file name because the order of the records is not fixed. Only the
        // suffix of the captures, further down, depends on the position.
        EXPECT_EQ(name == "6.6b.xml", records[i].IsDefault) << name;
        EXPECT_EQ(name == "6.6a.xml" ? "Exam A" : name == "6.6b.xml" ? "Exam B" : "", records[i].Name) << name;
        ASSERT_EQ(2u, records[i].SnapshotImages.size());
        std::set<wxString> shots;
        for (const wxFileName& shot : records[i].SnapshotImages) {
            shots.insert(shot.GetFullName());
            EXPECT_TRUE(OrvaneTest::FileExists(shot.GetFullPath().utf8_string())) << shot.GetFullPath();
        }
        // Every record needs image files of its own, so later ones get a numbered copy: record 0
        // has x.tif and y.tif, record 1 has x#1.tif and y#1.tif, record 2 has x#2.tif and y#2.tif.
        const wxString suffix = i == 0 ? "" : wxString::Format("#%zu", i);
        EXPECT_EQ((std::set<wxString>{"x" + suffix + ".tif", "y" + suffix + ".tif"}), shots) << i;
    }

    // The first opening imports them and clears the older files away.
    IOFSWrapper source(File(opened + "/m.dcm"), "V", "1");
    IOWrapper::UidList analyses;
    ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
    ASSERT_EQ(3u, analyses.size());
    wxString current;
    ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
    // The default is recognised by its contents, since the import gives the analyses UIDs of their
    // own. A failed read would give an empty text and fail here as well.
    EXPECT_NE(std::string::npos, Contents(source, current).find("uid=\"b\""));
    for (const wxString& analysis : analyses) {
        IOWrapper::UidList snapshots;
        ASSERT_TRUE(source.GetSnapshotUIDList(analysis, snapshots));
        EXPECT_EQ(2u, snapshots.size());
    }
    // The list holds files and one folder, so the existence check has to answer for folders too;
    // the check after the loop relies on the same.
    for (const char* gone : {"/6.6a.xml", "/6.6b.xml", "/6.6c.xml", "/kept/deeper/ctxtmng_6.6.xml", "/capture_6.6"})
        EXPECT_FALSE(OrvaneTest::FileExists(opened + gone)) << gone;
    EXPECT_TRUE(OrvaneTest::FileExists(opened + "/kept/deeper")) << "only the captures folder is removed";
}

} // namespace
