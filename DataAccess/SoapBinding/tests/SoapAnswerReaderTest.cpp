/*
 * Feeds answer messages held in memory to SoapAnswerReader and checks the result code and the text
 * that arrives in the answer object. Messages are written with namespace placeholders such as
 * {ns1}, which WithNamespaces fills in before Read sees them. Read works on a SoapContext, which
 * keeps the fault and the memory of the texts, so the context has to outlive the use of an answer.
 * A table covers the forms of answers and faults; the tests after it cover limits on depth and
 * length, document types, threads and a folder of crafted files.
 */
#include "SoapTestSupport.h"

#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContext.h"

#include "ScopedTempDir.h"
#include "soapH.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

using namespace SoapTest;
using TarvosInterfaces::SoapAnswerReader;
using TarvosInterfaces::SoapContext;
using TarvosInterfaces::SoapContextSettings;

// Binds r to the placeholder {ns1}, so a message built on it has to pass through WithNamespaces.
// The envelope is left open: whoever uses the macro alone, to add a Header or to build a long
// body, must write the Body and the closing tags too.
#define ENVELOPE11                                                                                           \
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "                       \
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:r=\"{ns1}\">"
// The envelope's namespace tells SOAP 1.2 from 1.1, not its prefix. Attributes such as
// mustUnderstand need the env prefix here, where the 1.1 envelope needs SOAP-ENV.
#define ENVELOPE12                                                                                           \
    "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "                                   \
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:r=\"{ns1}\">"
// The content must be a string literal, since the parts are joined by the compiler as adjacent
// literals. An empty literal gives a Body without any element.
#define BODY11(content) ENVELOPE11 "<SOAP-ENV:Body>" content "</SOAP-ENV:Body></SOAP-ENV:Envelope>"
#define BODY12(content) ENVELOPE12 "<env:Body>" content "</env:Body></env:Envelope>"
// With an empty content this is still an answer element, only one without a return, which reads as
// success with a null text. An empty Body, in contrast, fails with SOAP_NO_TAG.
#define ANSWER(content) "<r:getVolumeInfoResponse>" content "</r:getVolumeInfoResponse>"

// Serves as a marker by its address, not by its letters: the test compares pointers, so a table
// row has to name Absent itself rather than repeat the text.
const char Absent[] = "(absent)";
// A failure whose code the run time chooses.
const int Fails = -1000;

// Answers to getVolumeInfo and what reading them gives: the result code (or Fails) and the "return" text
// (Absent for a null one; not looked at when the read fails).
const struct AnswerCase {
    // Printed when a check fails, to tell which row it was.
    const char* what;
    const char* message;
    // For a fault this follows the fault's own code: Server or Receiver gives SOAP_SVR_FAULT,
    // Client or Sender SOAP_CLI_FAULT, and one such as r:Other plain SOAP_FAULT. A sub-code does
    // not count, even when it comes first: r:busy before env:Receiver still gives SOAP_SVR_FAULT.
    int code;
    // Null and empty are different results: a return with xsi:nil leaves a null pointer and is
    // written as Absent, while an empty return element gives "".
    const char* result;
} Answers[] = {
    {"a SOAP 1.1 answer", BODY11(ANSWER("<r:return>&lt;vantel/&gt;</r:return>")), SOAP_OK, "<vantel/>"},
    {"a SOAP 1.2 answer", BODY12(ANSWER("<r:return>twelve</r:return>")), SOAP_OK, "twelve"},
    {"an XML declaration first",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" BODY11(ANSWER("<r:return>d</r:return>")), SOAP_OK, "d"},
    {"prefixes of the answer's own",
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
     "<q:getVolumeInfoResponse xmlns:q=\"{ns1}\"><q:return>own</q:return></q:getVolumeInfoResponse></s:Body>"
     "</s:Envelope>",
     SOAP_OK, "own"},
    {"a default namespace",
     BODY11("<getVolumeInfoResponse xmlns=\"{ns1}\"><return>plain</return></getVolumeInfoResponse>"), SOAP_OK,
     "plain"},
    {"return twice: the first wins", BODY11(ANSWER("<r:return>first</r:return><r:return>second</r:return>")),
     SOAP_OK, "first"},
    {"unknown nested children are skipped",
     BODY11(ANSWER("<r:extra a=\"1\"><r:x><r:y>deep</r:y></r:x></r:extra><other>t</other>"
                   "<r:return>after</r:return><r:tail/>")),
     SOAP_OK, "after"},
    {"xsi:nil gives no text", BODY11(ANSWER("<r:return xsi:nil=\"true\"/>")), SOAP_OK, Absent},
    {"an empty return gives the empty text", BODY11(ANSWER("<r:return/>")), SOAP_OK, ""},
    {"no return at all", BODY11(ANSWER("")), SOAP_OK, Absent},
    {"CDATA and character references", BODY11(ANSWER("<r:return><![CDATA[<a&b>]]>&#233;&#x41;</r:return>")),
     SOAP_OK,
     "<a&b>\xc3\xa9"
     "A"},
    {"a namespace that differs in letter case only",
     BODY11("<getVolumeInfoResponse xmlns=\"{NS1}\"><return>x</return></getVolumeInfoResponse>"),
     SOAP_TAG_MISMATCH, nullptr},
    {"an RPC result announcement before the return",
     BODY12("<r:getVolumeInfoResponse env:encodingStyle=\"http://www.w3.org/2003/05/soap-encoding\">"
            "<rpc:result xmlns:rpc=\"http://www.w3.org/2003/05/soap-rpc\">r:return</rpc:result>"
            "<r:return>announced</r:return></r:getVolumeInfoResponse>"),
     SOAP_OK, "announced"},
    {"a child in the envelope namespace", BODY11(ANSWER("<SOAP-ENV:Extra/><r:return>x</r:return>")),
     SOAP_TAG_MISMATCH, nullptr},
    {"the answer of another operation",
     BODY11("<r:getStudyUIDResponse><r:return>x</r:return></r:getStudyUIDResponse>"), SOAP_TAG_MISMATCH,
     nullptr},
    {"an answer element in another namespace",
     BODY11("<z:getVolumeInfoResponse xmlns:z=\"http://example.invalid/other\"><z:return>x</z:return>"
            "</z:getVolumeInfoResponse>"),
     SOAP_TAG_MISMATCH, nullptr},
    {"an empty Body is never success", BODY11(""), SOAP_NO_TAG, nullptr},
    {"an empty SOAP 1.2 Body", BODY12(""), SOAP_NO_TAG, nullptr},
    {"header entries that need not be understood",
     ENVELOPE11
     "<SOAP-ENV:Header><r:a>1</r:a><b xmlns=\"urn:x\"><c/></b></SOAP-ENV:Header><SOAP-ENV:Body>" ANSWER(
         "<r:return>h</r:return>") "</SOAP-ENV:Body></SOAP-ENV:Envelope>",
     SOAP_OK, "h"},
    {"a header entry that must be understood",
     ENVELOPE11
     "<SOAP-ENV:Header><r:a SOAP-ENV:mustUnderstand=\"1\">1</r:a></SOAP-ENV:Header><SOAP-ENV:Body>" ANSWER(
         "<r:return>h</r:return>") "</SOAP-ENV:Body></SOAP-ENV:Envelope>",
     SOAP_MUSTUNDERSTAND, nullptr},
    {"a SOAP 1.2 header entry that must be understood",
     ENVELOPE12 "<env:Header><r:a env:mustUnderstand=\"true\">1</r:a></env:Header><env:Body>" ANSWER(
         "<r:return>h</r:return>") "</env:Body></env:Envelope>",
     SOAP_MUSTUNDERSTAND, nullptr},
    {"an envelope of a third namespace",
     "<e:Envelope xmlns:e=\"http://example.invalid/envelope\" xmlns:r=\"{ns1}\"><e:Body>" ANSWER(
         "<r:return>x</r:return>") "</e:Body></e:Envelope>",
     SOAP_VERSIONMISMATCH, nullptr},
    {"a SOAP 1.1 fault of the server",
     "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server"
     "</faultcode><faultstring>no volume</faultstring><detail><code>7</code></detail></s:Fault></s:Body>"
     "</s:Envelope>",
     SOAP_SVR_FAULT, nullptr},
    {"a SOAP 1.1 fault of the client",
     BODY11("<SOAP-ENV:Fault><faultstring>bad</faultstring><faultcode>SOAP-ENV:Client</faultcode>"
            "</SOAP-ENV:Fault>"),
     SOAP_CLI_FAULT, nullptr},
    {"a SOAP 1.2 fault of the sender",
     "<f:Envelope "
     "xmlns:f=\"http://www.w3.org/2003/05/soap-envelope\"><f:Body><f:Fault><f:Code><f:Value>f:Sender"
     "</f:Value></f:Code><f:Reason><f:Text xml:lang=\"en\">refused</f:Text></f:Reason><f:Detail><why>w</why>"
     "</f:Detail></f:Fault></f:Body></f:Envelope>",
     SOAP_CLI_FAULT, nullptr},
    {"a SOAP 1.2 fault of the receiver with its sub-code first",
     BODY12("<env:Fault><env:Code><env:Subcode><env:Value>r:busy</env:Value></env:Subcode>"
            "<env:Value>env:Receiver</env:Value></env:Code></env:Fault>"),
     SOAP_SVR_FAULT, nullptr},
    {"a fault of must-understand",
     BODY11("<SOAP-ENV:Fault><faultcode>SOAP-ENV:MustUnderstand</faultcode></SOAP-ENV:Fault>"),
     SOAP_MUSTUNDERSTAND, nullptr},
    {"a fault of version mismatch",
     BODY12("<env:Fault><env:Code><env:Value>env:VersionMismatch</env:Value></env:Code></env:Fault>"),
     SOAP_VERSIONMISMATCH, nullptr},
    {"a fault of another code", BODY11("<SOAP-ENV:Fault><faultcode>r:Other</faultcode></SOAP-ENV:Fault>"),
     SOAP_FAULT, nullptr},
    {"a SOAP 1.1 reference to an element further on",
     BODY11("<r:getVolumeInfoResponse><r:return href=\"#t\"/></r:getVolumeInfoResponse>"
            "<r:text id=\"t\">by reference</r:text>"),
     SOAP_OK, "by reference"},
    {"an answer that refers to a whole answer further on",
     BODY11(
         "<r:getVolumeInfoResponse href=\"#a\"/><r:getVolumeInfoResponse id=\"a\"><r:return>whole</r:return>"
         "</r:getVolumeInfoResponse>"),
     SOAP_OK, "whole"},
    {"a reference that nothing resolves", BODY11(ANSWER("<r:return href=\"#nowhere\"/>")), SOAP_MISSING_ID,
     nullptr},
    {"one id twice",
     BODY11(ANSWER("<r:return href=\"#t\"/>") "<r:text id=\"t\">one</r:text><r:text id=\"t\">two</r:text>"),
     SOAP_DUPLICATE_ID, nullptr},
    {"a reference to an element of another type",
     BODY11("<r:getVolumeInfoResponse href=\"#b\"/><r:getStudyUIDResponse id=\"b\"><r:return>q</r:return>"
            "</r:getStudyUIDResponse>"),
     SOAP_HREF, nullptr},
    {"an answer cut short", ENVELOPE11 "<SOAP-ENV:Body>" ANSWER("<r:return>cut"), Fails, nullptr},
    {"no XML at all", "not a message", SOAP_EOF, nullptr},
    {"nothing", "", SOAP_EOF, nullptr},
};

// Uses non-fatal checks throughout, so one wrong row does not hide the results of those after it.
TEST(SoapAnswers, EachAnswerReadsAsItShould) {
    for (const AnswerCase& entry : Answers) {
        // A new context for each row keeps a fault or an id left by one message from influencing
        // the next.
        SoapContext context;
        _ns1__getVolumeInfoResponse answer;
        // The reader is a temporary and gone after this statement; the answer's text stays
        // readable because its memory belongs to the context.
        const int code = SoapAnswerReader(context).Read(WithNamespaces(entry.message),
                                                        "ns1:getVolumeInfoResponse", answer);
        // Used for the answer cut short, where any code but SOAP_OK will do.
        if (entry.code == Fails) {
            EXPECT_NE(code, SOAP_OK) << entry.what;
            continue;
        }
        EXPECT_EQ(code, entry.code) << entry.what;
        // After an expected failure the answer object is not looked at, which is why those rows
        // have a null result.
        if (entry.code != SOAP_OK)
            continue;
        // A comparison of pointers, true only for rows that name the Absent array.
        if (entry.result == Absent) {
            EXPECT_EQ(answer.return_, nullptr) << entry.what;
        } else {
            // Also reached when a read that should succeed has failed; EXPECT_STREQ accepts a null
            // pointer and counts it as different from "".
            EXPECT_STREQ(answer.return_, entry.result) << entry.what;
        }
    }
}

// The fault's texts stay readable after the failed read, as a proxy reads them for its fault operations; the
// detail keeps its first element as XML text.
TEST(SoapAnswers, AFaultsTextAndDetailStayReadable) {
    const struct {
        const char* message;
        const char* text;
        // The first message has both code and more inside its detail, yet only the code element is
        // expected.
        const char* detail;
    } faults[] = {
        {"<s:Envelope "
         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault><faultcode>s:Server"
         "</faultcode><faultstring>no "
         "volume</faultstring><detail><code>7</code><more/></detail></s:Fault></s:Body>"
         "</s:Envelope>",
         "no volume", "<code>7</code>"},
        {"<f:Envelope xmlns:f=\"http://www.w3.org/2003/05/soap-envelope\"><f:Body><f:Fault><f:Code><f:Value>"
         "f:Sender</f:Value></f:Code><f:Reason><f:Text xml:lang=\"en\">refused</f:Text></f:Reason><f:Detail>"
         "<why>w</why></f:Detail></f:Fault></f:Body></f:Envelope>",
         "refused", "<why>w</why>"},
    };
    for (const auto& fault : faults) {
        // The fault hangs on the context, so it can still be read after the temporary reader is
        // gone.
        SoapContext context;
        _ns1__getVolumeInfoResponse answer;
        // The messages contain no placeholder and go in unchanged. Which code a fault gives is
        // checked by the table above, so any failure is enough here.
        EXPECT_NE(SoapAnswerReader(context).Read(fault.message, "ns1:getVolumeInfoResponse", answer),
                  SOAP_OK);
        // Ends the test at once, since without a fault there are no texts to compare.
        ASSERT_NE(context.Get()->fault, nullptr) << fault.message;
        // One call serves both versions: it finds the faultstring of SOAP 1.1 and the Reason text
        // of SOAP 1.2.
        EXPECT_STREQ(soap_fault_string(context.Get()), fault.text);
        EXPECT_STREQ(soap_fault_detail(context.Get()), fault.detail);
    }
}

// Nesting beyond the context's limit cannot exhaust the stack: the readers that recurse per level (fault
// sub-codes, elements that carry ids) stop at the limit. A fault nested too deep cannot be read, so the
// answer fails as one without answer element; nested elements with ids are skipped past the limit without
// recursing.
TEST(SoapAnswers, NestingBeyondTheLimitFailsWithoutExhaustingTheStack) {
    // Builds a fault whose sub-codes lie inside one another. Envelope, Body, Fault and Code make
    // four levels, so 8 sub-codes with their Value reach level 13, under the limit of 16 set
    // below, and 20 reach level 25.
    auto subcodes = [](int depth) {
        std::string message = ENVELOPE12 "<env:Body><env:Fault><env:Code><env:Value>env:Receiver</env:Value>";
        for (int i = 0; i < depth; ++i)
            message += "<env:Subcode><env:Value>env:x</env:Value>";
        // Closes as many elements as were opened, so that depth alone can make the message fail.
        for (int i = 0; i < depth; ++i)
            message += "</env:Subcode>";
        return WithNamespaces(message + "</env:Code></env:Fault></env:Body></env:Envelope>");
    };
    // Builds an answer whose return comes first, followed by nested elements with ids. Three
    // levels lie around them, so 8 of them end at level 11 and 20 at level 23.
    auto identified = [](int depth) {
        std::string message = ENVELOPE11 "<SOAP-ENV:Body><r:getVolumeInfoResponse><r:return>x</r:return>";
        // The ids n0, n1 and so on must differ, because a repeated id fails with SOAP_DUPLICATE_ID
        // whatever the depth.
        for (int i = 0; i < depth; ++i)
            message += "<r:getStudyUIDResponse id=\"n" + std::to_string(i) + "\">";
        for (int i = 0; i < depth; ++i)
            message += "</r:getStudyUIDResponse>";
        return WithNamespaces(message + "</r:getVolumeInfoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    };
    SoapContextSettings settings;
    settings.maxNestingLevel = 16;
    // One context and one reader serve the four reads that follow, which also shows that a read
    // that failed leaves them fit for the next message.
    SoapContext context(settings);
    SoapAnswerReader reader(context);
    _ns1__getVolumeInfoResponse answer;
    // Below the limit the fault is read as usual, and env:Receiver makes it a fault of the server.
    EXPECT_EQ(reader.Read(subcodes(8), "ns1:getVolumeInfoResponse", answer), SOAP_SVR_FAULT);
    EXPECT_EQ(reader.Read(subcodes(20), "ns1:getVolumeInfoResponse", answer), SOAP_TAG_MISMATCH);
    EXPECT_EQ(reader.Read(identified(8), "ns1:getVolumeInfoResponse", answer), SOAP_OK);
    // Passing the limit is no failure here: the surplus elements are skipped and the answer still
    // counts as read.
    EXPECT_EQ(reader.Read(identified(20), "ns1:getVolumeInfoResponse", answer), SOAP_OK);
    EXPECT_STREQ(answer.return_, "x");

    // Far beyond what any stack holds in recursion, with the default limit.
    SoapContext defaults;
    // The context test holds the default nesting limit below 10000, so 100000 levels exceed it at
    // least tenfold.
    SoapAnswerReader deep(defaults);
    EXPECT_EQ(deep.Read(subcodes(100000), "ns1:getVolumeInfoResponse", answer), SOAP_TAG_MISMATCH);
    // This message is nearly 6 million characters long, so the default answer length has to be
    // above that for the read to succeed. A lower default would fail here for its length, not for
    // its depth.
    EXPECT_EQ(deep.Read(identified(100000), "ns1:getVolumeInfoResponse", answer), SOAP_OK);
}

// An answer longer than the context allows fails, wherever the limit falls (HTTP header included).
TEST(SoapAnswers, AnswersLongerThanTheLimitFail) {
    // Fills in the namespaces before the length is taken, because the placeholders differ in
    // length from what replaces them.
    auto answerOf = [](std::size_t length) {
        return WithNamespaces(ENVELOPE11 "<SOAP-ENV:Body><r:getVolumeInfoResponse><r:return>" +
                              std::string(length, 'a') +
                              "</r:return></r:getVolumeInfoResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    };
    const std::string within = answerOf(3000);
    SoapContextSettings settings;
    // The limit equals the length of the whole message, so an answer that just fits must still be
    // read.
    settings.maxAnswerLength = within.size();
    SoapContext context(settings);
    SoapAnswerReader reader(context);
    _ns1__getVolumeInfoResponse answer;
    EXPECT_EQ(reader.Read(within, "ns1:getVolumeInfoResponse", answer), SOAP_OK);
    EXPECT_EQ(std::strlen(answer.return_), 3000u);
    // With one letter more, only the final character of the closing envelope tag lies beyond the
    // limit. The read must fail even so, although the answer element itself is complete by then.
    EXPECT_NE(reader.Read(answerOf(3001), "ns1:getVolumeInfoResponse", answer), SOAP_OK);
    // Here the limit falls inside the text of the return element instead of at the end of the
    // message.
    EXPECT_NE(reader.Read(answerOf(100000), "ns1:getVolumeInfoResponse", answer), SOAP_OK);
}

// A document type declaration is never followed: no external entity is read, no entity expands.
TEST(SoapAnswers, ADocumentTypeDeclarationIsNeverFollowed) {
    OrvaneTest::ScopedTempDir dir;
    const std::string secret = dir.File("secret.txt");
    // The file really exists and can be read, so a reader that followed the entity would bring its
    // text into the answer.
    OrvaneTest::WriteFile(secret, "secret text");
    SoapContext context;
    _ns1__getVolumeInfoResponse answer;
    // Entity e points to the file, and b would expand to eight times a, 64 letters in all. The
    // return asks for both.
    const int code = SoapAnswerReader(context).Read(
        WithNamespaces("<!DOCTYPE x [<!ENTITY e SYSTEM \"file://" + secret +
                       "\"><!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
                       BODY11(ANSWER("<r:return>[&e;][&b;]</r:return>"))),
        "ns1:getVolumeInfoResponse", answer);
    // Refusing the message is as good as reading it without expansion, so the text is checked only
    // after a success.
    if (code == SOAP_OK) {
        ASSERT_NE(answer.return_, nullptr);
        EXPECT_EQ(std::string(answer.return_).find("secret"), std::string::npos) << answer.return_;
        // Four letters in a row are enough to show an expansion of a or b, as the unexpanded
        // references contain no such run.
        EXPECT_EQ(std::string(answer.return_).find("aaaa"), std::string::npos) << answer.return_;
    }
}

// A reader refuses a context that another thread made: gSOAP contexts are never shared between threads.
TEST(SoapAnswers, AContextOfAnotherThreadIsRefused) {
    SoapContext context;
    // Starts as success, so the check at the end fails unless the thread has stored another code.
    int code = SOAP_OK;
    // The lambda works on the context and the code by reference; both outlive the thread because
    // it is joined before the test ends.
    std::thread other([&] {
        _ns1__getVolumeInfoResponse answer;
        code = SoapAnswerReader(context).Read(WithNamespaces(BODY11(ANSWER("<r:return>x</r:return>"))),
                                              "ns1:getVolumeInfoResponse", answer);
    });
    other.join();
    // The message is a well-formed answer that reads on the context's own thread, so the refusal
    // can only come from the thread.
    EXPECT_EQ(code, SOAP_ERR);
}

// The crafted answers of testdata/soap-answer-corpus (the fuzz target's seeds): "ok-*" read, "bad-*" fail,
// "odd-*" (malformed in ways the run time forgives) may do either; none reads outside a buffer or leaks (this
// test runs under the sanitizers).
TEST(SoapAnswers, CraftedAnswersDoNoHarm) {
    const std::string folder = OrvaneTest::TestDataDir() + "/soap-answer-corpus";
    const std::vector<std::string> files = OrvaneTest::FileNames(folder);
    // Without files the loop would check nothing and the test would still pass.
    ASSERT_FALSE(files.empty()) << folder;
    for (const std::string& name : files) {
        // As in the table test, each file gets its own context, so a damaged message cannot affect
        // the one after it.
        SoapContext context;
        _ns1__getVolumeInfoResponse answer;
        const int code = SoapAnswerReader(context).Read(
            WithNamespaces(OrvaneTest::ReadFile(folder + "/" + name)), "ns1:getVolumeInfoResponse", answer);
        // rfind with position 0 looks only at the start of the name. A name with neither prefix
        // has no code checked, so a new file takes its expectation from how it is named.
        if (name.rfind("ok-", 0) == 0) {
            EXPECT_EQ(code, SOAP_OK) << name;
        } else if (name.rfind("bad-", 0) == 0) {
            EXPECT_NE(code, SOAP_OK) << name;
        }
    }
}

} // namespace
