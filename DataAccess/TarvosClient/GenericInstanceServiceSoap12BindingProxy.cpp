/*
 * Connects the GenericInstance operations to their gSOAP send functions. Each one forwards the
 * caller's request and answer structures to the inherited Call together with the response tag to
 * expect, and returns Call's result code as it is.
 */
#include "TarvosClient/GenericInstanceServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void GenericInstanceServiceSoap12BindingProxy::GenericInstanceServiceSoap12BindingProxy_init(
    soap_mode inputMode, soap_mode outputMode) {
    // Run this before setting soap_endpoint, since it clears an address set earlier.
    Initialise(inputMode, outputMode);
}

int GenericInstanceServiceSoap12BindingProxy::moveInstance(_ns1__moveInstance* request,
                                                           _ns1__moveInstanceResponse* answer) {
    return Call(&soap_send___ns16__moveInstance, request, "ns1:moveInstanceResponse", answer);
}

int GenericInstanceServiceSoap12BindingProxy::listLinkedInstance(_ns1__listLinkedInstance* request,
                                                                 _ns1__listLinkedInstanceResponse* answer) {
    // Differs from listInstances in the send function, the structures and the tag, which have to
    // change together. Here the operation name listLinkedInstance gives
    // soap_send___ns16__listLinkedInstance and ns1:listLinkedInstanceResponse.
    return Call(&soap_send___ns16__listLinkedInstance, request, "ns1:listLinkedInstanceResponse", answer);
}

int GenericInstanceServiceSoap12BindingProxy::unlinkInstance(_ns1__unlinkInstance* request,
                                                             _ns1__unlinkInstanceResponse* answer) {
    return Call(&soap_send___ns16__unlinkInstance, request, "ns1:unlinkInstanceResponse", answer);
}

int GenericInstanceServiceSoap12BindingProxy::listInstances(_ns1__listInstances* request,
                                                            _ns1__listInstancesResponse* answer) {
    return Call(&soap_send___ns16__listInstances, request, "ns1:listInstancesResponse", answer);
}

int GenericInstanceServiceSoap12BindingProxy::linkInstance(_ns1__linkInstance* request,
                                                           _ns1__linkInstanceResponse* answer) {
    return Call(&soap_send___ns16__linkInstance, request, "ns1:linkInstanceResponse", answer);
}

} // namespace TarvosInterfaces
