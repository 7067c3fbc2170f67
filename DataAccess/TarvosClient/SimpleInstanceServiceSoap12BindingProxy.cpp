#include "TarvosClient/SimpleInstanceServiceSoap12BindingProxy.h"

#include "soapH.h"

namespace TarvosInterfaces {

void SimpleInstanceServiceSoap12BindingProxy::SimpleInstanceServiceSoap12BindingProxy_init(
    soap_mode inputMode, soap_mode outputMode) {
    Initialise(inputMode, outputMode);
}

int SimpleInstanceServiceSoap12BindingProxy::generateSeriesAndInstanceInternalIds(
    _ns1__generateSeriesAndInstanceInternalIds* request,
    _ns1__generateSeriesAndInstanceInternalIdsResponse* answer) {
    return Call(&soap_send___ns28__generateSeriesAndInstanceInternalIds, request,
                "ns1:generateSeriesAndInstanceInternalIdsResponse", answer);
}

int SimpleInstanceServiceSoap12BindingProxy::getSimpleInstance(_ns1__getSimpleInstance* request,
                                                               _ns1__getSimpleInstanceResponse* answer) {
    return Call(&soap_send___ns28__getSimpleInstance, request, "ns1:getSimpleInstanceResponse", answer);
}

int SimpleInstanceServiceSoap12BindingProxy::getInstanceInfo(_ns1__getInstanceInfo* request,
                                                             _ns1__getInstanceInfoResponse* answer) {
    return Call(&soap_send___ns28__getInstanceInfo, request, "ns1:getInstanceInfoResponse", answer);
}

int SimpleInstanceServiceSoap12BindingProxy::createSimpleInstance(
    _ns1__createSimpleInstance* request, _ns1__createSimpleInstanceResponse* answer) {
    return Call(&soap_send___ns28__createSimpleInstance, request, "ns1:createSimpleInstanceResponse", answer);
}

int SimpleInstanceServiceSoap12BindingProxy::deleteSimpleInstance(
    _ns1__deleteSimpleInstance* request, _ns1__deleteSimpleInstanceResponse* answer) {
    return Call(&soap_send___ns28__deleteSimpleInstance, request, "ns1:deleteSimpleInstanceResponse", answer);
}

} // namespace TarvosInterfaces
