#pragma once

#include "VolumeLoading/DerivedVolumeRequest.h"
#include "VolumeLoading/DerivedVolumeRules.h"
#include "Volume/SimpleVolumeDataSetHelper.h"
#include "Image/NxBuffer2D.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class NxBuffer3D;

namespace VeloCore::Dicom {

// The DICOM data set of a volume the viewer derives (a reformatted volume, snapshots, a localizer):
// one patient, study, series, equipment and image record of its SOP class, pixels taken from a volume
// buffer or a list of images without a copy, per-frame geometry, and its save as one multi-frame file
// (X-ray 3D craniofacial) or one file per frame (CT, secondary capture).
class VolumeDataSet : public Orvane::DataModule::DataAdapterModule::SimpleVolumeDataSetHelper {
public:
    using ImageKind = DerivedVolumeRules::ImageKind;
    // Not owned: the images must outlive the save.
    using ImageList = std::vector<const NxBuffer2D*>;

    explicit VolumeDataSet(const Orvane::DataModule::SOPClass::Enum& sopClass);
    ~VolumeDataSet() override;

    ImageKind GetKind() const;
    unsigned int GetFrameCount() const { return m_FrameCount; }
    std::string GetSopInstanceUid() const;

    // One frame per slice; the volume must outlive the save (and the data set's use in memory). CT and
    // X-ray 3D volumes hold 12 to 16 bits in 16-bit samples; a capture takes each slice as an image.
    bool SetVolume(const NxBuffer3D& volume);
    // One frame per image, all of the first image's format; a secondary capture also gets its icons.
    // The frames are readable in memory at once (the in-process print reads them), sharing the images.
    bool SetImages(const ImageList& images);

    // Per-frame values; false when the count differs from the frame count.
    bool SetInstanceNumbers(const std::vector<int>& numbers);
    // "R", "L" or "U" per frame: the series of CT slices states the last; captures and the frames of an
    // X-ray 3D image on different sides state each their own.
    bool SetLateralities(const std::vector<std::string>& lateralities);
    bool SetPositions(const std::vector<std::array<double, 3>>& positions);
    bool SetOrientations(const std::vector<std::array<double, 6>>& orientations);

    void SetImageType(const DerivedVolumeRequest& request);
    bool SetRelatedSeries(const std::string& seriesUid);
    bool SetReferencedImages(const std::vector<std::string>& uids);

    // Writes the file or files; written receives their names in order (also on failure).
    bool Save(const std::string& path, std::vector<std::string>& written);

    // The icon of an image: rows x columns bytes of grey (an icon is monochrome or palette colour).
    struct Icon {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> grey;
    };
    const std::vector<Icon>& GetIcons() const { return m_Icons; }

protected:
    bool InitImageRow(Orvane::DataModule::ImageDataRow* row) override;

private:
    bool SetPixelFormat(int width, int height, unsigned channels, unsigned storageBits, unsigned bits, bool isSigned,
                        int pitch, unsigned frames);
    bool MakeIcons();
    // The images (or a volume's packed 16-bit slices) as the frames of the image record, their planes
    // shared, so that the data set reads whole in memory before any save.
    bool ShareFrame(uint32_t index, const std::vector<std::pair<void*, int32_t>>& planes);
    bool ShareImagesAsFrames();
    bool ShareVolumeFrames(const std::vector<void*>& buffers, int width, int height);
    // A plane of 16-bit rows as one frame takes it: the plane itself when its rows lie packed, else a
    // packed copy this data set keeps.
    void* PackedRows(const uint8_t* plane, int64_t pitch, int width, int height);
    bool WriteFrameFile(unsigned int frame, const std::string& name);
    void ApplyFrameGeometry(Orvane::DataModule::ImageDataRow& row, unsigned int frame) const;
    // The series states its side (Laterality, empty when unknown) only where that is required:
    // elsewhere the attribute is not written at all.
    void KeepSeriesLateralityToItsCondition();

    unsigned int m_FrameCount = 0;
    std::vector<std::string> m_Lateralities;
    std::vector<std::array<double, 6>> m_Orientations;
    std::vector<std::array<double, 3>> m_Positions;
    std::vector<int> m_InstanceNumbers;
    ImageList m_Images;
    // The slices of a volume saved as captures.
    std::vector<NxBuffer2D> m_SliceViews;
    std::vector<Icon> m_Icons;
    // Slices and images whose rows are padded, packed for the frames.
    std::vector<std::vector<uint8_t>> m_PackedSlices;
};

} // namespace VeloCore::Dicom
