/*
 * Drives the fake archive through real loopback connections and checks both its answers and the
 * state it keeps. Each test builds a LoopbackServer and then a FakeArchive on it, so the archive
 * is destroyed first. Document writes a request document, Call wraps it in a SOAP envelope, sends
 * it and takes the return text out of the answer, and Value, Values and Code read that text as XML
 * again. A call without an answer comes back as an empty string, whereas a refusal still carries a
 * status code.
 */
#include "RawConnection.h"

#include "TarvosServer/FakeArchive.h"
#include "TarvosServer/LoopbackServer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Platform::TarvosServer::FakeArchive;
using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::ScriptedReply;

// Replaces the two characters that would start markup inside element text, so that a whole XML
// document can travel as the text of one member. Quotes may stay, since they end nothing there.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

// Calls one operation with its members and gives the `return` text of the answer.
std::string Call(const LoopbackServer& server, const std::string& operation,
                 const std::vector<std::pair<std::string, std::string>>& members) {
    std::string body =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><r:" + operation +
        " xmlns:r=\"urn:remote\">";
    // Members go out in the order of the vector. Their texts are escaped but their names are not,
    // so a name must be a valid XML name.
    for (const auto& [name, text] : members)
        body += "<r:" + name + ">" + Escaped(text) + "</r:" + name + ">";
    body += "</r:" + operation + "></s:Body></s:Envelope>";
    RawConnection client(server.Port());
    // A fatal ASSERT needs a function that returns void, and this one returns a string, so a
    // failed connection is only noted here.
    EXPECT_TRUE(client.Connected());
    client.Send("POST /tarvos/services/Any/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n"
                "Content-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body);
    const std::string answer = client.ReadAll();
    pugi::xml_document envelope;
    // The head ends at the first empty line, whose four characters are skipped to reach the XML.
    // No answer at all, or a body that is not XML, gives an empty string.
    const std::string::size_type start = answer.find("\r\n\r\n");
    if (start == std::string::npos || !envelope.load_string(answer.c_str() + start + 4))
        return std::string();
    // Matching by local name finds the element under whatever prefix the server chose. pugixml
    // gives an empty text for a missing node, so an answer without this element also yields an
    // empty string.
    return envelope.select_node("//*[local-name()='return']").node().text().get();
}

// Values go into the attributes as they are, so they must not hold double quotes, ampersands or
// less-than signs. Call escapes the finished document when it is passed as a member.
std::string Document(const std::string& section,
                     const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text = "<vantel type=\"request\" version=\"1.0\"><" + section + ">";
    for (const auto& [key, value] : values)
        text += "<parameter key=\"" + key + "\" value=\"" + value + "\"/>";
    return text + "</" + section + "></vantel>";
}

// Gives one entry for each matching parameter, in document order, and none for an empty answer.
// The key is set between single quotes in the XPath and so must not contain one.
std::vector<std::string> Values(const std::string& answer, const std::string& section,
                                const std::string& key) {
    pugi::xml_document document;
    document.load_string(answer.c_str());
    std::vector<std::string> values;
    for (const pugi::xpath_node& node :
         document.select_nodes(("/vantel/" + section + "/parameter[@key='" + key + "']").c_str()))
        values.push_back(node.node().attribute("value").value());
    return values;
}

// Takes the first match. A missing parameter and an empty value look alike here; Values tells them
// apart.
std::string Value(const std::string& answer, const std::string& section, const std::string& key) {
    const std::vector<std::string> values = Values(answer, section, key);
    return values.empty() ? std::string() : values[0];
}

// Without a status element the result is -1, so an unanswered call cannot pass for one that
// succeeded with code 0.
int Code(const std::string& answer) {
    pugi::xml_document document;
    document.load_string(answer.c_str());
    const pugi::xml_node status = document.child("vantel").child("status");
    return status ? status.attribute("code").as_int() : -1;
}

// Follows one patient, study and volume through the operations, feeding the identifier from one
// answer into the next request.
TEST(FakeArchive, KeepsWhatTheRequestsStoreAndAnswersForIt) {
    LoopbackServer server;
    FakeArchive archive(server);
    const std::string patient = archive.AddPatient();
    const std::string study = Value(
        Call(server, "createStudy", {{"studyInfo", Document("study", {{"patient_internal_id", patient}})}}),
        "study", "internal_id");
    ASSERT_EQ(archive.KindOf(study), "Study");
    // Written out in full because it needs two sections side by side and Document makes a single
    // one.
    const std::string volumeDocument =
        "<vantel><volume><parameter key=\"name\" value=\"Jaw\"/></volume><slices_path_list>"
        "<parameter key=\"slice_path\" value=\"/s1\"/><parameter key=\"slice_path\" value=\"/s2\"/>"
        "</slices_path_list></vantel>";
    const std::string created = Call(
        server, "createVolume", {{"p01_studyUID", study}, {"p02_xmlVolumeCompleteInfo", volumeDocument}});
    EXPECT_EQ(Code(created), 0);
    const std::string volume = Value(created, "volume", "internal_id");
    EXPECT_EQ(archive.KindOf(volume), "Volume");
    EXPECT_EQ(archive.Value(volume, "volume", "name"), "Jaw");

    EXPECT_EQ(Value(Call(server, "getStudyUID", {{"volumeUID", volume}}), "study", "internal_id"), study);
    // The same volume is asked for twice: "all" brings back both stored slice paths and
    // "thumbnail" none, while the name comes either way.
    for (const char* pathType : {"all", "thumbnail"}) {
        const std::string info =
            Call(server, "getVolumeInfo",
                 {{"xmlVolumeInfoFilter",
                   Document("volume", {{"internal_id", volume}, {"path_type", pathType}})}});
        EXPECT_EQ(Value(info, "volume", "name"), "Jaw");
        EXPECT_EQ(Values(info, "slices_path_list", "slice_path").size(),
                  std::string(pathType) == "all" ? 2u : 0u);
    }
    const std::string listed =
        Call(server, "listObjects",
             {{"filter", Document("filter", {{"patient_internal_id", patient}, {"type", "volume"}})}});
    EXPECT_EQ(Values(listed, "volume", "internal_id"), std::vector<std::string>{volume});

    EXPECT_EQ(archive.Calls("getVolumeInfo"), 2);
    // AddPatient is a direct call on the object and not a request, so the log lacks it. The two
    // passes of the loop account for the repeated getVolumeInfo.
    EXPECT_EQ(archive.CallLog(), (std::vector<std::string>{"createStudy", "createVolume", "getStudyUID",
                                                           "getVolumeInfo", "getVolumeInfo", "listObjects"}));
}

TEST(FakeArchive, RefusesTheScheduledCallAloneAndChangesNothing) {
    LoopbackServer server;
    FakeArchive archive(server);
    const std::string patient = archive.AddPatient();
    // The last argument is the number of calls let through first: with 1, answers[0] succeeds,
    // answers[1] gets code 7, and answers[2] succeeds again because the refusal is used up.
    archive.Refuse("createStudy", 7, "Disk full", 1);
    const std::string request = Document("study", {{"patient_internal_id", patient}});
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i)
        answers.push_back(Call(server, "createStudy", {{"studyInfo", request}}));
    EXPECT_EQ(Code(answers[0]), 0);
    EXPECT_EQ(Code(answers[1]), 7);
    EXPECT_EQ(Value(answers[1], "study", "internal_id"), "");
    EXPECT_EQ(Code(answers[2]), 0);
    EXPECT_TRUE(archive.Exists(Value(answers[0], "study", "internal_id")));
    EXPECT_TRUE(archive.Exists(Value(answers[2], "study", "internal_id")));
    // The refused call counts as well: two studies made, three calls.
    EXPECT_EQ(archive.Calls("createStudy"), 3);

    // An unknown identifier and an unknown operation are refused too.
    EXPECT_EQ(Code(Call(server, "getStudyUID", {{"volumeUID", "nothing"}})), 1);
    EXPECT_EQ(Code(Call(server, "exportEverything", {})), 2);
    // Later successes report this code instead of 0, so success is not tied to one fixed number.
    archive.SetSuccessCode(1050);
    EXPECT_EQ(Code(Call(server, "createStudy", {{"studyInfo", request}})), 1050);
}

// A scripted reply is used up before the archive is asked, and the archive does not count that
// call. The second, identical call reaches it and is refused with code 1, as the volume is
// unknown.
TEST(FakeArchive, LetsScriptedRepliesGoFirst) {
    LoopbackServer server;
    FakeArchive archive(server);
    server.Script(ScriptedReply::Answer("scripted"));
    EXPECT_EQ(Call(server, "getStudyUID", {{"volumeUID", "v"}}), "scripted");
    EXPECT_EQ(archive.Calls("getStudyUID"), 0);
    EXPECT_EQ(Code(Call(server, "getStudyUID", {{"volumeUID", "v"}})), 1);
    EXPECT_EQ(archive.Calls("getStudyUID"), 1);
}

TEST(FakeArchive, StopsAnsweringAfterTheGivenCallsAndChangesNothingMore) {
    LoopbackServer server;
    FakeArchive archive(server);
    const std::string patient = archive.AddPatient();
    const std::string request = Document("study", {{"patient_internal_id", patient}});
    // One more call is answered, then none until ResumeAnswering.
    archive.StopAnswering(1);
    const std::string first = Call(server, "createStudy", {{"studyInfo", request}});
    EXPECT_EQ(Code(first), 0);
    // The second call gets not one byte back, and its study is not made.
    RawConnection client(server.Port());
    ASSERT_TRUE(client.Connected());
    client.Send("POST /tarvos/services/Any/ HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
    // With no timedOut pointer given, this holds whether the server closes the connection or keeps
    // it open in silence.
    EXPECT_EQ(client.ReadAll(), "");
    EXPECT_EQ(Call(server, "createStudy", {{"studyInfo", request}}), "");
    // Unanswered calls are still counted: createStudy came twice, and the log has a third entry
    // for the request without a body.
    EXPECT_EQ(archive.Calls("createStudy"), 2);
    EXPECT_EQ(archive.CallLog().size(), 3u);

    // The next study made is the second one: the unanswered calls made none.
    archive.ResumeAnswering();
    const std::string after = Call(server, "createStudy", {{"studyInfo", request}});
    EXPECT_EQ(Code(after), 0);
    const std::string firstStudy = Value(first, "study", "internal_id");
    const std::string nextStudy = Value(after, "study", "internal_id");
    // The number after the dash shows how many studies were made in between: if the first is
    // "study-4", the next must be "study-5". A study made by an unanswered call would have taken
    // that number.
    EXPECT_EQ(std::stoi(nextStudy.substr(nextStudy.find('-') + 1)),
              std::stoi(firstStudy.substr(firstStudy.find('-') + 1)) + 1);
}

// A call scheduled to go unanswered gets not a byte until the client gives up, one scheduled for an HTTP
// error that status line; neither makes anything, and the calls before and after it are answered.
TEST(FakeArchive, LeavesTheScheduledCallUnansweredOrAnswersItWithAnHttpErrorAndAnswersTheNext) {
    for (const bool httpError : {false, true}) {
        SCOPED_TRACE(httpError ? "an HTTP error" : "unanswered");
        // A new server and archive for each pass keep the call counts and the schedule of one mode
        // out of the other.
        LoopbackServer server;
        FakeArchive archive(server);
        const std::string patient = archive.AddPatient();
        const std::string request = Document("study", {{"patient_internal_id", patient}});
        if (httpError)
            archive.AnswerHttpError("createStudy", 500, 1);
        else
            archive.FallSilent("createStudy", 1);
        const std::string first = Call(server, "createStudy", {{"studyInfo", request}});
        EXPECT_EQ(Code(first), 0);
        {
            // Call would hide the status line and the timeout, so this request is sent by hand.
            // The block closes the connection at its end, which releases a server that is holding
            // it before the next call is made.
            RawConnection client(server.Port());
            ASSERT_TRUE(client.Connected());
            const std::string body =
                "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                "<r:createStudy xmlns:r=\"urn:remote\"/></s:Body></s:Envelope>";
            client.Send("POST /tarvos/services/Any/ HTTP/1.1\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body);
            bool timedOut = false;
            const std::string answer = client.ReadAll(&timedOut);
            if (httpError) {
                // Searching backwards from position 0 can match only at the start, so this tests
                // the beginning of the answer.
                EXPECT_EQ(answer.rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u) << answer;
            } else {
                EXPECT_EQ(answer, "");
                // Both a closed and a held connection give no bytes; only the timeout tells them
                // apart.
                EXPECT_TRUE(timedOut) << "the connection was closed instead of held";
            }
        }
        const std::string after = Call(server, "createStudy", {{"studyInfo", request}});
        EXPECT_EQ(Code(after), 0);
        // The scheduled call in the middle is counted although it made no study.
        EXPECT_EQ(archive.Calls("createStudy"), 3);
        const std::string firstStudy = Value(first, "study", "internal_id");
        const std::string nextStudy = Value(after, "study", "internal_id");
        EXPECT_EQ(std::stoi(nextStudy.substr(nextStudy.find('-') + 1)),
                  std::stoi(firstStudy.substr(firstStudy.find('-') + 1)) + 1);
    }
}

// A call carried out without an answer: the client gets not one byte, the archive holds what it made;
// the calls before and after it are answered.
TEST(FakeArchive, CarriesOutACallItLeavesUnanswered) {
    LoopbackServer server;
    FakeArchive archive(server);
    const std::string patient = archive.AddPatient();
    const std::string request = Document("study", {{"patient_internal_id", patient}});
    archive.CarryOutUnanswered("createStudy", 1);
    const std::string first = Call(server, "createStudy", {{"studyInfo", request}});
    EXPECT_EQ(Code(first), 0);
    EXPECT_EQ(Call(server, "createStudy", {{"studyInfo", request}}), "");
    const std::string third = Call(server, "createStudy", {{"studyInfo", request}});
    EXPECT_EQ(Code(third), 0);
    const std::string firstStudy = Value(first, "study", "internal_id");
    const int number = std::stoi(firstStudy.substr(firstStudy.find('-') + 1));
    // Unlike a call that is dropped, this one takes a number: if the first study is "study-1", the
    // unanswered call made "study-2" and the third answer names "study-3". The test works the
    // hidden name out because no answer ever told it.
    EXPECT_TRUE(archive.Exists("study-" + std::to_string(number + 1))) << "the unanswered call made no study";
    EXPECT_EQ(Value(third, "study", "internal_id"), "study-" + std::to_string(number + 2));
}

// The test's thread reads the archive while the server's thread answers.
TEST(FakeArchive, IsReadSafelyWhileItAnswers) {
    LoopbackServer server;
    FakeArchive archive(server);
    const std::string patient = archive.AddPatient();
    std::atomic<bool> done{false};
    // The results of these reads are dropped; what matters is that they overlap with the server's
    // writes. The lambda holds references to locals, so the thread must be joined before they go
    // out of scope.
    std::thread reader([&] {
        while (!done) {
            archive.Calls("createStudy");
            archive.Children(patient);
        }
    });
    // Nothing between starting the thread and joining it may return early, as destroying a
    // joinable std::thread ends the program. The checks inside Call are non-fatal for that matter.
    for (int i = 0; i < 20; ++i)
        Call(server, "createStudy", {{"studyInfo", Document("study", {{"patient_internal_id", patient}})}});
    done = true;
    reader.join();
    // The reader's own queries through Calls add nothing to the count.
    EXPECT_EQ(archive.Calls("createStudy"), 20);
}

} // namespace
