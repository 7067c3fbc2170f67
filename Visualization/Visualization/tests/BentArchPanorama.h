#pragma once

#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CurvedSurfaceRef.h"
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"
#include "Visualization/CutPlanes/CurvedSurfaceToVtkRef.h"

#include <vtkImageData.h>

// The panoramic cut of a volume along a bent arch, as the tests of what the panoramic view draws and
// converts build it: two legs from (4, 30) and (36, 30) meeting at (20, 6), the surface's bottom at 2,
// 28 rows high. Points on the arch are taken at the offset curve's samples, beside it along the curve's
// normal there.
struct BentArchPanorama {
    explicit BentArchPanorama(vtkImageData* volume) {
        Visualization::Core::CurvedCut arch;
        arch.SetPoints({Vector2d(4, 30), Vector2d(20, 6), Vector2d(36, 30)});
        surface->SetCurvedCut(arch);
        surface->SetElevation(Bottom);
        surface->SetExtent(28);
        manager.SetVolume(volume);
    }

    int Samples() const { return surface->GetOffsetCurve().GetNumberOfSamples(); }
    // The point `aside` from the curve's sample along its normal there.
    Vector2d Beside(int sample, double aside) const {
        const Visualization::Core::CurvedCut& curve = surface->GetOffsetCurve();
        return curve.GetSample(sample) + aside * curve.GetNormal(sample);
    }

    static constexpr double Bottom = 2.0;
    Visualization::Core::CurvedSurfaceRef surface;
    Visualization::Core::CurvedSurfaceToVtkRef geometry{surface};
    CurvedCutSlicesManager manager{surface, geometry};
};
