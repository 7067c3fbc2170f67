#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/Modality.h"

namespace Orvane::DataModule {

// The SOP class of a DICOM object, kept as a number and written as its UID. Values are fixed
// numbers: they travel between components as numbers.
namespace SOPClass {

enum Enum : int32_t {
    Unknown = 0,
    UnknownImageStorage,
    VerificationSOPClass,
    MediaStorageDirectoryStorage,
    BasicStudyContentNotificationSOPClass,
    StorageCommitmentPushModelSOPClass,
    StorageCommitmentPullModelSOPClass,
    ProceduralEventLoggingSOPClass,
    SubstanceAdministrationLoggingSOPClass,
    DetachedPatientManagementSOPClass,
    DetachedPatientManagementMetaSOPClass,
    DetachedVisitManagementSOPClass,
    DetachedStudyManagementSOPClass,
    StudyComponentManagementSOPClass,
    ModalityPerformedProcedureStepSOPClass,
    ModalityPerformedProcedureStepRetrieveSOPClass,
    ModalityPerformedProcedureStepNotificationSOPClass,
    DetachedResultsManagementSOPClass,
    DetachedResultsManagementMetaSOPClass,
    DetachedStudyManagementMetaSOPClass,
    DetachedInterpretationManagementSOPClass,
    BasicFilmSessionSOPClass,
    BasicFilmBoxSOPClass,
    BasicGrayscaleImageBoxSOPClass,
    BasicColorImageBoxSOPClass,
    ReferencedImageBoxSOPClass,
    BasicGrayscalePrintManagementMetaSOPClass,
    ReferencedGrayscalePrintManagementMetaSOPClass,
    PrintJobSOPClass,
    BasicAnnotationBoxSOPClass,
    PrinterSOPClass,
    PrinterConfigurationRetrievalSOPClass,
    BasicColorPrintManagementMetaSOPClass,
    ReferencedColorPrintManagementMetaSOPClass,
    VOILUTBoxSOPClass,
    PresentationLUTSOPClass,
    ImageOverlayBoxSOPClass,
    BasicPrintImageOverlayBoxSOPClass,
    PrintQueueManagementSOPClass,
    StoredPrintStorageSOPClass,
    HardcopyGrayscaleImageStorageSOPClass,
    HardcopyColorImageStorageSOPClass,
    PullPrintRequestSOPClass,
    PullStoredPrintManagementMetaSOPClass,
    MediaCreationManagementSOPClassUID,
    ComputedRadiographyImageStorage,
    DigitalXRayImageStorage_ForPresentation,
    DigitalXRayImageStorage_ForProcessing,
    DigitalMammographyXRayImageStorage_ForPresentation,
    DigitalMammographyXRayImageStorage_ForProcessing,
    DigitalIntraoralXRayImageStorage_ForPresentation,
    DigitalIntraoralXRayImageStorage_ForProcessing,
    CTImageStorage,
    EnhancedCTImageStorage,
    UltrasoundMultiFrameImageStorage_Retired,
    UltrasoundMultiFrameImageStorage,
    MRImageStorage,
    EnhancedMRImageStorage,
    MRSpectroscopyStorage,
    NuclearMedicineImageStorage_Retired,
    UltrasoundImageStorage_Retired,
    UltrasoundImageStorage,
    SecondaryCaptureImageStorage,
    MultiFrameSingleBitSecondaryCaptureImageStorage,
    MultiFrameGrayscaleByteSecondaryCaptureImageStorage,
    MultiFrameGrayscaleWordSecondaryCaptureImageStorage,
    MultiFrameTrueColorSecondaryCaptureImageStorage,
    StandaloneOverlayStorage,
    StandaloneCurveStorage,
    WaveformStorageTrial,
    OneTwoLeadECGWaveformStorage,
    GeneralECGWaveformStorage,
    AmbulatoryECGWaveformStorage,
    HemodynamicWaveformStorage,
    CardiacElectrophysiologyWaveformStorage,
    BasicVoiceAudioWaveformStorage,
    StandaloneModalityLUTStorage,
    StandaloneVOILUTStorage,
    GrayscaleSoftcopyPresentationStateStorageSOPClass,
    ColorSoftcopyPresentationStateStorageSOPClass,
    PseudoColorSoftcopyPresentationStateStorageSOPClass,
    BlendingSoftcopyPresentationStateStorageSOPClass,
    XRayAngiographicImageStorage,
    EnhancedXAImageStorage,
    XRayRadiofluoroscopicImageStorage,
    EnhancedXRFImageStorage,
    XRay3DAngiographicImageStorage,
    XRay3DCraniofacialImageStorage,
    XRayAngiographicBiPlaneImageStorage,
    NuclearMedicineImageStorage,
    RawDataStorage,
    SpatialRegistrationStorage,
    SpatialFiducialsStorage,
    DeformableSpatialRegistrationStorage,
    SegmentationStorage,
    RealWorldValueMappingStorage,
    VLImageStorageTrial,
    VLMultiframeImageStorageTrial,
    VLEndoscopicImageStorage,
    VideoEndoscopicImageStorage,
    VLMicroscopicImageStorage,
    VideoMicroscopicImageStorage,
    VLSlideCoordinatesMicroscopicImageStorage,
    VLPhotographicImageStorage,
    VideoPhotographicImageStorage,
    OphthalmicPhotography8BitImageStorage,
    OphthalmicPhotography16BitImageStorage,
    StereometricRelationshipStorage,
    OphthalmicTomographyImageStorage,
    TextSRStorageTrial,
    AudioSRStorageTrial,
    DetailSRStorageTrial,
    ComprehensiveSRStorageTrial,
    BasicTextSRStorage,
    EnhancedSRStorage,
    ComprehensiveSRStorage,
    ProcedureLogStorage,
    MammographyCADSRStorage,
    KeyObjectSelectionDocumentStorage,
    ChestCADSRStorage,
    XRayRadiationDoseSRStorage,
    EncapsulatedPDFStorage,
    EncapsulatedCDAStorage,
    PositronEmissionTomographyImageStorage,
    StandalonePETCurveStorage,
    RTImageStorage,
    RTDoseStorage,
    RTStructureSetStorage,
    RTBeamsTreatmentRecordStorage,
    RTPlanStorage,
    RTBrachyTreatmentRecordStorage,
    RTTreatmentSummaryRecordStorage,
    RTIonPlanStorage,
    RTIonBeamsTreatmentRecordStorage,
    PatientRootQueryRetrieveInformationModel_FIND,
    PatientRootQueryRetrieveInformationModel_MOVE,
    PatientRootQueryRetrieveInformationModel_GET,
    StudyRootQueryRetrieveInformationModel_FIND,
    StudyRootQueryRetrieveInformationModel_MOVE,
    StudyRootQueryRetrieveInformationModel_GET,
    PatientStudyOnlyQueryRetrieveInformationModel_FIND,
    PatientStudyOnlyQueryRetrieveInformationModel_MOVE,
    PatientStudyOnlyQueryRetrieveInformationModel_GET,
    ModalityWorklistInformationModel_FIND,
    GeneralPurposeWorklistInformationModel_FIND,
    GeneralPurposeScheduledProcedureStepSOPClass,
    GeneralPurposePerformedProcedureStepSOPClass,
    GeneralPurposeWorklistManagementMetaSOPClass,
    InstanceAvailabilityNotificationSOPClass,
    RTBeamsDeliveryInstructionStorage,
    RTConventionalMachineVerification,
    RTIonMachineVerification,
    UnifiedProcedureStepPushSOPClass,
    UnifiedProcedureStepWatchSOPClass,
    UnifiedProcedureStepPullSOPClass,
    UnifiedProcedureStepEventSOPClass,
    GeneralRelevantPatientInformationQuery,
    BreastImagingRelevantPatientInformationQuery,
    CardiacRelevantPatientInformationQuery,
    HangingProtocolStorage,
    HangingProtocolInformationModel_FIND,
    HangingProtocolInformationModel_MOVE,
    ProductCharacteristicsQuerySOPClass,
    SubstanceApprovalQuerySOPClass,
    VantelReportSOPClass,
};

constexpr int32_t Count = 165;

// One row. The UID of the private report class lies under the organisation root, so its row has
// only the part after the root (uidUnderRoot) and Uid() puts the configured root in front.
struct Entry {
    const char* name;
    const char* uid;
    const char* description;
    bool image;
    const char* uidUnderRoot;

    std::string Uid() const;
};

// The row of a value in 0..164, null otherwise.
const Entry* FindEntry(const Enum& value);
bool IsValid(const Enum& value);
// Valid and not Unknown.
bool IsKnown(const Enum& value);
// The row of a valid value, else the Unknown row.
const Entry& GetEntry(const Enum& value);
// The UID of a known value, else the fallback (the text the value was read from).
std::string ToCode(const Enum& value, const std::string& fallback);
std::string ToName(const Enum& value);
// "'" UID "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact: no trimming of spaces or NUL padding, no case folding; unlisted UIDs give Unknown.
Enum FromCode(const std::string& uid);
// True unless the row is an image storage class (so true for Unknown and outside the table).
bool IsNonImage(const Enum& value);
// The storage class used for a modality: CR, CT, MR, NM, US, OT and XA have their own, every
// other modality gives UnknownImageStorage.
Enum FromModality(const Modality::Enum& modality);

} // namespace SOPClass

template <> struct CodeTable<SOPClass::Enum> {
    static std::string ToCode(SOPClass::Enum v, const std::string& kept) { return SOPClass::ToCode(v, kept); }
    static std::string ToDisplayString(SOPClass::Enum v, const std::string& kept) {
        return SOPClass::ToDisplay(v, kept);
    }
    static SOPClass::Enum FromCode(const std::string& text) { return SOPClass::FromCode(text); }
};

} // namespace Orvane::DataModule
