#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Geometry/CVisuPoint.h"
#include "Visualization/Volume/VolumeSetup.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CVolumeBuffer;
class CurvedCutSlicesManager;
class FilterProgress;
class IVolumeSetupClient;
class Volume3DCharger;
class VolumeEvent;
namespace Visualization {
class RayCastGradients;
}
class vtkImageData;

// The library's one holder of the patient volume: the buffer the application's loader writes the voxels
// into, the toolkit image over that buffer (no copy), the volume's geometry, and the charger that
// prepares the 3D image. One per loaded volume.
//
// Threads: the buffer operations run on the loader's thread, one after the other; Setup and everything
// after it on the GUI thread, once publication has returned. Every buffer operation first clears the
// charger, which waits for a running charge.
class CVisuVolume : public Visualization::NotCopyable {
public:
    // Makes the charger unless 3D charging is switched off: background charging when that switch is on.
    CVisuVolume();
    ~CVisuVolume() override;

    // Buffer side. The buffer operations accept only a buffer entered in the process-wide registry by
    // ResetBuffer; each one that frees or reallocates the samples first drops the toolkit image over
    // them (GetImageData answers null until the next publication). Images handed out before (the image
    // itself, copies of it, the charger's) keep the old samples: each holds a share of them.

    // Clears the charger, empties the buffer (0 x 0 x 0, 16-bit unsigned, no samples) and registers it.
    CVolumeBuffer* ResetBuffer();
    // Clears the charger, emits the changing signal and allocates nx x ny x max(nz, 2) zeroed voxels;
    // the registry records the allocated size. False for an unregistered buffer or a failed allocation.
    bool AllocateBuffer(CVolumeBuffer* buffer, int nx, int ny, int nz, int bytesPerVoxel, int bitsStored,
                        bool isSigned);
    // Copies one slice: `length` bytes at offset sliceIndex x length. Refused (false, nothing written) for
    // a null or unregistered buffer, a null source, a buffer without samples, a slice index outside the
    // volume and a length that is 0 or more than one slice.
    bool CopySlice(CVolumeBuffer* buffer, int sliceIndex, const void* source, int64_t length);
    // Makes the toolkit image over the buffer's samples (no copy) and takes the volume's size from it.
    // False for a null or unregistered buffer or one without samples.
    bool PublishBuffer(CVolumeBuffer* buffer);
    // Clears the charger, empties this volume's buffer and takes it out of the registry. False for any
    // other buffer (it is not this volume's to free).
    bool ReleaseBuffer(CVolumeBuffer* buffer);
    // The size the registry last recorded for the buffer; false when it is not registered.
    static bool GetRegisteredDimensions(const CVolumeBuffer* buffer, int dimensions[3]);

    // Geometry and charging, GUI thread.

    // Takes the geometry (a refused spacing or orientation keeps the previous one), computes the side
    // code, and, when an image has been published, charges the 3D image and hands it, with the rendering
    // values, to the set-up client. False when nothing has been published.
    bool Setup(const VolumeSetup& setup);
    // False, nothing changed, unless all three are above 0.
    bool SetSpacing(double x, double y, double z);
    // Row then column direction; false, nothing changed, when either is all 0.
    bool SetOrientation(const double orientation[6]);
    // The patient position of the first voxel (millimetres), which the set-up gives; the origin.
    void SetImagePosition(const double position[3]);
    void SetUserMatrix(const double matrix[16], bool enabled);
    // Clears the charger, deletes the curved-cut slices manager and resets the geometry to its defaults;
    // the user matrix, the image and the buffer stay.
    bool Clear();

    // The toolkit image over the buffer, or null when nothing is published.
    vtkImageData* GetImageData() const;
    // The target shallow-copies that image (and so holds a share of the samples); false for a null
    // target or nothing published.
    bool CopyImageTo(vtkImageData* target) const;
    // The manager of the images along the panoramic surface of the installed cut planes, made on the
    // first call with the published image; each set-up hands it the image again. Null when nothing is
    // published or no cut planes with a panoramic surface are installed. Owned by the volume.
    CurvedCutSlicesManager* GetCurvedCutSlicesManager();
    // The charger's current image, or null.
    vtkImageData* GetChargedImageData() const;
    bool CopyChargedImageTo(vtkImageData* target) const;
    // The image the 3D rendering draws: the charger's once its last charge has ended (the reduced image,
    // or the full-resolution one when the charge could not make it), the volume's own image without a
    // charger or before a charge; null while a charge runs.
    vtkImageData* GetRenderedImageData() const;
    // The processor ray caster's gradient tables of that image, when the charge made them.
    std::shared_ptr<const Visualization::RayCastGradients> GetRenderedRayCastGradients() const;

    // The world origin in voxel indices; false unless orientation and spacing are set and the user matrix
    // is enabled (or the placement cannot be inverted).
    bool GetWorldOriginInVoxels(double voxels[3]) const;
    // The world x, y and z axes in the volume's frame, normalised; false unless the orientation is set and
    // the user matrix enabled, or when an axis has no length.
    bool GetWorldAxesInVolume(double axes[3][3]) const;
    // Which side of the x = 0 plane voxel column x lies on: 0 without a spacing, 1 left (x < 0), 16 right.
    int GetSideOfIndex(double x) const;
    // Computed by Setup over columns 0 to nx: 0 without a spacing; 1 left of -40 mm and not beyond 40 mm;
    // 16 beyond both; 17 otherwise (both sides, or within the 80 mm band).
    int GetSideCode() const;

    // Re-samples the whole volume at an isotropic slice spacing (millimetres) along the oblique cut
    // planes as their manager saved them in the current volume context, limited to the saved crop box
    // while the crop tool is shown; replaces the voxels, and the matrix accumulates the reformat. On
    // success the geometry is cleared, the changing signal emitted and the new voxels published. False,
    // the volume untouched, without a visualization manager or a volume context, before the oblique
    // planes were saved, for a spacing not above 0 or an output that would exceed the volume. Progress
    // goes to `progress` when given, else to the application as PROGRESS_REFORMAT.
    bool ApplyReformat(double spacing, double matrix[16], std::vector<CVisuPoint>& positions,
                       std::vector<std::array<double, 6>>& orientations, FilterProgress* progress = nullptr);

    VolumeEvent& GetEvent();
    // The rendering side the set-up hands the volume to (not owned; none: charging uses no model filter).
    void SetSetupClient(IVolumeSetupClient* client);
    // Null when 3D charging is switched off.
    Volume3DCharger* GetCharger() const;

    CVolumeBuffer& GetBuffer();
    const CVolumeBuffer& GetBuffer() const;
    void GetDimensions(int dimensions[3]) const;
    void GetExtent(int extent[6]) const;
    void GetSpacing(double spacing[3]) const;
    bool IsSpacingValid() const;
    void GetOrientation(double orientation[9]) const;
    bool IsOrientationValid() const;
    void GetOrigin(double origin[3]) const;
    // The image position (the origin) and the image orientation (row then column direction); each false,
    // the output untouched, while the volume has none (before a set-up or after Clear).
    bool GetImagePosition(double position[3]) const;
    bool GetImageOrientation(double orientation[6]) const;
    void GetUserMatrix(double matrix[16]) const;
    bool IsUserMatrixEnabled() const;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
