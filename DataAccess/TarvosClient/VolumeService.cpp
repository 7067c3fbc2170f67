/*
 * Turns plain string arguments into SOAP requests and hands back the answer's text. Each method
 * passes m_Proxy the binding proxy's operation together with a callable that fills that
 * operation's request. The one proxy is shared by all methods of an object.
 */
#include "TarvosClient/VolumeService.h"

#include "TarvosClient/VolumeServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

VolumeService::VolumeService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

VolumeService::~VolumeService() {
    // Runs while m_Proxy still exists, since a destructor's body comes before the destruction of
    // the members.
    m_Proxy.Get().destroy();
}

std::string VolumeService::getVolumeInfo(const std::string& xmlVolumeInfoFilter) {
    // The operation's signature fixes the request type, so the callable takes auto& and a member
    // name that the type lacks does not compile. It captures the arguments by reference and must
    // not outlive this call.
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::getVolumeInfo, [&](auto& request) {
        request.xmlVolumeInfoFilter = MemberText(xmlVolumeInfoFilter);
    });
}

std::string VolumeService::getStudyUID(const std::string& volumeUID) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::getStudyUID,
                        [&](auto& request) { request.volumeUID = MemberText(volumeUID); });
}

std::string VolumeService::deleteVolume(const std::string& volumeUID) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::deleteVolume,
                        [&](auto& request) { request.volumeUID = MemberText(volumeUID); });
}

std::string VolumeService::createVolume(const std::string& p01_studyUID,
                                        const std::string& p02_xmlVolumeCompleteInfo) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::createVolume, [&](auto& request) {
        // gSOAP writes an underscore of an XML name as _USCORE in C++ names, so the member
        // p01_studyUID of the service is p01_USCOREstudyUID here.
        request.p01_USCOREstudyUID = MemberText(p01_studyUID);
        request.p02_USCORExmlVolumeCompleteInfo = MemberText(p02_xmlVolumeCompleteInfo);
    });
}

std::string VolumeService::listCrossSectionsOfVolume(const std::string& volumeUID) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::listCrossSectionsOfVolume,
                        [&](auto& request) { request.volumeUID = MemberText(volumeUID); });
}

std::string VolumeService::listAnalyses3DOfVolume(const std::string& p01_volumeUID,
                                                  const std::string& p02_filterCriteria) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::listAnalyses3DOfVolume, [&](auto& request) {
        // The prefixes p01 and p02 belong to the service's member names; renaming the C++
        // parameters alone changes nothing in the request.
        request.p01_USCOREvolumeUID = MemberText(p01_volumeUID);
        request.p02_USCOREfilterCriteria = MemberText(p02_filterCriteria);
    });
}

std::string VolumeService::listImagesOfVolume(const std::string& volumeUID) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::listImagesOfVolume,
                        [&](auto& request) { request.volumeUID = MemberText(volumeUID); });
}

std::string VolumeService::listChildVolumesOfVolume(const std::string& volumeUID) {
    return m_Proxy.Call(&VolumeServiceSoap12BindingProxy::listChildVolumesOfVolume,
                        [&](auto& request) { request.volumeUID = MemberText(volumeUID); });
}

} // namespace TarvosInterfaces
