#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class PresentationStateServiceSoap12BindingProxy;
class PresentationStateService;
template <> struct BindingProxyOf<PresentationStateService> {
    using Type = PresentationStateServiceSoap12BindingProxy;
};

// The archive server's PresentationState service (presentation states): each method sends its arguments as
// the members of the same names of the operation's request and returns the answer's `return` text, or the
// empty text on any failure.
class PresentationStateService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit PresentationStateService(const std::string& baseAddress,
                                      const SoapContextSettings& settings = SoapContextSettings());
    PresentationStateService(const PresentationStateService&) = delete;
    PresentationStateService& operator=(const PresentationStateService&) = delete;
    virtual ~PresentationStateService();

    std::string exportPresentationState(const std::string& exportType,
                                        const std::string& presentationStateInternalID);
    std::string setPresentationStateInfo(const std::string& indexInfo,
                                         const std::string& presentationStateInternalID);
    std::string setPresentationState(const std::string& presentationStateInfo,
                                     const std::string& presentationStateInternalID);
    std::string getPresentationStateInfo(const std::string& presentationStateUidList);
    std::string createPresentationState(const std::string& imageInternalID,
                                        const std::string& presentationState);
    std::string getPresentationState(const std::string& presentationStateInternalID);

private:
    ServiceProxy<PresentationStateService, PRESENTATIONSTATE_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
