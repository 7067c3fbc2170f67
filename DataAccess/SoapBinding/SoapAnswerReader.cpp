#include "SoapBinding/SoapAnswerReader.h"

#include "SoapBinding/SoapContext.h"

#include <stdsoap2.h>

#include <cstring>
#include <sstream>
#include <string>

namespace TarvosInterfaces {

namespace {

// Ends the exchange with `error` as its result.
int Close(soap* context, int error) {
    context->error = error;
    return soap_closesock(context);
}

// The run time reports a successful HTTP status as the error when no XML follows it; when the header
// announced a body, the connection ended before it.
bool EndedEarly(const soap* context) {
    return context->error >= 200 && context->error < 300 && context->length > 0;
}

// Whether the element that the context met last is an envelope, of whatever namespace.
bool IsEnvelope(const soap* context) {
    const char* colon = std::strchr(context->tag, ':');
    return std::strcmp(colon ? colon + 1 : context->tag, "Envelope") == 0;
}

// A fault's code says whose fault it is.
int FaultResult(soap* context) {
    const char** code = soap_faultcode(context);
    if (code == nullptr || *code == nullptr)
        return SOAP_FAULT;
    const struct {
        const char* code;
        int result;
    } results[] = {{"SOAP-ENV:Server", SOAP_SVR_FAULT},
                   {"SOAP-ENV:Receiver", SOAP_SVR_FAULT},
                   {"SOAP-ENV:Client", SOAP_CLI_FAULT},
                   {"SOAP-ENV:Sender", SOAP_CLI_FAULT},
                   {"SOAP-ENV:MustUnderstand", SOAP_MUSTUNDERSTAND},
                   {"SOAP-ENV:VersionMismatch", SOAP_VERSIONMISMATCH}};
    for (const auto& entry : results)
        if (std::strcmp(*code, entry.code) == 0)
            return entry.result;
    return SOAP_FAULT;
}

} // namespace

SoapAnswerReader::SoapAnswerReader(SoapContext& context) : m_Soap(context.Get()), m_Owner(&context) {}

SoapAnswerReader::SoapAnswerReader(soap& context) : m_Soap(&context) {}

bool SoapAnswerReader::MayUse() const {
    return m_Owner == nullptr || m_Owner->IsOwnThread();
}

int SoapAnswerReader::ReadText(std::string_view message, const char* element, void* answer, Reset reset,
                               Get get) {
    if (!MayUse())
        return SOAP_ERR;
    std::istringstream input{std::string(message)};
    soap* context = m_Soap;
    context->is = &input;
    const int result = ReadMessage(element, answer, reset, get);
    context->is = nullptr;
    return result;
}

int SoapAnswerReader::ReadMessage(const char* element, void* answer, Reset reset, Get get) {
    if (!MayUse())
        return SOAP_ERR;
    soap* context = m_Soap;
    reset(context, answer);
    if (soap_begin_recv(context) || soap_envelope_begin_in(context))
        return Close(context, EndedEarly(context) ? SOAP_EOF : context->error);
    // The run time takes an answer without SOAP envelope for plain XML; the server only ever answers in SOAP.
    // An envelope of a third namespace is a peer of another SOAP version.
    if (context->version == 0)
        return Close(context, IsEnvelope(context) ? SOAP_VERSIONMISMATCH : SOAP_TAG_MISMATCH);
    if (soap_recv_header(context) || soap_body_begin_in(context))
        return soap_closesock(context);
    if (!get(context, answer, element)) {
        // A fault stands in the answer's place directly in the Body. Nothing at all in the Body is neither
        // the answer nor a fault (the run time would take it for an answer without content); another element,
        // or a fault that cannot be read, fails as the answer did.
        const int readError = context->error;
        if (readError == SOAP_TAG_MISMATCH && context->level == 2) {
            context->error = SOAP_OK;
            if (soap_getfault(context) == 0)
                return Close(context, FaultResult(context));
        }
        return Close(context, readError);
    }
    if (soap_body_end_in(context) == SOAP_OK && soap_envelope_end_in(context) == SOAP_OK)
        soap_end_recv(context);
    return soap_closesock(context);
}

} // namespace TarvosInterfaces
