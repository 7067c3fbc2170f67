#include "TarvosClient/SoapBindingProxy.h"

#include "SoapBinding/ArchiveServerNamespaces.h"
#include "SoapBinding/SoapContext.h"

#include "soapH.h"

namespace TarvosInterfaces {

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

void SoapBindingProxy::TakeDefaultEndpoint() {
    if (soap_endpoint == nullptr)
        soap_endpoint = m_DefaultEndpoint;
}

} // namespace TarvosInterfaces
