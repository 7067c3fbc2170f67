#pragma once

#include "DataTypes/AlgorithmId.h"
#include "DataTypes/AlgorithmType.h"
#include "DataTypes/BodyPart.h"
#include "DataTypes/BooleanDataType.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CollimatorShape.h"
#include "DataTypes/ContentQualification.h"
#include "DataTypes/ConversionType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/DentalArchShape.h"
#include "DataTypes/DentalArchType.h"
#include "DataTypes/DetectorActiveShape.h"
#include "DataTypes/DetectorType.h"
#include "DataTypes/EquipmentCoordinateSystemIdentification.h"
#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/ImageLayerPosition.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/ImageZoneDataType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/Modality.h"
#include "DataTypes/ModalityLUTType.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PanoramicAcquisitionMode.h"
#include "DataTypes/PanoramicImageType.h"
#include "DataTypes/PatientOrientation.h"
#include "DataTypes/PatientOrientationSetDataType.h"
#include "DataTypes/PatientPosition.h"
#include "DataTypes/PelagorFilterClass.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/PhotometricInterpretation.h"
#include "DataTypes/PixelIntensityRelationship.h"
#include "DataTypes/PixelIntensityRelationshipSign.h"
#include "DataTypes/PixelPresentation.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/PixelSpacingCalibrationType.h"
#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/PointerDataType.h"
#include "DataTypes/PositionerType.h"
#include "DataTypes/PregnancyStatus.h"
#include "DataTypes/PresentationIntentType.h"
#include "DataTypes/PresentationLUTShape.h"
#include "DataTypes/ProcessingStepId.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/Sex.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/VOILUTFunction.h"
#include "DataTypes/ValuePositions.h"
#include "DataTypes/VantelImageClassification.h"
#include "DataTypes/ViewPosition.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"
#include "DataTypes/VolumetricProperties.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Short names of the value types an element codec converts, so that each is written once.
namespace CodecValue {
using namespace Orvane::DataModule;
template <typename E> using Coded = CodedStringDataType<E>;
template <typename E> using CodedNumber = CodedNumberDataType<E>;

using DirectionCosinesList = MultiCodedStringDataType<NumberDataType<double>, DirectionCosines::Enum>;
using PositionCoordinatesList = MultiCodedStringDataType<NumberDataType<double>, PositionCoordinates::Enum>;
using ImageTypeList = MultiCodedStringDataType<Coded<ImageType::Enum>, ImageTypeCharacteristics::Enum>;
using ByteList = CoreMultiDataType<NumberDataType<unsigned char>, unsigned int>;
using CollimatorShapeList = MultiCodedStringDataType<Coded<CollimatorShape::Enum>, unsigned int>;
using DoubleList = MultiCodedStringDataType<NumberDataType<double>, unsigned int>;
using ImageZoneList = CoreMultiDataType<ImageZoneDataType, unsigned int>;
using IntList = MultiCodedStringDataType<NumberDataType<int>, unsigned int>;
using LossyCompressionMethodList = MultiCodedStringDataType<Coded<LossyCompressionMethod::Enum>, unsigned int>;
using PersonNameList = CoreMultiDataType<PersonNameDataType, unsigned int>;
using UIntList = MultiCodedStringDataType<NumberDataType<unsigned int>, unsigned int>;
using WStringList = MultiCodedWStringDataType<unsigned int>;
using PatientOrientationList = MultiCodedStringDataType<PatientOrientationSetDataType, DirectionAxes::Enum>;
using IntPixelPair = MultiCodedStringDataType<NumberDataType<int>, PixelAxes::Enum>;
using DoublePixelPair = MultiCodedStringDataType<NumberDataType<double>, PixelAxes::Enum>;
using SensaAimlokList = MultiCodedStringDataType<NumberDataType<double>, SensaAimlokInformation::Enum>;
using Frame = FrameContainerDataType::Frame;
} // namespace CodecValue

// Every value type of the codec interface with the name of its decode operation (Decode<Name>),
// in the interface's order. X(type, name); types are the CodecValue names above.
#define ORVANE_DICOM_CODEC_VALUE_TYPES(X)                                                          \
    X(Coded<AlgorithmType::Enum>, AlgorithmType)                                                   \
    X(Coded<BodyPart::Enum>, BodyPart)                                                             \
    X(BooleanDataType, Boolean)                                                                    \
    X(Coded<ContentQualification::Enum>, ContentQualification)                                     \
    X(Coded<ConversionType::Enum>, ConversionType)                                                 \
    X(DateTimeDataType, DateTime)                                                                  \
    X(Coded<DentalArchShape::Enum>, DentalArchShape)                                               \
    X(Coded<DentalArchType::Enum>, DentalArchType)                                                 \
    X(Coded<DetectorActiveShape::Enum>, DetectorActiveShape)                                       \
    X(Coded<DetectorType::Enum>, DetectorType)                                                     \
    X(Coded<PelagorFilterClass::Enum>, PelagorFilterClass)                                         \
    X(NumberDataType<double>, Double)                                                              \
    X(Coded<EquipmentCoordinateSystemIdentification::Enum>, EquipmentCoordinateSystemIdentification) \
    X(Coded<ImageLayerPosition::Enum>, ImageLayerPosition)                                         \
    X(DirectionCosinesList, DirectionCosines)                                                      \
    X(PositionCoordinatesList, PositionCoordinates)                                                \
    X(ImageTypeList, ImageType)                                                                    \
    X(NumberDataType<int>, Int)                                                                    \
    X(Coded<Laterality::Enum>, Laterality)                                                         \
    X(Coded<Modality::Enum>, Modality)                                                             \
    X(Coded<ModalityLUTType::Enum>, ModalityLUTType)                                               \
    X(ByteList, ByteList)                                                                          \
    X(MultiCharSetDataType, CharSets)                                                              \
    X(CollimatorShapeList, CollimatorShapes)                                                       \
    X(DoubleList, DoubleList)                                                                      \
    X(ImageZoneList, ImageZones)                                                                   \
    X(IntList, IntList)                                                                            \
    X(LossyCompressionMethodList, LossyCompressionMethods)                                         \
    X(PersonNameList, PersonNames)                                                                 \
    X(UIntList, UIntList)                                                                          \
    X(WStringList, WStringList)                                                                    \
    X(Coded<PanoramicAcquisitionMode::Enum>, PanoramicAcquisitionMode)                             \
    X(Coded<PanoramicImageType::Enum>, PanoramicImageType)                                         \
    X(PatientOrientationList, PatientOrientation)                                                  \
    X(Coded<PatientPosition::Enum>, PatientPosition)                                               \
    X(PersonNameDataType, PersonName)                                                              \
    X(Coded<PhotometricInterpretation::Enum>, PhotometricInterpretation)                           \
    X(IntPixelPair, IntPixelPair)                                                                  \
    X(Coded<PixelIntensityRelationship::Enum>, PixelIntensityRelationship)                         \
    X(CodedNumber<PixelIntensityRelationshipSign::Enum>, PixelIntensityRelationshipSign)           \
    X(Coded<PixelPresentation::Enum>, PixelPresentation)                                           \
    X(CodedNumber<PixelRepresentation::Enum>, PixelRepresentation)                                 \
    X(DoublePixelPair, DoublePixelPair)                                                            \
    X(Coded<PixelSpacingCalibrationType::Enum>, PixelSpacingCalibrationType)                       \
    X(CodedNumber<PlanarConfiguration::Enum>, PlanarConfiguration)                                 \
    X(PointerDataType, Pointer)                                                                    \
    X(Coded<PositionerType::Enum>, PositionerType)                                                 \
    X(CodedNumber<PregnancyStatus::Enum>, PregnancyStatus)                                         \
    X(Coded<PresentationIntentType::Enum>, PresentationIntentType)                                 \
    X(Coded<PresentationLUTShape::Enum>, PresentationLUTShape)                                     \
    X(SensaAimlokList, SensaAimlokInformation)                                                     \
    X(Coded<Sex::Enum>, Sex)                                                                       \
    X(NumberDataType<unsigned int>, UInt)                                                          \
    X(Coded<SOPClass::Enum>, SOPClass)                                                             \
    X(StringDataType, String)                                                                      \
    X(Coded<TransferSyntax::Enum>, TransferSyntax)                                                 \
    X(Coded<::AlgorithmId::Enum>, AlgorithmId)                                                     \
    X(CodedNumber<VantelImageClassification::Enum>, VantelImageClassification)                     \
    X(Coded<::ProcessingStepId::Enum>, ProcessingStepId)                                           \
    X(UIDDataType, UID)                                                                            \
    X(Coded<ViewPosition::Enum>, ViewPosition)                                                     \
    X(Coded<VOILUTFunction::Enum>, VOILUTFunction)                                                 \
    X(Coded<VolumeBasedCalculationTechnique::Enum>, VolumeBasedCalculationTechnique)               \
    X(Coded<VolumetricProperties::Enum>, VolumetricProperties)                                     \
    X(WStringDataType, WString)

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
