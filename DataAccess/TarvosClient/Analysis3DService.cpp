/*
 * Turns calls with plain strings into SOAP requests about 3D analyses. Each operation takes the
 * same path: it gives `m_Proxy.Call` a pointer to the binding proxy's operation and a lambda that
 * fills the request, then returns the string that comes out. The lambda takes the request as
 * `auto&`, so no operation has to name its request type here. One `m_Proxy` serves all operations
 * of an object, which therefore share its state until the destructor runs.
 */
#include "TarvosClient/Analysis3DService.h"

#include "TarvosClient/Analysis3DServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

// The suffix `ANALYSIS3D_ENDPOINT` starts with the service name, not with a slash, so a non-empty
// base address has to end in its own slash.
Analysis3DService::Analysis3DService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

Analysis3DService::~Analysis3DService() {
    // Runs while the proxy still exists, since `m_Proxy` itself goes only after this body. The
    // call needs the complete proxy type, which is included here but only declared in the header.
    m_Proxy.Get().destroy();
}

std::string Analysis3DService::unlinkImageFromAnalysis3D(const std::string& p01_analysis3DUID,
                                                         const std::string& p02_imageUID) {
    // The lambda refers to the caller's strings and is itself a temporary; both last until the
    // call is over, so the request has to be filled before `Call` returns.
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::unlinkImageFromAnalysis3D, [&](auto& request) {
        // `_USCORE` is gSOAP's spelling of an underscore in an XML name: this member is the
        // element `p01_analysis3DUID` in the message.
        request.p01_USCOREanalysis3DUID = MemberText(p01_analysis3DUID);
        request.p02_USCOREimageUID = MemberText(p02_imageUID);
    });
}

std::string Analysis3DService::unlinkCrossSectionFromAnalysis3D(const std::string& p01_analysis3DUID,
                                                                const std::string& p02_crossSectionUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::unlinkCrossSectionFromAnalysis3D,
                        [&](auto& request) {
                            request.p01_USCOREanalysis3DUID = MemberText(p01_analysis3DUID);
                            request.p02_USCOREcrossSectionUID = MemberText(p02_crossSectionUID);
                        });
}

std::string Analysis3DService::getAnalysis3DInfo(const std::string& analysis3DUID) {
    // An operation with a single argument has no numbered member, so its name is the same in C++
    // and in the message.
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::getAnalysis3DInfo,
                        [&](auto& request) { request.analysis3DUID = MemberText(analysis3DUID); });
}

std::string Analysis3DService::setAnalysis3DToCurrent(const std::string& analysis3DUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::setAnalysis3DToCurrent,
                        [&](auto& request) { request.analysis3DUID = MemberText(analysis3DUID); });
}

// Unlike the other operations here, this one starts from the UID of an instance, not of an
// analysis.
std::string Analysis3DService::createAnalysis3D(const std::string& p01_instanceUID,
                                                const std::string& p02_xmlAnalysis3DInfo) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::createAnalysis3D, [&](auto& request) {
        request.p01_USCOREinstanceUID = MemberText(p01_instanceUID);
        // The whole description goes in as one text, markup included; nothing here looks inside
        // it.
        request.p02_USCORExmlAnalysis3DInfo = MemberText(p02_xmlAnalysis3DInfo);
    });
}

std::string Analysis3DService::linkImageToAnalysis3D(const std::string& p01_analysis3DUID,
                                                     const std::string& p02_imageUID) {
    // With "A1" and "I7", `p01_analysis3DUID` carries "A1" and `p02_imageUID` carries "I7".
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::linkImageToAnalysis3D, [&](auto& request) {
        request.p01_USCOREanalysis3DUID = MemberText(p01_analysis3DUID);
        request.p02_USCOREimageUID = MemberText(p02_imageUID);
    });
}

std::string Analysis3DService::listImagesOfAnalysis3D(const std::string& analysis3DUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::listImagesOfAnalysis3D,
                        [&](auto& request) { request.analysis3DUID = MemberText(analysis3DUID); });
}

std::string Analysis3DService::deleteAnalysis3D(const std::string& analysis3DUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::deleteAnalysis3D,
                        [&](auto& request) { request.analysis3DUID = MemberText(analysis3DUID); });
}

std::string Analysis3DService::listCrossSectionsOfAnalysis3D(const std::string& analysis3DUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::listCrossSectionsOfAnalysis3D,
                        [&](auto& request) { request.analysis3DUID = MemberText(analysis3DUID); });
}

std::string Analysis3DService::linkCrossSectionToAnalysis3D(const std::string& p01_analysis3DUID,
                                                            const std::string& p02_crossSectionUID) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::linkCrossSectionToAnalysis3D,
                        [&](auto& request) {
                            // Both UIDs are plain strings, so the compiler accepts them in either
                            // order; the member names tell which is which.
                            request.p01_USCOREanalysis3DUID = MemberText(p01_analysis3DUID);
                            request.p02_USCOREcrossSectionUID = MemberText(p02_crossSectionUID);
                        });
}

std::string Analysis3DService::setAnalysis3DInfo(const std::string& p01_analysis3DUID,
                                                 const std::string& p02_xmlAnalysis3DInfo) {
    return m_Proxy.Call(&Analysis3DServiceSoap12BindingProxy::setAnalysis3DInfo, [&](auto& request) {
        request.p01_USCOREanalysis3DUID = MemberText(p01_analysis3DUID);
        request.p02_USCORExmlAnalysis3DInfo = MemberText(p02_xmlAnalysis3DInfo);
    });
}

} // namespace TarvosInterfaces
