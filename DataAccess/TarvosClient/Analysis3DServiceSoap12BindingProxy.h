#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's Analysis3D service (3D analyses), over its SOAP 1.2 binding:
// one operation for each operation of the service, called at `soap_endpoint` (by default the local machine at
// port 8080).
class Analysis3DServiceSoap12BindingProxy : public ServiceBindingProxy<ANALYSIS3D_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void Analysis3DServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int unlinkImageFromAnalysis3D(_ns1__unlinkImageFromAnalysis3D* request,
                                          _ns1__unlinkImageFromAnalysis3DResponse* answer);
    virtual int unlinkCrossSectionFromAnalysis3D(_ns1__unlinkCrossSectionFromAnalysis3D* request,
                                                 _ns1__unlinkCrossSectionFromAnalysis3DResponse* answer);
    virtual int getAnalysis3DInfo(_ns1__getAnalysis3DInfo* request, _ns1__getAnalysis3DInfoResponse* answer);
    virtual int setAnalysis3DToCurrent(_ns1__setAnalysis3DToCurrent* request,
                                       _ns1__setAnalysis3DToCurrentResponse* answer);
    virtual int createAnalysis3D(_ns1__createAnalysis3D* request, _ns1__createAnalysis3DResponse* answer);
    virtual int linkImageToAnalysis3D(_ns1__linkImageToAnalysis3D* request,
                                      _ns1__linkImageToAnalysis3DResponse* answer);
    virtual int listImagesOfAnalysis3D(_ns1__listImagesOfAnalysis3D* request,
                                       _ns1__listImagesOfAnalysis3DResponse* answer);
    virtual int deleteAnalysis3D(_ns1__deleteAnalysis3D* request, _ns1__deleteAnalysis3DResponse* answer);
    virtual int listCrossSectionsOfAnalysis3D(_ns1__listCrossSectionsOfAnalysis3D* request,
                                              _ns1__listCrossSectionsOfAnalysis3DResponse* answer);
    virtual int linkCrossSectionToAnalysis3D(_ns1__linkCrossSectionToAnalysis3D* request,
                                             _ns1__linkCrossSectionToAnalysis3DResponse* answer);
    virtual int setAnalysis3DInfo(_ns1__setAnalysis3DInfo* request, _ns1__setAnalysis3DInfoResponse* answer);
};

} // namespace TarvosInterfaces
