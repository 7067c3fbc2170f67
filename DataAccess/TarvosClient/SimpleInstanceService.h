#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class SimpleInstanceServiceSoap12BindingProxy;
class SimpleInstanceService;
template <> struct BindingProxyOf<SimpleInstanceService> {
    using Type = SimpleInstanceServiceSoap12BindingProxy;
};

// The archive server's SimpleInstance service (simple instances): each method sends its arguments as the
// members of the same names of the operation's request and returns the answer's `return` text, or the empty
// text on any failure.
class SimpleInstanceService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit SimpleInstanceService(const std::string& baseAddress,
                                   const SoapContextSettings& settings = SoapContextSettings());
    SimpleInstanceService(const SimpleInstanceService&) = delete;
    SimpleInstanceService& operator=(const SimpleInstanceService&) = delete;
    virtual ~SimpleInstanceService();

    std::string generateSeriesAndInstanceInternalIds(const std::string& instanceInfo);
    std::string getSimpleInstance(const std::string& instanceInternalID);
    std::string getInstanceInfo(const std::string& instanceInternalID);
    std::string createSimpleInstance(const std::string& instanceInfo);
    std::string deleteSimpleInstance(const std::string& instanceInternalID);

private:
    ServiceProxy<SimpleInstanceService, SIMPLEINSTANCE_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
