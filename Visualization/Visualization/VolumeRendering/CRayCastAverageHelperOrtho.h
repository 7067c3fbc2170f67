#pragma once

#include "Visualization/VolumeRendering/CRayCastHelperOrtho.h"

// The average projection of the slab ray caster: each pixel gets the mean colour of its ray's samples,
// each weighted by its opacity (transparent samples do not count), and the opacity of that mean red as
// alpha. Nearest or trilinear sampling, over table indices. One scalar component only.
class CRayCastAverageHelperOrtho : public CRayCastHelperOrtho {
public:
    static CRayCastAverageHelperOrtho* New();
    vtkTypeMacro(CRayCastAverageHelperOrtho, CRayCastHelperOrtho);

    void GenerateImage(int threadId, int threadCount, vtkVolume* volume, CRayCastMapperOrtho* mapper) override;

protected:
    CRayCastAverageHelperOrtho();
    ~CRayCastAverageHelperOrtho() override;
};
