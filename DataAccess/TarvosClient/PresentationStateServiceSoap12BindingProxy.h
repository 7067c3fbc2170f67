#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's PresentationState service (presentation states), over its
// SOAP 1.2 binding: one operation for each operation of the service, called at `soap_endpoint` (by default
// the local machine at port 8080).
class PresentationStateServiceSoap12BindingProxy : public ServiceBindingProxy<PRESENTATIONSTATE_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void PresentationStateServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int exportPresentationState(_ns1__exportPresentationState* request,
                                        _ns1__exportPresentationStateResponse* answer);
    virtual int setPresentationStateInfo(_ns1__setPresentationStateInfo* request,
                                         _ns1__setPresentationStateInfoResponse* answer);
    virtual int setPresentationState(_ns1__setPresentationState* request,
                                     _ns1__setPresentationStateResponse* answer);
    virtual int getPresentationStateInfo(_ns1__getPresentationStateInfo* request,
                                         _ns1__getPresentationStateInfoResponse* answer);
    virtual int createPresentationState(_ns1__createPresentationState* request,
                                        _ns1__createPresentationStateResponse* answer);
    virtual int getPresentationState(_ns1__getPresentationState* request,
                                     _ns1__getPresentationStateResponse* answer);
};

} // namespace TarvosInterfaces
