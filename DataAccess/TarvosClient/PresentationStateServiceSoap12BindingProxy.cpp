/*
 * Binds each PresentationState operation to its message functions. Every operation goes through
 * the inherited Call, which gets the send function, the request, the name of the response element
 * and the answer object, and whose int is returned as it is. PresentationStateService selects
 * these methods by member pointer.
 */
#include "TarvosClient/PresentationStateServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

// Does no set-up of its own beyond passing both modes to the inherited Initialise.
void PresentationStateServiceSoap12BindingProxy::PresentationStateServiceSoap12BindingProxy_init(
    soap_mode inputMode, soap_mode outputMode) {
    Initialise(inputMode, outputMode);
}

int PresentationStateServiceSoap12BindingProxy::exportPresentationState(
    _ns1__exportPresentationState* request, _ns1__exportPresentationStateResponse* answer) {
    // The send functions here carry ns22, where those of the Patient service carry ns20, but the
    // response names start with ns1 in both.
    return Call(&soap_send___ns22__exportPresentationState, request, "ns1:exportPresentationStateResponse",
                answer);
}

int PresentationStateServiceSoap12BindingProxy::setPresentationStateInfo(
    _ns1__setPresentationStateInfo* request, _ns1__setPresentationStateInfoResponse* answer) {
    return Call(&soap_send___ns22__setPresentationStateInfo, request, "ns1:setPresentationStateInfoResponse",
                answer);
}

int PresentationStateServiceSoap12BindingProxy::setPresentationState(
    _ns1__setPresentationState* request, _ns1__setPresentationStateResponse* answer) {
    return Call(&soap_send___ns22__setPresentationState, request, "ns1:setPresentationStateResponse", answer);
}

int PresentationStateServiceSoap12BindingProxy::getPresentationStateInfo(
    _ns1__getPresentationStateInfo* request, _ns1__getPresentationStateInfoResponse* answer) {
    // This name differs from getPresentationState's only by "Info", so the send function and the
    // response string have to be changed together.
    return Call(&soap_send___ns22__getPresentationStateInfo, request, "ns1:getPresentationStateInfoResponse",
                answer);
}

int PresentationStateServiceSoap12BindingProxy::createPresentationState(
    _ns1__createPresentationState* request, _ns1__createPresentationStateResponse* answer) {
    return Call(&soap_send___ns22__createPresentationState, request, "ns1:createPresentationStateResponse",
                answer);
}

int PresentationStateServiceSoap12BindingProxy::getPresentationState(
    _ns1__getPresentationState* request, _ns1__getPresentationStateResponse* answer) {
    return Call(&soap_send___ns22__getPresentationState, request, "ns1:getPresentationStateResponse", answer);
}

} // namespace TarvosInterfaces
