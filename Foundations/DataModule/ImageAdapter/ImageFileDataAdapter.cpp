#include "ImageAdapter/ImageFileDataAdapter.h"

#include <cstdint>
#include <limits>
#include <new>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/DataSetType.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/PersonNameComponent.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/DataTransformerEncoder.h"
#include "Win32/FileReplace.h"

namespace Orvane::DataModule::DataAdapterModule {

using DataTransformerModule::DataTransformerDecoder;
using DataTransformerModule::DataTransformerEncoder;

namespace {

struct FillOptions {
    std::int32_t readFlags = 0;
    std::int32_t frame = 0;
    std::int32_t rowAlignment = 1;
    std::int32_t interlacing = 0;
    SOPClass::Enum sopClass = SOPClass::Unknown;
};

template <typename T> T ValueOr(const T* given, T fallback) {
    return given != nullptr ? *given : fallback;
}

bool MakeRows(CorePatientDataSet& dataSet, SOPClass::Enum sopClass, ImageFileRows& rows) {
    rows.patient = dataSet.NewPatientRow();
    rows.study = dataSet.NewStudyRow();
    rows.series = dataSet.NewSeriesRow(sopClass);
    rows.equipment = dataSet.NewEquipmentRow(sopClass);
    rows.instance = dataSet.NewInstanceRow(sopClass);
    return rows.patient != nullptr && rows.study != nullptr && rows.series != nullptr &&
           rows.equipment != nullptr && rows.instance != nullptr;
}

// The file's bytes in a block the frame owns; false for a file that cannot be read whole or does
// not fit a frame's 32-bit size.
bool ReadWholeFile(const std::string& path, FrameContainerDataType::Frame& frame) {
    std::uint8_t* block = nullptr;
    std::size_t size = 0;
    const bool read = Platform::Win32::ReadFileContents(
        path, std::uint64_t(std::numeric_limits<std::int32_t>::max()), [&](std::size_t bytes) -> void* {
            size = bytes;
            block = new (std::nothrow) std::uint8_t[bytes == 0 ? 1 : bytes];
            return block;
        });
    if (!read || size == 0) {
        delete[] block;
        return false;
    }
    if (!frame.SetPlane(block, static_cast<std::int32_t>(size), 0, true)) {
        delete[] block;
        return false;
    }
    return true;
}

} // namespace

struct ImageFileDataAdapter::Impl {
    std::string path;
};

ImageFileDataAdapter::ImageFileDataAdapter(const std::string& path) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->path = path;
}

ImageFileDataAdapter::~ImageFileDataAdapter() = default;

const std::string& ImageFileDataAdapter::GetPath() const {
    return m_Impl->path;
}

void ImageFileDataAdapter::CompleteRows(ImageFileRows&) {}

void ImageFileDataAdapter::FinishRows(ImageFileRows&) {}

bool ImageFileDataAdapter::Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                                const std::int32_t* readFlags, const std::int32_t* frameIndex,
                                const std::int32_t* decoderOption1, const std::int32_t* decoderOption2,
                                const SOPClass::Enum* sopClass) {
    instances.Clear();
    FillOptions options;
    options.readFlags = ValueOr(readFlags, options.readFlags);
    options.frame = ValueOr(frameIndex, options.frame);
    options.rowAlignment = ValueOr(decoderOption1, options.rowAlignment);
    options.interlacing = ValueOr(decoderOption2, options.interlacing);
    options.sopClass = ValueOr(sopClass, options.sopClass);

    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patients == nullptr || options.frame < 0) {
        return false;
    }
    const SOPClass::Enum instanceClass = ChooseSOPClass(options.sopClass);
    ImageFileRows rows;
    if (!MakeRows(*patients, instanceClass, rows)) {
        return false;
    }
    // An unnamed patient: both name components present and empty.
    auto& name = rows.patient->m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    name[PersonNameComponent::FamilyName].SetValue(std::string());
    name[PersonNameComponent::GivenName].SetValue(std::string());
    rows.study->m_StudyInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Study));
    rows.series->m_SeriesInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::Series));
    CompleteRows(rows);

    InstanceDataRow& instance = *rows.instance;
    instance.m_SOPInstanceUID.SetValue(UIDGenerator::NewUID(UIDGenerator::SOPInstance));
    instance.m_FileMetaInformation.MediaStorageSOPClassUID = instance.m_SOPClassUID;
    instance.m_FileMetaInformation.MediaStorageSOPInstanceUID = instance.m_SOPInstanceUID;
    instance.m_FileMetaInformation.TransferSyntaxUID.SetValue(GetFileTransferSyntax());
    instance.m_SourceFile.SetValue(GetPath());

    auto* image = instance.IsOfCategory(DataRowCategory::Image) ? dynamic_cast<ImageDataRow*>(&instance) : nullptr;
    const bool withPixels = (options.readFlags & PixelDataFlags) != 0;
    if (image != nullptr) {
        if (!ReadImage(*image, options.frame, withPixels)) {
            return false;
        }
        if (withPixels) {
            const std::unique_ptr<DataTransformerDecoder> decoder = DataTransformerDecoder::CreateForRow(
                instance, options.rowAlignment, static_cast<Interlacing::Enum>(options.interlacing));
            if (decoder == nullptr || !decoder->DecodeRow(instance)) {
                return false;
            }
        }
    }
    FinishRows(rows);
    return MergeInstanceHierarchy(*patients, instances, rows.patient, rows.study, rows.series, rows.equipment,
                                  rows.instance, options.readFlags);
}

bool ImageFileDataAdapter::Fill(DataSet& dataSet) {
    if (dataSet.GetDataSetType() != DataSetType::Patient) {
        return false;
    }
    DataCollection<InstanceDataRow*> instances;
    const std::int32_t flags = 0;
    const std::int32_t frame = 0;
    const std::int32_t rowAlignment = 1;
    const std::int32_t interlacing = 0;
    const SOPClass::Enum none = SOPClass::Unknown;
    return Fill(dataSet, instances, &flags, &frame, &rowAlignment, &interlacing, &none);
}

bool ImageFileDataAdapter::DescribeImage(ImageDataRow& image, int width, int height, int samples,
                                         int bitsAllocated, int bits, std::int32_t frame,
                                         bool withFrameData) const {
    if (width <= 0 || height <= 0 || samples <= 0 || bitsAllocated <= 0 || bits <= 0) {
        return false;
    }
    ImagePixelDataType& pixels = image.m_ImagePixel;
    pixels.m_SamplesPerPixel.SetValue(samples);
    pixels.m_PhotometricInterpretation.SetValue(samples == 1 ? PhotometricInterpretation::Monochrome2
                                                             : PhotometricInterpretation::RGB);
    pixels.m_Rows.SetValue(height);
    pixels.m_Columns.SetValue(width);
    pixels.m_BitsAllocated.SetValue(bitsAllocated);
    pixels.m_BitsStored.SetValue(bits);
    pixels.m_HighBit.SetValue(bits - 1);
    pixels.m_PixelRepresentation.SetValue(PixelRepresentation::UnsignedInteger);
    pixels.m_PlanarConfiguration.SetValue(PlanarConfiguration::ColorByPixel);
    if (!withFrameData) {
        return true;
    }
    FrameContainerDataType& frames = pixels.m_Frames;
    const std::int64_t pitch = std::int64_t(width) * bitsAllocated / 8 * (samples > 1 ? samples : 1);
    if (pitch > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    frames.m_Rows.SetValue(static_cast<unsigned>(height));
    frames.m_Columns.SetValue(static_cast<unsigned>(width));
    frames.m_BitsAllocated.SetValue(static_cast<unsigned>(bitsAllocated));
    frames.m_BitsStored.SetValue(static_cast<unsigned>(bits));
    frames.m_SamplesPerPixel.SetValue(static_cast<unsigned>(samples));
    frames.m_RowPitch.SetValue(static_cast<int>(pitch));
    // One compressed stream per frame, whatever the samples' layout.
    frames.m_Interlacing.SetValue(Interlacing::Interlaced);
    frames.m_Encapsulated.SetValue(true);
    frames.m_Signed.SetValue(false);
    FrameContainerDataType::Frame* target = frames.AddFrame(static_cast<std::uint32_t>(frame));
    if (target == nullptr || !ReadWholeFile(GetPath(), *target)) {
        frames.RemoveFrame(static_cast<std::uint32_t>(frame));
        return false;
    }
    frames.SetPresent(true);
    return true;
}

bool ImageFileDataAdapter::WriteImages(DataCollection<DataRow*>& rows) {
    if (rows.GetCount() != 1) {
        return false;
    }
    DataRow* row = *rows.begin();
    auto* instance = dynamic_cast<InstanceDataRow*>(row);
    if (instance == nullptr || !instance->IsOfCategory(DataRowCategory::Image)) {
        return false;
    }
    const TransferSyntax::Enum syntax = GetFileTransferSyntax();
    return WriteImage(instance, &syntax, 0);
}

bool ImageFileDataAdapter::WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax,
                                      std::int32_t frame) {
    auto* image = dynamic_cast<ImageDataRow*>(row);
    if (image == nullptr || transferSyntax == nullptr || frame < 0 || !row->IsOfCategory(DataRowCategory::Image) ||
        image->m_ImagePixel.m_Frames.IsIncomplete() || image->m_FileMetaInformation.TransferSyntaxUID.IsNull()) {
        return false;
    }
    const std::unique_ptr<DataTransformerEncoder> encoder =
        DataTransformerEncoder::Create(image->m_ImagePixel, *transferSyntax);
    PointerDataType encoded;
    if (encoder == nullptr || !encoder->EncodeFrame(*image, encoded, static_cast<std::uint32_t>(frame)) ||
        encoded.IsNull() || encoded.GetSize() <= 0) {
        return false;
    }
    return Platform::Win32::ReplaceFileContents(GetPath(), encoded.GetData(), std::size_t(encoded.GetSize()));
}

bool ImageFileDataAdapter::Update(DataSet& dataSet) {
    auto* patients = dynamic_cast<CorePatientDataSet*>(&dataSet);
    if (patients == nullptr || dataSet.GetDataSetType() != DataSetType::Patient) {
        return false;
    }
    DataCollection<InstanceDataRow*> instances;
    if (!patients->GetInstanceRows(instances)) {
        return false;
    }
    return WriteImages(instances);
}

} // namespace Orvane::DataModule::DataAdapterModule
