#include "TarvosClient/StudyService.h"

#include "TarvosClient/StudyServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

StudyService::StudyService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

StudyService::~StudyService() {
    m_Proxy.Get().destroy();
}

std::string StudyService::createStudy(const std::string& studyInfo) {
    return m_Proxy.Call(&StudyServiceSoap12BindingProxy::createStudy,
                        [&](auto& request) { request.studyInfo = MemberText(studyInfo); });
}

std::string StudyService::getStudy(const std::string& studyInternalID) {
    return m_Proxy.Call(&StudyServiceSoap12BindingProxy::getStudy,
                        [&](auto& request) { request.studyInternalID = MemberText(studyInternalID); });
}

std::string StudyService::setStudy(const std::string& studyInternalID, const std::string& studyInfo) {
    return m_Proxy.Call(&StudyServiceSoap12BindingProxy::setStudy, [&](auto& request) {
        request.studyInternalID = MemberText(studyInternalID);
        request.studyInfo = MemberText(studyInfo);
    });
}

} // namespace TarvosInterfaces
