#include "ArchiveServerSetup.h"
#include "XmlLint.h"

#include "SoapBinding/SoapCallWait.h"
#include "TarvosClient/CallFailure.h"
#include "TarvosClient/VolumeService.h"
#include "TarvosClient/VolumeServiceSoap12BindingProxy.h"
#include "TarvosServer/LoopbackServer.h"

#include "soapH.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace TarvosInterfaces;
using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::RecordedRequest;
using Platform::TarvosServer::ScriptedReply;
using Version = ScriptedReply::SoapVersion;

const std::string Document =
    "<vantel type=\"request\" version=\"1.0\"><parameter key=\"uid\" value=\"1.2.3\"/></vantel>";

// Short waits: a test never waits long on a server that does not answer.
SoapContextSettings ShortWaits() {
    SoapContextSettings settings;
    settings.connectTimeoutSeconds = 2;
    settings.sendTimeoutSeconds = 2;
    settings.receiveTimeoutSeconds = 1;
    settings.transferTimeoutSeconds = 5;
    return settings;
}

// A call of getVolumeInfo through a proxy of its own at the server: its result code, the answer's text and
// the fault string when there is one.
struct ProxyCall {
    int code = SOAP_OK;
    std::optional<std::string> text;
    std::string faultString;
};
ProxyCall CallVolumeInfo(const std::string& endpoint, const std::string& filter = Document) {
    VolumeServiceSoap12BindingProxy proxy(ShortWaits());
    proxy.soap_endpoint = endpoint.c_str();
    _ns1__getVolumeInfo request;
    request.xmlVolumeInfoFilter = MemberText(filter);
    _ns1__getVolumeInfoResponse answer;
    ProxyCall call;
    call.code = proxy.getVolumeInfo(&request, &answer);
    if (answer.return_)
        call.text = answer.return_;
    if (call.code != SOAP_OK && proxy.soap_fault() != nullptr && proxy.soap_fault_string() != nullptr)
        call.faultString = proxy.soap_fault_string();
    return call;
}

std::string VolumeEndpoint(const LoopbackServer& server) {
    return server.ServicesAddress() + VOLUME_ENDPOINT;
}

// The request on the wire: a SOAP 1.1 POST to the service's path with the operation's action, the SOAP 1.1
// content type, and a content length that is the body's, so that the server reads the whole request.
TEST(ServiceCalls, SendAGetVolumeInfoRequestAsALengthCountedSoap11Post) {
    LoopbackServer server;
    server.Script(ScriptedReply::Answer("done"));
    EXPECT_EQ(VolumeService(server.ServicesAddress(), ShortWaits()).getVolumeInfo(Document), "done");

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(request.Header("SOAPAction"), "\"urn:getVolumeInfo\"");
    EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
    EXPECT_FALSE(request.HasHeader("Transfer-Encoding"));
    EXPECT_EQ(request.Header("Connection"), "close");
    EXPECT_FALSE(request.incomplete);

    EXPECT_EQ(request.envelopeNamespace, "http://schemas.xmlsoap.org/soap/envelope/");
    EXPECT_FALSE(request.hasSoapHeader);
    EXPECT_EQ(request.operation, "getVolumeInfo");
    ASSERT_EQ(request.members.size(), 1u);
    EXPECT_EQ(request.members[0].name, "xmlVolumeInfoFilter");
    EXPECT_EQ(request.members[0].text, Document);

    if (!XmlLint::Available())
        GTEST_SKIP() << "xmllint is not installed: the request body was not judged independently";
    const XmlLint lint(request.body);
    EXPECT_TRUE(lint.WellFormed());
    EXPECT_EQ(lint.String("/*[local-name()='Envelope']/*[local-name()='Body']/*[local-name()='getVolumeInfo']"
                          "/*[local-name()='xmlVolumeInfoFilter']"),
              Document);
}

// What each kind of answer gives: the code at the proxy, the text at the wrapper.
TEST(ServiceCalls, TurnEachKindOfAnswerIntoItsResult) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        int code;
        std::string text; // the wrapper's result
        std::string faultString;
    };
    const std::string envelope11 =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
    const std::string close11 = "</s:Body></s:Envelope>";
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F"
                             "e & <vantel a=\"\xE2\x82\xAC\"/>";
    const Case cases[] = {
        {"a SOAP 1.1 answer", ScriptedReply::Answer(Document), SOAP_OK, Document, ""},
        {"a SOAP 1.2 answer", ScriptedReply::Answer(Document, Version::Soap12), SOAP_OK, Document, ""},
        {"escapes and UTF-8 bytes", ScriptedReply::Answer(utf8), SOAP_OK, utf8, ""},
        {"an empty return", ScriptedReply::Answer(""), SOAP_OK, "", ""},
        {"no return element", ScriptedReply::AnswerWithoutReturn(), SOAP_OK, "", ""},
        {"a Server fault", ScriptedReply::Fault("Server", "volume locked"), SOAP_SVR_FAULT, "",
         "volume locked"},
        {"a Receiver fault", ScriptedReply::Fault("Receiver", "busy", Version::Soap12), SOAP_SVR_FAULT, "",
         "busy"},
        {"a Client fault", ScriptedReply::Fault("Client", "bad filter"), SOAP_CLI_FAULT, "", "bad filter"},
        {"a Sender fault", ScriptedReply::Fault("Sender", "bad", Version::Soap12), SOAP_CLI_FAULT, "", "bad"},
        {"a fault of another code", ScriptedReply::Fault("Custom", "odd"), SOAP_FAULT, "", "odd"},
        {"HTTP 404", ScriptedReply::HttpError(404), 404, "", ""},
        {"HTTP 503", ScriptedReply::HttpError(503), 503, "", ""},
        {"an answer element of another name",
         ScriptedReply::Canned(200, "text/xml",
                               envelope11 +
                                   "<r:getStudyUIDResponse xmlns:r=\"{ns}\"><r:return>x"
                                   "</r:return></r:getStudyUIDResponse>" +
                                   close11),
         SOAP_TAG_MISMATCH, "", ""},
        {"an empty Body", ScriptedReply::Canned(200, "text/xml", envelope11 + close11), SOAP_NO_TAG, "", ""},
        {"XML that is no SOAP envelope", ScriptedReply::Canned(200, "text/xml", "<html><body/></html>"),
         SOAP_TAG_MISMATCH, "", ""},
        {"a connection closed in the middle of the answer",
         ScriptedReply::CutOff(ScriptedReply::Answer(Document), 120), SOAP_EOF, "", ""},
        {"an empty answer", ScriptedReply::Canned(200, "text/xml", ""), 200, "", ""},
        {"a connection closed before any byte of the body",
         ScriptedReply::CutOff(ScriptedReply::Answer(Document), 0), SOAP_EOF, "", ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        LoopbackServer server;
        server.Script(entry.reply);
        server.Script(entry.reply);
        const ProxyCall call = CallVolumeInfo(VolumeEndpoint(server));
        EXPECT_EQ(call.code, entry.code);
        if (!entry.faultString.empty()) {
            EXPECT_EQ(call.faultString, entry.faultString);
        }
        EXPECT_EQ(VolumeService(server.ServicesAddress(), ShortWaits()).getVolumeInfo(Document), entry.text);
    }
}

// A server that takes the connection and never answers holds the caller only for the receive time-out.
TEST(ServiceCalls, ASilentServerFailsTheCallAtTheReceiveTimeOut) {
    LoopbackServer server;
    server.Script(ScriptedReply::Silence());
    server.Script(ScriptedReply::Silence());
    EXPECT_EQ(CallVolumeInfo(VolumeEndpoint(server)).code, SOAP_EOF);
    EXPECT_EQ(VolumeService(server.ServicesAddress(), ShortWaits()).getVolumeInfo(Document), "");
    EXPECT_EQ(server.Requests().size(), 2u);
}

// No server at the port: the connection fails at once.
TEST(ServiceCalls, NoServerAtThePortIsAConnectionError) {
    std::string address;
    {
        LoopbackServer gone;
        address = gone.ServicesAddress();
    }
    EXPECT_EQ(CallVolumeInfo(address + VOLUME_ENDPOINT).code, SOAP_TCP_ERROR);
    EXPECT_EQ(VolumeService(address, ShortWaits()).getVolumeInfo(Document), "");
}

// What a failed call met stays for the user, in the server's or the connection's words, until the next
// call of the thread; a call that succeeds leaves nothing.
TEST(ServiceCalls, AFailedCallLeavesWhatItMetInWordsForTheUser) {
    struct Case {
        const char* name;
        std::optional<ScriptedReply> reply; // none: no server at the port
        std::string failure;
    };
    const Case cases[] = {
        {"a server that hangs up", ScriptedReply::HangUp(),
         "End of file or no input: message transfer interrupted or timed out"},
        {"a silent server", ScriptedReply::Silence(), "No answer within 1 s"},
        {"an HTTP error", ScriptedReply::HttpError(503), "HTTP 503 Service Unavailable"},
        {"an HTTP 500 without a fault", ScriptedReply::HttpError(500), "HTTP 500 Internal Server Error"},
        {"an HTTP 502 of a gateway", ScriptedReply::Canned(502, "text/html", "<html>Bad Gateway</html>"),
         "HTTP 502 Bad Gateway"},
        {"a fault", ScriptedReply::Fault("Server", "volume locked (by a reformat)"),
         "volume locked (by a reformat)"},
        {"no server", std::nullopt, "Connection refused"},
        {"an answer", ScriptedReply::Answer(Document), ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        std::string address;
        std::optional<LoopbackServer> server;
        if (entry.reply) {
            server.emplace();
            server->Script(*entry.reply);
            address = server->ServicesAddress();
        } else {
            LoopbackServer gone;
            address = gone.ServicesAddress();
        }
        SetLastCallFailure("left by an earlier call");
        VolumeService(address, ShortWaits()).getVolumeInfo(Document);
        EXPECT_EQ(LastCallFailure(), entry.failure);
    }
}

// The program's wait as the tests install it: it records what it hears and answers as told.
class RecordingWait : public ICallWait {
public:
    bool MaySend() override {
        ++sends;
        return maySend;
    }
    bool KeepWaiting(const CallWaitInfo& info) override {
        waits.push_back(info);
        return static_cast<int>(waits.size()) < giveUpAfter;
    }
    void WaitEnded() override { ++ended; }

    bool maySend = true;
    int giveUpAfter = 1000000;
    int sends = 0;
    int ended = 0;
    std::vector<CallWaitInfo> waits;
};

// A call that waits for a silent server tells the program's wait where it waits and for what, every
// moment, until the wait gives it up: the call then fails as cancelled, long before its time-out, and
// the server's connection is let go.
TEST(ServiceCalls, ACallWaitingForItsAnswerIsToldToTheProgramsWaitWhichMayGiveItUp) {
    LoopbackServer server;
    server.Script(ScriptedReply::Silence());
    server.Script(ScriptedReply::Answer("after"));
    RecordingWait wait;
    wait.giveUpAfter = 3;
    const Orvane::ServiceToken installed = Services::CallWait().Install(&wait);
    SoapContextSettings patient = ShortWaits();
    patient.receiveTimeoutSeconds = 20;
    EXPECT_EQ(VolumeService(server.ServicesAddress(), patient).getVolumeInfo(Document), "");
    EXPECT_EQ(LastCallFailure(), CancelledByTheUser);
    ASSERT_EQ(wait.waits.size(), 3u);
    EXPECT_EQ(wait.ended, 1);
    for (const CallWaitInfo& info : wait.waits) {
        EXPECT_EQ(info.host, "127.0.0.1");
        EXPECT_EQ(info.port, server.Port());
        EXPECT_EQ(info.action, "urn:getVolumeInfo");
    }
    EXPECT_LT(wait.waits[0].waited, wait.waits[2].waited);
    // The silent connection was closed by the call: the next one is answered.
    EXPECT_EQ(VolumeService(server.ServicesAddress(), patient).getVolumeInfo(Document), "after");
    EXPECT_EQ(wait.sends, 2);
}

// A call the program's wait refuses fails as cancelled before a byte reaches the server.
TEST(ServiceCalls, ACallTheProgramsWaitRefusesSendsNothing) {
    LoopbackServer server;
    server.Script(ScriptedReply::Answer("answered"));
    RecordingWait wait;
    wait.maySend = false;
    {
        const Orvane::ServiceToken installed = Services::CallWait().Install(&wait);
        EXPECT_EQ(VolumeService(server.ServicesAddress(), ShortWaits()).getVolumeInfo(Document), "");
        EXPECT_EQ(LastCallFailure(), CancelledByTheUser);
        EXPECT_EQ(wait.sends, 1);
    }
    EXPECT_TRUE(server.Requests().empty());
    // Without the wait, the same call goes out.
    EXPECT_EQ(VolumeService(server.ServicesAddress(), ShortWaits()).getVolumeInfo(Document), "answered");
}

// Calls on one wrapper are independent: a failure leaves nothing behind for the next call.
TEST(ServiceCalls, AFailedCallDoesNotSpoilTheNextOnTheSameWrapper) {
    LoopbackServer server;
    server.Script(ScriptedReply::Fault("Server", "first"));
    server.Script(ScriptedReply::Answer("second"));
    server.Script(ScriptedReply::CutOff(ScriptedReply::Answer("third"), 30));
    server.Script(ScriptedReply::HttpError(500));
    server.Script(ScriptedReply::Answer("fifth", Version::Soap12));
    server.Script(ScriptedReply::Answer("sixth"));
    VolumeService service(server.ServicesAddress(), ShortWaits());
    EXPECT_EQ(service.getVolumeInfo("1"), "");
    EXPECT_EQ(service.getStudyUID("2"), "second");
    EXPECT_EQ(service.deleteVolume("3"), "");
    EXPECT_EQ(service.getVolumeInfo("4"), "");
    EXPECT_EQ(service.getVolumeInfo("5"), "fifth");
    // The SOAP 1.2 answer does not turn the next request into SOAP 1.2.
    EXPECT_EQ(service.getVolumeInfo("6"), "sixth");
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 6u);
    for (const RecordedRequest& request : requests) {
        EXPECT_EQ(request.Header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_EQ(request.envelopeNamespace, "http://schemas.xmlsoap.org/soap/envelope/");
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
    }
}

// An empty base address: the wrapper calls the local machine at the port the server's configuration gives.
TEST(ServiceCalls, AnEmptyBaseAddressCallsTheLocalMachineAtTheConfiguredPort) {
    LoopbackServer server;
    ArchiveServerSetup setup;
    setup.SetAppDataPath(setup.AppDataFolder());
    setup.WritePort(server.Port());
    server.Script(ScriptedReply::Answer("local"));
    EXPECT_EQ(VolumeService("", ShortWaits()).listImagesOfVolume("v"), "local");
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/");
    EXPECT_EQ(requests[0].Header("Host"), "localhost:" + std::to_string(server.Port()));
}

// A call without answer object sends its request and reads nothing back.
TEST(ServiceCalls, ACallWithoutAnswerOnlySends) {
    LoopbackServer server;
    server.Script(ScriptedReply::Silence());
    const std::string endpoint = VolumeEndpoint(server);
    VolumeServiceSoap12BindingProxy proxy(ShortWaits());
    proxy.soap_endpoint = endpoint.c_str();
    const std::string uid = "1.2.3";
    _ns1__deleteVolume request;
    request.volumeUID = MemberText(uid);
    EXPECT_EQ(proxy.deleteVolume(&request, nullptr), SOAP_OK);
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Requests()[0].operation, "deleteVolume");
    // A null request sends a Body without request element.
    server.Script(ScriptedReply::AnswerWithoutReturn());
    _ns1__deleteVolumeResponse answer;
    proxy.deleteVolume(nullptr, &answer);
    ASSERT_TRUE(server.WaitForRequests(2));
    EXPECT_EQ(server.Requests()[1].operation, "");
}

// Every proxy is bounded in time and raises no SIGPIPE, whichever constructor made it; one whose endpoint was
// never set calls the local machine at port 8080 and keeps that endpoint.
TEST(BindingProxies, AreBoundedInTimeAndDefaultToTheLocalPort8080) {
    SoapContextSettings settings = ShortWaits();
    settings.connectTimeoutSeconds = 1;
    VolumeServiceSoap12BindingProxy set(settings);
    VolumeServiceSoap12BindingProxy plain;
    VolumeServiceSoap12BindingProxy moded(SOAP_XML_INDENT);
    VolumeServiceSoap12BindingProxy copied(static_cast<const soap&>(set));
    for (const VolumeServiceSoap12BindingProxy* proxy : {&set, &plain, &moded, &copied}) {
        EXPECT_GT(proxy->connect_timeout, 0);
        EXPECT_GT(proxy->send_timeout, 0);
        EXPECT_GT(proxy->recv_timeout, 0);
        EXPECT_EQ(proxy->socket_flags, MSG_NOSIGNAL);
        EXPECT_TRUE(proxy->imode & SOAP_C_UTFSTRING);
        EXPECT_TRUE(proxy->omode & SOAP_C_UTFSTRING);
        EXPECT_EQ(proxy->soap_endpoint, nullptr);
    }
    EXPECT_EQ(set.connect_timeout, 1);
    EXPECT_EQ(copied.recv_timeout, 1);
    EXPECT_TRUE(moded.omode & SOAP_XML_INDENT);

    const std::string uid = "1";
    _ns1__getStudyUID request;
    request.volumeUID = MemberText(uid);
    _ns1__getStudyUIDResponse answer;
    set.getStudyUID(&request, &answer);
    ASSERT_NE(set.soap_endpoint, nullptr);
    EXPECT_STREQ(set.soap_endpoint,
                 "http://localhost:8080/tarvos/services/VolumeService.VolumeServiceHttpSoap12Endpoint/");
}

} // namespace
