#pragma once

#include "VisuCore/Base/Singleton.h"

#include <vtkSmartPointer.h>

#include <map>

class vtkObject;
class vtkVolumeMapper;

namespace Visualization {

// The process-wide pool of 3D-texture mappers. The 3D views change the mapper of their volume whenever
// the rendering method changes; a texture mapper given back here is handed out again instead of a new
// one. The pool only grows, to the largest number of texture mappers in use at once, and keeps every
// mapper alive until the program ends. A reused mapper keeps its last user's input and settings: the
// client sets them again. GUI thread only, no lock.
class VolumeTextureMapper3DProvider : public Singleton<VolumeTextureMapper3DProvider> {
public:
    ~VolumeTextureMapper3DProvider() override;

    // A 3D-texture mapper (IsA "vtkVolumeTextureMapper3D") that no other client holds: the free one of
    // the lowest address, else a new one made through the toolkit's object factories. Never null.
    vtkSmartPointer<vtkVolumeMapper> Acquire();
    // Gives a mapper of the pool back; anything else (null, another kind of mapper, a texture mapper
    // the pool never handed out) is ignored, and a free mapper stays free.
    void Release(vtkObject* object);

private:
    friend class Singleton<VolumeTextureMapper3DProvider>;
    VolumeTextureMapper3DProvider();

    // Each mapper with its "in use" flag, in the order of their addresses.
    std::map<vtkSmartPointer<vtkVolumeMapper>, bool> m_Mappers;
};

} // namespace Visualization
