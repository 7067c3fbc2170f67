#pragma once

#include "TarvosClient/SoapBindingProxy.h"

namespace TarvosInterfaces {

// The constructors of a service's binding proxy, whose default endpoint is the local machine at port 8080
// followed by the service's endpoint suffix `Suffix`.
template <const char* Suffix> class ServiceBindingProxy : public SoapBindingProxy {
public:
    // Empty modes and the default limits and time-outs.
    ServiceBindingProxy() : ServiceBindingProxy(SoapContextSettings()) {}
    explicit ServiceBindingProxy(const SoapContextSettings& settings)
        : SoapBindingProxy(SOAP_IO_DEFAULT, SOAP_IO_DEFAULT, settings, DefaultEndpoint<Suffix>()) {}
    explicit ServiceBindingProxy(soap_mode mode)
        : SoapBindingProxy(mode, mode, SoapContextSettings(), DefaultEndpoint<Suffix>()) {}
    ServiceBindingProxy(soap_mode inputMode, soap_mode outputMode)
        : SoapBindingProxy(inputMode, outputMode, SoapContextSettings(), DefaultEndpoint<Suffix>()) {}
    // A copy of another context, without its endpoint.
    explicit ServiceBindingProxy(const soap& other) : SoapBindingProxy(other, DefaultEndpoint<Suffix>()) {}
};

} // namespace TarvosInterfaces
