/*
 * Produces a request's text in two passes through the same envelope routine: the first lets the
 * context count bytes, the second sends into a string stream. Both run on one gSOAP context, set
 * up once per message, so the version, encoding style and marks set before the count hold for the
 * text too.
 */
#include "SoapBinding/SoapRequestWriter.h"

#include "SoapBinding/SoapContext.h"

#include <stdsoap2.h>

#include <sstream>

namespace TarvosInterfaces {

namespace {

int WriteEnvelope(soap* context, const void* calls, int (*put)(soap*, const void*)) {
    if (soap_envelope_begin_out(context) || soap_putheader(context) || soap_body_begin_out(context) ||
        put(context, calls) || soap_body_end_out(context) || soap_envelope_end_out(context))
        return context->error;
    return SOAP_OK;
}

} // namespace

SoapRequestWriter::SoapRequestWriter(SoapContext& context) : m_Context(context) {}

int SoapRequestWriter::WriteMessage(const void* calls, void (*mark)(soap*, const void*),
                                    int (*put)(soap*, const void*), std::string& message) {
    // Emptied before anything can fail, so an error leaves no old text; the length survives when
    // just the second pass fails.
    message.clear();
    m_CountedLength = 0;
    if (!m_Context.IsOwnThread())
        return SOAP_ERR;
    soap* context = m_Context.Get();
    soap_begin(context);
    // SOAP 1.1 whatever an earlier answer spoke; literal: no encoding style attribute, and the run time
    // writes no object by reference.
    soap_set_version(context, 1);
    context->encodingStyle = nullptr;
    soap_serializeheader(context);
    mark(context, calls);
    if (soap_begin_count(context))
        return context->error;
    // Without this mode bit the counting pass is skipped and the length stays 0.
    const bool counting = (context->mode & SOAP_IO_LENGTH) != 0;
    if (counting && WriteEnvelope(context, calls, put))
        return context->error;
    if (soap_end_count(context))
        return context->error;
    if (counting)
        m_CountedLength = static_cast<std::size_t>(context->count);

    std::ostringstream text;
    context->os = &text;
    const int result =
        soap_begin_send(context) || WriteEnvelope(context, calls, put) || soap_end_send(context)
            ? context->error
            : SOAP_OK;
    // The stream is local, so the context must not keep its address.
    context->os = nullptr;
    if (result == SOAP_OK)
        message = text.str();
    return result;
}

} // namespace TarvosInterfaces
