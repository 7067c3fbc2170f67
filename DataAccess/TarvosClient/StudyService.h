#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class StudyServiceSoap12BindingProxy;
class StudyService;
template <> struct BindingProxyOf<StudyService> { using Type = StudyServiceSoap12BindingProxy; };

// The archive server's Study service (studies): each method sends its arguments as the members of the same
// names of the operation's request and returns the answer's `return` text, or the empty text on any
// failure.
class StudyService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit StudyService(const std::string& baseAddress,
                          const SoapContextSettings& settings = SoapContextSettings());
    StudyService(const StudyService&) = delete;
    StudyService& operator=(const StudyService&) = delete;
    virtual ~StudyService();

    std::string createStudy(const std::string& studyInfo);
    std::string getStudy(const std::string& studyInternalID);
    std::string setStudy(const std::string& studyInternalID, const std::string& studyInfo);

private:
    ServiceProxy<StudyService, STUDY_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
