/*
 * Turns plain text arguments into calls of the PresentationState service. Each method names an
 * operation of the binding proxy and supplies a lambda that fills in its request; m_Proxy.Call
 * brings the two together and gives the text to return. The arguments are all strings, so their
 * order is the only thing that tells them apart, and it is not the same in every method.
 */
#include "TarvosClient/PresentationStateService.h"

#include "TarvosClient/PresentationStateServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

PresentationStateService::PresentationStateService(const std::string& baseAddress,
                                                   const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

// destroy() is called in the body because m_Proxy is a member and is destroyed only after the body
// has finished.
PresentationStateService::~PresentationStateService() {
    m_Proxy.Get().destroy();
}

std::string
PresentationStateService::exportPresentationState(const std::string& exportType,
                                                  const std::string& presentationStateInternalID) {
    // The generic lambda is compiled for the request type of the operation named here, so a member
    // that this request lacks is an error at compile time.
    return m_Proxy.Call(&PresentationStateServiceSoap12BindingProxy::exportPresentationState,
                        [&](auto& request) {
                            request.exportType = MemberText(exportType);
                            request.presentationStateInternalID = MemberText(presentationStateInternalID);
                        });
}

// Differs from setPresentationState in the operation called and in the member that takes the first
// text: indexInfo here, presentationStateInfo there. The ID is the second argument in both.
std::string
PresentationStateService::setPresentationStateInfo(const std::string& indexInfo,
                                                   const std::string& presentationStateInternalID) {
    return m_Proxy.Call(&PresentationStateServiceSoap12BindingProxy::setPresentationStateInfo,
                        [&](auto& request) {
                            request.indexInfo = MemberText(indexInfo);
                            request.presentationStateInternalID = MemberText(presentationStateInternalID);
                        });
}

std::string PresentationStateService::setPresentationState(const std::string& presentationStateInfo,
                                                           const std::string& presentationStateInternalID) {
    return m_Proxy.Call(&PresentationStateServiceSoap12BindingProxy::setPresentationState,
                        [&](auto& request) {
                            request.presentationStateInfo = MemberText(presentationStateInfo);
                            request.presentationStateInternalID = MemberText(presentationStateInternalID);
                        });
}

// Takes a text for the presentationStateUidList member, whereas getPresentationState takes a
// single presentationStateInternalID; the two values are not interchangeable.
std::string PresentationStateService::getPresentationStateInfo(const std::string& presentationStateUidList) {
    return m_Proxy.Call(
        &PresentationStateServiceSoap12BindingProxy::getPresentationStateInfo,
        [&](auto& request) { request.presentationStateUidList = MemberText(presentationStateUidList); });
}

// Here the ID comes first and the content second, the reverse of setPresentationState, and the ID
// goes into the imageInternalID member, not presentationStateInternalID.
std::string PresentationStateService::createPresentationState(const std::string& imageInternalID,
                                                              const std::string& presentationState) {
    return m_Proxy.Call(&PresentationStateServiceSoap12BindingProxy::createPresentationState,
                        [&](auto& request) {
                            request.imageInternalID = MemberText(imageInternalID);
                            request.presentationState = MemberText(presentationState);
                        });
}

std::string PresentationStateService::getPresentationState(const std::string& presentationStateInternalID) {
    return m_Proxy.Call(&PresentationStateServiceSoap12BindingProxy::getPresentationState,
                        [&](auto& request) {
                            // MemberText stands between the caller's string and the request
                            // member, as for every text this class sends.
                            request.presentationStateInternalID = MemberText(presentationStateInternalID);
                        });
}

} // namespace TarvosInterfaces
