#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class PatientServiceSoap12BindingProxy;
class PatientService;
template <> struct BindingProxyOf<PatientService> { using Type = PatientServiceSoap12BindingProxy; };

// The archive server's Patient service (patients): each method sends its arguments as the members of the same
// names of the operation's request and returns the answer's `return` text, or the empty text on any
// failure.
class PatientService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit PatientService(const std::string& baseAddress,
                            const SoapContextSettings& settings = SoapContextSettings());
    PatientService(const PatientService&) = delete;
    PatientService& operator=(const PatientService&) = delete;
    virtual ~PatientService();

    std::string createPatient(const std::string& patientInfo);
    std::string queryPatients(const std::string& filter);
    std::string initFindPatient(const std::string& filter);
    std::string findPatient(const std::string& filter);
    std::string setPatient(const std::string& patientInfo, const std::string& patientInternalID);
    std::string getPatient(const std::string& patientInternalID);
    std::string deletePatient(const std::string& patientInternalID);
    std::string listObjects(const std::string& filter);
    std::string execFindPatient(int32_t count, const std::string& sessionUid);

private:
    ServiceProxy<PatientService, PATIENT_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
