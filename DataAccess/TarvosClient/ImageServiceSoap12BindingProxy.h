#pragma once

#include "TarvosClient/ServiceBindingProxy.h"

#include "soapStub.h"

namespace TarvosInterfaces {

// The client-side stub of the archive server's Image service (images), over its SOAP 1.2 binding: one
// operation for each operation of the service, called at `soap_endpoint` (by default the local machine at
// port 8080).
class ImageServiceSoap12BindingProxy : public ServiceBindingProxy<IMAGE_ENDPOINT> {
public:
    using ServiceBindingProxy::ServiceBindingProxy;

    // Sets the input and output modes (UTF-8 texts always), installs the namespace table and forgets the
    // endpoint.
    virtual void ImageServiceSoap12BindingProxy_init(soap_mode inputMode, soap_mode outputMode);

    virtual int deleteImage(_ns1__deleteImage* request, _ns1__deleteImageResponse* answer);
    virtual int getImageDescription(_ns1__getImageDescription* request,
                                    _ns1__getImageDescriptionResponse* answer);
    virtual int setCephTracing(_ns1__setCephTracing* request, _ns1__setCephTracingResponse* answer);
    virtual int createImage(_ns1__createImage* request, _ns1__createImageResponse* answer);
    virtual int getCephTracing(_ns1__getCephTracing* request, _ns1__getCephTracingResponse* answer);
    virtual int generateSeriesAndImageInternalIds(_ns1__generateSeriesAndImageInternalIds* request,
                                                  _ns1__generateSeriesAndImageInternalIdsResponse* answer);
    virtual int getImageInfo(_ns1__getImageInfo* request, _ns1__getImageInfoResponse* answer);
    virtual int listPresentationState(_ns1__listPresentationState* request,
                                      _ns1__listPresentationStateResponse* answer);
    virtual int setImageInfo(_ns1__setImageInfo* request, _ns1__setImageInfoResponse* answer);
};

} // namespace TarvosInterfaces
