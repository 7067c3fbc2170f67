#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class GenericInstanceServiceSoap12BindingProxy;
class GenericInstanceService;
template <> struct BindingProxyOf<GenericInstanceService> {
    using Type = GenericInstanceServiceSoap12BindingProxy;
};

// The archive server's GenericInstance service (generic instances and their links): each method sends its
// arguments as the members of the same names of the operation's request and returns the answer's `return`
// text, or the empty text on any failure.
class GenericInstanceService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit GenericInstanceService(const std::string& baseAddress,
                                    const SoapContextSettings& settings = SoapContextSettings());
    GenericInstanceService(const GenericInstanceService&) = delete;
    GenericInstanceService& operator=(const GenericInstanceService&) = delete;
    virtual ~GenericInstanceService();

    std::string moveInstance(const std::string& moveInformation);
    std::string listLinkedInstance(const std::string& listFilter);
    std::string unlinkInstance(const std::string& unlinkInformation);
    std::string listInstances(const std::string& listFilter);
    std::string linkInstance(const std::string& linkInformation);

private:
    ServiceProxy<GenericInstanceService, GENERICINSTANCE_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
