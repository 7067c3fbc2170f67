#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The texts of the "key" attribute that name the field a value element holds, grouped by the row
// element they belong to. The same text occurs in several groups; a key is looked up only among
// the keys of its own element (FindXmlKey).
namespace XmlKey {

enum Enum : int32_t {
    Unknown = 0,
    // "transfer"
    TransferGuid,
    TransferStatus,
    TransferCode,
    TransferMessage,
    TransferSubmissionDate,
    TransferLastAttemptDate,
    TransferUserId,
    TransferHostName,
    TransferDescription,
    TransferCount,
    TransferSuccess,
    TransferWarning,
    TransferError,
    // "dicomserver"
    DicomServerGuid,
    DicomServerUserName,
    DicomServerDescription,
    DicomServerEnabled,
    DicomServerCallingAeTitle,
    DicomServerCalledAeTitle,
    DicomServerCalledHostName,
    DicomServerCalledPortNumber,
    DicomServerVerificationSupported,
    DicomServerVerificationRequired,
    DicomServerModalityWorklistSupported,
    DicomServerQueryRetrieveSupported,
    DicomServerStorageSupported,
    DicomServerInDistributionList,
    DicomServerXRay3DSupported,
    DicomServerVerboseTracing,
    DicomServerDebugTracing,
    DicomServerConnectionTimeout,
    DicomServerResponseTimeout,
    // "filerepository"
    FileRepositoryGuid,
    FileRepositoryUserName,
    FileRepositoryDescription,
    FileRepositoryEnabled,
    FileRepositoryLocation,
    FileRepositoryInDistributionList,
    FileRepositoryXRay3DSupported,
    // "patient"
    PatientName,
    PatientId,
    PatientBirthDate,
    PatientSex,
    PatientOtherId,
    // "study"
    StudyUid,
    StudyDate,
    StudyId,
    StudyAccessionNumber,
    StudyDescription,
    StudyPhysician,
    // "series"
    SeriesModality,
    SeriesUid,
    SeriesNumber,
    SeriesDate,
    SeriesDescription,
    // "equipment"
    EquipmentManufacturer,
    EquipmentInstitutionName,
    EquipmentInstitutionAddress,
    EquipmentStationName,
    EquipmentDepartmentName,
    EquipmentModelName,
    EquipmentDeviceSerialNumber,
    EquipmentSoftwareVersions,
    EquipmentScDeviceId,
    EquipmentScDeviceManufacturer,
    EquipmentScDeviceModelName,
    EquipmentScDeviceSoftwareVersions,
    // "instance"
    InstanceClass,
    InstanceUid,
    InstanceDate,
    InstanceNumber,
    InstanceTransferSyntax,
    InstanceSyntax,
    InstanceStatus,
    InstanceFile,
    InstanceFamily,
    // "image"
    ImageComments,
    ImageNumberOfFrames,
    ImageRepresentativeFrameIndex,
    ImageSamplesPerPixel,
    ImagePhotometricInterpretation,
    ImageRows,
    ImageColumns,
    ImageBitsStored,
    ImageBitsAllocated,
    ImagePatientOrientation,
    ImageKVP,
    ImageXRayTubeCurrent,
    ImageExposureTime,
    ImageRelativeXRayExposure,
    ImageAreaDoseProduct,
    ImageDoseWidthProduct,
    ImageDate,
    ImageProgramNumber,
    ImageFrameType,
    ImageType,
    ImageFamily,
    ImageSubFamily,
    ImageHasAnnotations,
    ImageCaptureMode,
    ImageToothSurface,
    ImageHolderType,
    ImageHolderPosition,
    ImageImagerPixelSpacing,
    ImagePixelSpacing,
    ImageAnatomicRegion,
    ImageAnatomicRegionModifiers,
    ImageLaterality,
    ImageDicomType,
    // "proceduredescription"
    ProcedureDescriptionProcedureId,
    ProcedureDescriptionStepId,
    // "procedurecode"
    ProcedureCodeValue,
    ProcedureCodingSchemeDesignator,
    ProcedureCodingSchemeVersion,
    ProcedureCodeMeaning,
    // "protocolcode"
    ProtocolCodeValue,
    ProtocolCodingSchemeDesignator,
    ProtocolCodingSchemeVersion,
    ProtocolCodeMeaning,
    // "customdata"
    CustomData3DScanObject,
    CustomData3DScanMode,
    CustomData3DFunctionalMode,
    CustomData3DNbVolumesToStitch,
    CustomDataReferencedSeriesUID,
};

constexpr int32_t Count = 125;

} // namespace XmlKey

// The lower-case key text; a key outside the table gives "unknown".
std::string GetXmlKeyName(int32_t key);
// The key that the text names among the keys of the element (XmlElementId), in any case; Unknown
// when it names none of them, and for an element that has no keys of its own.
XmlKey::Enum FindXmlKey(int32_t element, const std::string& text);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
