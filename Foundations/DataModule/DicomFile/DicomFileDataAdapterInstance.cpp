// The instance module of the file adapter (SOP common attributes, file meta information, private
// custom data) and the general image module with its icon, its number of frames and its main image.
#include "DicomFile/DicomFileDataAdapter.h"

#include <algorithm>

#include "DataSet/DataRowCategory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PresentationStateDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataTypes/DicomFileMetaInformationDataType.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "DicomFile/DicomFileDataController.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

std::uint32_t DicomFileDataAdapter::ClampToLength(PointerDataType& bytes, std::uint32_t length) {
    const std::uint32_t real = bytes.IsNull() || bytes.GetSize() < 0 ? 0u : std::uint32_t(bytes.GetSize());
    const std::uint32_t kept = std::min(length, real);
    if (kept < real) {
        const bool present = bytes.IsPresent();
        if (kept == 0) {
            bytes.Reset();
        } else {
            bytes.AssignBytes(bytes.GetBytes().substr(0, kept));
        }
        bytes.SetPresent(present);
    }
    return kept;
}

// ---- Instance ----

bool DicomFileDataAdapter::ReadInstanceRow(InstanceDataRow& row, const std::int32_t& readFlags,
                                           const std::int32_t& firstFrame) {
    DicomFileMetaInformationDataType& meta = row.m_FileMetaInformation;
    const bool instance =
        ReadElementValue(Id::SOPInstanceUID, row.m_SOPInstanceUID, nullptr) &&
        ReadElementValue(Id::SpecificCharacterSet, row.m_SpecificCharacterSet, nullptr) &&
        ReadDateTimePair(Id::InstanceCreationDate, Id::InstanceCreationTime, row.m_InstanceCreationDateTime,
                         nullptr) &&
        ReadElementValue(Id::InstanceNumber, row.m_InstanceNumber, nullptr) && ReadMetaInformationElements(meta);
    if (!instance) {
        return false;
    }
    // A file without file meta information: the instance describes itself, in implicit VR little
    // endian.
    if (!meta.MediaStorageSOPClassUID.IsModified() && !meta.MediaStorageSOPInstanceUID.IsModified() &&
        !meta.TransferSyntaxUID.IsModified()) {
        meta.MediaStorageSOPClassUID = row.m_SOPClassUID;
        meta.MediaStorageSOPInstanceUID = row.m_SOPInstanceUID;
        meta.TransferSyntaxUID.SetValue(TransferSyntax::ImplicitVRLittleEndian);
    }
    row.m_SourceFile.SetValue(GetFileName());
    if (!ReadCustomData(Id::VantelCustomData, (readFlags & ReadCustomDataValues) != 0, row.m_CustomData, nullptr)) {
        return false;
    }
    if (row.IsOfCategory(DataRowCategory::Image)) {
        auto* image = dynamic_cast<ImageDataRow*>(&row);
        return image == nullptr || ReadGeneralImage(*image, readFlags, firstFrame);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        auto* raw = dynamic_cast<RawDataDataRow*>(&row);
        return raw == nullptr || ReadRawDataModule(*raw, readFlags);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        auto* document = dynamic_cast<EncapsulatedDocumentDataRow*>(&row);
        return document == nullptr || ReadEncapsulatedDocument(*document, readFlags);
    }
    if (row.IsOfCategory(DataRowCategory::PresentationState)) {
        auto* state = dynamic_cast<PresentationStateDataRow*>(&row);
        return state == nullptr || ReadPresentationStateModule(*state);
    }
    return true;
}

bool DicomFileDataAdapter::WriteInstanceRow(const InstanceDataRow& row) {
    bool written = WriteElementValue(Id::SOPClassUID, row.m_SOPClassUID, nullptr) &&
                   WriteElementValue(Id::SOPInstanceUID, row.m_SOPInstanceUID, nullptr) &&
                   WriteElementValue(Id::InstanceCreationDate, row.m_InstanceCreationDateTime, nullptr) &&
                   WriteElementValue(Id::InstanceCreationTime, row.m_InstanceCreationDateTime, nullptr) &&
                   WriteElementValue(Id::InstanceNumber, row.m_InstanceNumber, nullptr);
    // The default repertoire needs no Specific Character Set.
    if (written && row.m_SpecificCharacterSet.IsSpecific(true)) {
        written = WriteElementValue(Id::SpecificCharacterSet, row.m_SpecificCharacterSet, nullptr);
    }
    written = written && WriteMetaInformationElements(row.m_FileMetaInformation) &&
              WriteCustomData(Id::VantelCustomData, row.m_CustomData, nullptr);
    if (!written) {
        return false;
    }
    if (row.IsOfCategory(DataRowCategory::Image)) {
        const auto* image = dynamic_cast<const ImageDataRow*>(&row);
        return image == nullptr || WriteGeneralImage(*image);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        const auto* raw = dynamic_cast<const RawDataDataRow*>(&row);
        return raw == nullptr || WriteRawDataModule(*raw);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        const auto* document = dynamic_cast<const EncapsulatedDocumentDataRow*>(&row);
        return document == nullptr || WriteEncapsulatedDocument(*document);
    }
    if (row.IsOfCategory(DataRowCategory::PresentationState)) {
        const auto* state = dynamic_cast<const PresentationStateDataRow*>(&row);
        return state == nullptr || WritePresentationStateModule(*state);
    }
    return true;
}

// ---- General image ----

bool DicomFileDataAdapter::ReadGeneralImage(ImageDataRow& row, const std::int32_t& readFlags,
                                            const std::int32_t& firstFrame) {
    const bool module =
        ReadElementValue(Id::PatientOrientation, static_cast<CodecValue::PatientOrientationList&>(row.m_PatientOrientation),
                         nullptr) &&
        ReadDateTimePair(Id::ContentDate, Id::ContentTime, row.m_ContentDateTime, nullptr) &&
        ReadElementValue(Id::ImageType, row.m_ImageType, nullptr) &&
        ReadElementValue(Id::AcquisitionNumber, row.m_AcquisitionNumber, nullptr) &&
        ReadDateTimePair(Id::AcquisitionDate, Id::AcquisitionTime, row.m_AcquisitionDateTime, nullptr) &&
        ReadSequence(Id::SourceImageSequence, row.m_SourceImageSequence, nullptr) &&
        ReadElementValue(Id::ImagesInAcquisition, row.m_ImagesInAcquisition, nullptr) &&
        ReadElementValue(Id::ImageComments, row.m_ImageComments, nullptr) &&
        ReadElementValue(Id::QualityControlImage, row.m_QualityControlImage, nullptr) &&
        ReadElementValue(Id::BurnedInAnnotation, row.m_BurnedInAnnotation, nullptr) &&
        ReadElementValue(Id::LossyImageCompression_0028, row.m_LossyImageCompression, nullptr) &&
        ReadElementValue(Id::LossyImageCompressionRatio, row.m_LossyImageCompressionRatio, nullptr) &&
        ReadElementValue(Id::LossyImageCompressionMethod, row.m_LossyImageCompressionMethod, nullptr) &&
        ReadElementValue(Id::PresentationLUTShape, row.m_PresentationLUTShape, nullptr) &&
        ReadElementValue(Id::NumberOfFrames, row.m_NumberOfFrames, nullptr) &&
        ReadSequence(Id::ReferencedImageSequence, row.m_ReferencedImageSequence, nullptr) &&
        ReadPrivateImageValues(row);
    if (!module) {
        return false;
    }
    // The icon's pixel data lies in an item, which is never encapsulated.
    if ((readFlags & (ReadIconBlock | ReadIconFrame)) != 0) {
        std::unique_ptr<DicomDataElement> sequence = FindRootElement(Id::IconImageSequence);
        std::unique_ptr<DicomDataElement> item = sequence ? GetItem(sequence.get(), 0) : nullptr;
        if (item && !ReadImagePixelModule(row.m_IconImage, readFlags, 0, 1, TransferSyntax::ExplicitVRLittleEndian,
                                          item.get())) {
            return false;
        }
    }
    if (row.m_NumberOfFrames.IsNull()) {
        row.m_NumberOfFrames.SetValue(1);
    }
    const bool all = (readFlags & ReadAllFrames) != 0;
    // A multi-frame image of no frames and no pixel data still has its attributes read; a frame asked
    // for that is not there, or pixel data that no frame accounts for, is refused.
    const bool oneFrameAsked = !all && (readFlags & (ReadOneFrame | ReadIconFrame)) != 0;
    const bool frameless = row.m_NumberOfFrames.GetValue() == 0 && !oneFrameAsked && !HasElement(Id::PixelData, nullptr);
    if (firstFrame < 0 || (firstFrame >= row.m_NumberOfFrames.GetValue() && !frameless)) {
        return false;
    }
    const std::uint32_t first = all ? 0 : std::uint32_t(firstFrame);
    const std::uint32_t end = all ? std::uint32_t(row.m_NumberOfFrames.GetValue()) : first + 1;
    const CodedStringDataType<TransferSyntax::Enum>& syntax = row.m_FileMetaInformation.TransferSyntaxUID;
    return ReadImagePixelModule(row.m_ImagePixel, readFlags, first, end,
                                syntax.IsNull() ? TransferSyntax::Unknown : syntax.GetValue(), nullptr) &&
           ReadImageTypeModule(row, readFlags);
}

// The maker's values in group 0009, read only: a new file written from the row does not carry them.
bool DicomFileDataAdapter::ReadPrivateImageValues(ImageDataRow& row) {
    NumberDataType<int> drawingLength;
    const bool read = ReadElementValue(Id::PrivateCreatorIdentifier, row.m_PrivateCreator, nullptr) &&
                      ReadElementValue(Id::Pelagor6MirrorEffect, row.m_MirrorEffect, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageFilterType, row.m_FilterType, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageFilterParameters, row.m_FilterParameters, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageVisualizationLUT, row.m_VisualizationLUT, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageBrightness, row.m_Brightness, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageContrast, row.m_Contrast, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageGamma, row.m_Gamma, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageInverseVideo, row.m_InverseVideo, nullptr) &&
                      ReadElementValue(Id::Pelagor6ImageDataBufferLength, drawingLength, nullptr);
    if (!read) {
        return false;
    }
    if (!drawingLength.IsNull() && drawingLength.GetValue() > 0) {
        if (!ReadElementValue(Id::Pelagor6ImageDrawDataBuffer, row.m_DrawDataBuffer, nullptr)) {
            return false;
        }
        // The length a file states is no promise of its bytes: the drawing is never longer than
        // what the element holds.
        const std::uint32_t kept = ClampToLength(row.m_DrawDataBuffer, std::uint32_t(drawingLength.GetValue()));
        row.m_DrawDataBufferLength.SetValue(int(kept));
        row.m_DrawDataBufferLength.SetModified(true);
    }
    return ReadElementValue(Id::Pelagor6ImageFileVersion, row.m_ImageFileVersion, nullptr) &&
           ReadSequence(Id::PelagorFilters, row.m_PelagorFilters, nullptr) &&
           ReadElementValue(Id::PelagorNewLUT, row.m_NewLUT, nullptr);
}

bool DicomFileDataAdapter::WriteGeneralImage(const ImageDataRow& row) {
    const bool module =
        WriteElementValue(Id::PatientOrientation,
                          static_cast<const CodecValue::PatientOrientationList&>(row.m_PatientOrientation), nullptr) &&
        WriteElementValue(Id::ContentDate, row.m_ContentDateTime, nullptr) &&
        WriteElementValue(Id::ContentTime, row.m_ContentDateTime, nullptr) &&
        WriteElementValue(Id::ImageType, row.m_ImageType, nullptr) &&
        WriteElementValue(Id::AcquisitionNumber, row.m_AcquisitionNumber, nullptr) &&
        WriteElementValue(Id::AcquisitionDate, row.m_AcquisitionDateTime, nullptr) &&
        WriteElementValue(Id::AcquisitionTime, row.m_AcquisitionDateTime, nullptr) &&
        WriteSequence(Id::SourceImageSequence, row.m_SourceImageSequence, nullptr) &&
        WriteElementValue(Id::ImagesInAcquisition, row.m_ImagesInAcquisition, nullptr) &&
        WriteElementValue(Id::ImageComments, row.m_ImageComments, nullptr) &&
        WriteElementValue(Id::QualityControlImage, row.m_QualityControlImage, nullptr) &&
        WriteElementValue(Id::BurnedInAnnotation, row.m_BurnedInAnnotation, nullptr) &&
        WriteElementValue(Id::LossyImageCompression_0028, row.m_LossyImageCompression, nullptr) &&
        WriteElementValue(Id::LossyImageCompressionRatio, row.m_LossyImageCompressionRatio, nullptr) &&
        WriteElementValue(Id::LossyImageCompressionMethod, row.m_LossyImageCompressionMethod, nullptr) &&
        WriteElementValue(Id::PresentationLUTShape, row.m_PresentationLUTShape, nullptr) &&
        WriteSequence(Id::ReferencedImageSequence, row.m_ReferencedImageSequence, nullptr);
    if (!module) {
        return false;
    }
    // A single frame needs no Number of Frames.
    const std::uint32_t frames = row.m_ImagePixel.m_Frames.GetFrameBound();
    if (frames > 1 && !WriteElementValue(Id::NumberOfFrames, NumberDataType<int>(int(frames)), nullptr)) {
        return false;
    }
    if (!WriteIconImage(row.m_IconImage) || !WriteImagePixelModule(row.m_ImagePixel)) {
        return false;
    }
    // An enhanced volume states its frame count even for one frame.
    if (row.GetRowType() == DataRowType::XRay3DCraniofacialImage && frames == 1 &&
        !WriteElementValue(Id::NumberOfFrames, NumberDataType<int>(1), nullptr)) {
        return false;
    }
    return WriteImageTypeModule(row);
}

// ---- File meta information ----

bool DicomFileDataAdapter::PrepareFileMetaInformation(InstanceDataRow& row, const TransferSyntax::Enum& transferSyntax,
                                                      bool resetCharacterSet) {
    row.m_FileMetaInformation =
        DicomFileMetaInformationDataType(row.m_SOPClassUID, row.m_SOPInstanceUID, transferSyntax);
    DicomFileDataController* controller = GetController();
    if (controller == nullptr || !controller->CheckInstance(row)) {
        return false;
    }
    if (resetCharacterSet && !row.m_SpecificCharacterSet.IsNull()) {
        row.m_SpecificCharacterSet.Clear();
    }
    return true;
}

bool DicomFileDataAdapter::WriteMetaInformationElements(const DicomFileMetaInformationDataType& meta) {
    const bool written =
        WriteElementValue(Id::FileMetaInformationVersion, meta.FileMetaInformationVersion, nullptr) &&
        WriteElementValue(Id::MediaStorageSOPClassUID, meta.MediaStorageSOPClassUID, nullptr) &&
        WriteElementValue(Id::MediaStorageSOPInstanceUID, meta.MediaStorageSOPInstanceUID, nullptr) &&
        WriteElementValue(Id::TransferSyntaxUID, meta.TransferSyntaxUID, nullptr) &&
        WriteElementValue(Id::ImplementationClassUID, meta.ImplementationClassUID, nullptr) &&
        WriteElementValue(Id::ImplementationVersionName, meta.ImplementationVersionName, nullptr) &&
        WriteElementValue(Id::SourceApplicationEntityTitle, meta.SourceApplicationEntityTitle, nullptr);
    if (!written) {
        return false;
    }
    // Private information only with the UID of its creator.
    if (meta.PrivateInformationCreatorUID.IsNull() || meta.PrivateInformation.IsNull()) {
        return true;
    }
    return WriteElementValue(Id::PrivateInformationCreatorUID, meta.PrivateInformationCreatorUID, nullptr) &&
           WriteElementValue(Id::PrivateInformation, meta.PrivateInformation, nullptr);
}

bool DicomFileDataAdapter::ReadMetaInformationElements(DicomFileMetaInformationDataType& meta) {
    return ReadElementValue(Id::FileMetaInformationVersion, meta.FileMetaInformationVersion, nullptr) &&
           ReadElementValue(Id::MediaStorageSOPClassUID, meta.MediaStorageSOPClassUID, nullptr) &&
           ReadElementValue(Id::MediaStorageSOPInstanceUID, meta.MediaStorageSOPInstanceUID, nullptr) &&
           ReadElementValue(Id::TransferSyntaxUID, meta.TransferSyntaxUID, nullptr) &&
           ReadElementValue(Id::ImplementationClassUID, meta.ImplementationClassUID, nullptr) &&
           ReadElementValue(Id::ImplementationVersionName, meta.ImplementationVersionName, nullptr) &&
           ReadElementValue(Id::SourceApplicationEntityTitle, meta.SourceApplicationEntityTitle, nullptr) &&
           ReadElementValue(Id::PrivateInformationCreatorUID, meta.PrivateInformationCreatorUID, nullptr) &&
           ReadElementValue(Id::PrivateInformation, meta.PrivateInformation, nullptr);
}

// ---- Private custom data ----

bool DicomFileDataAdapter::ReadCustomDataKey(DicomDataElement* item, std::string& key) {
    StringDataType text;
    const bool read = ReadElementValue(Id::VantelCustomDataKey, text, item);
    key = text.IsNull() ? std::string() : text.GetValue();
    return read;
}

bool DicomFileDataAdapter::ReadCustomDataValue(DicomDataElement* item, PointerDataType& value) {
    NumberDataType<unsigned int> length;
    PointerDataType bytes;
    if (!ReadElementValue(Id::VantelCustomDataLength, length, item) ||
        !ReadElementValue(Id::VantelCustomDataValue, bytes, item)) {
        return false;
    }
    // The stated length never reaches past the value's bytes.
    ClampToLength(bytes, length.GetValue());
    value = bytes;
    return true;
}

bool DicomFileDataAdapter::ReadCustomData(const std::int32_t& id, bool loadValues, InstanceCustomDataType& customData,
                                          DicomDataElement* parent) {
    customData.Clear();
    customData.SetModified(false);
    if (id != Id::VantelCustomData) {
        return false;
    }
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    customData.SetModified(true);
    for (std::uint32_t index = 0;; ++index) {
        std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), index);
        if (!item) {
            return true;
        }
        std::string key;
        if (!ReadCustomDataKey(item.get(), key)) {
            customData.Clear();
            customData.SetModified(false);
            return false;
        }
        // An item without key spoils the whole sequence, which then counts as absent.
        if (key.empty()) {
            customData.Clear();
            customData.SetModified(false);
            return true;
        }
        PointerDataType value;
        if (loadValues && !ReadCustomDataValue(item.get(), value)) {
            customData.Clear();
            customData.SetModified(false);
            return false;
        }
        // A later item of a key replaces an earlier one; without values the table lists keys only.
        customData[key] = value;
    }
}

bool DicomFileDataAdapter::LoadCustomData(const std::int32_t& id, const std::string& key,
                                          InstanceCustomDataType& customData, DicomDataElement* parent) {
    if (id != Id::VantelCustomData || customData.Count() == 0) {
        return false;
    }
    if (!key.empty()) {
        if (!customData.Contains(key)) {
            return false;
        }
        customData[key].Reset();
    } else {
        for (const auto& entry : customData.GetValues()) {
            customData[entry.first].Reset();
        }
    }
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence || !GetItem(sequence.get(), 0)) {
        return false;
    }
    bool matched = false;
    std::uint32_t lastMatch = 0;
    for (std::uint32_t index = 0;; ++index) {
        std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), index);
        if (!item) {
            break;
        }
        std::string itemKey;
        if (!ReadCustomDataKey(item.get(), itemKey) || itemKey.empty()) {
            return false;
        }
        if (!key.empty()) {
            // The last item of the key holds its value, as for Fill: a rewrite appends new items
            // after the old ones.
            if (itemKey == key) {
                matched = true;
                lastMatch = index;
            }
            continue;
        }
        if (!ReadCustomDataValue(item.get(), customData[itemKey])) {
            return false;
        }
        matched = true;
    }
    if (key.empty() || !matched) {
        return matched;
    }
    std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), lastMatch);
    return item && ReadCustomDataValue(item.get(), customData[key]);
}

bool DicomFileDataAdapter::WriteCustomData(const std::int32_t& id, const InstanceCustomDataType& customData,
                                           DicomDataElement* parent) {
    // A table of keys without values has nothing to store.
    if (id != Id::VantelCustomData || customData.IsNull()) {
        return true;
    }
    if (!WritePrivateCreator(parent)) {
        return false;
    }
    for (const auto& [key, value] : customData.GetValues()) {
        if (key.empty()) {
            return false;
        }
        std::unique_ptr<DicomDataElement> item = AddElement(id, parent, false, 0);
        if (!item) {
            return false;
        }
        const std::uint32_t size = value.IsNull() || value.GetSize() < 0 ? 0u : std::uint32_t(value.GetSize());
        if (!WritePrivateCreator(item.get()) ||
            !WriteElementValue(Id::VantelCustomDataKey, StringDataType(key), item.get()) ||
            !WriteElementValue(Id::VantelCustomDataLength, NumberDataType<unsigned int>(size), item.get()) ||
            !WriteElementValue(Id::VantelCustomDataValue, value, item.get())) {
            return false;
        }
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
