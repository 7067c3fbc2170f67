#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's Volume service (volumes), over its SOAP 1.2 binding: one
// operation for each operation of the service, called at `soap_endpoint` (by default the local machine at
// port 8080).
class VolumeServiceSoap12BindingProxy : public ServiceBindingProxy<VOLUME_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void VolumeServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int getVolumeInfo(_ns1__getVolumeInfo* request, _ns1__getVolumeInfoResponse* answer);
    virtual int getStudyUID(_ns1__getStudyUID* request, _ns1__getStudyUIDResponse* answer);
    virtual int deleteVolume(_ns1__deleteVolume* request, _ns1__deleteVolumeResponse* answer);
    virtual int createVolume(_ns1__createVolume* request, _ns1__createVolumeResponse* answer);
    virtual int listCrossSectionsOfVolume(_ns1__listCrossSectionsOfVolume* request,
                                          _ns1__listCrossSectionsOfVolumeResponse* answer);
    virtual int listAnalyses3DOfVolume(_ns1__listAnalyses3DOfVolume* request,
                                       _ns1__listAnalyses3DOfVolumeResponse* answer);
    virtual int listImagesOfVolume(_ns1__listImagesOfVolume* request,
                                   _ns1__listImagesOfVolumeResponse* answer);
    virtual int listChildVolumesOfVolume(_ns1__listChildVolumesOfVolume* request,
                                         _ns1__listChildVolumesOfVolumeResponse* answer);
    virtual int setVolume(_ns1__setVolume* request, _ns1__setVolumeResponse* answer);
};

} // namespace TarvosInterfaces
