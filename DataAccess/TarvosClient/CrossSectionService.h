#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class CrossSectionServiceSoap12BindingProxy;
class CrossSectionService;
template <> struct BindingProxyOf<CrossSectionService> {
    using Type = CrossSectionServiceSoap12BindingProxy;
};

// The archive server's CrossSection service (cross sections): each method sends its arguments as the members
// of the same names of the operation's request and returns the answer's `return` text, or the empty text on
// any failure.
class CrossSectionService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit CrossSectionService(const std::string& baseAddress,
                                 const SoapContextSettings& settings = SoapContextSettings());
    CrossSectionService(const CrossSectionService&) = delete;
    CrossSectionService& operator=(const CrossSectionService&) = delete;
    virtual ~CrossSectionService();

    std::string getCrossSectionCompleteInfo(const std::string& crossSectionUID);
    std::string getCrossSectionInfo(const std::string& crossSectionUID);
    std::string createCrossSection(const std::string& p01_volumeUID,
                                   const std::string& p02_xmlCrossSectionCompleteInfo);
    std::string listImagesOfCrossSection(const std::string& crossSectionUID);
    std::string deleteCrossSection(const std::string& crossSectionUID);

private:
    ServiceProxy<CrossSectionService, CROSSSECTION_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
