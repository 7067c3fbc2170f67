#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's Patient service (patients), over its SOAP 1.2 binding: one
// operation for each operation of the service, called at `soap_endpoint` (by default the local machine at
// port 8080).
class PatientServiceSoap12BindingProxy : public ServiceBindingProxy<PATIENT_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void PatientServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int createPatient(_ns1__createPatient* request, _ns1__createPatientResponse* answer);
    virtual int queryPatients(_ns1__queryPatients* request, _ns1__queryPatientsResponse* answer);
    virtual int initFindPatient(_ns1__initFindPatient* request, _ns1__initFindPatientResponse* answer);
    virtual int findPatient(_ns1__findPatient* request, _ns1__findPatientResponse* answer);
    virtual int setPatient(_ns1__setPatient* request, _ns1__setPatientResponse* answer);
    virtual int getPatient(_ns1__getPatient* request, _ns1__getPatientResponse* answer);
    virtual int deletePatient(_ns1__deletePatient* request, _ns1__deletePatientResponse* answer);
    virtual int listObjects(_ns1__listObjects* request, _ns1__listObjectsResponse* answer);
    virtual int execFindPatient(_ns1__execFindPatient* request, _ns1__execFindPatientResponse* answer);
};

} // namespace TarvosInterfaces
