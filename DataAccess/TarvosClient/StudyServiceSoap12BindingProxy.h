#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's Study service (studies), over its SOAP 1.2 binding: one
// operation for each operation of the service, called at `soap_endpoint` (by default the local machine at
// port 8080).
class StudyServiceSoap12BindingProxy : public ServiceBindingProxy<STUDY_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void StudyServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int createStudy(_ns1__createStudy* request, _ns1__createStudyResponse* answer);
    virtual int getStudy(_ns1__getStudy* request, _ns1__getStudyResponse* answer);
    virtual int setStudy(_ns1__setStudy* request, _ns1__setStudyResponse* answer);
};

} // namespace TarvosInterfaces
