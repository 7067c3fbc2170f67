#pragma once

#include "VolumeLoading/ParallelFrameReader.h"
#include "VolumeLoading/VeloVolumeDescription.h"
#include "VolumeLoading/VolumeReadCancel.h"
#include "VolumeLoading/VolumeReadReporter.h"
#include "DataTypes/ImagePixelDataType.h"
#include "Volume/SimpleVolumeDataSetHelper.h"

#include <memory>
#include <string>

// The application's reading helper: the data module's volume helper reads the records, the hooks
// forward the volume to a 3D object with the reading progress as status messages, and the records
// become the volume's description. Series and multi-frame reads decode their frames on all cores
// and hand them to the object in volume order.
class VeloSimpleVolumeDataSetHelper : public Orvane::DataModule::DataAdapterModule::SimpleVolumeDataSetHelper {
public:
    // Reads as rows of the first file's SOP class; a null object gets a callback that keeps nothing.
    // The read started when `read` was taken (by default: before the first file is looked at), and
    // stops at the cancels given since.
    VeloSimpleVolumeDataSetHelper(const std::string& firstFile, VeloMedicalObject3DCallback* callback,
                                  VolumeReadCancel::ReadToken read = VolumeReadCancel::ReadToken());
    ~VeloSimpleVolumeDataSetHelper() override;

    // Check flags: bit 0 even spacing, bit 1 isotropy.
    bool ReadSeries(const FileList& files, int32_t flags);
    bool ReadMultiFrame(const std::string& path, int32_t flags);
    // The description only, handed to the object on success.
    bool ReadMultiFrameHeader(const std::string& path, int32_t frameCount);
    bool ReadSeriesHeader(const FileList& files, const bool& filterFirst);
    // The helper of a volume's files with the description alone read and handed to the object: what
    // ReadMultiFrameHeader gives for a first file of several frames, ReadSeriesHeader without
    // filtering for a series. The first file is opened and its header read once, for the class it is
    // read as and for its rows. Null, with nothing handed to the object or reported, when that file
    // cannot be opened, its rows cannot be read or give no frame: the reading that tells why is then
    // to be made by another helper.
    static std::unique_ptr<VeloSimpleVolumeDataSetHelper> Describe(const FileList& files,
                                                                   VeloMedicalObject3DCallback* callback,
                                                                   VolumeReadCancel::ReadToken read);

    // The frame count of the single image a file holds; 0 when it holds none.
    static unsigned int CountFrames(const std::string& path);
    // Why a DICOM file gives no frame, in words naming it (what its reader found wrong, or that it
    // holds no image); empty for a file that is no DICOM file.
    static std::string WhyNoFrames(const std::string& path);
    // Why the pixels of a volume's file, whose header the rows describe, make no volume of `frames`
    // frames, in words naming the file: samples of another size than 8 or 16 bits (or more bits stored
    // than allocated), lowest values shown white (MONOCHROME1), no frame, or frames the file's pixel
    // data cannot hold. Empty when they make one: nothing has been reserved for them yet, and a frame
    // then takes no more than the volume holds for it.
    static std::string WhyNoVolumeFrames(const std::string& path,
                                         const Orvane::DataModule::ImagePixelDataType& pixels,
                                         int64_t frames);
    // The bytes of the volume being read once its size is known (0 before).
    int64_t GetVolumeBytes() const { return m_VolumeBytes; }
    // The SOP class the file is read as (VeloCore::Dicom::GetEffectiveSopClass).
    static Orvane::DataModule::SOPClass::Enum GetSopClassOfFile(const std::string& path);

    // The description of the volume from the records read.
    VeloVolumeDescription BuildDescription() const;

    // Why the last read failed, in words naming the file at fault and the cause (a frame the file ends
    // inside, a slice that does not go into the volume), or the volume's size when the object could not
    // make it: also posted as a status message. Empty otherwise.
    const std::string& GetFailure() const { return m_Failure; }

    bool CreateVolume(int32_t columns, int32_t rows, int32_t frames, int32_t bitsStored,
                      const Orvane::DataModule::CodedNumberDataType<Orvane::DataModule::PixelRepresentation::Enum>&
                          representation) override;
    bool SetFrame(unsigned int frameIndex, const void* pixels, int32_t byteCount) override;
    bool OnFilterProgress(int32_t done, int32_t total) override;
    void OnLoadCompleted() override;
    void OnLoadAborted() override;

private:
    VeloSimpleVolumeDataSetHelper(Orvane::DataModule::SOPClass::Enum sopClass, VeloMedicalObject3DCallback* callback,
                                  VolumeReadCancel::ReadToken read);
    // Ends a failed read; a failure text the frame reader gave is kept and posted.
    bool FailRead(const std::string& failure = std::string());
    // Ends a read the filtering or the frames' spacing refused, with its status and its words posted.
    bool RefuseChecked();
    // Frames decoded into the object's own slices when it offers them.
    ParallelFrameReader::FrameTarget FrameTarget(const Orvane::DataModule::ImagePixelDataType& pixels);

    // Whether the `frames` frames of the file make no volume (WhyNoVolumeFrames): the read then failed,
    // told, before anything was made for them. Else the volume of `slices` such frames is the size
    // a failed allocation tells.
    bool RefuseFrames(const std::string& path, const Orvane::DataModule::ImagePixelDataType& pixels,
                      int64_t frames, int64_t slices);

    VolumeReadReporter m_Reporter;
    std::string m_Failure;
    int64_t m_VolumeBytes = 0;
};
