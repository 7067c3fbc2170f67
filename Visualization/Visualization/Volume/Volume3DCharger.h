#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <vtkSmartPointer.h>

#include <cstddef>
#include <memory>

class CVolumeBuffer;
class IVolumeFilter;
class vtkImageData;
class vtkImageImport;

// Prepares, from a loaded volume, the toolkit image the 3D rendering uses: the volume reduced to a voxel
// budget and passed through the rendering model's volume filters (Volume3DReduction), and announces each
// finished image with Loaded on the GUI thread.
//
// Every image the charger ever made stays alive until the charger goes, with the samples it points
// into: views may still hold an earlier image after a new one replaced it. Only an image over the
// volume's own samples (which the volume reallocates) is retired by Clear.
class Volume3DCharger : public VisuObject {
public:
    Volume3DCharger();
    ~Volume3DCharger() override;

    // The current image, or null. GUI thread.
    virtual vtkImageData* GetImageData();
    // The target shallow-copies the current image (unless it is that image); false without one.
    virtual bool CopyTo(vtkImageData* target);
    // Charges the source with filter A (applied when not null) and filter B (optional). GUI thread.
    virtual bool Load(IVolumeFilter* filterA, IVolumeFilter* filterB, CVolumeBuffer* source) = 0;
    // The volume's samples are about to change: a charge in progress ends without being handed over
    // and a current image over those samples is retired (GetImageData answers null until the next
    // charge). Any thread, but not while a Load runs.
    virtual void Clear();
    // Returns once the last Load's image has been handed over (its Loaded emitted); GUI thread.
    virtual void WaitUntilCharged();

    // Images replaced by later ones, all still alive.
    std::size_t GetReplacedCount() const;

    // Emitted with the charger as sender, on the GUI thread, when a new image is current.
    VisuSignal<> Loaded;

protected:
    void EmitLoaded();
    // GUI thread: the image becomes current, the current one joining the replaced ones. `samples` holds
    // the voxels the import points into; null when they are the volume's own.
    void MakeCurrent(vtkSmartPointer<vtkImageImport> import, std::unique_ptr<CVolumeBuffer> samples);

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
