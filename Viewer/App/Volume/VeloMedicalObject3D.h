#pragma once

#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Visualization/Volume/VolumeSetup.h"

#include <wx/string.h>

#include <cstdint>
#include <string>

class CVisuVolume;
class CVolumeBuffer;

// The loaded cone-beam volume as a medical object: its description, while the voxels live in the
// visualization library's volume (VisuContext::GetVolume), which the reader fills through this
// object. Frames are decoded straight into the library's buffer (GetSliceBuffer), so loading adds no
// copy of the voxels. The registry makes one per loaded volume and deletes it with the volume.
//
// Threads: made on the GUI thread (the first use of the library's facade). The reader's operations
// (AllocateVolume, SetSlice, GetSliceBuffer, SetDescription, Reset) may run on the loading thread
// while the GUI thread leaves the object alone; GetSliceBuffer from any of the reader's threads. All
// others, and the destruction, on the GUI thread.
class VeloMedicalObject3D : public VeloMedicalObject3DInfo, public IVeloMedicalObject3D {
public:
    VeloMedicalObject3D();
    // Frees the library's voxels and tears down the library's facade with every layout, view and
    // graphic object: the volume goes.
    ~VeloMedicalObject3D() override;
    VeloMedicalObject3D(const VeloMedicalObject3D&) = delete;
    VeloMedicalObject3D& operator=(const VeloMedicalObject3D&) = delete;

    // Allocates the library's buffer: at least two slices, 1 byte per voxel up to 8 bits, 2 up to 16,
    // 4 above. False when the buffer cannot be had.
    bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override;
    // One slice of exactly one slice's bytes at an index below the allocated count; a slice already
    // decoded into place is not copied again. False for anything else, or without a buffer.
    bool SetSlice(int index, const void* data, int64_t byteCount) override;
    // Where that slice lies in the library's buffer; null outside the allocated volume or for another
    // length.
    void* GetSliceBuffer(int index, int64_t byteCount) override;
    // Takes the description and publishes the buffer to the library. False when nothing can be
    // published.
    bool SetDescription(const VeloVolumeDescription& description) override;
    // Frees the library's voxels and resets the description.
    bool Reset() override;
    bool HoldsVolume() const override;
    void GetVolumeDimensions(int dimensions[3]) const override;

    // The library's code of the volume's TMJ sides: 1 left, 16 right, 17 both, as it reports them; 0 otherwise.
    int GetTmjSideCode() const;
    int GetDimensionX() const;
    int GetDimensionY() const;
    int GetDimensionZ() const;

    // Gives the library the volume's geometry and rendering values (the window of the description, or
    // the default windowing preset of the current application mode) after loading the graphic-objects
    // document (UTF-8) into the library; whether the library accepted the volume.
    bool LoadIntoVisualization(const std::string& graphicObjects);
    const std::string& GetGraphicObjectsDocument() const { return m_GraphicObjects; }
    // Makes in the library the graphic objects that a context of the older parameter form keeps as
    // records (the set's measures and implants): its 2D measures, root canals, resample curve, then its
    // implants at their stored placements. Every object that can be made is made; true only when each
    // of the four kinds was made, so false for a context without a 2D measure, a root canal or a
    // resample curve, and when an implant could not be made (the implants after it are not tried).
    bool CreateGraphicObjects(const VeloParameters& records);

    // Re-samples the volume at an isotropic voxel size along the oblique planes (and within the crop box
    // while it is shown) as the oblique layout left them, and stores the result as a new
    // volume of the data source, under the current one: written as DICOM (the header taken from the
    // current volume's file) into a new folder of the process's private temporary folder, which is
    // removed whatever the outcome. On success this object describes the new volume, set up in the
    // visualization library without the old volume's objects, and `volumeId` holds its identifier in
    // the data source. False for a voxel size not above 0 (nothing written), a
    // failed re-sampling or writing, or a data source that refuses the volume, whose reason goes to
    // `message` ("Object path too long", "Write access denied", "Not enough space").
    bool Reformat(double voxelSize, const wxString& volumeName, const wxString& seriesDescription,
                  double windowCenter, double windowWidth, wxString& volumeId, wxString& message);
    // The writing step of Reformat, for a volume already re-sampled: the DICOM files of the library's
    // volume in `folder` (made when missing) from the source file's header. The path of the first file,
    // empty on failure.
    std::string WriteVolume(const std::string& sourceFile, const std::string& folder, double voxelSize,
                            const wxString& seriesDescription, double windowCenter, double windowWidth,
                            const std::vector<std::array<double, 3>>& positions,
                            const std::vector<std::array<double, 6>>& orientations);

    // The data source's file of the current volume (UTF-8); empty without a data source.
    static std::string GetVolumeFileName();

    // IVeloMedicalObject3D.
    std::string GetVolumeUID() const override;
    void GetVolumeContext(std::string& text) override;
    void SetVolumeContext(const std::string& text) override;
    bool ImportGraphicObjects(VeloParameters& parameters) override;

private:
    CVisuVolume& m_Volume;
    // Set by AllocateVolume on the reader's thread before any slice is asked for; read-only after.
    CVolumeBuffer* m_Buffer = nullptr;
    int64_t m_SliceBytes = 0;
    int m_Slices = 0;
    std::string m_GraphicObjects;
    // Whether LoadIntoVisualization has set the volume up in the library.
    bool m_InVisualization = false;
    // The rendering values of that set-up, which a context set afterwards is applied with.
    VolumeSetup::Rendering m_Rendering;
};
