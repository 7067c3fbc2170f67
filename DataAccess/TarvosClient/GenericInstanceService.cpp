/*
 * Sends the GenericInstance service's operations through one ServiceProxy. Each method takes a
 * single text, puts it into the one request member of the same name and returns the text that Call
 * yields, so errors show up as an empty result and not as an exception raised here.
 */
#include "TarvosClient/GenericInstanceService.h"

#include "TarvosClient/GenericInstanceServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

GenericInstanceService::GenericInstanceService(const std::string& baseAddress,
                                               const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

GenericInstanceService::~GenericInstanceService() {
    // Has to happen in the destructor's body, while the m_Proxy member is still alive.
    m_Proxy.Get().destroy();
}

std::string GenericInstanceService::moveInstance(const std::string& moveInformation) {
    return m_Proxy.Call(&GenericInstanceServiceSoap12BindingProxy::moveInstance,
                        [&](auto& request) { request.moveInformation = MemberText(moveInformation); });
}

std::string GenericInstanceService::listLinkedInstance(const std::string& listFilter) {
    // This request and that of listInstances both have a member listFilter but are different
    // types; the lambda's auto parameter takes the type that belongs to the operation named in the
    // call.
    return m_Proxy.Call(&GenericInstanceServiceSoap12BindingProxy::listLinkedInstance,
                        [&](auto& request) { request.listFilter = MemberText(listFilter); });
}

std::string GenericInstanceService::unlinkInstance(const std::string& unlinkInformation) {
    return m_Proxy.Call(&GenericInstanceServiceSoap12BindingProxy::unlinkInstance,
                        [&](auto& request) { request.unlinkInformation = MemberText(unlinkInformation); });
}

std::string GenericInstanceService::listInstances(const std::string& listFilter) {
    return m_Proxy.Call(&GenericInstanceServiceSoap12BindingProxy::listInstances,
                        [&](auto& request) { request.listFilter = MemberText(listFilter); });
}

std::string GenericInstanceService::linkInstance(const std::string& linkInformation) {
    return m_Proxy.Call(&GenericInstanceServiceSoap12BindingProxy::linkInstance,
                        [&](auto& request) { request.linkInformation = MemberText(linkInformation); });
}

} // namespace TarvosInterfaces
