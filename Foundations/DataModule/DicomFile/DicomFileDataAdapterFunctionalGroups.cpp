// The enhanced X-ray 3D craniofacial image of the file adapter: its module, the acquisition and
// reconstruction items, and the shared and per-frame functional groups with their macros.
#include "DicomFile/DicomFileDataAdapter.h"

#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapterSequences.h"
#include "DicomFile/TypedValueState.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

// The macro values keep their modified flag as "present", the rescale as the flags of its numbers.
using TypedValueState::IsAbsent;
using TypedValueState::KeepIfRead;
using TypedValueState::MakeAbsent;

// ---- Acquisition and reconstruction items ----

bool DicomFileDataAdapter::ReadXRay3DAcquisition(XRay3DCraniofacialAcquisitionDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(
        value,
        ReadElementValue(Id::KVP, value.m_KVP, item) &&
            ReadElementValue(Id::XRayTubeCurrentInMA, value.m_XRayTubeCurrentInMA, item) &&
            ReadElementValue(Id::ExposureTimeInMs, value.m_ExposureTimeInMs, item) &&
            ReadElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, value.m_ImageAreaDoseProduct, item) &&
            ReadElementValue(Id::StartAcquisitionDateTime, value.m_StartAcquisitionDateTime, item) &&
            ReadElementValue(Id::AcquisitionNumber, value.m_AcquisitionNumber, item) &&
            ReadElementValue(Id::AcquisitionProgramNumber, value.m_AcquisitionProgramNumber, item) &&
            ReadElementValue(Id::AcquisitionProgramUniqueIdentifier, value.m_AcquisitionProgramUID, item) &&
            ReadElementValue(Id::DetectorType, value.m_DetectorType, item) &&
            ReadElementValue(Id::DetectorID, value.m_DetectorID, item) &&
            ReadElementValue(Id::DetectorManufacturerName, value.m_DetectorManufacturerName, item) &&
            ReadElementValue(Id::DetectorManufacturersModelName, value.m_DetectorManufacturerModelName,
                             item) &&
            ReadElementValue(Id::DateOfLastDetectorCalibration, value.m_DateOfLastDetectorCalibration,
                             item) &&
            ReadElementValue(Id::DetectorBinning, value.m_DetectorBinning, item) &&
            ReadElementValue(Id::DentalArchType, value.m_DentalArchType, item) &&
            ReadElementValue(Id::DentalArchShape, value.m_DentalArchShape, item) &&
            ReadElementValue(Id::ImageLayerPosition, value.m_ImageLayerPosition, item) &&
            ReadElementValue(Id::TrajectoryVersion, value.m_TrajectoryVersion, item) &&
            ReadElementValue(Id::DistanceSourceToDetector, value.m_DistanceSourceToDetector, item) &&
            ReadElementValue(Id::DistanceSourceToPatient, value.m_DistanceSourceToPatient, item) &&
            ReadElementValue(Id::PositionerType, value.m_PositionerType, item) &&
            ReadElementValue(Id::CollimatorShape, value.m_CollimatorShape, item) &&
            ReadElementValue(Id::CollimatorLeftVerticalEdge, value.m_CollimatorLeftVerticalEdge, item) &&
            ReadElementValue(Id::CollimatorRightVerticalEdge, value.m_CollimatorRightVerticalEdge, item) &&
            ReadElementValue(Id::CollimatorUpperHorizontalEdge, value.m_CollimatorUpperHorizontalEdge,
                             item) &&
            ReadElementValue(Id::CollimatorLowerHorizontalEdge, value.m_CollimatorLowerHorizontalEdge,
                             item) &&
            ReadElementValue(Id::ImagerPixelSpacing, value.m_ImagerPixelSpacing, item));
}

bool DicomFileDataAdapter::WriteXRay3DAcquisition(const XRay3DCraniofacialAcquisitionDataType& value,
                                                  DicomDataElement* item) {
    if (IsAbsent(value)) {
        return true;
    }
    const bool exposure = WriteElementValue(Id::KVP, value.m_KVP, item) &&
                          WriteElementValue(Id::XRayTubeCurrentInMA, value.m_XRayTubeCurrentInMA, item) &&
                          WriteElementValue(Id::ExposureTimeInMs, value.m_ExposureTimeInMs, item) &&
                          WriteElementValue(Id::ImageAndFluoroscopyAreaDoseProduct, value.m_ImageAreaDoseProduct, item) &&
                          WriteElementValue(Id::StartAcquisitionDateTime, value.m_StartAcquisitionDateTime, item) &&
                          WriteElementValue(Id::AcquisitionNumber, value.m_AcquisitionNumber, item);
    if (!exposure) {
        return false;
    }
    if (!value.IsPrivateNull()) {
        const bool maker = WritePrivateCreator(item) &&
                           WriteElementValue(Id::AcquisitionProgramNumber, value.m_AcquisitionProgramNumber, item) &&
                           WriteElementValue(Id::AcquisitionProgramUniqueIdentifier, value.m_AcquisitionProgramUID, item) &&
                           WriteElementValue(Id::DentalArchType, value.m_DentalArchType, item) &&
                           WriteElementValue(Id::DentalArchShape, value.m_DentalArchShape, item) &&
                           WriteElementValue(Id::ImageLayerPosition, value.m_ImageLayerPosition, item) &&
                           WriteElementValue(Id::TrajectoryVersion, value.m_TrajectoryVersion, item);
        if (!maker) {
            return false;
        }
    }
    return WriteElementValue(Id::DetectorType, value.m_DetectorType, item) &&
           WriteElementValue(Id::DetectorID, value.m_DetectorID, item) &&
           WriteElementValue(Id::DetectorManufacturerName, value.m_DetectorManufacturerName, item) &&
           WriteElementValue(Id::DetectorManufacturersModelName, value.m_DetectorManufacturerModelName, item) &&
           WriteElementValue(Id::DateOfLastDetectorCalibration, value.m_DateOfLastDetectorCalibration, item) &&
           WriteElementValue(Id::DetectorBinning, value.m_DetectorBinning, item) &&
           WriteElementValue(Id::DistanceSourceToDetector, value.m_DistanceSourceToDetector, item) &&
           WriteElementValue(Id::DistanceSourceToPatient, value.m_DistanceSourceToPatient, item) &&
           WriteElementValue(Id::PositionerType, value.m_PositionerType, item) &&
           WriteElementValue(Id::CollimatorShape, value.m_CollimatorShape, item) &&
           WriteElementValue(Id::CollimatorLeftVerticalEdge, value.m_CollimatorLeftVerticalEdge, item) &&
           WriteElementValue(Id::CollimatorRightVerticalEdge, value.m_CollimatorRightVerticalEdge, item) &&
           WriteElementValue(Id::CollimatorUpperHorizontalEdge, value.m_CollimatorUpperHorizontalEdge, item) &&
           WriteElementValue(Id::CollimatorLowerHorizontalEdge, value.m_CollimatorLowerHorizontalEdge, item) &&
           WriteElementValue(Id::ImagerPixelSpacing, value.m_ImagerPixelSpacing, item);
}

bool DicomFileDataAdapter::ReadXRay3DReconstruction(XRay3DReconstructionDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(
        value, ReadElementValue(Id::ReconstructionDescription, value.m_ReconstructionDescription, item) &&
                   ReadElementValue(Id::ApplicationName, value.m_ApplicationName, item) &&
                   ReadElementValue(Id::ApplicationVersion, value.m_ApplicationVersion, item) &&
                   ReadElementValue(Id::ApplicationManufacturer, value.m_ApplicationManufacturer, item) &&
                   ReadElementValue(Id::AlgorithmType, value.m_AlgorithmType, item) &&
                   ReadElementValue(Id::AlgorithmDescription, value.m_AlgorithmDescription, item) &&
                   ReadElementValue(Id::AcquisitionIndex, value.m_AcquisitionIndex, item));
}

bool DicomFileDataAdapter::WriteXRay3DReconstruction(const XRay3DReconstructionDataType& value, DicomDataElement* item) {
    if (IsAbsent(value)) {
        return true;
    }
    return WriteElementValue(Id::ReconstructionDescription, value.m_ReconstructionDescription, item) &&
           WriteElementValue(Id::ApplicationName, value.m_ApplicationName, item) &&
           WriteElementValue(Id::ApplicationVersion, value.m_ApplicationVersion, item) &&
           WriteElementValue(Id::ApplicationManufacturer, value.m_ApplicationManufacturer, item) &&
           WriteElementValue(Id::AlgorithmType, value.m_AlgorithmType, item) &&
           WriteElementValue(Id::AlgorithmDescription, value.m_AlgorithmDescription, item) &&
           WriteElementValue(Id::AcquisitionIndex, value.m_AcquisitionIndex, item);
}

// ---- Macros ----

template <typename T>
bool DicomFileDataAdapter::ReadMacroItem(const std::int32_t& id, SingleSequenceItemDataType<T>& slot,
                                         DicomDataElement* parent) {
    T& value = slot.Item();
    if (!value.IsNull()) {
        value.SetNull();
    }
    slot.SetPresent(false);
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    slot.SetPresent(true);
    std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), 0);
    if (item && !ReadMacroContent(value, item.get())) {
        if (!value.IsNull()) {
            value.SetNull();
        }
        slot.SetPresent(false);
        return false;
    }
    return true;
}

template <typename T>
bool DicomFileDataAdapter::WriteMacroItem(const std::int32_t& id, const SingleSequenceItemDataType<T>& slot,
                                          DicomDataElement* parent) {
    const T& value = slot.Item();
    const bool null = value.IsNull();
    if (null && !slot.IsPresent()) {
        return true;
    }
    // A null macro that was in the file comes back as its sequence without an item.
    std::unique_ptr<DicomDataElement> handle = AddElement(id, parent, null, 0);
    return handle && (null || WriteMacroContent(value, handle.get()));
}

bool DicomFileDataAdapter::ReadPixelMeasures(PixelMeasuresDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value, ReadElementValue(Id::PixelSpacing, value.m_PixelSpacing, item) &&
                                 ReadElementValue(Id::SliceThickness, value.m_SliceThickness, item));
}

bool DicomFileDataAdapter::WritePixelMeasures(const PixelMeasuresDataType& value, DicomDataElement* item) {
    return IsAbsent(value) || (WriteElementValue(Id::PixelSpacing, value.m_PixelSpacing, item) &&
                               WriteElementValue(Id::SliceThickness, value.m_SliceThickness, item));
}

bool DicomFileDataAdapter::ReadFrameContent(FrameContentDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value, ReadElementValue(Id::FrameComments, value.m_FrameComments, item));
}

bool DicomFileDataAdapter::WriteFrameContent(const FrameContentDataType& value, DicomDataElement* item) {
    return IsAbsent(value) || WriteElementValue(Id::FrameComments, value.m_FrameComments, item);
}

bool DicomFileDataAdapter::ReadPlanePosition(PlanePositionDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value, ReadElementValue(Id::ImagePositionPatient, value.m_ImagePosition, item));
}

bool DicomFileDataAdapter::WritePlanePosition(const PlanePositionDataType& value, DicomDataElement* item) {
    return IsAbsent(value) || WriteElementValue(Id::ImagePositionPatient, value.m_ImagePosition, item);
}

bool DicomFileDataAdapter::ReadPlaneOrientation(PlaneOrientationDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value, ReadElementValue(Id::ImageOrientationPatient, value.m_ImageOrientation, item));
}

bool DicomFileDataAdapter::WritePlaneOrientation(const PlaneOrientationDataType& value, DicomDataElement* item) {
    return IsAbsent(value) || WriteElementValue(Id::ImageOrientationPatient, value.m_ImageOrientation, item);
}

bool DicomFileDataAdapter::ReadFrameAnatomy(FrameAnatomyDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(
        value,
        ReadElementValue(Id::FrameLaterality, value.m_FrameLaterality, item) &&
            ReadAnatomicRegion(Id::AnatomicRegionSequence, value.m_AnatomicRegion, item) &&
            ReadSequence(Id::PrimaryAnatomicStructureSequence, value.m_PrimaryAnatomicStructures, item));
}

bool DicomFileDataAdapter::WriteFrameAnatomy(const FrameAnatomyDataType& value, DicomDataElement* item) {
    return IsAbsent(value) ||
           (WriteElementValue(Id::FrameLaterality, value.m_FrameLaterality, item) &&
            WriteAnatomicRegion(value.m_AnatomicRegion, item) &&
            WriteSequence(Id::PrimaryAnatomicStructureSequence, value.m_PrimaryAnatomicStructures, item));
}

bool DicomFileDataAdapter::ReadFrameVOILUT(FrameVOILUTDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    VOILUTDataType voi;
    const bool read = ReadWindows(voi, item) && ReadElementValue(Id::VOILUTFunction, value.m_Function, item);
    value.m_Windows = voi.m_Windows;
    return KeepIfRead(value, read);
}

bool DicomFileDataAdapter::WriteFrameVOILUT(const FrameVOILUTDataType& value, DicomDataElement* item) {
    if (IsAbsent(value)) {
        return true;
    }
    VOILUTDataType voi;
    voi.m_Windows = value.m_Windows;
    return WriteWindows(voi, item) && WriteElementValue(Id::VOILUTFunction, value.m_Function, item);
}

bool DicomFileDataAdapter::ReadRescale(RescaleDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value, ReadElementValue(Id::RescaleSlope, value.m_Slope, item) &&
                                 ReadElementValue(Id::RescaleIntercept, value.m_Intercept, item) &&
                                 ReadElementValue(Id::RescaleType, value.m_Type, item));
}

bool DicomFileDataAdapter::WriteRescale(const RescaleDataType& value, DicomDataElement* item) {
    return IsAbsent(value) || (WriteElementValue(Id::RescaleSlope, value.m_Slope, item) &&
                               WriteElementValue(Id::RescaleIntercept, value.m_Intercept, item) &&
                               WriteElementValue(Id::RescaleType, value.m_Type, item));
}

bool DicomFileDataAdapter::ReadXRay3DFrameType(XRay3DFrameTypeDataType& value, DicomDataElement* item) {
    MakeAbsent(value);
    return KeepIfRead(value,
                      ReadElementValue(Id::FrameType, value.m_FrameType, item) &&
                          ReadElementValue(Id::PixelPresentation, value.m_PixelPresentation, item) &&
                          ReadElementValue(Id::VolumetricProperties, value.m_VolumetricProperties, item) &&
                          ReadElementValue(Id::VolumeBasedCalculationTechnique,
                                           value.m_VolumeBasedCalculationTechnique, item) &&
                          ReadElementValue(Id::ReconstructionIndex, value.m_ReconstructionIndex, item));
}

bool DicomFileDataAdapter::WriteXRay3DFrameType(const XRay3DFrameTypeDataType& value, DicomDataElement* item) {
    return IsAbsent(value) ||
           (WriteElementValue(Id::FrameType, value.m_FrameType, item) &&
            WriteElementValue(Id::PixelPresentation, value.m_PixelPresentation, item) &&
            WriteElementValue(Id::VolumetricProperties, value.m_VolumetricProperties, item) &&
            WriteElementValue(Id::VolumeBasedCalculationTechnique, value.m_VolumeBasedCalculationTechnique, item) &&
            WriteElementValue(Id::ReconstructionIndex, value.m_ReconstructionIndex, item));
}

// ---- Functional groups ----

bool DicomFileDataAdapter::ReadFunctionalGroups(FunctionalGroups& value, DicomDataElement* item) {
    MakeAbsent(value);
    bool read;
    if (value.IsShared()) {
        read = ReadMacroItem(Id::PixelMeasuresSequence, value.m_PixelMeasures, item) &&
               ReadMacroItem(Id::PlanePositionSequence, value.m_PlanePosition, item) &&
               ReadMacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation, item) &&
               ReadMacroItem(Id::FrameAnatomySequence, value.m_FrameAnatomy, item) &&
               ReadMacroItem(Id::FrameVOILUTSequence, value.m_FrameVOILUT, item) &&
               ReadMacroItem(Id::PixelValueTransformationSequence, value.m_PixelValueTransformation, item) &&
               ReadMacroItem(Id::XRay3DFrameTypeSequence, value.m_XRay3DFrameType, item);
    } else {
        read = ReadMacroItem(Id::FrameContentSequence, value.m_FrameContent, item) &&
               ReadMacroItem(Id::PlanePositionSequence, value.m_PlanePosition, item) &&
               ReadMacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation, item);
    }
    return KeepIfRead(value, read);
}

// A macro goes into the item only when it has a value or its sequence was in the file read: an empty
// sequence of a macro nobody set would break the image's definition, and one in every frame's item
// would stand beside the same macro of the shared item. A frame's content macro is the exception: every
// frame needs its item, if only an empty one.
bool DicomFileDataAdapter::WriteFunctionalGroups(const FunctionalGroups& value, DicomDataElement* item) {
    if (value.IsShared()) {
        return WriteMacroItem(Id::PixelMeasuresSequence, value.m_PixelMeasures, item) &&
               WriteMacroItem(Id::PlanePositionSequence, value.m_PlanePosition, item) &&
               WriteMacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation, item) &&
               WriteMacroItem(Id::FrameAnatomySequence, value.m_FrameAnatomy, item) &&
               WriteMacroItem(Id::FrameVOILUTSequence, value.m_FrameVOILUT, item) &&
               WriteMacroItem(Id::PixelValueTransformationSequence, value.m_PixelValueTransformation, item) &&
               WriteMacroItem(Id::XRay3DFrameTypeSequence, value.m_XRay3DFrameType, item);
    }
    std::unique_ptr<DicomDataElement> content = AddElement(Id::FrameContentSequence, item, false, 0);
    return content && WriteFrameContent(value.m_FrameContent.Item(), content.get()) &&
           WriteMacroItem(Id::PlanePositionSequence, value.m_PlanePosition, item) &&
           WriteMacroItem(Id::PlaneOrientationSequence, value.m_PlaneOrientation, item);
}

bool DicomFileDataAdapter::ReadSharedFunctionalGroups(const std::int32_t& id,
                                                      SingleSequenceItemDataType<FunctionalGroups>& value,
                                                      DicomDataElement* parent) {
    return ReadMacroItem(id, value, parent);
}

bool DicomFileDataAdapter::WriteSharedFunctionalGroups(const std::int32_t& id,
                                                       const SingleSequenceItemDataType<FunctionalGroups>& value,
                                                       DicomDataElement* parent) {
    return WriteMacroItem(id, value, parent);
}

// A new entry is a frame's group (not shared), as the items of this sequence are.
bool DicomFileDataAdapter::ReadPerFrameFunctionalGroups(const std::int32_t& id,
                                                        CoreMultiDataType<FunctionalGroups, unsigned int>& value,
                                                        DicomDataElement* parent) {
    return ReadSequence(id, value, parent);
}

// ---- The X-ray 3D craniofacial image module ----

bool DicomFileDataAdapter::ReadXRay3DCraniofacialImageModule(XRay3DCraniofacialImageDataRow& row) {
    const bool module =
        ReadElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        ReadElementValue(Id::EquipmentCoordinateSystemIdentification, row.m_EquipmentCoordinateSystemIdentification,
                         nullptr) &&
        ReadElementValue(Id::PixelPresentation, row.m_PixelPresentation, nullptr) &&
        ReadElementValue(Id::VolumetricProperties, row.m_VolumetricProperties, nullptr) &&
        ReadElementValue(Id::VolumeBasedCalculationTechnique, row.m_VolumeBasedCalculationTechnique, nullptr) &&
        ReadElementValue(Id::ContentQualification, row.m_ContentQualification, nullptr) &&
        ReadSequence(Id::XRay3DReconstructionSequence, row.m_XRay3DReconstructionSequence, nullptr) &&
        ReadSharedFunctionalGroups(Id::SharedFunctionalGroupsSequence, row.m_SharedFunctionalGroupsSequence, nullptr) &&
        ReadPerFrameFunctionalGroups(Id::PerFrameFunctionalGroupsSequence, row.m_PerFrameFunctionalGroupsSequence,
                                     nullptr) &&
        ReadElementValue(Id::RepresentativeFrameNumber, row.m_RepresentativeFrameNumber, nullptr) &&
        ReadSequence(Id::XRay3DAcquisitionSequence, row.m_XRay3DAcquisitionSequence, nullptr);
    if (!module) {
        return false;
    }
    // The shared groups hold the rescale and windows of the whole volume.
    if (row.m_SharedFunctionalGroupsSequence.IsPresent()) {
        const FunctionalGroups& shared = row.m_SharedFunctionalGroupsSequence.Item();
        if (!shared.m_PixelValueTransformation.Item().IsNull()) {
            row.m_ImagePixel.m_ModalityLUT.m_Rescale = shared.m_PixelValueTransformation.Item();
        }
        const FrameVOILUTDataType& voi = shared.m_FrameVOILUT.Item();
        if (shared.m_FrameVOILUT.IsPresent()) {
            if (!voi.m_Windows.IsNull()) {
                row.m_ImagePixel.m_VOILUT.m_Windows = voi.m_Windows;
            }
            if (voi.m_Function.IsModified()) {
                row.m_ImagePixel.m_VOILUT.m_Function = voi.m_Function;
            }
        }
    }
    return true;
}

// The rescale and windows of the volume live in the shared groups, not at the root, where the image
// pixel module has written them: a shared group that does not hold them yet takes them, so that the
// volume never loses them.
bool DicomFileDataAdapter::WriteXRay3DCraniofacialImageModule(const XRay3DCraniofacialImageDataRow& row) {
    const ImagePixelDataType& pixels = row.m_ImagePixel;
    const bool hasWindows = !pixels.m_VOILUT.m_Windows.IsNull();
    const bool hasRescale = !pixels.m_ModalityLUT.IsNull() || !pixels.m_ModalityLUT.m_Rescale.IsNull();
    SingleSequenceItemDataType<FunctionalGroups> shared = row.m_SharedFunctionalGroupsSequence;
    FunctionalGroups& groups = shared.Item();
    if (hasWindows && groups.m_FrameVOILUT.Item().IsNull()) {
        groups.m_FrameVOILUT.Item().m_Windows = pixels.m_VOILUT.m_Windows;
        groups.m_FrameVOILUT.Item().m_Function = pixels.m_VOILUT.m_Function;
    }
    if (hasRescale && groups.m_PixelValueTransformation.Item().IsNull() && !pixels.m_ModalityLUT.m_Rescale.IsNull()) {
        groups.m_PixelValueTransformation.Item() = pixels.m_ModalityLUT.m_Rescale;
    }
    const bool module =
        WriteElementValue(Id::ImageToEquipmentMappingMatrix, AsList(row.m_ImageToEquipmentMappingMatrix), nullptr) &&
        WriteElementValue(Id::EquipmentCoordinateSystemIdentification, row.m_EquipmentCoordinateSystemIdentification,
                          nullptr) &&
        WriteElementValue(Id::PixelPresentation, row.m_PixelPresentation, nullptr) &&
        WriteElementValue(Id::VolumetricProperties, row.m_VolumetricProperties, nullptr) &&
        WriteElementValue(Id::VolumeBasedCalculationTechnique, row.m_VolumeBasedCalculationTechnique, nullptr) &&
        WriteElementValue(Id::ContentQualification, row.m_ContentQualification, nullptr) &&
        WriteSequence(Id::XRay3DReconstructionSequence, row.m_XRay3DReconstructionSequence, nullptr) &&
        WriteSharedFunctionalGroups(Id::SharedFunctionalGroupsSequence, shared, nullptr) &&
        WriteElementValue(Id::RepresentativeFrameNumber, row.m_RepresentativeFrameNumber, nullptr);
    if (!module) {
        return false;
    }
    if (hasWindows) {
        RemoveElement(Id::WindowCenter);
        RemoveElement(Id::WindowWidth);
        RemoveElement(Id::WindowCenterAndWidthExplanation);
        RemoveElement(Id::VOILUTFunction);
    }
    if (hasRescale) {
        RemoveElement(Id::RescaleIntercept);
        RemoveElement(Id::RescaleSlope);
        RemoveElement(Id::RescaleType);
    }
    // One item per frame the row brings; without frames of its own, the Pixel Data a rewrite keeps
    // is the source's, and so are the items of its frames.
    const std::uint32_t frames = BringsFrames(row) ? pixels.m_Frames.GetFrameBound() : 0;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        std::unique_ptr<DicomDataElement> item = AddRootElement(Id::PerFrameFunctionalGroupsSequence);
        if (!item || !WriteFunctionalGroups(row.GetPerFrameFunctionalGroups(frame), item.get())) {
            return false;
        }
    }
    return WriteSequence(Id::XRay3DAcquisitionSequence, row.m_XRay3DAcquisitionSequence, nullptr) &&
           AddElement(Id::AcquisitionContextSequence, nullptr, true, 0) != nullptr;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
