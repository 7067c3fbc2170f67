#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class VolumeServiceSoap12BindingProxy;
class VolumeService;
template <> struct BindingProxyOf<VolumeService> { using Type = VolumeServiceSoap12BindingProxy; };

// The archive server's Volume service (volumes): each method sends its arguments as the members of the same
// names of the operation's request and returns the answer's `return` text, or the empty text on any
// failure.
class VolumeService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit VolumeService(const std::string& baseAddress,
                           const SoapContextSettings& settings = SoapContextSettings());
    VolumeService(const VolumeService&) = delete;
    VolumeService& operator=(const VolumeService&) = delete;
    virtual ~VolumeService();

    std::string getVolumeInfo(const std::string& xmlVolumeInfoFilter);
    std::string getStudyUID(const std::string& volumeUID);
    std::string deleteVolume(const std::string& volumeUID);
    std::string createVolume(const std::string& p01_studyUID, const std::string& p02_xmlVolumeCompleteInfo);
    std::string listCrossSectionsOfVolume(const std::string& volumeUID);
    std::string listAnalyses3DOfVolume(const std::string& p01_volumeUID,
                                       const std::string& p02_filterCriteria);
    std::string listImagesOfVolume(const std::string& volumeUID);
    std::string listChildVolumesOfVolume(const std::string& volumeUID);

private:
    ServiceProxy<VolumeService, VOLUME_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
