#pragma once

#include "Visualization/Volume/VolumeSetup.h"

#include <string>

class IVolumeFilter;
class vtkImageData;

// The rendering side that a volume's set-up hands the volume to: the realistic-rendering model and the
// visualization manager, which install themselves on the volume. Called on the GUI thread, in this order.
class IVolumeSetupClient {
public:
    virtual ~IVolumeSetupClient();

    // The rendering model of that name is made; answers the filters the 3D charge applies after the
    // reduction: A always, B unless fast charging (null for none). They must live while the charge runs.
    virtual void PrepareRenderingModel(const std::string& modelText, IVolumeFilter*& filterA,
                                       IVolumeFilter*& filterB) = 0;
    // The image charged so far (with background charging the full-resolution volume, at once).
    virtual void SetChargedImage(vtkImageData* image) = 0;
    // The volume is set up: the manager's volume set-up with the rendering values and the user matrix.
    virtual void OnVolumeSetUp(const VolumeSetup::Rendering& rendering, const double userMatrix[16]) = 0;
};
