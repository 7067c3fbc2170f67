/*
 * Checks the loopback server at the level of bytes: what it records of a request and what it sends
 * back for each kind of scripted reply. A test queues replies with Script, opens one RawConnection
 * per reply, sends a request and reads until the server closes or a second passes in silence.
 * BodyOf separates the body from the head, and Requests gives what the server recorded. Replies
 * are used up in the order they were queued, so the order of the connections matters.
 */
#include "RawConnection.h"

#include "TarvosServer/LoopbackServer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

namespace {

using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::RecordedRequest;
using Platform::TarvosServer::ScriptedReply;

// Content-Length is taken from the body, so cutting the finished text short makes a request that
// announces more than it sends. The content-type header is in lower case here and looked up in
// another case later, so the lookup must ignore case.
std::string Request(const std::string& body) {
    return "POST /tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/ HTTP/1.1\r\n"
           "Host: 127.0.0.1\r\ncontent-type: text/xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nSOAPAction: \"urn:getVolumeInfo\"\r\n\r\n" + body;
}

// The prefix r is declared on the Envelope and not on the operation, so the server has to resolve
// it from an enclosing element. The members cover an escaped character and an empty element.
const std::string RequestBody =
    "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:r=\"urn:remote\"><s:Body><r:getVolumeInfo><r:first>one &amp; two</r:first><r:second/>"
    "</r:getVolumeInfo></s:Body></s:Envelope>";

// Gives an empty string when the head never ended.
std::string BodyOf(const std::string& answer) {
    const std::string::size_type end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

TEST(LoopbackServer, RecordsTheRequestAndAnswersInTheRequestsNamespace) {
    LoopbackServer server;
    server.Script(ScriptedReply::Answer("<vantel a=\"1\"/>"));
    RawConnection client(server.Port());
    ASSERT_TRUE(client.Connected());
    client.Send(Request(RequestBody));
    const std::string answer = client.ReadAll();

    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("Content-Length: " + std::to_string(BodyOf(answer).size()) + "\r\n"),
              std::string::npos);
    pugi::xml_document reply;
    ASSERT_TRUE(reply.load_string(BodyOf(answer).c_str())) << answer;
    // pugixml does not resolve namespaces, so elements are found by their literal prefixes, and
    // the namespaces are checked through the xmlns attributes.
    const pugi::xml_node envelope = reply.child("SOAP-ENV:Envelope");
    EXPECT_STREQ(envelope.attribute("xmlns:SOAP-ENV").value(), "http://schemas.xmlsoap.org/soap/envelope/");
    const pugi::xml_node response = envelope.child("SOAP-ENV:Body").child("a:getVolumeInfoResponse");
    EXPECT_STREQ(response.attribute("xmlns:a").value(), "urn:remote") << answer;
    // The text comes back as it was, whatever XML it holds.
    EXPECT_STREQ(response.child("a:return").text().get(), "<vantel a=\"1\"/>") << answer;

    const std::vector<RecordedRequest> requests = server.Requests();
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.Header("soapaction"), "\"urn:getVolumeInfo\"");
    EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
    EXPECT_EQ(request.body, RequestBody);
    EXPECT_FALSE(request.incomplete);
    EXPECT_EQ(request.envelopeNamespace, "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_EQ(request.operation, "getVolumeInfo");
    EXPECT_EQ(request.operationNamespace, "urn:remote");
    ASSERT_EQ(request.members.size(), 2u);
    EXPECT_EQ(request.members[0].name, "first");
    EXPECT_EQ(request.members[0].text, "one & two");
    EXPECT_EQ(request.members[1].name, "second");
    EXPECT_EQ(request.members[1].text, "");
}

// Replies go out in the order scripted, one per connection; then the default reply serves every connection.
TEST(LoopbackServer, FollowsItsScriptThenTheDefaultReply) {
    LoopbackServer server;
    server.Script(ScriptedReply::HttpError(404));
    server.Script(ScriptedReply::Fault("Client", "refused", ScriptedReply::SoapVersion::Soap12));
    server.Script(ScriptedReply::Canned(202, "text/xml", "<{operation} xmlns=\"{ns}\"/>"));
    // Rounds 0 to 2 use up the script, round 3 meets the server's built-in default with status
    // 500, and round 4 the default set just before it.
    const char* expected[] = {"HTTP/1.1 404 Not Found", "HTTP/1.1 500", "HTTP/1.1 202", "HTTP/1.1 500",
                              "HTTP/1.1 200"};
    const std::string parts[] = {"404 Not Found", "<SOAP-ENV:Value>SOAP-ENV:Client</SOAP-ENV:Value>",
                                 "<getVolumeInfo xmlns=\"urn:remote\"/>", "No reply scripted",
                                 "<a:return></a:return>"};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // Set only now, so that round 3 still sees the built-in default.
        if (round == 4)
            server.SetDefaultReply(ScriptedReply::Answer(""));
        RawConnection client(server.Port());
        client.Send(Request(RequestBody));
        const std::string answer = client.ReadAll();
        EXPECT_EQ(answer.rfind(expected[round], 0), 0u) << answer;
        EXPECT_NE(answer.find(parts[round]), std::string::npos) << answer;
    }
    // Requests are recorded whatever the reply, errors included.
    EXPECT_EQ(server.Requests().size(), 5u);
}

// A cut-off reply announces its whole body and closes after the bytes scripted.
TEST(LoopbackServer, CutsTheBodyOffAfterTheScriptedBytes) {
    LoopbackServer server;
    server.Script(ScriptedReply::CutOff(ScriptedReply::Answer("a fairly long answer text"), 40));
    RawConnection client(server.Port());
    client.Send(Request(RequestBody));
    // Starts as true so that the check below passes only if ReadAll itself reports that the server
    // closed.
    bool timedOut = true;
    const std::string answer = client.ReadAll(&timedOut);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(BodyOf(answer).size(), 40u);
    const std::string::size_type at = answer.find("Content-Length: ");
    ASSERT_NE(at, std::string::npos);
    // The number starts 16 characters after the start of "Content-Length: ", and stoul stops at
    // the line end. It must exceed the 40 bytes that arrived.
    EXPECT_GT(std::stoul(answer.substr(at + 16)), 40u);
}

// A verbatim reply keeps its bytes as given (no placeholder replaced, NULs kept); a paced one sends the
// same answer in pieces, and a reply chosen by the request path is paced as chosen.
TEST(LoopbackServer, SendsVerbatimBodiesWholeAlsoWhenPaced) {
    // The explicit length 3 is needed because the literal starts with a NUL, at which a plain
    // conversion would stop. The whole is 15 + 3 + 300 = 318 bytes.
    const std::string bytes = "{ns}{operation}" + std::string("\0\x01\xff", 3) + std::string(300, 'x');
    LoopbackServer server;
    server.Script(ScriptedReply::Verbatim(200, "application/octet-stream", bytes));
    // The function runs on the server's thread and refers to `bytes`, which is declared before the
    // server and therefore outlives it.
    server.Script(ScriptedReply::Chosen([&](const RecordedRequest& request) {
        return request.target == "/slow" ? ScriptedReply::Paced(ScriptedReply::Verbatim(200, "text/plain", bytes),
                                                                 64, std::chrono::milliseconds(20))
                                         : ScriptedReply::HttpError(404);
    }));
    // The order matches the script: "/whole" takes the first reply, "/slow" the chosen one. At 64
    // bytes a piece the body needs at least five pieces, but each pause of 20 ms stays far below
    // the client's one-second limit, which starts anew with each read.
    for (const char* target : {"/whole", "/slow"}) {
        SCOPED_TRACE(target);
        RawConnection client(server.Port());
        client.Send(std::string("GET ") + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        bool timedOut = true;
        EXPECT_EQ(BodyOf(client.ReadAll(&timedOut)), bytes);
        EXPECT_FALSE(timedOut);
    }
}

// A silent reply holds the connection without a byte until the client gives up; the next connection is
// served as usual.
TEST(LoopbackServer, StaysSilentUntilTheClientGivesUp) {
    LoopbackServer server;
    server.Script(ScriptedReply::Silence());
    server.Script(ScriptedReply::Answer("after"));
    {
        // The block closes this client at its end, which ends the silence and lets the server turn
        // to the next connection.
        RawConnection client(server.Port());
        client.Send(Request(RequestBody));
        bool timedOut = false;
        EXPECT_EQ(client.ReadAll(&timedOut), "");
        EXPECT_TRUE(timedOut);
    }
    RawConnection next(server.Port());
    next.Send(Request(RequestBody));
    EXPECT_NE(next.ReadAll().find("<a:return>after</a:return>"), std::string::npos);
}

// A client that hangs up in the middle of its body leaves a request marked incomplete; one that sends no
// whole head leaves none.
TEST(LoopbackServer, RecordsARequestCutShortAsIncomplete) {
    LoopbackServer server;
    {
        RawConnection client(server.Port());
        const std::string request = Request(RequestBody);
        // Ten bytes fewer than Content-Length announces, then the connection closes.
        client.Send(request.substr(0, request.size() - 10));
    }
    // This client reads no answer, so the test waits here until the request is recorded before it
    // opens the next connection.
    ASSERT_TRUE(server.WaitForRequests(1));
    {
        RawConnection client(server.Port());
        // The empty line that would end the head is absent, so this connection must add nothing to
        // the list.
        client.Send("POST / HTTP/1.1\r\nHost: x\r\n");
    }
    RawConnection last(server.Port());
    last.Send(Request(RequestBody));
    // Reading to the end makes sure the server has dealt with this request before the list is
    // fetched.
    last.ReadAll();
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].incomplete);
    // The body of a cut request is not taken apart into an operation.
    EXPECT_EQ(requests[0].operation, "");
    EXPECT_FALSE(requests[1].incomplete);
    EXPECT_EQ(requests[1].operation, "getVolumeInfo");
}

} // namespace
