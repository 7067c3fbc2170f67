#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <vtkSmartPointer.h>

#include <memory>
#include <string>

class CVolumeBuffer;
class IVolumeFilter;
namespace Visualization {
class RayCastGradients;
}
class vtkImageData;
class vtkImageImport;

// Prepares, from a loaded volume, the toolkit image the 3D rendering uses: the volume reduced to a voxel
// budget and passed through the rendering model's volume filters (Volume3DReduction), and announces each
// finished image with Loaded on the GUI thread. A charge that fails (a filter that fails or throws, a
// reduced volume whose memory cannot be had, a worker that cannot start) leaves the full-resolution
// volume as the image and is reported on the GUI thread: GetLastError tells why, the diagnostic log
// (which the application's logger receives) gets the text, and Failed is emitted.
//
// An image the charger replaces goes at once. Views that still hold it (the image itself or a shallow
// copy) keep its samples: every image holds a share of the samples it points into (VolumeImport), so
// none of them outlives its memory and none is kept for nobody. An image over the volume's own samples
// is retired by Clear, so that a reallocated volume does not stay in memory for the charger.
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
    // Whether the current image is the one to render: the last charge has ended, with its image or,
    // when it could not make one, with the full-resolution volume. GUI thread.
    virtual bool IsReady() const;
    // The processor ray caster's gradient tables of the current image, when the charge made them. GUI
    // thread.
    std::shared_ptr<const Visualization::RayCastGradients> GetRayCastGradients() const;

    // Why the last charge failed; empty while it runs, after it succeeded and after a cancel.
    std::string GetLastError() const;

    // Emitted with the charger as sender, on the GUI thread, when a new image is current.
    VisuSignal<> Loaded;
    // Emitted with the charger as sender, on the GUI thread, when a charge failed (GetLastError).
    VisuSignal<> Failed;

protected:
    void EmitLoaded();
    // GUI thread: the charge failed for that reason: kept for GetLastError, logged, Failed emitted.
    void ReportFailure(const std::string& reason);
    // A new charge starts: the last one's failure is forgotten.
    void ForgetFailure();
    // GUI thread: the image becomes current; the one it replaces goes. `overVolume`: the import points
    // into the volume's own samples (Clear retires it).
    void MakeCurrent(vtkSmartPointer<vtkImageImport> import, bool overVolume);
    // GUI thread: the gradient tables of the current image (null for none).
    void SetRayCastGradients(std::shared_ptr<const Visualization::RayCastGradients> gradients);

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
