/*
 * Turns a pixel module into a single-instance image file and loads an image file back as a row, so
 * that a test can compare pixels on both sides. WriteImageFile writes the identifying and
 * pixel-description elements first, then installs the encoder and passes the frames through it.
 * FillImage goes the other way through Fill, which puts the rows in the caller's data set and
 * lists the instances it read.
 */
#include "PixelTestSupport.h"

#include "DataSet/DataCollection.h"
#include "DataTypes/UIDDataType.h"
#include "DicomCodec/DicomCodecValueTypes.h"

namespace PixelTest {

namespace {
// Secondary Capture Image Storage, written both as the media storage class and as the SOP class,
// which have to agree.
const char* const SecondaryCapture = "1.2.840.10008.5.1.4.1.1.7";
// Fixed, so two files written by WriteImageFile carry the same instance UID.
const char* const InstanceUid = "1.2.826.0.1.3680043.10.543.33.1";
} // namespace

bool WriteImageFile(const std::string& path, const ImagePixelDataType& pixels, TransferSyntax::Enum syntax) {
    PixelAdapter adapter(path);
    if (!adapter.Open(DicomFileDataAdapter::OpenForWriting, std::string()))
        return false;
    CodecValue::ByteList version;
    // Bytes 0 and 1 are the version value the DICOM file format prescribes.
    version[0].SetValue(0);
    version[1].SetValue(1);
    adapter.WriteElementValue(Id::FileMetaInformationVersion, version, nullptr);
    adapter.WriteElementValue(Id::MediaStorageSOPClassUID, UIDDataType(SecondaryCapture), nullptr);
    adapter.WriteElementValue(Id::MediaStorageSOPInstanceUID, UIDDataType(InstanceUid), nullptr);
    adapter.WriteElementValue(Id::TransferSyntaxUID, CodedStringDataType<TransferSyntax::Enum>(syntax), nullptr);
    adapter.WriteElementValue(Id::SOPClassUID, UIDDataType(SecondaryCapture), nullptr);
    adapter.WriteElementValue(Id::SOPInstanceUID, UIDDataType(InstanceUid), nullptr);
    adapter.WriteElementValue(Id::Modality, CodedStringDataType<Modality::Enum>(Modality::OT), nullptr);
    adapter.WriteElementValue(Id::SamplesPerPixel, pixels.m_SamplesPerPixel, nullptr);
    adapter.WriteElementValue(Id::PhotometricInterpretation, pixels.m_PhotometricInterpretation, nullptr);
    adapter.WriteElementValue(Id::Rows, pixels.m_Rows, nullptr);
    adapter.WriteElementValue(Id::Columns, pixels.m_Columns, nullptr);
    adapter.WriteElementValue(Id::BitsAllocated, pixels.m_BitsAllocated, nullptr);
    adapter.WriteElementValue(Id::BitsStored, pixels.m_BitsStored, nullptr);
    adapter.WriteElementValue(Id::HighBit, pixels.m_HighBit, nullptr);
    adapter.WriteElementValue(Id::PixelRepresentation, pixels.m_PixelRepresentation, nullptr);
    // Describe leaves this null for one sample per pixel, and the element is then left out.
    if (!pixels.m_PlanarConfiguration.IsNull())
        adapter.WriteElementValue(Id::PlanarConfiguration, pixels.m_PlanarConfiguration, nullptr);
    const std::uint32_t frames = pixels.m_Frames.GetFrameBound();
    if (frames > 1)
        adapter.WriteElementValue(Id::NumberOfFrames, NumberDataType<int>(int(frames)), nullptr);
    adapter.UseEncoder(DataTransformerEncoder::Create(pixels, syntax));
    const bool written = adapter.WritePixelDataFrames(Id::PixelData, pixels.m_Frames, nullptr);
    // Close stands first so that it runs even when writing the frames failed; with the operands
    // swapped, && would skip it.
    return adapter.Close(&syntax) && written;
}

ImageDataRow* FillImage(const std::string& path, PatientDataSet& dataSet, std::int32_t alignment,
                        Interlacing::Enum interlacing, std::int32_t flags) {
    VantelFileDataAdapter adapter(path);
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t frame = 0;
    const std::int32_t layout = interlacing;
    const SOPClass::Enum sopClass = SOPClass::Unknown;
    if (!adapter.Fill(dataSet, instances, &flags, &frame, &alignment, &layout, &sopClass))
        return nullptr;
    // The cast also gives null when the first instance is not an image row.
    return dynamic_cast<ImageDataRow*>(instances.GetFirst());
}

} // namespace PixelTest
