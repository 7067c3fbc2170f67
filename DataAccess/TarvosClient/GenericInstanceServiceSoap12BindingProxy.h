#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's GenericInstance service (generic instances and their links),
// over its SOAP 1.2 binding: one operation for each operation of the service, called at `soap_endpoint` (by
// default the local machine at port 8080).
class GenericInstanceServiceSoap12BindingProxy : public ServiceBindingProxy<GENERICINSTANCE_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void GenericInstanceServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int moveInstance(_ns1__moveInstance* request, _ns1__moveInstanceResponse* answer);
    virtual int listLinkedInstance(_ns1__listLinkedInstance* request,
                                   _ns1__listLinkedInstanceResponse* answer);
    virtual int unlinkInstance(_ns1__unlinkInstance* request, _ns1__unlinkInstanceResponse* answer);
    virtual int listInstances(_ns1__listInstances* request, _ns1__listInstancesResponse* answer);
    virtual int linkInstance(_ns1__linkInstance* request, _ns1__linkInstanceResponse* answer);
};

} // namespace TarvosInterfaces
