/*
 * Binds each Patient operation to its message functions. A method adds no logic of its own: it
 * gives the inherited Call the operation's send function, the request, the element name of the
 * expected response and the answer object to fill, and returns Call's int unchanged.
 * PatientService reaches these methods through member pointers, so their shape of one request and
 * one answer pointer has to stay uniform.
 */
#include "TarvosClient/PatientServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

// Only forwards to the Initialise shared through the base class; the method's name carries the
// class name, so each binding proxy has its own.
void PatientServiceSoap12BindingProxy::PatientServiceSoap12BindingProxy_init(soap_mode inputMode,
                                                                             soap_mode outputMode) {
    Initialise(inputMode, outputMode);
}

int PatientServiceSoap12BindingProxy::createPatient(_ns1__createPatient* request,
                                                    _ns1__createPatientResponse* answer) {
    // Send function, request type, response name and answer type must all belong to the same
    // operation. The response name is a plain string, so the compiler does not notice when it
    // names another operation.
    return Call(&soap_send___ns20__createPatient, request, "ns1:createPatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::queryPatients(_ns1__queryPatients* request,
                                                    _ns1__queryPatientsResponse* answer) {
    return Call(&soap_send___ns20__queryPatients, request, "ns1:queryPatientsResponse", answer);
}

int PatientServiceSoap12BindingProxy::initFindPatient(_ns1__initFindPatient* request,
                                                      _ns1__initFindPatientResponse* answer) {
    // The send functions carry the prefix ns20, while the message types and response names carry
    // ns1; the two are not interchangeable.
    return Call(&soap_send___ns20__initFindPatient, request, "ns1:initFindPatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::findPatient(_ns1__findPatient* request,
                                                  _ns1__findPatientResponse* answer) {
    return Call(&soap_send___ns20__findPatient, request, "ns1:findPatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::setPatient(_ns1__setPatient* request,
                                                 _ns1__setPatientResponse* answer) {
    return Call(&soap_send___ns20__setPatient, request, "ns1:setPatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::getPatient(_ns1__getPatient* request,
                                                 _ns1__getPatientResponse* answer) {
    return Call(&soap_send___ns20__getPatient, request, "ns1:getPatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::deletePatient(_ns1__deletePatient* request,
                                                    _ns1__deletePatientResponse* answer) {
    return Call(&soap_send___ns20__deletePatient, request, "ns1:deletePatientResponse", answer);
}

int PatientServiceSoap12BindingProxy::listObjects(_ns1__listObjects* request,
                                                  _ns1__listObjectsResponse* answer) {
    return Call(&soap_send___ns20__listObjects, request, "ns1:listObjectsResponse", answer);
}

int PatientServiceSoap12BindingProxy::execFindPatient(_ns1__execFindPatient* request,
                                                      _ns1__execFindPatientResponse* answer) {
    // A new operation follows the same pattern: a method here, its declaration in the class, and a
    // method in PatientService that fills in the request.
    return Call(&soap_send___ns20__execFindPatient, request, "ns1:execFindPatientResponse", answer);
}

} // namespace TarvosInterfaces
