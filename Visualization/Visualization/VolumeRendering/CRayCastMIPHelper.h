#pragma once

#include "Visualization/VolumeRendering/CRayCastHelperOrtho.h"

// The maximum-intensity projection of the slab ray caster: each pixel gets the colour of the largest
// sample of its ray, fully opaque whatever the opacity. Nearest sampling compares raw values in their
// own type (signed values as signed); trilinear sampling compares interpolated table indices and skips
// the interpolation in cells whose corners cannot raise the maximum. One scalar component only.
class CRayCastMIPHelper : public CRayCastHelperOrtho {
public:
    static CRayCastMIPHelper* New();
    vtkTypeMacro(CRayCastMIPHelper, CRayCastHelperOrtho);

    void GenerateImage(int threadId, int threadCount, vtkVolume* volume, CRayCastMapperOrtho* mapper) override;

protected:
    CRayCastMIPHelper();
    ~CRayCastMIPHelper() override;
};
