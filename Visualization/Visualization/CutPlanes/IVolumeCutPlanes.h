#pragma once

#include "Visualization/Documents/IContextVolumeClient.h"

namespace Visualization::Core {
class CurvedSurfaceToVtkRef;
}

// What the visualization manager's volume set-up and the reset of a layout's cut planes ask of the
// process-wide cut planes, installed by the program (Visualization::Services::VolumeCutPlanes());
// without them these steps are skipped.
class IVolumeCutPlanes : public IContextVolumeClient {
public:
    ~IVolumeCutPlanes() override;

    // Sets the planes to the volume: its bounds (x0, x1, y0, y1, z0, z1, voxel units) and its side code.
    virtual void Initialise(const double bounds[6], int sideCode) = 0;
    // Resets the manager of the layout type's main kind (LayoutType::GetMainKind); nothing for types
    // without a manager.
    virtual void ResetManager(int layoutType) = 0;
    // The toolkit geometry of the panoramic surface, which the volume's curved-cut images follow; false,
    // the geometry untouched, without one (the base answers false).
    virtual bool GetPanoramicSurface(Visualization::Core::CurvedSurfaceToVtkRef& geometry);

    // The installed cut planes (not owned), or none.
    static IVolumeCutPlanes* GetInstalled();
};
