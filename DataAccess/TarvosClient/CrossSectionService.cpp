/*
 * Turns each method call into one request to the CrossSection service. A method picks the
 * operation by member pointer and gives ServiceProxy's Call a lambda that fills the request; Call
 * returns the text that the method passes on unchanged.
 */
#include "TarvosClient/CrossSectionService.h"

#include "TarvosClient/CrossSectionServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

CrossSectionService::CrossSectionService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

CrossSectionService::~CrossSectionService() {
    // Runs before m_Proxy itself is destroyed, so the binding proxy still exists. The call needs
    // the complete proxy type, which the service's header only forward declares.
    m_Proxy.Get().destroy();
}

std::string CrossSectionService::getCrossSectionCompleteInfo(const std::string& crossSectionUID) {
    return m_Proxy.Call(&CrossSectionServiceSoap12BindingProxy::getCrossSectionCompleteInfo,
                        [&](auto& request) { request.crossSectionUID = MemberText(crossSectionUID); });
}

std::string CrossSectionService::getCrossSectionInfo(const std::string& crossSectionUID) {
    return m_Proxy.Call(&CrossSectionServiceSoap12BindingProxy::getCrossSectionInfo,
                        [&](auto& request) { request.crossSectionUID = MemberText(crossSectionUID); });
}

std::string CrossSectionService::createCrossSection(const std::string& p01_volumeUID,
                                                    const std::string& p02_xmlCrossSectionCompleteInfo) {
    return m_Proxy.Call(&CrossSectionServiceSoap12BindingProxy::createCrossSection, [&](auto& request) {
        // gSOAP spells an underscore of an XML name as _USCORE, so p01_USCOREvolumeUID stands for
        // the element p01_volumeUID. Both arguments are strings, so swapped ones would still
        // compile.
        request.p01_USCOREvolumeUID = MemberText(p01_volumeUID);
        request.p02_USCORExmlCrossSectionCompleteInfo = MemberText(p02_xmlCrossSectionCompleteInfo);
    });
}

std::string CrossSectionService::listImagesOfCrossSection(const std::string& crossSectionUID) {
    return m_Proxy.Call(&CrossSectionServiceSoap12BindingProxy::listImagesOfCrossSection,
                        [&](auto& request) { request.crossSectionUID = MemberText(crossSectionUID); });
}

std::string CrossSectionService::deleteCrossSection(const std::string& crossSectionUID) {
    return m_Proxy.Call(&CrossSectionServiceSoap12BindingProxy::deleteCrossSection,
                        [&](auto& request) { request.crossSectionUID = MemberText(crossSectionUID); });
}

} // namespace TarvosInterfaces
