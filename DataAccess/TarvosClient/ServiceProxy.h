#pragma once

#include "SoapBinding/SoapContextSettings.h"
#include "TarvosClient/ArchiveServerEndpoint.h"

#include <memory>
#include <string>

namespace TarvosInterfaces {

// The binding proxy class (`Type`) through which a service wrapper calls its service; each wrapper's header
// says which.
template <class Service> struct BindingProxyOf;

// A request member pointing at the characters of a text argument: the request only reads through it, while
// the argument lives.
inline char* MemberText(const std::string& text) {
    return const_cast<char*>(text.c_str());
}

// The binding proxy of a service wrapper and the endpoint address it calls. The proxy is made here with its
// own gSOAP context and lives as long as this; so does everything its context read for the calls.
//
// The members are defined here but used only where the binding proxy's class is complete (the wrapper's
// source), so that the wrapper's users need not read the generated binding.
template <class Service, const char* Endpoint> class ServiceProxy {
public:
    using BindingProxy = typename BindingProxyOf<Service>::Type;

    // The endpoint is `baseAddress` followed by the service's suffix, or, for an empty base address, the
    // local machine at the port the server's configuration gives now.
    explicit ServiceProxy(const std::string& baseAddress,
                          const SoapContextSettings& settings = SoapContextSettings())
        : m_Endpoint(ArchiveServerEndpoint(baseAddress, Endpoint)),
          m_Proxy(std::make_unique<BindingProxy>(settings)) {
        // The proxy reads the text in place: it never changes after this.
        m_Proxy->soap_endpoint = m_Endpoint.c_str();
    }
    ServiceProxy(const ServiceProxy&) = delete;
    ServiceProxy& operator=(const ServiceProxy&) = delete;
    virtual ~ServiceProxy() = default;

    BindingProxy& Get() { return *m_Proxy; }
    const std::string& EndpointAddress() const { return m_Endpoint; }

    // The answer's `return` text after a call that gave `code`: empty unless the call succeeded and the
    // answer has one. A copy: the context frees the original only when the proxy goes.
    template <class Answer> static std::string ResultText(int code, const Answer& answer) {
        constexpr int Succeeded = 0; // SOAP_OK
        return code == Succeeded && answer.return_ != nullptr ? std::string(answer.return_) : std::string();
    }

    // Calls `operation` with a request whose members `fill` points at the arguments, and gives the answer's
    // `return` text. The local request and answer own none of the texts they point to.
    template <class Request, class Answer, class Fill>
    std::string Call(int (BindingProxy::*operation)(Request*, Answer*), Fill fill) {
        Request request;
        request.soap_default(nullptr);
        fill(request);
        Answer answer;
        answer.soap_default(nullptr);
        const int code = (m_Proxy.get()->*operation)(&request, &answer);
        return ResultText(code, answer);
    }

private:
    std::string m_Endpoint;
    std::unique_ptr<BindingProxy> m_Proxy;
};

} // namespace TarvosInterfaces
