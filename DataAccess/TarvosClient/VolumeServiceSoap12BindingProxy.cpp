/*
 * Binds each operation of the Volume service to its generated gSOAP send function and to the name
 * of its answer element. The methods differ only in these two and in their types; the inherited
 * Call does the exchange and its int result is returned unchanged. VolumeService reaches most of
 * these operations through pointers to the methods.
 */
#include "TarvosClient/VolumeServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void VolumeServiceSoap12BindingProxy::VolumeServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                           soap_mode outputMode) {
    // Since this forgets the endpoint, an endpoint chosen earlier has to be set again afterwards.
    Initialise(inputMode, outputMode);
}

int VolumeServiceSoap12BindingProxy::getVolumeInfo(_ns1__getVolumeInfo* request,
                                                   _ns1__getVolumeInfoResponse* answer) {
    // Send function, request type, answer name and answer type must all belong to the same
    // operation. The answer name is a plain string, so the compiler cannot notice one copied from
    // another operation.
    return Call(&soap_send___ns34__getVolumeInfo, request, "ns1:getVolumeInfoResponse", answer);
}

int VolumeServiceSoap12BindingProxy::getStudyUID(_ns1__getStudyUID* request,
                                                 _ns1__getStudyUIDResponse* answer) {
    return Call(&soap_send___ns34__getStudyUID, request, "ns1:getStudyUIDResponse", answer);
}

int VolumeServiceSoap12BindingProxy::deleteVolume(_ns1__deleteVolume* request,
                                                  _ns1__deleteVolumeResponse* answer) {
    return Call(&soap_send___ns34__deleteVolume, request, "ns1:deleteVolumeResponse", answer);
}

int VolumeServiceSoap12BindingProxy::createVolume(_ns1__createVolume* request,
                                                  _ns1__createVolumeResponse* answer) {
    return Call(&soap_send___ns34__createVolume, request, "ns1:createVolumeResponse", answer);
}

int VolumeServiceSoap12BindingProxy::listCrossSectionsOfVolume(
    _ns1__listCrossSectionsOfVolume* request, _ns1__listCrossSectionsOfVolumeResponse* answer) {
    // A new operation follows the same pattern: for operation X the send function ends in __X and
    // the answer element is "ns1:XResponse".
    return Call(&soap_send___ns34__listCrossSectionsOfVolume, request,
                "ns1:listCrossSectionsOfVolumeResponse", answer);
}

int VolumeServiceSoap12BindingProxy::listAnalyses3DOfVolume(_ns1__listAnalyses3DOfVolume* request,
                                                            _ns1__listAnalyses3DOfVolumeResponse* answer) {
    return Call(&soap_send___ns34__listAnalyses3DOfVolume, request, "ns1:listAnalyses3DOfVolumeResponse",
                answer);
}

int VolumeServiceSoap12BindingProxy::listImagesOfVolume(_ns1__listImagesOfVolume* request,
                                                        _ns1__listImagesOfVolumeResponse* answer) {
    return Call(&soap_send___ns34__listImagesOfVolume, request, "ns1:listImagesOfVolumeResponse", answer);
}

int VolumeServiceSoap12BindingProxy::listChildVolumesOfVolume(
    _ns1__listChildVolumesOfVolume* request, _ns1__listChildVolumesOfVolumeResponse* answer) {
    return Call(&soap_send___ns34__listChildVolumesOfVolume, request, "ns1:listChildVolumesOfVolumeResponse",
                answer);
}

int VolumeServiceSoap12BindingProxy::setVolume(_ns1__setVolume* request, _ns1__setVolumeResponse* answer) {
    // VolumeService has no method for this operation, so a caller needs the proxy itself.
    return Call(&soap_send___ns34__setVolume, request, "ns1:setVolumeResponse", answer);
}

} // namespace TarvosInterfaces
