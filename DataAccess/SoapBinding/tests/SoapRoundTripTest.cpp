/*
 * Feeds messages to the generated classes and compares what their members hold afterwards.
 * Requests are written from known values and read back with the same context, while answers and
 * the number and flag cases start from hand-written Bodies wrapped in an envelope. A visitor
 * records the members as optional texts, so null and empty stay apart and texts, numbers and flags
 * are compared in one form. The loops release the context at the end of each round, after the
 * results have been checked.
 */
#include "MessageCases.h"
#include "SoapTestSupport.h"

#include "SoapBinding/SoapContext.h"

#include "soapH.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace SoapTest;
using TarvosInterfaces::SoapContext;

using Values = std::vector<std::optional<std::string>>;

// A SOAP 1.1 message whose Body holds `body`, with the four group namespaces declared as ns1 to ns4.
std::string Message(const std::string& body) {
    // The placeholders are replaced after the Body has been joined in, so `body` may use them as
    // well as the prefixes ns1 to ns4.
    return WithNamespaces("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:ns1=\"{ns1}\" xmlns:ns2=\"{ns2}\" xmlns:ns3=\"{ns3}\" xmlns:ns4=\"{ns4}\">"
                          "<SOAP-ENV:Body>" +
                          body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// Looks at the operation's name alone, so the first case with that name wins whatever its prefix.
// It returns a reference and has no null to give back, so an unknown name throws and fails the
// test that asked.
const RequestCase& FindRequest(const char* operation) {
    for (const RequestCase& request : RequestCases())
        if (std::strcmp(request.operation, operation) == 0)
            return request;
    throw std::invalid_argument(operation);
}

// Every request class, written through its wrapper of either binding, reads back through its own getter with
// every member equal; null members stay null and empty ones empty.
TEST(SoapRoundTrip, EveryRequestReadsBackEqualThroughItsGetter) {
    SoapContext context;
    for (const RequestCase& request : RequestCases()) {
        const std::string what = std::string(request.prefix) + ":" + request.operation;
        for (const bool soap12 : {false, true}) {
            // A new source for each binding starts its places at 0 again, which keeps the recorded
            // wire values to those of this one message.
            DistinctValues values(what);
            std::string message;
            std::size_t counted = 0;
            ASSERT_EQ(request.write(context, soap12, values, message, counted), SOAP_OK) << what;
            RecordedValues readBack;
            ASSERT_EQ(request.read(context, message, readBack), SOAP_OK) << what << "\n" << message;
            // The wire texts are turned into optionals that all hold a value, so a member that
            // comes back null fails here even if the others match.
            EXPECT_EQ(readBack.Values(), Values(values.Wire().begin(), values.Wire().end())) << what;
        }
        // With true the first member is null, the second empty, and so on in turns. One binding is
        // enough here, as the loop above has used both.
        NullOrEmptyValues values(true);
        std::string message;
        std::size_t counted = 0;
        ASSERT_EQ(request.write(context, true, values, message, counted), SOAP_OK) << what;
        RecordedValues readBack;
        ASSERT_EQ(request.read(context, message, readBack), SOAP_OK) << what;
        // Both lists are indexed together below, so a difference in length has to stop the test
        // first.
        ASSERT_EQ(readBack.Values().size(), values.Nulls().size()) << what;
        // Presence is what counts: an empty element must come back as a value and not as null, and
        // a missing element as null.
        for (std::size_t i = 0; i < values.Nulls().size(); ++i)
            EXPECT_EQ(readBack.Values()[i].has_value(), !values.Nulls()[i]) << what << " member " << i;
        // The recorded values are copies in strings of their own, so they do not depend on what
        // the context holds.
        context.Release();
    }
}

// The answer class of every operation reads its "return" text, markup unescaped and UTF-8 kept; the element
// of another operation is not taken for it.
TEST(SoapRoundTrip, EveryAnswerClassReadsItsReturnAndRefusesAnotherAnswer) {
    SoapContext context;
    const std::vector<AnswerCase>& answers = AnswerCases();
    ASSERT_EQ(answers.size(), 126u);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerCase& answer = answers[i];
        const std::string element = std::string(answer.prefix) + ":" + answer.operation + "Response";
        // The text as the caller should see it. In the message below its < > and & are escaped,
        // while the quotes and the two UTF-8 bytes stand as they are.
        const std::string text = "<vantel type=\"answer\"/> & \xc3\xa9";
        std::optional<std::string> result;
        EXPECT_EQ(answer.read(context,
                              Message("<" + element + "><" + answer.prefix +
                                      ":return>&lt;vantel type=\"answer\"/"
                                      "&gt; &amp; \xc3\xa9</" +
                                      answer.prefix + ":return></" + element + ">"),
                              result),
                  SOAP_OK)
            << element;
        EXPECT_EQ(result, text) << element;

        // Takes the next answer in the list; the remainder wraps the last one, 125, round to 0.
        // This works as long as neighbours have different element names.
        const AnswerCase& other = answers[(i + 1) % answers.size()];
        const std::string otherElement = std::string(other.prefix) + ":" + other.operation + "Response";
        // The element is empty, yet the expected code is a tag mismatch: the name decides before
        // any content matters.
        EXPECT_EQ(answer.read(context, Message("<" + otherElement + "/>"), result), SOAP_TAG_MISMATCH)
            << element;
        context.Release();
    }
}

// The number and flag members read only numbers and flags; texts stay texts whatever they hold.
TEST(SoapRoundTrip, NumberAndFlagMembersReadOnlyTheirKind) {
    // The values stand in the class's member order, not in the message's: registerApplication
    // sends port before host, but host is recorded second and port third. In importObject the flag
    // given as 0 is recorded as "false", while the 1 in move stays "1" because that member is a
    // text. The number 99999999999 is refused because it exceeds 2147483647, the largest 32-bit
    // int.
    const struct {
        const char* operation;
        const char* body;
        int code;
        Values values;
    } cases[] = {
        {"execFindPatient",
         "<ns1:execFindPatient><ns1:count>12</ns1:count></ns1:execFindPatient>",
         SOAP_OK,
         {"12", std::nullopt}},
        {"execFindPatient",
         "<ns1:execFindPatient><ns1:count>-7</ns1:count><ns1:sessionUid>s</ns1:sessionUid>"
         "</ns1:execFindPatient>",
         SOAP_OK,
         {"-7", "s"}},
        {"execFindPatient",
         "<ns1:execFindPatient><ns1:count>twelve</ns1:count></ns1:execFindPatient>",
         SOAP_TYPE,
         {std::nullopt, std::nullopt}},
        {"execFindPatient",
         "<ns1:execFindPatient><ns1:count>99999999999</ns1:count></ns1:execFindPatient>",
         SOAP_TYPE,
         {std::nullopt, std::nullopt}},
        {"importObject",
         "<ns4:importObject><ns4:override>true</ns4:override></ns4:importObject>",
         SOAP_OK,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "true", std::nullopt}},
        {"importObject",
         "<ns4:importObject><ns4:override>0</ns4:override><ns4:move>1</ns4:move></ns4:importObject>",
         SOAP_OK,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "false", "1"}},
        {"importObject",
         "<ns4:importObject><ns4:override>yes</ns4:override></ns4:importObject>",
         SOAP_TYPE,
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"registerApplication",
         "<ns3:registerApplication><ns3:port>8080</ns3:port><ns3:host>h</ns3:host>"
         "</ns3:registerApplication>",
         SOAP_OK,
         {std::nullopt, "h", "8080"}},
    };
    SoapContext context;
    for (const auto& entry : cases) {
        RecordedValues values;
        EXPECT_EQ(FindRequest(entry.operation).read(context, Message(entry.body), values), entry.code)
            << entry.body;
        // After a refused message the members are not compared, so the null values in those
        // entries merely fill the field.
        if (entry.code == SOAP_OK) {
            EXPECT_EQ(values.Values(), entry.values) << entry.body;
        }
        context.Release();
    }
}

} // namespace
