#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's CrossSection service (cross sections), over its SOAP 1.2
// binding: one operation for each operation of the service, called at `soap_endpoint` (by default the local
// machine at port 8080).
class CrossSectionServiceSoap12BindingProxy : public ServiceBindingProxy<CROSSSECTION_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void CrossSectionServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int getCrossSectionCompleteInfo(_ns1__getCrossSectionCompleteInfo* request,
                                            _ns1__getCrossSectionCompleteInfoResponse* answer);
    virtual int getCrossSectionInfo(_ns1__getCrossSectionInfo* request,
                                    _ns1__getCrossSectionInfoResponse* answer);
    virtual int createCrossSection(_ns1__createCrossSection* request,
                                   _ns1__createCrossSectionResponse* answer);
    virtual int listImagesOfCrossSection(_ns1__listImagesOfCrossSection* request,
                                         _ns1__listImagesOfCrossSectionResponse* answer);
    virtual int deleteCrossSection(_ns1__deleteCrossSection* request,
                                   _ns1__deleteCrossSectionResponse* answer);
    virtual int setCrossSection(_ns1__setCrossSection* request, _ns1__setCrossSectionResponse* answer);
};

} // namespace TarvosInterfaces
