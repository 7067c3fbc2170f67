/*
 * Sends the Image service's operations through one ServiceProxy. Each method names its operation,
 * fills the request members from its arguments inside a lambda and returns the text from Call.
 * Descriptions, tracings and filters pass through as plain strings; nothing here parses or checks
 * them.
 */
#include "TarvosClient/ImageService.h"

#include "TarvosClient/ImageServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

ImageService::ImageService(const std::string& baseAddress, const SoapContextSettings& settings)
    : m_Proxy(baseAddress, settings) {}

ImageService::~ImageService() {
    // Lets the binding proxy clean up while m_Proxy still exists. Results handed out earlier stay
    // valid, because the methods return std::string by value.
    m_Proxy.Get().destroy();
}

std::string ImageService::deleteImage(const std::string& imageInternalID, const std::string& preferences) {
    // The image ID comes first here, but last in setCephTracing, listPresentationState and
    // setImageInfo. All of these parameters are strings, so arguments in the wrong order compile
    // and reach the server under the wrong member names.
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::deleteImage, [&](auto& request) {
        request.imageInternalID = MemberText(imageInternalID);
        request.preferences = MemberText(preferences);
    });
}

std::string ImageService::getImageDescription(const std::string& imageInternalID) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::getImageDescription,
                        [&](auto& request) { request.imageInternalID = MemberText(imageInternalID); });
}

std::string ImageService::setCephTracing(const std::string& cephTracing, const std::string& imageInternalID) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::setCephTracing, [&](auto& request) {
        request.cephTracing = MemberText(cephTracing);
        request.imageInternalID = MemberText(imageInternalID);
    });
}

std::string ImageService::createImage(const std::string& imageInfo) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::createImage,
                        [&](auto& request) { request.imageInfo = MemberText(imageInfo); });
}

std::string ImageService::getCephTracing(const std::string& imageInternalID) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::getCephTracing,
                        [&](auto& request) { request.imageInternalID = MemberText(imageInternalID); });
}

std::string ImageService::generateSeriesAndImageInternalIds(std::string xml) {
    // The parameter is taken by value, unlike the others in this class, and the lambda refers to
    // that local copy, which lives until the method returns.
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::generateSeriesAndImageInternalIds,
                        [&](auto& request) { request.xml = MemberText(xml); });
}

std::string ImageService::getImageInfo(const std::string& imageInternalID) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::getImageInfo,
                        [&](auto& request) { request.imageInternalID = MemberText(imageInternalID); });
}

std::string ImageService::listPresentationState(const std::string& filter,
                                                const std::string& imageInternalID) {
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::listPresentationState, [&](auto& request) {
        request.filter = MemberText(filter);
        request.imageInternalID = MemberText(imageInternalID);
    });
}

std::string ImageService::setImageInfo(const std::string& imageInfo, const std::string& imageInternalID) {
    // The info text and the ID travel as separate members, so the image to change is named by
    // imageInternalID and not taken from the text on this side.
    return m_Proxy.Call(&ImageServiceSoap12BindingProxy::setImageInfo, [&](auto& request) {
        request.imageInfo = MemberText(imageInfo);
        request.imageInternalID = MemberText(imageInternalID);
    });
}

} // namespace TarvosInterfaces
