/*
 * Sends the requests for volumes, studies, analyses and links to a scripted server on the loopback
 * and checks both ends of the exchange. A test fills the fake archive directly, calls the request
 * function under test, then compares the returned status and output with what the server recorded
 * or the archive now holds. The port written through m_Setup decides which server a request
 * reaches, so it has to be written before the call. Outputs often start with a stale value, which
 * shows whether a call emptied, replaced or left them.
 */
#include "ArchiveRequestTest.h"

#include "TarvosClient/TarvosRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using namespace TarvosHelper;
using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::RecordedRequest;
using Platform::TarvosServer::ScriptedReply;

// Holds one name and two slice paths, so a description with paths (two slices) can be told from
// one without (none) while the name is there in both.
const std::string VolumeDocument = "<vantel type=\"request\" version=\"1.0\">"
                                   "<volume><parameter key=\"name\" value=\"Upper jaw\"/></volume>"
                                   "<slices_path_list><parameter key=\"slice_path\" value=\"/data/s1.dcm\"/>"
                                   "<parameter key=\"slice_path\" value=\"/data/s2.dcm\"/></slices_path_list>"
                                   "</vantel>";

class VolumeRequests : public ArchiveRequestTest {
protected:
    // GoogleTest builds a new fixture for each test, so the patient and study made here are not
    // shared between tests.
    VolumeRequests() {
        m_Patient = m_Archive.AddPatient();
        m_Study = m_Archive.AddStudy(m_Patient);
    }

    std::string m_Patient;
    std::string m_Study;
};

// The flag chooses the paths the server puts into the description; the request is the six-line document.
TEST_F(VolumeRequests, AskForAllPathsOrForThumbnailsOnly) {
    const std::string volume = m_Archive.AddVolume(m_Study, VolumeDocument);
    for (const bool allPaths : {true, false}) {
        SCOPED_TRACE(allPaths ? "all paths" : "thumbnails only");
        // The recorded requests add up over both passes: the count before the call is 0 in the
        // first pass and 1 in the second.
        const size_t before = RequestsOf("getVolumeInfo").size();
        VolumeInfo info;
        const StatusInfo status = getVolumeInfo(W(volume), allPaths, info);
        ASSERT_TRUE(status.IsOk());
        const std::vector<RecordedRequest> requests = RequestsOf("getVolumeInfo");
        // Fatal checks, because back() and members[0] below are undefined on an empty vector.
        ASSERT_EQ(requests.size(), before + 1);
        ASSERT_EQ(requests.back().members.size(), 1u);
        // The text is compared whole, so tabs, line feeds and the space before "/>" count as well
        // as the values.
        EXPECT_EQ(requests.back().members[0].text, "<vantel type=\"request\" version=\"1.0\">\n"
                                                   "\t<volume>\n"
                                                   "\t\t<parameter key=\"internal_id\" value=\"" +
                                                       volume +
                                                       "\" />\n"
                                                       "\t\t<parameter key=\"path_type\" value=\"" +
                                                       (allPaths ? "all" : "thumbnail") +
                                                       "\" />\n"
                                                       "\t</volume>\n"
                                                       "</vantel>\n");
        wxString name;
        EXPECT_TRUE(info.GetName(name));
        EXPECT_EQ(name, "Upper jaw");
        std::list<wxFileName> slices;
        // For thumbnails the getter itself has to return false, besides leaving the list empty;
        // the name above is expected either way.
        EXPECT_EQ(info.GetSlicePath(slices), allPaths);
        EXPECT_EQ(slices.size(), allPaths ? 2u : 0u);
    }
}

// A new volume is linked below its parent only after the server accepted it, and the new identifier comes
// from the creation's answer in every case.
TEST_F(VolumeRequests, CreateAVolumeAndLinkItBelowItsParentOnlyWhenAccepted) {
    struct Case {
        const char* name;
        bool withParent;
        bool refuseCreation;
        bool refuseLink;
        // Requests the server has to see in total: the creation, plus the link if one is sent. The
        // code below is that of the last request made.
        int calls;
        int code;
    };
    // A refused creation stops after one call with 3001 although a parent was given. A refused
    // link takes two calls and ends with 3002, after the volume has already been created.
    const Case cases[] = {
        {"no parent", false, false, false, 1, 0},
        {"a parent, creation refused", true, true, false, 1, 3001},
        {"a parent, creation accepted", true, false, false, 2, 0},
        {"a parent, link refused", true, false, true, 2, 3002},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A server and archive for each case keep refusals and recorded requests from carrying
        // over, so the total can be compared without a count taken beforehand.
        LoopbackServer server;
        Platform::TarvosServer::FakeArchive archive(server);
        m_Setup.WritePort(server.Port());
        const std::string study = archive.AddStudy(archive.AddPatient());
        const std::string parent = archive.AddVolume(study);
        if (entry.refuseCreation)
            archive.Refuse("createVolume", 3001, "Study is closed");
        // The refusal is set by request name, so the creation still succeeds and the failure comes
        // from the second step.
        if (entry.refuseLink)
            archive.Refuse("linkInstance", 3002, "Link refused");
        VolumeInfo info;
        // The last two bytes are the UTF-8 form of an accented e; the archive must hold the same
        // bytes afterwards.
        info.SetName(W("Lower jaw \xC3\xA9"));
        wxString created = "stale";
        const StatusInfo status =
            createVolume(W(study), entry.withParent ? W(parent) : wxString(), info, created);
        EXPECT_EQ(status.GetCode(), entry.code);
        EXPECT_EQ(server.Requests().size(), static_cast<size_t>(entry.calls));
        if (entry.refuseCreation) {
            EXPECT_EQ(status.GetMessage(), "Study is closed");
            EXPECT_EQ(created, "");
            // No volume was made, so there is no identifier to look up in the archive.
            continue;
        }
        // The case with the refused link gets here too: the call reports 3002, yet the output
        // names the new volume, which stays in the archive without a parent. A caller has to
        // expect an identifier beside a failed status.
        const std::string id = N(created);
        EXPECT_EQ(archive.KindOf(id), "Volume");
        EXPECT_EQ(archive.Value(id, "volume", "name"), "Lower jaw \xC3\xA9");
        // True just when the parent is the sole entry; an empty list or a further parent makes it
        // false.
        const bool linked = archive.Parents(id) == std::vector<std::string>{parent};
        EXPECT_EQ(linked, entry.withParent && !entry.refuseLink);
    }
}

// Code 1050 is a success too: the link follows it.
TEST_F(VolumeRequests, TakeCode1050AsSuccessBeforeLinking) {
    m_Archive.SetSuccessCode(1050);
    const std::string parent = m_Archive.AddVolume(m_Study);
    wxString created;
    const StatusInfo status = createVolume(W(m_Study), W(parent), VolumeInfo(), created);
    EXPECT_TRUE(status.IsOk());
    // The code reaches the caller as the server sent it and is not turned into 0.
    EXPECT_EQ(status.GetCode(), 1050);
    EXPECT_EQ(m_Archive.Children(parent), std::vector<std::string>{N(created)});
}

// Lists come in document order and replace what the output held; identifiers travel as UTF-8 both ways.
TEST_F(VolumeRequests, ListVolumesAndAnalysesInTheServersOrder) {
    // The identifiers are out of alphabetical order on purpose of the check: a client that sorted
    // them would return v-1 before v-3 and fail.
    const std::vector<std::string> volumes = {m_Archive.AddVolume(m_Study, "", "v-3"),
                                              m_Archive.AddVolume(m_Study, "", "v-\xC3\xA9"),
                                              m_Archive.AddVolume(m_Study, "", "v-1")};
    std::list<wxString> found = {"stale"};
    EXPECT_TRUE(getVolumeUIDListFromPatient(W(m_Patient), found).IsOk());
    EXPECT_EQ(Narrow(found), volumes);
    EXPECT_EQ(ValueOf(MemberOf("listObjects", "filter"), "filter", "type"), "volume");

    // The bytes after "p-" are the euro sign in UTF-8. If they were damaged on the way, the server
    // would not find this patient.
    const std::string other = m_Archive.AddPatient("p-\xE2\x82\xAC");
    m_Archive.AddVolume(m_Archive.AddStudy(other), "", "only");
    // The list still holds the three volumes of the first patient, so a call that appended would
    // give four entries instead of one.
    EXPECT_TRUE(getVolumeUIDListFromPatient(W(other), found).IsOk());
    EXPECT_EQ(Narrow(found), std::vector<std::string>{"only"});

    const std::vector<std::string> analyses = {m_Archive.AddInstance("Analysis3D", volumes[0]),
                                               m_Archive.AddInstance("Analysis3D", volumes[0])};
    // A child of another kind below the same volume, which must not turn up among the analyses.
    m_Archive.AddInstance("Image", volumes[0]);
    found = {"stale"};
    EXPECT_TRUE(getAnalysis3DUIDList(W(volumes[0]), found).IsOk());
    EXPECT_EQ(Narrow(found), analyses);
}

// A volume's and an analysis's child volumes are asked for with the same request.
TEST_F(VolumeRequests, ListChildVolumesOfAVolumeAndOfAnAnalysisAlike) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    const std::string analysis = m_Archive.AddInstance("Analysis3D", volume);
    const std::vector<std::string> ofVolume = {m_Archive.AddInstance("Volume", volume),
                                               m_Archive.AddInstance("Volume", volume)};
    // Must be left out of the answer, since the request filters the children by type.
    m_Archive.AddInstance("CrossSection", volume);
    const std::string ofAnalysis = m_Archive.AddInstance("Volume", analysis);

    std::list<wxString> found;
    EXPECT_TRUE(getVolumeUIDListFromVolume(W(volume), found).IsOk());
    EXPECT_EQ(Narrow(found), ofVolume);
    EXPECT_TRUE(getVolumeUIDListFromAnalysis3D(W(analysis), found).IsOk());
    EXPECT_EQ(Narrow(found), std::vector<std::string>{ofAnalysis});

    const std::vector<RecordedRequest> requests = RequestsOf("listInstances");
    ASSERT_EQ(requests.size(), 2u);
    ASSERT_EQ(requests[0].members.size(), 1u);
    ASSERT_EQ(requests[1].members.size(), 1u);
    // The two requests may differ in the parent's identifier alone, so it is exchanged before the
    // texts are compared. If the identifier were missing, find would give npos and replace would
    // throw, which also fails the test.
    std::string fromAnalysis = requests[1].members[0].text;
    fromAnalysis.replace(fromAnalysis.find(analysis), analysis.size(), volume);
    EXPECT_EQ(requests[0].members[0].text, fromAnalysis);
    EXPECT_EQ(ValueOf(fromAnalysis, "filter", "child_instance_type"), "volume");
}

// The volume of an analysis is its one parent, and only when that parent is a volume.
TEST_F(VolumeRequests, FindTheVolumeOfAnAnalysisOnlyThroughItsOneVolumeParent) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    struct Case {
        const char* name;
        std::vector<std::string> parents; // kinds of the analysis's parents
        // One call when the list of parents already decides, two when a single parent has to be
        // looked at as well.
        int calls;
        bool found;
    };
    // Two parents end the search after one call even though both are volumes, since neither can be
    // preferred. A single parent of kind "volume" costs the second call and is then turned down,
    // because the kind is compared with its case.
    const Case cases[] = {
        {"one volume", {"Volume"}, 2, true},
        {"no parent", {}, 1, false},
        {"two parents", {"Volume", "Volume"}, 1, false},
        {"an analysis as parent", {"Analysis3D"}, 2, false},
        {"a parent of the kind in lower case", {"volume"}, 2, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Made without a parent; the loop below links exactly those the case names.
        const std::string analysis = m_Archive.AddInstance("Analysis3D", "");
        std::vector<std::string> parents;
        for (const std::string& kind : entry.parents) {
            // A parent of another kind is itself placed below a volume. The search must not climb
            // on to that one: it looks at the direct parent and stops.
            parents.push_back(kind == "Volume" ? m_Archive.AddVolume(m_Study)
                                               : m_Archive.AddInstance(kind, volume));
            m_Archive.Link(parents.back(), analysis);
        }
        // The cases share one server, so the calls are counted from here.
        const size_t before = m_Server.Requests().size();
        wxString found = "unchanged";
        const StatusInfo status = getVolumeUIDFromAnalysis3D(W(analysis), found);
        EXPECT_EQ(m_Server.Requests().size() - before, static_cast<size_t>(entry.calls));
        EXPECT_EQ(status.IsOk(), entry.found);
        if (entry.found) {
            EXPECT_EQ(found, W(parents[0]));
        } else {
            // Not finding a volume gives -1 and an empty message, the same pair as an unreachable
            // server, so the status alone does not tell the two apart. The output keeps its old
            // value here.
            EXPECT_EQ(status.GetCode(), -1);
            EXPECT_EQ(status.GetMessage(), "");
            EXPECT_EQ(found, "unchanged");
        }
    }
    const std::vector<RecordedRequest> listings = RequestsOf("listLinkedInstance");
    ASSERT_FALSE(listings.empty());
    EXPECT_EQ(ValueOf(listings[0].members[0].text, "filter", "link_type"), "parents");
}

// Only the object type "Analysis3D" spelt exactly so is an analysis.
TEST_F(VolumeRequests, RecogniseAnAnalysisByItsExactObjectType) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    const std::pair<std::string, bool> kinds[] = {
        {"Analysis3D", true}, {"analysis3d", false}, {"ANALYSIS3D", false}, {"Volume", false}};
    for (const auto& [kind, expected] : kinds) {
        SCOPED_TRACE(kind);
        // Starts as the opposite of the expected answer, so a call that left it untouched would
        // fail.
        bool analysis = !expected;
        EXPECT_TRUE(isAnalysis3D(W(m_Archive.AddInstance(kind, volume)), analysis).IsOk());
        EXPECT_EQ(analysis, expected);
    }
    // For an unknown identifier the call fails and also clears the flag, so a stale true cannot be
    // taken for an answer.
    bool analysis = true;
    const StatusInfo status = isAnalysis3D(W("nothing"), analysis);
    EXPECT_FALSE(status.IsOk());
    EXPECT_FALSE(analysis);
}

// The study is created through the client, and a volume below it then has to lead back to the same
// study and, one level further up, to the patient. The patient's identifier holds a non-ASCII
// letter, so its UTF-8 form is tested in both directions.
TEST_F(VolumeRequests, ReadTheStudyAndThePatientOfAVolume) {
    const std::string patient = m_Archive.AddPatient("p-\xC3\xB8");
    wxString study;
    EXPECT_TRUE(createStudy(W(patient), W("1.2.840.99.1"), study).IsOk());
    EXPECT_EQ(ValueOf(MemberOf("createStudy", "studyInfo"), "study", "dicom_study_instance_uid"),
              "1.2.840.99.1");
    const std::string volume = m_Archive.AddVolume(N(study));

    wxString readStudy;
    EXPECT_TRUE(getStudyUID(W(volume), readStudy).IsOk());
    EXPECT_EQ(readStudy, study);
    wxString readPatient;
    EXPECT_TRUE(getPatientUID(W(volume), readPatient).IsOk());
    EXPECT_EQ(readPatient, W(patient));

    // A refusal comes back as the server gave it, and the output is emptied.
    wxString none = "stale";
    const StatusInfo refused = createStudy(W("no such patient"), W("1.2"), none);
    EXPECT_EQ(refused.GetCode(), 1);
    EXPECT_EQ(refused.GetMessage(), "No Patient no such patient");
    EXPECT_EQ(none, "");
}

// Analyses: created below a volume, described, changed, made current and deleted.
TEST_F(VolumeRequests, KeepTheAnalysesOfAVolume) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    wxString current = "stale";
    // A volume without analyses is no error: the call succeeds and empties the output.
    EXPECT_TRUE(getDefaultAnalysis3D(W(volume), current).IsOk());
    EXPECT_EQ(current, "");

    Analysis3DInfo info;
    info.SetName(W("Implant plan"));
    info.SetAnalysis3DXml(W("<plan implants=\"2\"/>"));
    wxString first;
    wxString second;
    // Fatal, because the steps below work with the identifiers these calls return.
    ASSERT_TRUE(createAnalysis3D(W(volume), info, first).IsOk());
    ASSERT_TRUE(createAnalysis3D(W(volume), Analysis3DInfo(), second).IsOk());
    EXPECT_EQ(m_Archive.Children(volume), Narrow({first, second}));

    // The first analysis stays the current one after a second is created; the change takes an
    // explicit call.
    EXPECT_TRUE(getDefaultAnalysis3D(W(volume), current).IsOk());
    EXPECT_EQ(current, first);
    // Takes the analysis alone; the volume it becomes current for follows from where it was
    // created.
    EXPECT_TRUE(setDefaultAnalysis3D(second).IsOk());
    EXPECT_TRUE(getDefaultAnalysis3D(W(volume), current).IsOk());
    EXPECT_EQ(current, second);

    Analysis3DInfo read;
    EXPECT_TRUE(getAnalysis3D(first, read).IsOk());
    wxString text;
    EXPECT_TRUE(read.GetAnalysis3DXml(text));
    EXPECT_EQ(text, "<plan implants=\"2\"/>");
    // The object still carries the name and plan it was created with, so the change sends these
    // again together with the comment.
    info.SetComments(W("moved"));
    EXPECT_TRUE(setAnalysis3D(first, info).IsOk());
    EXPECT_EQ(m_Archive.Value(N(first), "analysis3d", "comments"), "moved");

    EXPECT_TRUE(deleteAnalysis3D(first).IsOk());
    EXPECT_FALSE(m_Archive.Exists(N(first)));
    // Deleting twice is refused by the server with code 1, in contrast to the -1 of a request that
    // got no answer.
    const StatusInfo again = deleteAnalysis3D(first);
    EXPECT_FALSE(again.IsOk());
    EXPECT_EQ(again.GetCode(), 1);
}

// Both objects are volumes of one study, so nothing but the argument order tells parent from
// child: the parent comes first in linking and in unlinking.
TEST_F(VolumeRequests, LinkUnlinkAndDeleteStoredObjects) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    const std::string mesh = m_Archive.AddVolume(m_Study);
    EXPECT_TRUE(linkInstance(W(volume), W(mesh)).IsOk());
    const std::string linkDocument = MemberOf("linkInstance", "linkInformation");
    EXPECT_EQ(ValueOf(linkDocument, "link_information", "parent_instance_internal_id"), volume);
    EXPECT_EQ(ValueOf(linkDocument, "link_information", "child_instance_internal_id"), mesh);
    EXPECT_EQ(m_Archive.Children(volume), std::vector<std::string>{mesh});

    EXPECT_TRUE(unlinkInstance(W(volume), W(mesh)).IsOk());
    EXPECT_EQ(ValueOf(MemberOf("unlinkInstance", "unlinkInformation"), "unlink_information",
                      "child_instance_internal_id"),
              mesh);
    EXPECT_TRUE(m_Archive.Children(volume).empty());
    // The link is already gone, and removing it again counts as a failure.
    EXPECT_FALSE(unlinkInstance(W(volume), W(mesh)).IsOk());

    EXPECT_TRUE(deleteVolume(W(mesh)).IsOk());
    // The identifier travels as the plain text of its member, not inside an XML document as in the
    // link requests.
    EXPECT_EQ(MemberOf("deleteVolume", "volumeUID"), mesh);
    EXPECT_FALSE(m_Archive.Exists(mesh));
}

// Without a server every request fails with code -1 and an empty message, and its outputs are emptied.
TEST_F(VolumeRequests, FailWithCodeMinusOneAndEmptiedOutputsWithoutAServer) {
    PointAtNoServer();
    const wxString id = "v-1";
    wxString text = "stale";
    std::list<wxString> list = {"stale"};
    // Both descriptions get a name first, so that the checks after the loop can see it was
    // removed.
    VolumeInfo volume;
    volume.SetName(W("stale"));
    Analysis3DInfo analysis;
    analysis.SetName(W("stale"));
    bool flag = true;
    // Names which of the three shared variables a case has to empty; the other two must keep their
    // values. None stands for calls that touch none of them, among them those that fill a
    // description.
    enum Output { None, Text, List, Flag };
    struct Case {
        const char* name;
        std::function<StatusInfo()> call;
        Output output;
    };
    // The lambdas capture by reference, so they see the values the loop resets, and the order
    // matters for the descriptions: getVolumeInfo and getAnalysis3D have emptied them before later
    // cases send them.
    const Case cases[] = {
        {"deleteVolume", [&] { return deleteVolume(id); }, None},
        {"getVolumeInfo", [&] { return getVolumeInfo(id, true, volume); }, None},
        {"getStudyUID", [&] { return getStudyUID(id, text); }, Text},
        {"createStudy", [&] { return createStudy(id, id, text); }, Text},
        {"getPatientUID", [&] { return getPatientUID(id, text); }, Text},
        {"isAnalysis3D", [&] { return isAnalysis3D(id, flag); }, Flag},
        {"getVolumeUIDListFromPatient", [&] { return getVolumeUIDListFromPatient(id, list); }, List},
        {"getVolumeUIDListFromVolume", [&] { return getVolumeUIDListFromVolume(id, list); }, List},
        {"getVolumeUIDListFromAnalysis3D", [&] { return getVolumeUIDListFromAnalysis3D(id, list); }, List},
        {"deleteAnalysis3D", [&] { return deleteAnalysis3D(id); }, None},
        {"getAnalysis3D", [&] { return getAnalysis3D(id, analysis); }, None},
        {"setAnalysis3D", [&] { return setAnalysis3D(id, analysis); }, None},
        {"setDefaultAnalysis3D", [&] { return setDefaultAnalysis3D(id); }, None},
        {"getDefaultAnalysis3D", [&] { return getDefaultAnalysis3D(id, text); }, Text},
        {"getAnalysis3DUIDList", [&] { return getAnalysis3DUIDList(id, list); }, List},
        {"createAnalysis3D", [&] { return createAnalysis3D(id, analysis, text); }, Text},
        {"linkInstance", [&] { return linkInstance(id, id); }, None},
        {"unlinkInstance", [&] { return unlinkInstance(id, id); }, None},
        {"createVolume", [&] { return createVolume(id, id, volume, text); }, Text},
        // Its output is set only from a volume found.
        {"getVolumeUIDFromAnalysis3D", [&] { return getVolumeUIDFromAnalysis3D(id, text); }, None},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Set again before each call, or a value emptied by one case would hide a fault in the
        // next.
        text = "stale";
        list = {"stale"};
        flag = true;
        const StatusInfo status = entry.call();
        EXPECT_FALSE(status.IsOk());
        EXPECT_EQ(status.GetCode(), -1);
        EXPECT_EQ(status.GetMessage(), "");
        // For isAnalysis3D, for example, the text stays "stale", the list keeps its entry and the
        // flag turns false, since entry.output equals Flag.
        EXPECT_EQ(text, entry.output == Text ? "" : "stale");
        EXPECT_EQ(list.empty(), entry.output == List);
        EXPECT_EQ(flag, entry.output != Flag);
    }
    // Checked after the loop because no case gives the descriptions a name again.
    wxString name;
    EXPECT_FALSE(volume.GetName(name));
    EXPECT_EQ(volume.ToString(), "");
    EXPECT_FALSE(analysis.GetName(name));
}

// Each request reads the port anew: a server that moves is found at once.
TEST_F(VolumeRequests, ReadThePortForEveryRequest) {
    const std::string volume = m_Archive.AddVolume(m_Study);
    wxString study;
    EXPECT_TRUE(getStudyUID(W(volume), study).IsOk());

    // This server knows no volume and gives one scripted answer, so "elsewhere" can have come from
    // nowhere but here.
    LoopbackServer moved;
    moved.Script(ScriptedReply::Answer("<vantel><status code=\"0\"/><study><parameter key=\"internal_id\" "
                                       "value=\"elsewhere\"/></study></vantel>"));
    m_Setup.WritePort(moved.Port());
    EXPECT_TRUE(getStudyUID(W(volume), study).IsOk());
    EXPECT_EQ(study, "elsewhere");
    // One request on each side: the second call neither tried the old port first nor went to both.
    EXPECT_EQ(m_Server.Requests().size(), 1u);
    EXPECT_EQ(moved.Requests().size(), 1u);
}

} // namespace
