/*
 * Turns plain text arguments into calls of the Patient service. Each method passes m_Proxy.Call a
 * pointer to the binding proxy's operation and a lambda that fills in that operation's request,
 * and returns the text Call produces. The request type differs from one operation to the next, so
 * the lambdas take it as auto&. All methods of an object share the one m_Proxy.
 */
#include "TarvosClient/PatientService.h"

#include "TarvosClient/PatientServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

PatientService::PatientService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

// The body runs before the members are destroyed, so the binding proxy still exists when destroy()
// is called on it. The methods return their texts by value, so those outlive this object.
PatientService::~PatientService() {
    m_Proxy.Get().destroy();
}

// The lambda captures by reference, which is enough because Call has returned before patientInfo
// goes out of scope.
std::string PatientService::createPatient(const std::string& patientInfo) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::createPatient,
                        [&](auto& request) { request.patientInfo = MemberText(patientInfo); });
}

std::string PatientService::queryPatients(const std::string& filter) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::queryPatients,
                        [&](auto& request) { request.filter = MemberText(filter); });
}

std::string PatientService::initFindPatient(const std::string& filter) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::initFindPatient,
                        [&](auto& request) { request.filter = MemberText(filter); });
}

std::string PatientService::findPatient(const std::string& filter) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::findPatient,
                        [&](auto& request) { request.filter = MemberText(filter); });
}

// Both arguments are plain strings, so the compiler accepts them swapped: the patient's data comes
// first, the ID second.
std::string PatientService::setPatient(const std::string& patientInfo, const std::string& patientInternalID) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::setPatient, [&](auto& request) {
        request.patientInfo = MemberText(patientInfo);
        request.patientInternalID = MemberText(patientInternalID);
    });
}

std::string PatientService::getPatient(const std::string& patientInternalID) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::getPatient,
                        [&](auto& request) { request.patientInternalID = MemberText(patientInternalID); });
}

std::string PatientService::deletePatient(const std::string& patientInternalID) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::deletePatient,
                        [&](auto& request) { request.patientInternalID = MemberText(patientInternalID); });
}

std::string PatientService::listObjects(const std::string& filter) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::listObjects,
                        [&](auto& request) { request.filter = MemberText(filter); });
}

// The request member for the number is a pointer, unlike the texts, which go through MemberText.
// It gets the address of the parameter itself, so it is valid only until this method returns and
// the request must not be kept for longer.
std::string PatientService::execFindPatient(int32_t count, const std::string& sessionUid) {
    return m_Proxy.Call(&PatientServiceSoap12BindingProxy::execFindPatient, [&](auto& request) {
        request.count = &count;
        request.sessionUid = MemberText(sessionUid);
    });
}

} // namespace TarvosInterfaces
