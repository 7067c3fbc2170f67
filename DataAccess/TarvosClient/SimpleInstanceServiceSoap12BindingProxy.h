#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's SimpleInstance service (simple instances), over its SOAP 1.2
// binding: one operation for each operation of the service, called at `soap_endpoint` (by default the local
// machine at port 8080).
class SimpleInstanceServiceSoap12BindingProxy : public ServiceBindingProxy<SIMPLEINSTANCE_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void SimpleInstanceServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int
    generateSeriesAndInstanceInternalIds(_ns1__generateSeriesAndInstanceInternalIds* request,
                                         _ns1__generateSeriesAndInstanceInternalIdsResponse* answer);
    virtual int getSimpleInstance(_ns1__getSimpleInstance* request, _ns1__getSimpleInstanceResponse* answer);
    virtual int getInstanceInfo(_ns1__getInstanceInfo* request, _ns1__getInstanceInfoResponse* answer);
    virtual int createSimpleInstance(_ns1__createSimpleInstance* request,
                                     _ns1__createSimpleInstanceResponse* answer);
    virtual int deleteSimpleInstance(_ns1__deleteSimpleInstance* request,
                                     _ns1__deleteSimpleInstanceResponse* answer);
};

} // namespace TarvosInterfaces
