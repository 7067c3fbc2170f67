/*
 * Forwards each Study operation to the inherited Call, pairing the generated send function with
 * its request, the tag of the response element and the object that receives the answer. Call's int
 * is returned unchanged.
 */
#include "TarvosClient/StudyServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void StudyServiceSoap12BindingProxy::StudyServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                         soap_mode outputMode) {
    Initialise(inputMode, outputMode);
}

// The send function carries the prefix ns30, while the types and the tag carry ns1; all of them
// must name the same operation.
int StudyServiceSoap12BindingProxy::createStudy(_ns1__createStudy* request,
                                                _ns1__createStudyResponse* answer) {
    return Call(&soap_send___ns30__createStudy, request, "ns1:createStudyResponse", answer);
}

int StudyServiceSoap12BindingProxy::getStudy(_ns1__getStudy* request, _ns1__getStudyResponse* answer) {
    return Call(&soap_send___ns30__getStudy, request, "ns1:getStudyResponse", answer);
}

int StudyServiceSoap12BindingProxy::setStudy(_ns1__setStudy* request, _ns1__setStudyResponse* answer) {
    return Call(&soap_send___ns30__setStudy, request, "ns1:setStudyResponse", answer);
}

} // namespace TarvosInterfaces
