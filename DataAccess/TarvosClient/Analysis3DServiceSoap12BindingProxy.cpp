/*
 * Ties each operation of the 3D analysis service to its gSOAP send function and to the element
 * name of its answer. The inherited `Call` does the exchange, and the `int` it yields goes back to
 * the caller unchanged. The class adds no data of its own, so all state sits in
 * `ServiceBindingProxy`. `Analysis3DService` reaches the operations through member pointers, which
 * still dispatch virtually: an override in a derived class would be the one called.
 */
#include "TarvosClient/Analysis3DServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void Analysis3DServiceSoap12BindingProxy::Analysis3DServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                                   soap_mode outputMode) {
    Initialise(inputMode, outputMode);
}

int Analysis3DServiceSoap12BindingProxy::unlinkImageFromAnalysis3D(
    _ns1__unlinkImageFromAnalysis3D* request, _ns1__unlinkImageFromAnalysis3DResponse* answer) {
    // Two prefixes meet here: `ns6` belongs to the name of the send function, `ns1` to the message
    // elements. In gSOAP's type names the double underscore stands where the element name has its
    // colon, so `_ns1__unlinkImageFromAnalysis3DResponse` goes with
    // "ns1:unlinkImageFromAnalysis3DResponse".
    return Call(&soap_send___ns6__unlinkImageFromAnalysis3D, request, "ns1:unlinkImageFromAnalysis3DResponse",
                answer);
}

int Analysis3DServiceSoap12BindingProxy::unlinkCrossSectionFromAnalysis3D(
    _ns1__unlinkCrossSectionFromAnalysis3D* request, _ns1__unlinkCrossSectionFromAnalysis3DResponse* answer) {
    // The element name is a plain string that the compiler cannot compare with the type of
    // `answer`, so the two have to be changed together.
    return Call(&soap_send___ns6__unlinkCrossSectionFromAnalysis3D, request,
                "ns1:unlinkCrossSectionFromAnalysis3DResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::getAnalysis3DInfo(_ns1__getAnalysis3DInfo* request,
                                                           _ns1__getAnalysis3DInfoResponse* answer) {
    return Call(&soap_send___ns6__getAnalysis3DInfo, request, "ns1:getAnalysis3DInfoResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::setAnalysis3DToCurrent(
    _ns1__setAnalysis3DToCurrent* request, _ns1__setAnalysis3DToCurrentResponse* answer) {
    // Request and answer belong to the caller: this layer passes both pointers on and neither
    // allocates nor frees them.
    return Call(&soap_send___ns6__setAnalysis3DToCurrent, request, "ns1:setAnalysis3DToCurrentResponse",
                answer);
}

int Analysis3DServiceSoap12BindingProxy::createAnalysis3D(_ns1__createAnalysis3D* request,
                                                          _ns1__createAnalysis3DResponse* answer) {
    return Call(&soap_send___ns6__createAnalysis3D, request, "ns1:createAnalysis3DResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::linkImageToAnalysis3D(_ns1__linkImageToAnalysis3D* request,
                                                               _ns1__linkImageToAnalysis3DResponse* answer) {
    // The send function settles which request goes out, the element name and `answer` what is
    // expected back. Mixing these with the unlink operation's would pair one request with
    // another's answer.
    return Call(&soap_send___ns6__linkImageToAnalysis3D, request, "ns1:linkImageToAnalysis3DResponse",
                answer);
}

int Analysis3DServiceSoap12BindingProxy::listImagesOfAnalysis3D(
    _ns1__listImagesOfAnalysis3D* request, _ns1__listImagesOfAnalysis3DResponse* answer) {
    return Call(&soap_send___ns6__listImagesOfAnalysis3D, request, "ns1:listImagesOfAnalysis3DResponse",
                answer);
}

int Analysis3DServiceSoap12BindingProxy::deleteAnalysis3D(_ns1__deleteAnalysis3D* request,
                                                          _ns1__deleteAnalysis3DResponse* answer) {
    return Call(&soap_send___ns6__deleteAnalysis3D, request, "ns1:deleteAnalysis3DResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::listCrossSectionsOfAnalysis3D(
    _ns1__listCrossSectionsOfAnalysis3D* request, _ns1__listCrossSectionsOfAnalysis3DResponse* answer) {
    return Call(&soap_send___ns6__listCrossSectionsOfAnalysis3D, request,
                "ns1:listCrossSectionsOfAnalysis3DResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::linkCrossSectionToAnalysis3D(
    _ns1__linkCrossSectionToAnalysis3D* request, _ns1__linkCrossSectionToAnalysis3DResponse* answer) {
    return Call(&soap_send___ns6__linkCrossSectionToAnalysis3D, request,
                "ns1:linkCrossSectionToAnalysis3DResponse", answer);
}

int Analysis3DServiceSoap12BindingProxy::setAnalysis3DInfo(_ns1__setAnalysis3DInfo* request,
                                                           _ns1__setAnalysis3DInfoResponse* answer) {
    // A further operation needs the same matching set: request and answer types, send function and
    // element name, plus a method in `Analysis3DService` that fills the request.
    return Call(&soap_send___ns6__setAnalysis3DInfo, request, "ns1:setAnalysis3DInfoResponse", answer);
}

} // namespace TarvosInterfaces
