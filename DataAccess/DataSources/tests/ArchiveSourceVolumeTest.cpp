/*
 * Runs the archive-backed volume source against a loopback server and checks what a caller is
 * answered, what the server received or holds afterwards, and what the log gained. The fixture
 * supplies a patient, a study and a volume; a test adds further instances through m_Archive and
 * then opens a source with Open. Trouble is arranged before the request it should hit: a refusal,
 * a scripted reply, a stopped server or another port in the setup. Opening hands back a source
 * even when it fails, so failure is read from an empty volume UID and the error text.
 */
#include "ArchiveSourceTest.h"

#include "DataSources/DicomReader.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/TarvosLog.h"
#include "ScopedVariable.h"
#include "TarvosServer/LoopbackServer.h"
#include "TarvosServer/ScriptedReply.h"
#include "TarvosClient/TarvosXPathParser.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <wx/mstream.h>

#include <functional>
#include <stdexcept>

using namespace ArchiveSourceTest;
using IOWrapper::IOTarvosWrapper;

namespace {

// Scan texts and exposure values as the mesh and volume layers read them.
class FixedExtension : public IOWrapper::DicomReader::Extension {
public:
    // These three texts come back as 3dscanobject, 3dscanmode and 3dfunctionalmode in the volume
    // document that CreateVolume sends.
    bool ReadScanDescription(const std::string&, IOWrapper::DicomReader::ScanDescription& description) override {
        description.scanObject = "Maxilla";
        description.scanMode = "Fast";
        description.functionalMode = "Guide";
        return true;
    }
    // The dose grows with the frame count, which lets a test see that the right count was passed:
    // two files give 0.25 * 2 = 0.5, the area_dose_product expected of the new volume.
    bool ReadVolumeAcquisition(const std::string&, const std::string&, int32_t frameCount,
                               IOWrapper::DicomReader::Acquisition& values) override {
        values.dateTime = "20240111093000";
        values.kvp = 90;
        values.tubeCurrent = 6.4;
        values.exposureTime = 12.5;
        values.areaDoseProduct = 0.25 * frameCount;
        return true;
    }
    // Answers that the mesh was not opened and leaves the values untouched, so no acquisition
    // value of a mesh can come from this extension.
    MeshResult ReadMeshAcquisition(const std::string&, IOWrapper::DicomReader::Acquisition&) override {
        return MeshNotOpened;
    }
};

// Puts the fixed extension in place for the lifetime of the object and gives the earlier one back
// at the end. The extension is shared by the whole process, so the guard must be a named local: a
// temporary would restore the old one before the code under test ran.
class WithExtension {
public:
    WithExtension() : m_Previous(IOWrapper::DicomReader::SetExtension(std::make_unique<FixedExtension>())) {}
    ~WithExtension() { IOWrapper::DicomReader::SetExtension(std::move(m_Previous)); }

private:
    // Owns the extension that was in place before; it may be null, and is then put back as null.
    std::unique_ptr<IOWrapper::DicomReader::Extension> m_Previous;
};

} // namespace

// A volume opens as itself and an analysis opens its parent volume, provided it has exactly one
// parent and that parent is a volume. Opening through an analysis also makes that analysis the
// volume's current one, so the rows below depend on their order.
TEST_F(ArchiveSource, OpensAVolumeOrTheOneParentVolumeOfAnAnalysis) {
    const std::string analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
    const std::string other = m_Archive.AddInstance("Analysis3D", m_Volume);
    // Gives the first row its starting point: opening the volume by its own reference must leave
    // this analysis current.
    m_Archive.MakeCurrent(other);
    const std::string orphan = m_Archive.AddInstance("Analysis3D", "");
    const std::string twoParents = m_Archive.AddInstance("Analysis3D", m_Volume);
    // Links a second volume above the analysis, which already has m_Volume as parent, so the
    // parent is ambiguous.
    m_Archive.Link(m_Archive.AddVolume(m_Study), twoParents);
    // The direct parent here is an image. The volume one step further up must not be found through
    // it.
    const std::string underImage = m_Archive.AddInstance("Analysis3D", m_Archive.AddInstance("Image", m_Volume));
    struct Case {
        std::string reference;
        std::string volume;
        std::string current; // the volume's current analysis afterwards
    };
    // The second row moves the current analysis from other to analysis. The four rows after it
    // fail to open and must leave it there, which is why they expect analysis and not other.
    const Case cases[] = {
        {m_Volume, m_Volume, other},      {analysis, m_Volume, analysis}, {orphan, "", analysis},
        {twoParents, "", analysis},       {underImage, "", analysis},     {"unknown", "", analysis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        // Counted before the opening, so that the difference below is what this row alone wrote:
        // one line for a failure, none for a success.
        const size_t lines = m_Log.logger.lines.size();
        const auto source = Open(c.reference);
        EXPECT_EQ(N(source->GetVolumeUID()), c.volume);
        // The patient is filled in together with the volume or not at all; a source with a patient
        // but no volume would look half opened.
        EXPECT_EQ(N(source->GetPatientUID()), c.volume.empty() ? "" : m_Patient);
        EXPECT_EQ(m_Log.logger.lines.size() - lines, c.volume.empty() ? 1u : 0u);
        // Reads the current analysis through a fresh source opened on the volume itself, which
        // does not move it, as the first row shows.
        const auto opened = Open(m_Volume);
        wxString current;
        ASSERT_TRUE(opened->GetDefaultAnalysis3D(current));
        EXPECT_EQ(N(current), c.current);
    }
    EXPECT_EQ(LinesWith("IOTarvosWrapper::IOTarvosWrapper, isAnalysis3D error : No instance unknown"), 1);
}

// A reference the server cannot be asked about is told with the server and what met the call, in the
// source's error text (which the start's warning shows) and in the log's line, which had held no reason:
// nothing listening, a server that closes the connection at once, one that answers an HTTP error, one
// that stays silent past the wait (shortened here), one whose answer does not read whole (cut off, or
// holding a character no XML text can hold, which had read as a success with its text cut short at a
// NUL). A refusal keeps the server's message.
TEST_F(ArchiveSource, AnOpeningTheServerCannotAnswerIsToldWithTheServerAndTheReason) {
    // Takes a port that was just in use and lets its server go at the end of the block, so that a
    // connection to it is refused at once.
    int gonePort = 0;
    {
        const Platform::TarvosServer::LoopbackServer gone;
        gonePort = gone.Port();
    }
    // Set before the first opening. The value is in seconds and shows up in the expected reason of
    // the silent server, "No answer within 1 s".
    const OrvaneTest::ScopedVariable shortWait("ORVANE_ARCHIVE_SERVER_WAIT", "1");
    using Platform::TarvosServer::ScriptedReply;
    // The reason is the tail of the expected text; the server's name and port are put before it in
    // the loop. Each arrange step affects the opening that follows it.
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string reason;
        bool atTheGonePort;
    } cases[] = {
        {"nothing listening", [] {}, "Connection refused", true},
        {"a server that closes at once", [&] { m_Archive.StopAnswering(0); },
         "End of file or no input: message transfer interrupted or timed out", false},
        {"an HTTP error", [&] { m_Server.Script(ScriptedReply::HttpError(501)); }, "HTTP 501 Not Implemented",
         false},
        {"a silent server", [&] { m_Server.Script(ScriptedReply::Silence()); }, "No answer within 1 s",
         false},
        {"a refusal", [&] { m_Archive.Refuse("getInstanceInfo", 7, "No such volume"); }, "No such volume",
         false},
        {"an answer holding a character no XML text can hold",
         [&] {
             // The answer is complete and its status is 0, so the reference to character zero
             // inside object_type is the one thing that can make it malformed. Without that check
             // the type would read as Analysis3D.
             m_Server.Script(ScriptedReply::Answer(
                 "<vantel><status code=\"0\" message=\"done\"/><instance><parameter key=\"object_type\" "
                 "value=\"Analysis3D&#0;\"/><parameter key=\"patient_internal_id\" "
                 "value=\"p\"/></instance></vantel>"));
         },
         "Malformed answer", false},
        {"an answer cut off",
         [&] { m_Server.Script(ScriptedReply::Answer("<vantel><status code=\"0\" message=\"done\"/>")); },
         "Malformed answer", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written on every pass, so that a row does not inherit the dead port of the first one.
        m_Setup.WritePort(c.atTheGonePort ? gonePort : m_Server.Port());
        c.arrange();
        const size_t lines = m_Log.logger.lines.size();
        const auto source = Open(m_Volume);
        // Needed after the row that stops the server, since the later rows must reach it again. It
        // runs for every row and comes after the opening, which has met its trouble by then.
        m_Archive.ResumeAnswering();
        // With port 5000, for instance, a silent server would be told as "Archive server
        // localhost:5000: No answer within 1 s".
        const std::string told =
            "Archive server localhost:" + std::to_string(c.atTheGonePort ? gonePort : m_Server.Port()) + ": " + c.reason;
        EXPECT_TRUE(source->GetVolumeUID().empty());
        EXPECT_EQ(N(source->GetErrorText()), told);
        // Fatal on a mismatch, because the check of the last line below needs the line this
        // opening wrote.
        ASSERT_EQ(m_Log.logger.lines.size(), lines + 1);
        // The log and the error text differ for a refusal: the log has the server's bare message,
        // the error text has the server's name before it. For the other reasons both carry the
        // name.
        const std::string logged = std::string("IOTarvosWrapper::IOTarvosWrapper, isAnalysis3D error : ") +
                                   (c.reason == "No such volume" ? c.reason : told);
        EXPECT_EQ(m_Log.logger.lines.back().message, logged);
    }
    // Once the trouble is over the same reference opens with no error text, so neither the refusal
    // nor a scripted reply outlasts its row.
    m_Setup.WritePort(m_Server.Port());
    const auto opened = Open(m_Volume);
    EXPECT_EQ(N(opened->GetVolumeUID()), m_Volume);
    EXPECT_TRUE(opened->GetErrorText().empty());
}

// The holder answers true for a reference the server does not know. A caller has to look at the
// volume UID to learn whether something was opened.
TEST_F(ArchiveSource, HolderOpensAnUnknownReferenceWithAnEmptyVolume) {
    IOWrapperManager& holder = IOWrapperManager::Instance();
    int32_t mode = 0;
    ASSERT_TRUE(holder.Create(mode, "unknown", "Viewer", "2.0"));
    EXPECT_EQ(IOWrapperManager::ArchiveServer, holder.GetMode());
    EXPECT_TRUE(holder.GetWrapper()->GetVolumeUID().empty());
    // A second Create without a Release in between replaces the wrapper held from the failed
    // opening.
    ASSERT_TRUE(holder.Create(mode, W(m_Volume), "Viewer", "2.0"));
    EXPECT_EQ(N(holder.GetWrapper()->GetVolumeUID()), m_Volume);
    // The holder is shared by the whole process, so it has to let go of its wrapper before the
    // fixture and its server end.
    holder.Release();
}

TEST_F(ArchiveSource, AnalysisListAndDefaultFailWhenTheVolumeHasNone) {
    const auto source = Open(m_Volume);
    // Starts with an entry in it to show that a failing call empties the list and does not leave
    // old identifiers behind.
    IOWrapper::UidList analyses{"stale"};
    wxString current;
    EXPECT_FALSE(source->GetAnalysis3DUIDList(analyses));
    EXPECT_TRUE(analyses.empty());
    EXPECT_FALSE(source->GetDefaultAnalysis3D(current));
    EXPECT_EQ(m_Log.logger.lines.size(), 0u); // the server answered: nothing to log

    // Added after the source was opened. The same source finds it, so the list is asked of the
    // server at the call and not kept from the opening.
    const std::string analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
    EXPECT_TRUE(source->GetAnalysis3DUIDList(analyses));
    EXPECT_EQ(Narrow({analyses.begin(), analyses.end()}), std::vector<std::string>{analysis});

    // A refusal is logged with the server's text, and a refused default still answers true.
    m_Archive.Refuse("setAnalysis3DToCurrent", 77, "Locked by another user");
    // The return value does not tell a caller that the default was refused; the log line checked
    // below does.
    EXPECT_TRUE(source->SetDefaultAnalysis3D(W(analysis)));
    EXPECT_EQ(LinesWith("IOTarvosWrapper::SetDefaultAnalysis3D, setDefaultAnalysis3D error : Locked by another user"), 1);
}

TEST_F(ArchiveSource, VolumeFilesDescriptionAndParentComeFromTheVolumeDocument) {
    // The document gives no slices_path_list, which makes this volume serve two purposes: its text
    // fields can be read while its file names cannot.
    const std::string child = m_Archive.AddVolume(
        m_Study, Document("volume", {{"name", "Guide"}, {"comments", "c"}, {"parent_volume_internal_id", m_Volume},
                                     {"object_creation_date", "2024-02-03T04:05:06+00:00"}}));
    const auto source = Open(child);
    EXPECT_EQ(N(source->GetParentVolumeUID()), m_Volume);
    IOWrapper::ObjectDescription description;
    ASSERT_TRUE(source->GetVolumeGeneralInfo(description));
    EXPECT_EQ(N(description.Name), "Guide");
    EXPECT_EQ(N(description.Comment), "c");
    // The stored time has a zero offset and is formatted in UTC, so the result does not depend on
    // the time zone of the machine.
    EXPECT_EQ(description.CreationDate.Format("%Y-%m-%d %H:%M:%S", wxDateTime::UTC), "2024-02-03 04:05:06");
    // A volume without slices names no file: no list, no file name.
    IOWrapper::FileNameList files;
    wxFileName file;
    EXPECT_FALSE(source->GetVolumeFileNames(files));
    EXPECT_FALSE(source->GetVolumeFileName(file));
    // One line from each of the two calls above.
    EXPECT_EQ(LinesWith("Unable to get the SlicesPathList from the VolumeInfo structure"), 2);

    const auto volume = Open(m_Volume);
    ASSERT_TRUE(volume->GetVolumeFileNames(files));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(N(files[0].GetFullPath()), m_Slice);
    ASSERT_TRUE(volume->GetVolumeFileName(file));
    // The single file name of a volume is its first slice.
    EXPECT_EQ(N(file.GetFullPath()), m_Slice);
    // A volume without a parent answers an empty UID and writes a line about it, although the
    // server did answer.
    EXPECT_TRUE(volume->GetParentVolumeUID().empty());
    EXPECT_EQ(LinesWith("Unable to get the ParentVolumeUID from the VolumeInfo structure"), 1);
}

// Follows the values of a new volume from their sources, the DICOM headers, the extension, the
// description and the arguments, into the document sent to the server, and then into the report.
TEST_F(ArchiveSource, NewVolumeCarriesTheHeaderValuesAndIsReported) {
    const WithExtension extension;
    // Echoes its arguments, so that the dicom_info expected below shows which file was handed to
    // the writer and with which options.
    IOTarvosWrapper::SetImageInformationWriter(
        [](const std::string& path, int32_t options) { return "<info path=\"" + path + "\" o=\"" + std::to_string(options) + "\"/>"; });
    // The date 20240105 and the time 101500 are joined into one series_date, 5 January 2024 at
    // 10:15. Both files are in series 5.5, the UID the series document must carry.
    const std::string first = Dicom("new/a.dcm", CtClass, "5.1", "5.5", "(0008,0021) DA [20240105]\n(0008,0031) TM [101500]\n");
    const std::string second = Dicom("new/b.dcm", CtClass, "5.2", "5.5");
    const auto source = Open(m_Volume);
    IOWrapper::ObjectDescription description; // no creation date
    description.Name = "Reformat";
    wxString created;
    ASSERT_TRUE(source->CreateVolume(W(m_Volume), {wxFileName(W(first)), wxFileName(W(second))}, description, created));
    // The writer is static and would go on serving later tests, so it is taken back as soon as the
    // volume has been made.
    IOTarvosWrapper::SetImageInformationWriter(nullptr);

    // Taken from the request as the server received it, so the checks see what was sent and not
    // what a later reading makes of it.
    const std::string sent = MemberOf("createVolume", "p02_xmlVolumeCompleteInfo");
    EXPECT_EQ(MemberOf("createVolume", "p01_studyUID"), m_Study);
    for (const auto& [key, value] : {std::pair<const char*, std::string>{"dicom_series_instance_uid", "5.5"},
                                     {"modality", "CT"},
                                     {"series_date", Utc(2024, 1, 5, 10, 15)}})
        EXPECT_EQ(ValueOf(sent, "series", key), value) << key;
    // The parent is the first argument of CreateVolume, and the acquisition date is the
    // extension's 20240111093000. A description without a creation date must send an empty
    // object_creation_date, not an invented one.
    const std::pair<const char*, std::string> expected[] = {
        {"name", "Reformat"},
        {"area_dose_product", "0.5"}, {"kvp", "90"},                        {"xray_tube_current", "6.4"},
        {"exposure_time", "12.5"},   {"sop_class_uid", CtClass},            {"3dscanobject", "Maxilla"},
        {"3dscanmode", "Fast"},      {"3dfunctionalmode", "Guide"},         {"parent_volume_internal_id", m_Volume},
        {"images_acquisition_date", Utc(2024, 1, 11, 9, 30)},
        {"object_creation_date", ""}, {"dicom_info", "<info path=\"" + first + "\" o=\"0\"/>"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ValueOf(sent, "volume", key), value) << key;
    // Slice paths keep the order of the file list.
    EXPECT_EQ(ValuesOf(sent, "slices_path_list", "slice_path"), (std::vector<std::string>{first, second}));
    EXPECT_EQ(m_Archive.Value(N(created), "volume", "name"), "Reformat");
    EXPECT_EQ(m_Archive.KindOf(N(created)), "Volume");

    const std::vector<TarvosLogItem> items = NewReportItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GetType(), TarvosLogItem::Volume);
    EXPECT_EQ(N(items[0].GetErrorCode()), "0");
    // The report names the folder the files lie in, with its closing slash, and not one of the
    // files.
    EXPECT_EQ(N(items[0].GetFullPath()), m_Root.File("new/"));
    EXPECT_EQ(items[0].GetInstanceInternalID(), created);
}

// Each row lacks something that is needed to describe a volume: files, a study or a readable
// header. The check comes before the first store, so the archive and the report gain nothing.
TEST_F(ArchiveSource, VolumeCreationStopsBeforeAnyRequestWhenItCannotDescribeTheFiles) {
    OrvaneTest::WriteFile(m_Root.File("notdicom.dcm"), "plain text");
    const auto source = Open(m_Volume);
    const auto nowhere = Open("unknown"); // its volume has no study
    struct Case {
        const char* name;
        // Borrowed from the two sources above, which live until the end of the test.
        IOTarvosWrapper* source;
        IOWrapper::FileNameList files;
        const char* line;
    };
    const Case cases[] = {
        {"no files", source.get(), {}, nullptr},
        {"no study", nowhere.get(), {wxFileName(W(m_Slice))}, "IOTarvosWrapper::GetStudyUID, getStudyUID error : No Volume"},
        {"not DICOM", source.get(), {wxFileName(W(m_Root.File("notdicom.dcm")))},
         "IOTarvosWrapper::CreateVolume error : Unable to extract information from the specified dicom file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand to show that a failure does not write to the caller's identifier, not
        // even to empty it.
        wxString created = "untouched";
        EXPECT_FALSE(c.source->CreateVolume(wxString(), c.files, IOWrapper::ObjectDescription(), created));
        EXPECT_EQ(N(created), "untouched");
        // The row without files expects no particular line, so nothing is looked up for it.
        if (c.line) {
            EXPECT_EQ(LinesWith(c.line), 1);
        }
    }
    EXPECT_EQ(m_Archive.Calls("createVolume"), 0);
    EXPECT_TRUE(NewReportItems().empty());
}

TEST_F(ArchiveSource, AnalysesKeepTheirTextAndDescriptionAndAreReported) {
    const auto source = Open(m_Volume);
    // The name holds an accented letter as the two UTF-8 bytes C3 A9. It must come back byte for
    // byte in the contents, and as the same character in the description.
    const std::string xml = "<vantel><VeloContext Uid=\"c\"><Header><Name>Caf\xC3\xA9</Name></Header></VeloContext></vantel>";
    // The stream reads straight from the string's buffer, so the string has to outlive it.
    wxMemoryInputStream content(xml.data(), xml.size());
    IOWrapper::ObjectDescription description;
    description.Name = wxString::FromUTF8("Caf\xC3\xA9");
    description.Comment = "first look";
    // The fields are taken as UTC and turned into an instant, which stays the same through the
    // archive whatever the local time zone is.
    description.CreationDate = wxDateTime(3, wxDateTime::Feb, 2024, 4, 5, 6).MakeFromUTC();
    wxString analysis;
    ASSERT_TRUE(source->CreateAnalysis3D(content, description, analysis));
    EXPECT_EQ(m_Archive.Parents(N(analysis)), std::vector<std::string>{m_Volume});

    wxMemoryOutputStream out;
    IOWrapper::ObjectDescription read;
    ASSERT_TRUE(source->GetAnalysis3DContents(analysis, out, read));
    EXPECT_EQ(DataSourceTest::StreamText(out), xml);
    EXPECT_EQ(read.Name, description.Name);
    EXPECT_EQ(read.Comment, description.Comment);
    EXPECT_TRUE(read.CreationDate.IsEqualTo(description.CreationDate));

    const std::string changed = "<vantel><VeloContext Uid=\"c\"/></vantel>";
    wxMemoryInputStream newContent(changed.data(), changed.size());
    // Replaces the text under the same identifier. It adds no item to the report: the two items
    // counted below are the creation above and the refused one.
    ASSERT_TRUE(source->SetAnalysis3DContents(analysis, newContent, description));
    wxMemoryOutputStream again;
    ASSERT_TRUE(source->GetAnalysis3DContents(analysis, again, read));
    EXPECT_EQ(DataSourceTest::StreamText(again), changed);

    // The refused creation is reported too, with the server's code and text, and names nothing.
    m_Archive.Refuse("createAnalysis3D", 4003, "Quota exceeded");
    wxMemoryInputStream refused(xml.data(), xml.size());
    wxString none;
    EXPECT_FALSE(source->CreateAnalysis3D(refused, description, none));
    EXPECT_TRUE(none.empty());
    const std::vector<TarvosLogItem> items = NewReportItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].GetType(), TarvosLogItem::Analysis3D);
    EXPECT_EQ(items[0].GetInstanceInternalID(), analysis);
    EXPECT_EQ(N(items[1].GetErrorCode()), "4003");
    EXPECT_EQ(N(items[1].GetErrorMessage()), "Quota exceeded");
    EXPECT_EQ(LinesWith("IOTarvosWrapper::CreateAnalysis3D, createAnalysis3D error : Quota exceeded"), 1);
}

// An analysis the server does not take or give is told with the server named and its answer: its
// refusal's message, or what the call met when it stopped answering or went away; the stored analysis
// stays as it was, and a store that succeeds afterwards leaves no word.
TEST_F(ArchiveSource, AnAnalysisTheServerCannotTakeOrGiveIsToldWithTheServersAnswer) {
    const auto source = Open(m_Volume);
    const std::string xml = "<vantel><VeloContext Uid=\"c\"/></vantel>";
    wxMemoryInputStream content(xml.data(), xml.size());
    wxString analysis;
    ASSERT_TRUE(source->CreateAnalysis3D(content, IOWrapper::ObjectDescription(), analysis));
    const std::string server = "Archive server localhost:" + std::to_string(m_Server.Port());
    const std::string changed = "<vantel><VeloContext Uid=\"d\"/></vantel>";
    // A new stream for each attempt, since reading uses one up and a second store from it would
    // send nothing.
    const auto store = [&] {
        wxMemoryInputStream stream(changed.data(), changed.size());
        return source->SetAnalysis3DContents(analysis, stream, IOWrapper::ObjectDescription());
    };
    const auto read = [&] {
        wxMemoryOutputStream out;
        IOWrapper::ObjectDescription description;
        return source->GetAnalysis3DContents(analysis, out, description);
    };

    // Holds for one call. The next store gets past it and meets the stopped server instead.
    m_Archive.Refuse("setAnalysis3DInfo", 4003, "Quota exceeded");
    EXPECT_FALSE(store());
    EXPECT_EQ(N(source->GetErrorText()), server + ": Quota exceeded");
    m_Archive.StopAnswering(0);
    EXPECT_FALSE(store());
    EXPECT_EQ(N(source->GetErrorText()), server + ": End of file or no input: message transfer interrupted or timed out");
    EXPECT_FALSE(read());
    EXPECT_EQ(N(source->GetErrorText()), server + ": End of file or no input: message transfer interrupted or timed out");
    m_Archive.ResumeAnswering();
    // Asked before a store succeeds, after one that was refused and one that got no answer: the
    // archive still has the first text.
    EXPECT_EQ(m_Archive.Value(N(analysis), "analysis3d", "analysis3D_xml"), xml) << "a refused store changed it";
    int gonePort = 0;
    {
        const Platform::TarvosServer::LoopbackServer gone;
        gonePort = gone.Port();
    }
    // The source stays open and still reports the new port, so the address is taken from the setup
    // for the request and not kept from the opening.
    m_Setup.WritePort(gonePort);
    EXPECT_FALSE(read());
    EXPECT_EQ(N(source->GetErrorText()), "Archive server localhost:" + std::to_string(gonePort) + ": Connection refused");

    m_Setup.WritePort(m_Server.Port());
    ASSERT_TRUE(store());
    // The text of the refused connection is gone after a success, so a caller may read the error
    // text after a call without clearing it first.
    EXPECT_TRUE(source->GetErrorText().empty());
    ASSERT_TRUE(read());
    EXPECT_TRUE(source->GetErrorText().empty());
    EXPECT_EQ(m_Archive.Value(N(analysis), "analysis3d", "analysis3D_xml"), changed);
}

TEST_F(ArchiveSource, DeletingAnAnalysisDeletesItsSnapshotsAndCrossSectionsFirst) {
    const std::string analysis = m_Archive.AddInstance("Analysis3D", m_Volume);
    const std::string shot1 = m_Archive.AddInstance("Image", analysis);
    const std::string shot2 = m_Archive.AddInstance("Image", analysis);
    const std::string crossSection = m_Archive.AddInstance("CrossSection", analysis);
    // A mesh volume under the analysis. Unlike the snapshots and the cross section, it must
    // outlive the analysis.
    const std::string mesh = m_Archive.AddVolume(m_Study, Document("volume", {{"sop_class_uid", RawClass}, {"3dfunctionalmode", "Guide"}}));
    m_Archive.Link(analysis, mesh);
    const auto source = Open(m_Volume);
    ASSERT_TRUE(source->DeleteAnalysis3D(W(analysis)));
    std::vector<std::string> deletions;
    // The log holds the lookups too, so it is reduced to the names that begin with delete; rfind
    // from position 0 matches at the start alone.
    for (const std::string& call : m_Archive.CallLog())
        if (call.rfind("delete", 0) == 0)
            deletions.push_back(call);
    // The order matters: the children go before the analysis they hang under, snapshots first and
    // then cross sections.
    EXPECT_EQ(deletions, (std::vector<std::string>{"deleteImage", "deleteImage", "deleteCrossSection", "deleteAnalysis3D"}));
    for (const std::string& gone : {analysis, shot1, shot2, crossSection})
        EXPECT_FALSE(m_Archive.Exists(gone)) << gone;
    EXPECT_TRUE(m_Archive.Exists(mesh)); // mesh kind 2 selects nothing here
}

// A volume in guide mode is listed once for each guide mesh under it, and once with an empty mesh
// when it has none.
TEST_F(ArchiveSource, VolumeListPairsGuideVolumesWithTheirGuideMeshes) {
    const auto volume = [&](const char* sopClass, const char* mode) {
        return m_Archive.AddVolume(m_Study, Document("volume", {{"sop_class_uid", sopClass}, {"3dfunctionalmode", mode}}));
    };
    const std::string lonely = volume(CtClass, "Guide");
    const std::string guided = volume(CtClass, "Guide");
    // Has the SOP class of a mesh but another mode, so it must not turn up as a mesh of guided.
    const std::string plainChild = volume(RawClass, "Model");
    const std::string mesh1 = volume(RawClass, "Guide");
    // Another SOP class that counts as a mesh, so guided has two meshes and appears in two pairs.
    const std::string mesh2 = volume("1.2.840.10008.5.1.4.1.1.11.1", "Guide");
    for (const std::string& child : {plainChild, mesh1, mesh2})
        m_Archive.Link(guided, child);
    volume(ScClass, "Guide"); // not a volume SOP class
    const auto source = Open(m_Volume);
    IOWrapper::VolumeList list;
    ASSERT_TRUE(source->GetVolumeList(list));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [guide, mesh] : list)
        pairs.emplace_back(N(guide), N(mesh));
    EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::string>>{{lonely, ""}, {guided, mesh1}, {guided, mesh2}}));

    // The list still holds the three pairs of the successful call. The refused one must empty it.
    m_Archive.Refuse("listInstances", 9, "busy", 1);
    EXPECT_FALSE(source->GetVolumeList(list));
    EXPECT_TRUE(list.empty());
}

// A request of the open volume that meets no answer writes its log line with the reason after the colon,
// the server named with what met the call, as the error text tells it; a reference the server holds that
// is no volume (a study's) gives no files and is told with the server's answer. The lines had ended at
// the colon, and the study's failure had left no error text to tell.
TEST_F(ArchiveSource, RequestsThatMeetNoAnswerLogTheirReasonAndAStudyIsNoVolume) {
    const auto source = Open(m_Volume);
    ASSERT_FALSE(source->GetVolumeUID().empty());
    wxString analysis;
    {
        const std::string xml = "<vantel><VeloContext Uid=\"c\"/></vantel>";
        wxMemoryInputStream content(xml.data(), xml.size());
        ASSERT_TRUE(source->CreateAnalysis3D(content, IOWrapper::ObjectDescription(), analysis));
    }
    const std::string server = "Archive server localhost:" + std::to_string(m_Server.Port());
    const std::string reason = server + ": End of file or no input: message transfer interrupted or timed out";
    // The lines are matched with their spacing, and two of them have two spaces after the colon,
    // so the texts must be kept exactly as the source writes them.
    const struct {
        const char* line;
        std::function<bool()> request;
    } cases[] = {
        {"IOTarvosWrapper::GetAnalysis3DContents, getAnalysis3D error : ",
         [&] {
             wxMemoryOutputStream out;
             IOWrapper::ObjectDescription description;
             return source->GetAnalysis3DContents(analysis, out, description);
         }},
        {"IOTarvosWrapper::GetTarvosVolumeFileNames, getVolumeInfo error :  ",
         [&] {
             IOWrapper::FileNameList files;
             return source->GetVolumeFileNames(files);
         }},
        {"IOTarvosWrapper::GetTarvosVolumeGeneralInfo, getVolumeInfo error :  ",
         [&] {
             IOWrapper::ObjectDescription description;
             return source->GetVolumeGeneralInfo(description);
         }},
        {"IOTarvosWrapper::GetParentVolumeUID, getVolumeInfo error : ", [&] { return !source->GetParentVolumeUID().empty(); }},
    };
    // Stays in force for the whole table. The source was opened before, and its four requests
    // still fail, so none of them is served from something remembered.
    m_Archive.StopAnswering(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_FALSE(c.request());
        EXPECT_EQ(LinesWith(c.line + reason), 1);
    }
    m_Archive.ResumeAnswering();

    // The opening itself is not checked here; what counts is that a later request is told with a
    // reason.
    const auto study = Open(m_Study);
    IOWrapper::FileNameList files;
    EXPECT_FALSE(study->GetVolumeFileNames(files));
    EXPECT_TRUE(files.empty());
    // As with a refusal, the error text names the server while the log line has the server's words
    // alone.
    EXPECT_EQ(N(study->GetErrorText()), server + ": No Volume " + m_Study);
    EXPECT_EQ(LinesWith("IOTarvosWrapper::GetTarvosVolumeFileNames, getVolumeInfo error :  No Volume " + m_Study), 1);
}
