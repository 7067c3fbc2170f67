#pragma once

#include "TarvosClient/ServiceProxy.h"

#include <cstdint>
#include <string>

namespace TarvosInterfaces {

class ImageServiceSoap12BindingProxy;
class ImageService;
template <> struct BindingProxyOf<ImageService> { using Type = ImageServiceSoap12BindingProxy; };

// The archive server's Image service (images): each method sends its arguments as the members of the same
// names of the operation's request and returns the answer's `return` text, or the empty text on any
// failure.
class ImageService {
public:
    // Calls `baseAddress` followed by the service's endpoint suffix, or, with an empty base address, the
    // local machine at the port of the server's configuration.
    explicit ImageService(const std::string& baseAddress,
                          const SoapContextSettings& settings = SoapContextSettings());
    ImageService(const ImageService&) = delete;
    ImageService& operator=(const ImageService&) = delete;
    virtual ~ImageService();

    std::string deleteImage(const std::string& imageInternalID, const std::string& preferences);
    std::string getImageDescription(const std::string& imageInternalID);
    std::string setCephTracing(const std::string& cephTracing, const std::string& imageInternalID);
    std::string createImage(const std::string& imageInfo);
    std::string getCephTracing(const std::string& imageInternalID);
    std::string generateSeriesAndImageInternalIds(std::string xml);
    std::string getImageInfo(const std::string& imageInternalID);
    std::string listPresentationState(const std::string& filter, const std::string& imageInternalID);
    std::string setImageInfo(const std::string& imageInfo, const std::string& imageInternalID);

private:
    ServiceProxy<ImageService, IMAGE_ENDPOINT> m_Proxy;
};

} // namespace TarvosInterfaces
