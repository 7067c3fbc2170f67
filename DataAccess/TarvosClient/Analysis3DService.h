#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class Analysis3DServiceSoap12BindingProxy;
class Analysis3DService;
template <> struct BindingProxyOf<Analysis3DService> { using Type = Analysis3DServiceSoap12BindingProxy; };

// The archive server's Analysis3D service (3D analyses): each method sends its arguments as the members of
// the same names of the operation's request and returns the answer's `return` text, or the empty text on any
// failure.
class Analysis3DService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit Analysis3DService(const std::string& baseAddress,
                               const SoapContextSettings& settings = SoapContextSettings());
    Analysis3DService(const Analysis3DService&) = delete;
    Analysis3DService& operator=(const Analysis3DService&) = delete;
    virtual ~Analysis3DService();

    std::string unlinkImageFromAnalysis3D(const std::string& p01_analysis3DUID,
                                          const std::string& p02_imageUID);
    std::string unlinkCrossSectionFromAnalysis3D(const std::string& p01_analysis3DUID,
                                                 const std::string& p02_crossSectionUID);
    std::string getAnalysis3DInfo(const std::string& analysis3DUID);
    std::string setAnalysis3DToCurrent(const std::string& analysis3DUID);
    std::string createAnalysis3D(const std::string& p01_instanceUID,
                                 const std::string& p02_xmlAnalysis3DInfo);
    std::string linkImageToAnalysis3D(const std::string& p01_analysis3DUID, const std::string& p02_imageUID);
    std::string listImagesOfAnalysis3D(const std::string& analysis3DUID);
    std::string deleteAnalysis3D(const std::string& analysis3DUID);
    std::string listCrossSectionsOfAnalysis3D(const std::string& analysis3DUID);
    std::string linkCrossSectionToAnalysis3D(const std::string& p01_analysis3DUID,
                                             const std::string& p02_crossSectionUID);
    std::string setAnalysis3DInfo(const std::string& p01_analysis3DUID,
                                  const std::string& p02_xmlAnalysis3DInfo);

private:
    ServiceProxy<Analysis3DService, ANALYSIS3D_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
