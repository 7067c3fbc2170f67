/*
 * Builds the tables of message cases by expanding the operation lists ORVANE_SOAP_REQUESTS and
 * ORVANE_SOAP_EMPTY_REQUESTS through macros that paste the names of the generated classes and
 * routines. An entry carries its names and captureless lambdas that write a request or read a
 * message through the SoapContext handed in. The lambdas go through two templates or directly
 * through SoapAnswerReader, and hand back gSOAP's result code. An operation added to a list
 * thereby gets its write and answer cases together.
 */
#include "MessageCases.h"

#include "RequestMessages.h"

#include "SoapBinding/SoapAnswerReader.h"
#include "SoapBinding/SoapContext.h"
#include "SoapBinding/SoapRequestWriter.h"

#include "soapH.h"

namespace SoapTest {

using TarvosInterfaces::SoapAnswerReader;
using TarvosInterfaces::SoapContext;
using TarvosInterfaces::SoapRequestWriter;

namespace {

// Wrapper is deduced from the wrapper, the marker and the put alike, so routines of another
// operation do not compile here. The writer lives just for this call, which is why its counted
// length is handed out; it is set on failure too.
template <class Wrapper>
int WriteWrapper(SoapContext& context, const Wrapper& wrapper, void (*mark)(soap*, const Wrapper*),
                 int (*put)(soap*, const Wrapper*, const char*, const char*), const char* tag,
                 std::string& message, std::size_t& counted) {
    SoapRequestWriter writer(context);
    const int result = writer.Write(wrapper, mark, put, tag, message);
    counted = writer.CountedLength();
    return result;
}

template <class Message>
int ReadAnswer(SoapContext& context, const std::string& message, const char* element,
               std::optional<std::string>& result) {
    Message answer;
    const int code = SoapAnswerReader(context).Read(message, element, answer);
    // Copies the text, which otherwise lives in the context's memory until Release. A null return_
    // gives nullopt while an empty text gives an engaged, empty string. This runs whatever the
    // code is, so nullopt alone does not mean that the read failed.
    result = answer.return_ ? std::optional<std::string>(answer.return_) : std::nullopt;
    return code;
}

} // namespace

// Works just where visitor and request are in scope, as in the lambdas below. It brings its own
// semicolon, so uses can stand side by side.
#define M(member) visitor.Visit(request.member);
// For PREFIX ns1, OPERATION getVolumeInfo and SOAP11 ns34, the request is a _ns1__getVolumeInfo,
// put under "-ns34:getVolumeInfo" by a __ns34__getVolumeInfo that points to it; the pointer is to
// a local, valid because writing ends before the lambda returns. soap12 picks the binding's
// wrapper and routines, not the envelope: the writer sets SOAP 1.1 for both. Members are visited
// before writing and after reading. The second lambda reads the request element itself,
// "ns1:getVolumeInfo", and visits even when the read failed, so check its result first.
#define REQUEST_CASE(SOAP11, SOAP12, PREFIX, OPERATION, MEMBERS)                                             \
    RequestCase{#PREFIX, #OPERATION,                                                                         \
                [](SoapContext& context, bool soap12, MemberVisitor& visitor, std::string& message,          \
                   std::size_t& counted) {                                                                   \
                    _##PREFIX##__##OPERATION request;                                                        \
                    MEMBERS                                                                                  \
                    if (soap12) {                                                                            \
                        __##SOAP12##__##OPERATION wrapper;                                                   \
                        wrapper.PREFIX##__##OPERATION = &request;                                            \
                        return WriteWrapper(context, wrapper, soap_serialize___##SOAP12##__##OPERATION,      \
                                            soap_put___##SOAP12##__##OPERATION, "-" #SOAP12 ":" #OPERATION,  \
                                            message, counted);                                               \
                    }                                                                                        \
                    __##SOAP11##__##OPERATION wrapper;                                                       \
                    wrapper.PREFIX##__##OPERATION = &request;                                                \
                    return WriteWrapper(context, wrapper, soap_serialize___##SOAP11##__##OPERATION,          \
                                        soap_put___##SOAP11##__##OPERATION, "-" #SOAP11 ":" #OPERATION,      \
                                        message, counted);                                                   \
                },                                                                                           \
                [](SoapContext& context, const std::string& message, MemberVisitor& visitor) {               \
                    _##PREFIX##__##OPERATION request;                                                        \
                    const int result =                                                                       \
                        SoapAnswerReader(context).Read(message, #PREFIX ":" #OPERATION, request);            \
                    MEMBERS                                                                                  \
                    return result;                                                                           \
                }},

const std::vector<RequestCase>& RequestCases() {
    // Built on the first call and kept to the program's end, so references to entries stay valid.
    static const std::vector<RequestCase> cases = {ORVANE_SOAP_REQUESTS(REQUEST_CASE)};
    return cases;
}

// The wrapper has no request to point to, so a temporary does; it lives until WriteWrapper
// returns. The counted length is dropped. No lambda reads the message back: its Body is empty,
// which SoapAnswerReader reports as SOAP_NO_TAG.
#define EMPTY_REQUEST_CASE(SOAP11, SOAP12, PREFIX, OPERATION)                                                \
    EmptyRequestCase{#PREFIX, #OPERATION, [](SoapContext& context, bool soap12, std::string& message) {      \
                         std::size_t counted = 0;                                                            \
                         if (soap12)                                                                         \
                             return WriteWrapper(context, __##SOAP12##__##OPERATION(),                       \
                                                 soap_serialize___##SOAP12##__##OPERATION,                   \
                                                 soap_put___##SOAP12##__##OPERATION,                         \
                                                 "-" #SOAP12 ":" #OPERATION, message, counted);              \
                         return WriteWrapper(context, __##SOAP11##__##OPERATION(),                           \
                                             soap_serialize___##SOAP11##__##OPERATION,                       \
                                             soap_put___##SOAP11##__##OPERATION, "-" #SOAP11 ":" #OPERATION, \
                                             message, counted);                                              \
                     }},

const std::vector<EmptyRequestCase>& EmptyRequestCases() {
    static const std::vector<EmptyRequestCase> cases = {ORVANE_SOAP_EMPTY_REQUESTS(EMPTY_REQUEST_CASE)};
    return cases;
}

// Both bindings share the answer class, so SOAP11 and SOAP12 go unused and are there to match the
// list's arguments. The class needs a member return_, which ReadAnswer reads.
#define ANSWER_CASE(SOAP11, SOAP12, PREFIX, OPERATION)                                                       \
    AnswerCase{#PREFIX, #OPERATION,                                                                          \
               [](SoapContext& context, const std::string& message, std::optional<std::string>& result) {    \
                   return ReadAnswer<_##PREFIX##__##OPERATION##Response>(                                    \
                       context, message, #PREFIX ":" #OPERATION "Response", result);                         \
               }},
// Drops the member list, which an answer has no use for.
#define REQUEST_ANSWER_CASE(SOAP11, SOAP12, PREFIX, OPERATION, MEMBERS)                                      \
    ANSWER_CASE(SOAP11, SOAP12, PREFIX, OPERATION)

const std::vector<AnswerCase>& AnswerCases() {
    // No comma stands between the lists because an entry ends with its own. Operations with
    // members come first, in the order of RequestCases: with 3 of them and 2 empty ones, index 3
    // is the first empty one.
    static const std::vector<AnswerCase> cases = {ORVANE_SOAP_REQUESTS(REQUEST_ANSWER_CASE)
                                                      ORVANE_SOAP_EMPTY_REQUESTS(ANSWER_CASE)};
    return cases;
}

} // namespace SoapTest
