#include "TarvosClient/SimpleInstanceService.h"

#include "TarvosClient/SimpleInstanceServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

SimpleInstanceService::SimpleInstanceService(const std::string& baseAddress,
                                             const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

SimpleInstanceService::~SimpleInstanceService() {
    m_Proxy.Get().destroy();
}

std::string SimpleInstanceService::generateSeriesAndInstanceInternalIds(const std::string& instanceInfo) {
    return m_Proxy.Call(&SimpleInstanceServiceSoap12BindingProxy::generateSeriesAndInstanceInternalIds,
                        [&](auto& request) { request.instanceInfo = MemberText(instanceInfo); });
}

std::string SimpleInstanceService::getSimpleInstance(const std::string& instanceInternalID) {
    return m_Proxy.Call(&SimpleInstanceServiceSoap12BindingProxy::getSimpleInstance,
                        [&](auto& request) { request.instanceInternalID = MemberText(instanceInternalID); });
}

std::string SimpleInstanceService::getInstanceInfo(const std::string& instanceInternalID) {
    return m_Proxy.Call(&SimpleInstanceServiceSoap12BindingProxy::getInstanceInfo,
                        [&](auto& request) { request.instanceInternalID = MemberText(instanceInternalID); });
}

std::string SimpleInstanceService::createSimpleInstance(const std::string& instanceInfo) {
    return m_Proxy.Call(&SimpleInstanceServiceSoap12BindingProxy::createSimpleInstance,
                        [&](auto& request) { request.instanceInfo = MemberText(instanceInfo); });
}

std::string SimpleInstanceService::deleteSimpleInstance(const std::string& instanceInternalID) {
    return m_Proxy.Call(&SimpleInstanceServiceSoap12BindingProxy::deleteSimpleInstance,
                        [&](auto& request) { request.instanceInternalID = MemberText(instanceInternalID); });
}

} // namespace TarvosInterfaces
