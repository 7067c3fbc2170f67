/*
 * Maps each operation of the CrossSection service to one use of the base class's Call. An
 * operation contributes three matching parts: the gSOAP send function, the request and answer
 * structures supplied by the caller, and the tag of the expected response element. The int that
 * Call returns goes back to the caller untouched.
 */
#include "TarvosClient/CrossSectionServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void CrossSectionServiceSoap12BindingProxy::CrossSectionServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                                       soap_mode outputMode) {
    // Forgets the endpoint as well, so a caller with an address of its own has to set
    // soap_endpoint after this call, not before it.
    Initialise(inputMode, outputMode);
}

int CrossSectionServiceSoap12BindingProxy::getCrossSectionCompleteInfo(
    _ns1__getCrossSectionCompleteInfo* request, _ns1__getCrossSectionCompleteInfoResponse* answer) {
    // The send functions of this service carry the prefix ns10, while the message types and
    // response tags are in ns1. Keep the two apart when adding an operation.
    return Call(&soap_send___ns10__getCrossSectionCompleteInfo, request,
                "ns1:getCrossSectionCompleteInfoResponse", answer);
}

int CrossSectionServiceSoap12BindingProxy::getCrossSectionInfo(_ns1__getCrossSectionInfo* request,
                                                               _ns1__getCrossSectionInfoResponse* answer) {
    return Call(&soap_send___ns10__getCrossSectionInfo, request, "ns1:getCrossSectionInfoResponse", answer);
}

int CrossSectionServiceSoap12BindingProxy::createCrossSection(_ns1__createCrossSection* request,
                                                              _ns1__createCrossSectionResponse* answer) {
    return Call(&soap_send___ns10__createCrossSection, request, "ns1:createCrossSectionResponse", answer);
}

int CrossSectionServiceSoap12BindingProxy::listImagesOfCrossSection(
    _ns1__listImagesOfCrossSection* request, _ns1__listImagesOfCrossSectionResponse* answer) {
    return Call(&soap_send___ns10__listImagesOfCrossSection, request, "ns1:listImagesOfCrossSectionResponse",
                answer);
}

int CrossSectionServiceSoap12BindingProxy::deleteCrossSection(_ns1__deleteCrossSection* request,
                                                              _ns1__deleteCrossSectionResponse* answer) {
    // The response tag is plain text, so the compiler cannot notice one that belongs to another
    // operation.
    return Call(&soap_send___ns10__deleteCrossSection, request, "ns1:deleteCrossSectionResponse", answer);
}

int CrossSectionServiceSoap12BindingProxy::setCrossSection(_ns1__setCrossSection* request,
                                                           _ns1__setCrossSectionResponse* answer) {
    return Call(&soap_send___ns10__setCrossSection, request, "ns1:setCrossSectionResponse", answer);
}

} // namespace TarvosInterfaces
