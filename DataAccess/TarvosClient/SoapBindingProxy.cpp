#include "TarvosClient/SoapBindingProxy.h"

#include "SoapBinding/ArchiveServerNamespaces.h"
#include "SoapBinding/SoapCallWait.h"
#include "SoapBinding/SoapContext.h"
#include "TarvosClient/CallFailure.h"

#include "soapH.h"

#include <cerrno>
#include <string>
#include <utility>

namespace TarvosInterfaces {

namespace {

// The reason words of an HTTP status, as a status line carries them; empty for a status not listed.
const char* HttpReason(int status) {
    static const std::pair<int, const char*> reasons[] = {
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {407, "Proxy Authentication Required"},
        {408, "Request Timeout"},
        {413, "Content Too Large"},
        {415, "Unsupported Media Type"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    };
    for (const auto& [code, words] : reasons)
        if (code == status)
            return words;
    return "";
}

} // namespace

SoapBindingProxy::SoapBindingProxy(soap_mode inputMode, soap_mode outputMode,
                                   const SoapContextSettings& settings, const char* defaultEndpoint)
    : m_DefaultEndpoint(defaultEndpoint) {
    SoapContext::Configure(*this, settings);
    Initialise(inputMode, outputMode);
}

SoapBindingProxy::SoapBindingProxy(const soap& other, const char* defaultEndpoint)
    : soap(other), m_DefaultEndpoint(defaultEndpoint) {}

SoapBindingProxy::~SoapBindingProxy() {
    // The run time's context ends itself in its own destructor; what it read and made goes first, through
    // the objects' destructors.
    destroy();
}

void SoapBindingProxy::Initialise(soap_mode inputMode, soap_mode outputMode) {
    // The texts of requests and answers pass as UTF-8 bytes whatever modes the caller asks for: anything
    // else would turn them into Latin-1.
    imode = inputMode | SOAP_C_UTFSTRING;
    omode = outputMode | SOAP_C_UTFSTRING;
    mode = omode;
    soap_endpoint = nullptr;
    soap_set_namespaces(this, ArchiveServerNamespaces());
}

void SoapBindingProxy::destroy() {
    soap_destroy(this);
    soap_end(this);
}

void SoapBindingProxy::soap_noheader() {
    header = nullptr;
}

const SOAP_ENV__Fault* SoapBindingProxy::soap_fault() {
    return fault;
}

const char* SoapBindingProxy::soap_fault_string() {
    return ::soap_fault_string(this);
}

const char* SoapBindingProxy::soap_fault_detail() {
    return ::soap_fault_detail(this);
}

int SoapBindingProxy::soap_close_socket() {
    return soap_closesock(this);
}

void SoapBindingProxy::soap_print_fault(std::FILE* output) {
    ::soap_print_fault(this, output);
}

void SoapBindingProxy::soap_stream_fault(std::ostream& output) {
    ::soap_stream_fault(this, output);
}

char* SoapBindingProxy::soap_sprint_fault(char* buffer, std::size_t length) {
    return ::soap_sprint_fault(this, buffer, length);
}

int SoapBindingProxy::Ended(int code) {
    if (code == SOAP_OK) {
        SetLastCallFailure(std::string());
        return code;
    }
    // A wait the user gave up ends the call as the run time ends a connection that closed.
    if (code == SOAP_EOF && errnum == ECANCELED) {
        SetLastCallFailure(CancelledByTheUser);
        return code;
    }
    // A server that took the request and stayed silent past the receive time-out.
    if (code == SOAP_EOF && errnum == ETIMEDOUT) {
        SetLastCallFailure("No answer within " + std::to_string(recv_timeout > 0 ? recv_timeout : 1) + " s");
        return code;
    }
    // A failure of the connection has no fault until the run time makes one of its code.
    if (::soap_fault_string(this) == nullptr)
        ::soap_set_fault(this);
    const char* faultString = ::soap_fault_string(this);
    std::string failure = faultString != nullptr ? faultString : "";
    if (code >= 100 && code < 600) {
        // An HTTP error, told by its status and reason words. The run time keeps no status line: the
        // fault's detail is the answer's body (a web page, a line of text), and a 500's body is read as
        // a fault, without it. A body of one line that begins with the status stands for the line.
        const std::string code3 = std::to_string(code);
        const char* detail = ::soap_fault_detail(this);
        std::string body = detail != nullptr ? detail : "";
        body.erase(body.find_last_not_of(" \r\n") + 1);
        if (*HttpReason(code) != '\0')
            failure = "HTTP " + code3 + " " + HttpReason(code);
        else if (body.compare(0, code3.size() + 1, code3 + " ") == 0 && body.find('\n') == std::string::npos)
            failure = "HTTP " + body;
        else
            failure = "HTTP " + code3;
    }
    // The run time adds its time-outs in brackets to a connection that ended: not the user's concern.
    const std::string::size_type bracket = failure.find(" (");
    if (code == SOAP_EOF && bracket != std::string::npos && bracket > 0)
        failure.erase(bracket);
    if (failure.empty())
        failure = "error " + std::to_string(code);
    SetLastCallFailure(std::move(failure));
    return code;
}

void SoapBindingProxy::TakeDefaultEndpoint() {
    if (soap_endpoint == nullptr)
        soap_endpoint = m_DefaultEndpoint;
}

} // namespace TarvosInterfaces
