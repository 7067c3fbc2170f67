#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule {
class EquipmentDataRow;
class ImageDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

// The five rows one image file gives.
struct ImageFileRows {
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    InstanceDataRow* instance = nullptr;
};

// What the adapters of plain image files share: a file presented as a patient data set with one
// patient, study, series, equipment and image instance whose pixel data stays in the file's own
// form (the whole file as the encoded bytes of one frame, under the adapter's transfer syntax),
// and one image instance written back as such a file. The file path is the adapter's connection
// text. Every failure is a false answer.
class ImageFileDataAdapter : public DataAdapter {
public:
    // Read flags that ask for pixels: one frame, or every frame.
    static constexpr std::int32_t PixelDataFlags = 0x100 | 0x200;

    explicit ImageFileDataAdapter(const std::string& path);
    ~ImageFileDataAdapter() override;

    const std::string& GetPath() const;

    // Fills the patient data set with the file's rows (the SOP class argument is the subclass's to
    // use or not); with pixel read flags the frame is decoded with the two decoder options (row
    // alignment, interlacing). The instance used is the collection's only entry.
    bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const std::int32_t* readFlags,
              const std::int32_t* frameIndex, const std::int32_t* decoderOption1,
              const std::int32_t* decoderOption2, const SOPClass::Enum* sopClass) override;
    // The whole file into a patient data set: frame 0, no pixels, row alignment 1, planar.
    bool Fill(DataSet& dataSet) override;
    // Exactly one image instance, written with the adapter's transfer syntax.
    bool WriteImages(DataCollection<DataRow*>& rows) override;
    using DataAdapter::WriteImages;
    // The row's frame `frame` encoded in the transfer syntax, written as the adapter's file. The row
    // must be an image with complete frames and a transfer syntax of its own. The file is made only
    // once the encoder has produced its bytes, and replaces any earlier one whole.
    bool WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, std::int32_t frame) override;
    // Every instance row of a patient data set through WriteImages.
    bool Update(DataSet& dataSet) override;

protected:
    // The transfer syntax under which the file's bytes are held and written.
    virtual TransferSyntax::Enum GetFileTransferSyntax() const = 0;
    // The SOP class of the instance to build; `requested` is the caller's (0 for none).
    virtual SOPClass::Enum ChooseSOPClass(SOPClass::Enum requested) = 0;
    // The image's pixel description (and with `withFrameData` the file's bytes as frame `frame`).
    virtual bool ReadImage(ImageDataRow& image, std::int32_t frame, bool withFrameData) = 0;
    // What the format adds to the new series and equipment rows before the image is read.
    virtual void CompleteRows(ImageFileRows& rows);
    // What the format adds once the image is read and decoded, before the rows are merged.
    virtual void FinishRows(ImageFileRows& rows);

    // Shared by the subclasses' ReadImage: the pixel description of a decoder's header (one sample:
    // MONOCHROME2, more: RGB), and with `withFrameData` the file's bytes as the encoded frame.
    bool DescribeImage(ImageDataRow& image, int width, int height, int samples, int bitsAllocated, int bits,
                       std::int32_t frame, bool withFrameData) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule
