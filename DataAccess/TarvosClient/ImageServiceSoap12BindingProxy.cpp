/*
 * Connects the Image service's operations to gSOAP. Each operation passes the inherited Call its
 * send function, the caller's request, the qualified name of the response element and the
 * structure for the answer, then returns Call's int unchanged. No state is kept here beyond what
 * the base class holds.
 */
#include "TarvosClient/ImageServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void ImageServiceSoap12BindingProxy::ImageServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                         soap_mode outputMode) {
    // An endpoint set before this call is lost, so initialise first and choose the address
    // afterwards.
    Initialise(inputMode, outputMode);
}

int ImageServiceSoap12BindingProxy::deleteImage(_ns1__deleteImage* request,
                                                _ns1__deleteImageResponse* answer) {
    return Call(&soap_send___ns18__deleteImage, request, "ns1:deleteImageResponse", answer);
}

int ImageServiceSoap12BindingProxy::getImageDescription(_ns1__getImageDescription* request,
                                                        _ns1__getImageDescriptionResponse* answer) {
    // A near namesake of getImageInfo with its own request and answer types; take care not to mix
    // up their send functions or tags.
    return Call(&soap_send___ns18__getImageDescription, request, "ns1:getImageDescriptionResponse", answer);
}

int ImageServiceSoap12BindingProxy::setCephTracing(_ns1__setCephTracing* request,
                                                   _ns1__setCephTracingResponse* answer) {
    return Call(&soap_send___ns18__setCephTracing, request, "ns1:setCephTracingResponse", answer);
}

int ImageServiceSoap12BindingProxy::createImage(_ns1__createImage* request,
                                                _ns1__createImageResponse* answer) {
    return Call(&soap_send___ns18__createImage, request, "ns1:createImageResponse", answer);
}

int ImageServiceSoap12BindingProxy::getCephTracing(_ns1__getCephTracing* request,
                                                   _ns1__getCephTracingResponse* answer) {
    // The parts follow from the operation's name: getCephTracing gives
    // soap_send___ns18__getCephTracing for sending and ns1:getCephTracingResponse for the answer.
    // Only the sender's prefix is particular to this service, ns18 here against ns10 for cross
    // sections and ns16 for generic instances.
    return Call(&soap_send___ns18__getCephTracing, request, "ns1:getCephTracingResponse", answer);
}

int ImageServiceSoap12BindingProxy::generateSeriesAndImageInternalIds(
    _ns1__generateSeriesAndImageInternalIds* request,
    _ns1__generateSeriesAndImageInternalIdsResponse* answer) {
    // The tag has to repeat the long operation name exactly and add Response, since a misspelt
    // string still compiles.
    return Call(&soap_send___ns18__generateSeriesAndImageInternalIds, request,
                "ns1:generateSeriesAndImageInternalIdsResponse", answer);
}

int ImageServiceSoap12BindingProxy::getImageInfo(_ns1__getImageInfo* request,
                                                 _ns1__getImageInfoResponse* answer) {
    return Call(&soap_send___ns18__getImageInfo, request, "ns1:getImageInfoResponse", answer);
}

int ImageServiceSoap12BindingProxy::listPresentationState(_ns1__listPresentationState* request,
                                                          _ns1__listPresentationStateResponse* answer) {
    return Call(&soap_send___ns18__listPresentationState, request, "ns1:listPresentationStateResponse",
                answer);
}

int ImageServiceSoap12BindingProxy::setImageInfo(_ns1__setImageInfo* request,
                                                 _ns1__setImageInfoResponse* answer) {
    // Request and answer belong to the caller, who has to keep both alive until Call returns.
    return Call(&soap_send___ns18__setImageInfo, request, "ns1:setImageInfoResponse", answer);
}

} // namespace TarvosInterfaces
