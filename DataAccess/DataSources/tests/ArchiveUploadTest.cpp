/*
 * Checks the constructor of the archive source that copies a whole file-system volume to the
 * archive. The fixture builds that volume once for each test, with two analyses, two linked cross
 * sections and a snapshot. A successful upload is compared with its source item by item, by
 * position, because the identifiers differ between the two. The failure tests refuse a call, cut
 * the server off after a given number of calls, or offer a source with nothing to upload, and
 * check that an exception or a false answer leaves nothing half made.
 */
#include "ArchiveSourceTest.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/TarvosLog.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <wx/mstream.h>

#include <functional>
#include <stdexcept>

using namespace ArchiveSourceTest;
using IOWrapper::ClientDataPtr;
using IOWrapper::DataCrossSectionSC;
using IOWrapper::DataCrossSectionXray3D;
using IOWrapper::IOTarvosWrapper;
using IOWrapper::IOWrapperBase;

namespace {

// A failed read is recorded but does not stop the test, and the text read so far is returned, so a
// comparison of two sources goes on to show the difference.
std::string Contents(IOWrapperBase& source, const wxString& analysis, IOWrapper::ObjectDescription& description) {
    wxMemoryOutputStream out;
    EXPECT_TRUE(source.GetAnalysis3DContents(analysis, out, description));
    return DataSourceTest::StreamText(out);
}

// Name and UID are put into the XML as they are, so callers must pass text without markup
// characters. AddAnalysis looks for the name in this text.
std::string Context(const std::string& uid, const std::string& name) {
    return "<vantel><VeloContext Uid=\"" + uid + "\"><Header><Name>" + name +
           "</Name><Comment>seen</Comment></Header></VeloContext></vantel>";
}

// A file-system volume with two analyses (the first the default): the first has an x-ray cross section
// with its secondary capture and a snapshot, the second nothing.
class ArchiveUpload : public ArchiveSource {
protected:
    void SetUp() override {
        ArchiveSource::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // rest would run on a fixture that was not set up.
        if (IsSkipped())
            return;
        // Both files belong to series 9.9. The source is opened on the first one and takes in the
        // other from the same folder.
        Dicom("fs/Volume/a.dcm", CtClass, "1.5.1", "9.9");
        Dicom("fs/Volume/b.dcm", CtClass, "1.5.2", "9.9");
        m_Fs = std::make_unique<IOWrapper::IOFSWrapper>(wxFileName(W(m_Root.File("fs/Volume/a.dcm"))), "Viewer", "2.0");
        ASSERT_FALSE(m_Fs->GetVolumeUID().empty());
        ASSERT_TRUE(AddAnalysis(*m_Fs, Context("c1", "First"), m_First));
        ASSERT_TRUE(AddAnalysis(*m_Fs, Context("c2", "Second"), m_Second));
        // The first analysis is the default although the second was created last, so an upload
        // that simply left the latest one current would be noticed.
        ASSERT_TRUE(m_Fs->SetDefaultAnalysis3D(m_First));

        DataCrossSectionXray3D* xray = new DataCrossSectionXray3D();
        // The handle holds the payload. The plain pointer is for filling it in and is good while
        // the handle lives.
        const ClientDataPtr xrayPayload(xray);
        xray->SetImageFileName(wxFileName(W(Dicom("in/slice.dcm", ScClass, "7.1", "7.2"))));
        xray->SetImageOverlay(Portability::XmlStream("<overlay id=\"slice\"/>"));
        xray->SetLocalizer1FileName(wxFileName(W(Dicom("in/loc1.dcm", ScClass, "7.3", "7.4"))));
        xray->SetLocalizer1Overlay(Portability::XmlStream("<overlay id=\"first\"/>"));
        xray->SetLocalizer2FileName(wxFileName(W(Dicom("in/loc2.dcm", ScClass, "7.5", "7.6"))));
        xray->SetLocalizer2Overlay(Portability::XmlStream("<overlay id=\"second\"/>"));
        wxString xrayUid, scUid, shot;
        ASSERT_TRUE(m_Fs->CreateCrossSection(m_First, xrayPayload, xrayUid));
        // A secondary capture names its x-ray cross section, so the x-ray one has to be created
        // first to have an identifier.
        DataCrossSectionSC* sc = new DataCrossSectionSC(xrayUid);
        const ClientDataPtr scPayload(sc);
        sc->SetFiles({wxFileName(W(Dicom("in/sc1.dcm", ScClass, "8.1", "8.2")))});
        ASSERT_TRUE(m_Fs->CreateCrossSection(m_First, scPayload, scUid));
        // Not a real image. The tests compare the snapshot's file name and do not look into the
        // file.
        OrvaneTest::WriteFile(m_Root.File("in/shot.png"), "png");
        ASSERT_TRUE(m_Fs->CreateSnapshot(m_First, wxFileName(W(m_Root.File("in/shot.png"))), shot));
    }

    // Takes the description's name from the text itself: a text that contains First is named
    // First, and whatever else is named Second.
    static bool AddAnalysis(IOWrapperBase& source, const std::string& text, wxString& uid) {
        wxMemoryInputStream content(text.data(), text.size());
        IOWrapper::ObjectDescription description;
        description.Name = W(text.find("First") != std::string::npos ? "First" : "Second");
        description.Comment = "seen";
        return source.CreateAnalysis3D(content, description, uid);
    }

    // Calls of the archive that one run of `action` makes when the archive answers all.
    int CallsOf(const std::function<void()>& action) {
        // The log only grows, so the difference in its length is the number of calls the action
        // made.
        const size_t before = m_Archive.CallLog().size();
        action();
        return static_cast<int>(m_Archive.CallLog().size() - before);
    }

    std::unique_ptr<IOWrapper::IOFSWrapper> m_Fs;
    wxString m_First, m_Second;
};

// The archive holds after the upload what the file-system source holds: the analyses' texts and
// descriptions, the default, the cross sections' files and overlays (an overlay the file system keeps
// empty is the archive's patch text), the secondary capture's x-ray cross section and the snapshots.
TEST_F(ArchiveUpload, LeavesTheSameDocumentsOnTheArchiveAsOnTheFileSystem) {
    // The whole upload happens in this constructor. What follows only reads the result back.
    const IOTarvosWrapper uploaded(*m_Fs, W(m_Patient), "/origin/volume");
    IOTarvosWrapper& archive = const_cast<IOTarvosWrapper&>(uploaded);
    EXPECT_EQ(N(archive.GetPatientUID()), m_Patient);
    EXPECT_EQ(m_Archive.Value(N(archive.GetVolumeUID()), "volume", "original_path"), "/origin/volume");
    IOWrapper::FileNameList fsFiles, archiveFiles;
    ASSERT_TRUE(m_Fs->GetVolumeFileNames(fsFiles));
    ASSERT_TRUE(archive.GetVolumeFileNames(archiveFiles));
    // The archive names the same paths as the source, so the upload registers the files where they
    // lie and makes no copies.
    EXPECT_EQ(fsFiles, archiveFiles);

    IOWrapper::UidList fsAnalyses, archiveAnalyses;
    ASSERT_TRUE(m_Fs->GetAnalysis3DUIDList(fsAnalyses));
    ASSERT_TRUE(archive.GetAnalysis3DUIDList(archiveAnalyses));
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(fsAnalyses.size(), archiveAnalyses.size());
    wxString fsDefault, archiveDefault;
    ASSERT_TRUE(m_Fs->GetDefaultAnalysis3D(fsDefault));
    ASSERT_TRUE(archive.GetDefaultAnalysis3D(archiveDefault));
    for (size_t i = 0; i < fsAnalyses.size(); ++i) {
        SCOPED_TRACE(i);
        IOWrapper::ObjectDescription fsDescription, archiveDescription;
        EXPECT_EQ(Contents(*m_Fs, fsAnalyses[i], fsDescription), Contents(archive, archiveAnalyses[i], archiveDescription));
        EXPECT_EQ(fsDescription.Name, archiveDescription.Name);
        EXPECT_EQ(fsDescription.Comment, archiveDescription.Comment);
        // The identifiers differ, so the default is compared by place: it must be at the same
        // index in both lists.
        EXPECT_EQ(fsAnalyses[i] == fsDefault, archiveAnalyses[i] == archiveDefault);

        IOWrapper::UidList fsShots, archiveShots;
        // The answer is left unchecked, since the second analysis has no snapshots. The sizes
        // compared below decide, and there both must be 0.
        m_Fs->GetSnapshotUIDList(fsAnalyses[i], fsShots);
        ASSERT_TRUE(archive.GetSnapshotUIDList(archiveAnalyses[i], archiveShots));
        ASSERT_EQ(fsShots.size(), archiveShots.size());
        for (size_t s = 0; s < fsShots.size(); ++s) {
            wxFileName fsFile, archiveFile;
            ASSERT_TRUE(m_Fs->GetSnapshotFileName(fsShots[s], fsFile));
            ASSERT_TRUE(archive.GetSnapshotFileName(archiveShots[s], archiveFile));
            EXPECT_EQ(fsFile, archiveFile);
        }

        IOWrapper::UidList fsSections, archiveSections;
        m_Fs->GetCrossSectionUIDList(fsAnalyses[i], fsSections);
        ASSERT_TRUE(archive.GetCrossSectionUIDList(archiveAnalyses[i], archiveSections));
        ASSERT_EQ(fsSections.size(), archiveSections.size());
        for (size_t c = 0; c < fsSections.size(); ++c) {
            ClientDataPtr fsPayload, archivePayload;
            ASSERT_TRUE(m_Fs->GetCrossSection(fsSections[c], fsPayload));
            ASSERT_TRUE(archive.GetCrossSection(archiveSections[c], archivePayload));
            // The cast gives null for a payload of the other kind, which selects the branch. The
            // archive's payload must then be of the same kind.
            if (const DataCrossSectionXray3D* fsXray = fsPayload.As<DataCrossSectionXray3D>()) {
                const DataCrossSectionXray3D* fs = fsXray;
                const DataCrossSectionXray3D* ar = archivePayload.As<DataCrossSectionXray3D>();
                ASSERT_NE(ar, nullptr);
                EXPECT_EQ(fs->GetImageFileName(), ar->GetImageFileName());
                EXPECT_EQ(fs->GetImageOverlay().GetText(), ar->GetImageOverlay().GetText());
                EXPECT_EQ(fs->GetLocalizer1FileName(), ar->GetLocalizer1FileName());
                EXPECT_EQ(fs->GetLocalizer1Overlay().GetText(), ar->GetLocalizer1Overlay().GetText());
                EXPECT_EQ(fs->GetLocalizer2FileName(), ar->GetLocalizer2FileName());
                EXPECT_EQ(fs->GetLocalizer2Overlay().GetText(), ar->GetLocalizer2Overlay().GetText());
                wxString child;
                // The link must also be found from the x-ray side, as the child of that cross
                // section.
                EXPECT_TRUE(archive.GetCrossSectionChild(archiveSections[c], child));
            } else {
                const DataCrossSectionSC* fs = fsPayload.As<DataCrossSectionSC>();
                const DataCrossSectionSC* ar = archivePayload.As<DataCrossSectionSC>();
                ASSERT_NE(fs, nullptr);
                ASSERT_NE(ar, nullptr);
                EXPECT_EQ(fs->GetFiles(), ar->GetFiles());
                // Each names the x-ray cross section of its own source.
                const auto at = std::find(fsSections.begin(), fsSections.end(), fs->GetXrayUid());
                ASSERT_NE(at, fsSections.end());
                EXPECT_EQ(ar->GetXrayUid(), archiveSections[static_cast<size_t>(at - fsSections.begin())]);
            }
        }
    }
}

TEST_F(ArchiveUpload, FailureThrowsTheImportReportWithTheServerText) {
    // The quotes and the ampersand have to be escaped in the report. Unescaped they would break
    // the XML, and the parse below would fail.
    m_Archive.Refuse("createImage", 3010, "Archive \"full\" & locked");
    try {
        const IOTarvosWrapper uploaded(*m_Fs, W(m_Patient), "/origin");
        FAIL() << "the upload did not fail";
    } catch (const std::runtime_error& error) {
        pugi::xml_document report;
        ASSERT_TRUE(report.load_string(error.what())) << error.what();
        // With no such item this is an empty node whose attributes read as empty text, so the
        // comparisons fail without a crash.
        const pugi::xml_node refused = report.select_node("//Item[@type='image']").node();
        EXPECT_STREQ(refused.attribute("errorCode").value(), "3010");
        EXPECT_STREQ(refused.attribute("errorMessage").value(), "Archive \"full\" & locked");
        // The volume was stored before the image was refused, and the report keeps that success
        // beside the failure.
        EXPECT_TRUE(report.select_node("//Item[@type='volume' and @errorCode='0']"));
    }
    // Nothing after the refusal: the second analysis is still stored, its children are not asked for.
    EXPECT_EQ(m_Archive.Calls("createAnalysis3D"), 2);
}

TEST_F(ArchiveUpload, SourceWithoutADescribableVolumeFailsBeforeAnyStore) {
    // A source opened on an empty file name has no volume to describe. The upload has to notice
    // before it creates a study, or the patient would be left with an empty one.
    IOWrapper::IOFSWrapper empty(wxFileName(), "Viewer", "2.0");
    EXPECT_THROW(IOTarvosWrapper(empty, W(m_Patient), "/origin"), std::runtime_error);
    EXPECT_EQ(m_Archive.Calls("createStudy"), 0);
    EXPECT_EQ(m_Archive.Calls("createVolume"), 0);
}

// Wherever the archive stops answering, the operation answers false, hands out no identifier and leaves
// the source as it was: no half-opened volume, no half-made upload.
TEST_F(ArchiveUpload, ServerThatStopsMidSequenceLeavesNothingHalfRegistered) {
    const std::string analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
    const auto source = Open(m_Volume);
    wxString xray;
    {
        DataCrossSectionXray3D* payload = new DataCrossSectionXray3D();
        const ClientDataPtr handle(payload);
        payload->SetImageFileName(wxFileName(W(Dicom("cs/slice.dcm", ScClass, "4.1", "4.2"))));
        ASSERT_TRUE(source->CreateCrossSection(W(analysis), handle, xray));
    }
    // Made once and used again for each attempt, so that runs differ in nothing but the point
    // where the server stops.
    const std::string meshFile = Dicom("cs/mesh.dcm", RawClass, "6.1", "6.2");
    const std::string scFile = Dicom("cs/sc.dcm", ScClass, "4.3", "4.4");
    // A scenario has to make the same calls each time it runs, because the count taken from a full
    // run sets the points where the later runs are cut.
    struct Scenario {
        const char* name;
        // Runs the operation; true when it succeeded, with the identifier it handed out.
        std::function<bool(wxString&)> run;
    };
    const Scenario scenarios[] = {
        {"opening an analysis reference",
         [&](wxString& uid) {
             const auto opened = Open(analysis);
             // Holds at each cut: a source has both the volume and the patient or neither of them.
             EXPECT_EQ(opened->GetVolumeUID().empty(), opened->GetPatientUID().empty());
             uid = opened->GetVolumeUID();
             return !uid.empty();
         }},
        {"mesh", [&](wxString& uid) {
             return source->CreateMesh(W(m_Volume), W(analysis), 0, wxFileName(W(meshFile)),
                                       IOWrapper::ObjectDescription(), uid);
         }},
        {"secondary capture", [&](wxString& uid) {
             DataCrossSectionSC* sc = new DataCrossSectionSC(xray);
             const ClientDataPtr handle(sc);
             sc->SetFiles({wxFileName(W(scFile))});
             return source->CreateCrossSection(W(analysis), handle, uid);
         }},
        {"upload", [&](wxString& uid) {
             try {
                 // A failed upload shows as an exception, which is turned into false here. The
                 // identifier is set after the constructor has returned, so a failure leaves it
                 // untouched.
                 const IOTarvosWrapper uploaded(*m_Fs, W(m_Patient), "/origin");
                 uid = uploaded.GetVolumeUID();
                 return true;
             } catch (const std::runtime_error&) {
                 return false;
             }
         }},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        wxString full;
        // The full run proves that the scenario succeeds and measures how many calls it takes.
        const int calls = CallsOf([&] { EXPECT_TRUE(scenario.run(full)); });
        // With a single call there would be no middle of the sequence to stop in.
        ASSERT_GT(calls, 1);
        // A whole secondary capture is taken away again: the x-ray cross section takes one child only.
        if (m_Archive.KindOf(N(full)) == "CrossSection") {
            ASSERT_TRUE(source->DeleteCrossSection(full));
        }
        // A scenario of five calls is cut after 0, 1, 2, 3 and 4 answers. Five answers would be
        // the full run, so the loop ends before it.
        for (int answered = 0; answered < calls; ++answered) {
            SCOPED_TRACE(answered);
            m_Archive.StopAnswering(answered);
            wxString uid = "untouched";
            EXPECT_FALSE(scenario.run(uid));
            // An operation may leave the caller's identifier alone or empty it, but must not hand
            // out one for something unfinished.
            EXPECT_TRUE(uid == "untouched" || uid.empty()) << N(uid);
            // Comes before the check below, which would otherwise fail for want of an answer and
            // prove nothing about the link.
            m_Archive.ResumeAnswering();
            wxString child;
            // The x-ray cross section must have no child after a cut run. This relies on the
            // complete capture having been deleted above.
            EXPECT_FALSE(source->GetCrossSectionChild(xray, child));
        }
    }
}

// A file of another series copied into the open volume's folder that may not be read is no file of the
// volume: the upload stores the volume's files and analyses as it does without it. It had taken the volume
// away from its source, and the upload failed before any store.
TEST_F(ArchiveUpload, AnUnreadableFileOfAnotherSeriesCopiedInLeavesTheUploadWhole) {
    const std::string other = Dicom("fs/Volume/other.dcm", CtClass, "1.6.1", "6.6");
    // The file stays unreadable while this object lives, so it covers both the listing and the
    // upload.
    const OrvaneTest::UnreadableFile locked(other);
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();
    IOWrapper::FileNameList fsFiles, archiveFiles;
    ASSERT_TRUE(m_Fs->GetVolumeFileNames(fsFiles));
    // The two files of series 9.9. The copied one is in series 6.6 and must not be counted, even
    // though its header cannot be read to tell.
    EXPECT_EQ(2u, fsFiles.size());
    const IOTarvosWrapper uploaded(*m_Fs, W(m_Patient), "/origin/volume");
    IOTarvosWrapper& archive = const_cast<IOTarvosWrapper&>(uploaded);
    ASSERT_FALSE(archive.GetVolumeUID().empty());
    ASSERT_TRUE(archive.GetVolumeFileNames(archiveFiles));
    // Compared with the list taken while the copied file was already in the folder, so its path
    // must not have reached the archive either.
    EXPECT_EQ(fsFiles, archiveFiles);
    IOWrapper::UidList analyses;
    ASSERT_TRUE(archive.GetAnalysis3DUIDList(analyses));
    EXPECT_EQ(2u, analyses.size());
}

} // namespace
