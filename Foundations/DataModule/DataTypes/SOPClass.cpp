/*
 * Translates between SOP class values and their UIDs, descriptions and image flags, and picks a
 * storage class for a modality. Everything rests on one constant table indexed by the enum value,
 * so a row's position is its meaning. Going from value to text, the range checks run first and
 * then the row is read; going from text to value, a map built from the same rows on first use is
 * searched. One private class has no fixed UID: its UID is put together from the configured root
 * whenever it is needed, in both directions.
 */
#include "DataTypes/SOPClass.h"

#include <map>

#include "DataTypes/TableBuildCount.h"
#include "DataTypes/UIDRoot.h"

namespace Orvane::DataModule::SOPClass {

namespace {

// name, UID, description, image storage, UID under the organisation root
const Entry kRows[Count] = {
    {"Unknown", "", "Unknown SOP Class", false, nullptr},
    {"UnknownImageStorage", "1.2.840.10008", "Unknown Image Storage (old DICOM images)", true, nullptr},
    {"VerificationSOPClass", "1.2.840.10008.1.1", "Verification SOP Class", false, nullptr},
    {"MediaStorageDirectoryStorage", "1.2.840.10008.1.3.10", "Media Storage Directory Storage", false,
     nullptr},
    {"BasicStudyContentNotificationSOPClass", "1.2.840.10008.1.9",
     "Basic Study Content Notification SOP Class (Retired)", false, nullptr},
    {"StorageCommitmentPushModelSOPClass", "1.2.840.10008.1.20.1", "Storage Commitment Push Model SOP Class",
     false, nullptr},
    {"StorageCommitmentPullModelSOPClass", "1.2.840.10008.1.20.2",
     "Storage Commitment Pull Model SOP Class (Retired)", false, nullptr},
    {"ProceduralEventLoggingSOPClass", "1.2.840.10008.1.40", "Procedural Event Logging SOP Class", false,
     nullptr},
    {"SubstanceAdministrationLoggingSOPClass", "1.2.840.10008.1.42",
     "Substance Administration Logging SOP Class", false, nullptr},
    {"DetachedPatientManagementSOPClass", "1.2.840.10008.3.1.2.1.1",
     "Detached Patient Management SOP Class (Retired)", false, nullptr},
    {"DetachedPatientManagementMetaSOPClass", "1.2.840.10008.3.1.2.1.4",
     "Detached Patient Management Meta SOP Class (Retired)", false, nullptr},
    {"DetachedVisitManagementSOPClass", "1.2.840.10008.3.1.2.2.1",
     "Detached Visit Management SOP Class (Retired)", false, nullptr},
    {"DetachedStudyManagementSOPClass", "1.2.840.10008.3.1.2.3.1",
     "Detached Study Management SOP Class (Retired)", false, nullptr},
    {"StudyComponentManagementSOPClass", "1.2.840.10008.3.1.2.3.2",
     "Study Component Management SOP Class (Retired)", false, nullptr},
    {"ModalityPerformedProcedureStepSOPClass", "1.2.840.10008.3.1.2.3.3",
     "Modality Performed Procedure Step SOP Class", false, nullptr},
    {"ModalityPerformedProcedureStepRetrieveSOPClass", "1.2.840.10008.3.1.2.3.4",
     "Modality Performed Procedure Step Retrieve SOP Class", false, nullptr},
    {"ModalityPerformedProcedureStepNotificationSOPClass", "1.2.840.10008.3.1.2.3.5",
     "Modality Performed Procedure Step Notification SOP Class", false, nullptr},
    {"DetachedResultsManagementSOPClass", "1.2.840.10008.3.1.2.5.1",
     "Detached Results Management SOP Class (Retired)", false, nullptr},
    {"DetachedResultsManagementMetaSOPClass", "1.2.840.10008.3.1.2.5.4",
     "Detached Results Management Meta SOP Class (Retired)", false, nullptr},
    {"DetachedStudyManagementMetaSOPClass", "1.2.840.10008.3.1.2.5.5",
     "Detached Study Management Meta SOP Class (Retired)", false, nullptr},
    {"DetachedInterpretationManagementSOPClass", "1.2.840.10008.3.1.2.6.1",
     "Detached Interpretation Management SOP Class (Retired)", false, nullptr},
    {"BasicFilmSessionSOPClass", "1.2.840.10008.5.1.1.1", "Basic Film Session SOP Class", false, nullptr},
    {"BasicFilmBoxSOPClass", "1.2.840.10008.5.1.1.2", "Basic Film Box SOP Class", false, nullptr},
    {"BasicGrayscaleImageBoxSOPClass", "1.2.840.10008.5.1.1.4", "Basic Grayscale Image Box SOP Class", false,
     nullptr},
    {"BasicColorImageBoxSOPClass", "1.2.840.10008.5.1.1.4.1", "Basic Color Image Box SOP Class", false,
     nullptr},
    {"ReferencedImageBoxSOPClass", "1.2.840.10008.5.1.1.4.2", "Referenced Image Box SOP Class (Retired)",
     false, nullptr},
    {"BasicGrayscalePrintManagementMetaSOPClass", "1.2.840.10008.5.1.1.9",
     "Basic Grayscale Print Management Meta SOP Class", false, nullptr},
    {"ReferencedGrayscalePrintManagementMetaSOPClass", "1.2.840.10008.5.1.1.9.1",
     "Referenced Grayscale Print Management Meta SOP Class (Retired)", false, nullptr},
    {"PrintJobSOPClass", "1.2.840.10008.5.1.1.14", "Print Job SOP Class", false, nullptr},
    {"BasicAnnotationBoxSOPClass", "1.2.840.10008.5.1.1.15", "Basic Annotation Box SOP Class", false,
     nullptr},
    {"PrinterSOPClass", "1.2.840.10008.5.1.1.16", "Printer SOP Class", false, nullptr},
    {"PrinterConfigurationRetrievalSOPClass", "1.2.840.10008.5.1.1.16.376",
     "Printer Configuration Retrieval SOP Class", false, nullptr},
    {"BasicColorPrintManagementMetaSOPClass", "1.2.840.10008.5.1.1.18",
     "Basic Color Print Management Meta SOP Class", false, nullptr},
    {"ReferencedColorPrintManagementMetaSOPClass", "1.2.840.10008.5.1.1.18.1",
     "Referenced Color Print Management Meta SOP Class (Retired)", false, nullptr},
    {"VOILUTBoxSOPClass", "1.2.840.10008.5.1.1.22", "VOI LUT Box SOP Class", false, nullptr},
    {"PresentationLUTSOPClass", "1.2.840.10008.5.1.1.23", "Presentation LUT SOP Class", false, nullptr},
    {"ImageOverlayBoxSOPClass", "1.2.840.10008.5.1.1.24", "Image Overlay Box SOP Class (Retired)", false,
     nullptr},
    {"BasicPrintImageOverlayBoxSOPClass", "1.2.840.10008.5.1.1.24.1",
     "Basic Print Image Overlay Box SOP Class (Retired)", false, nullptr},
    {"PrintQueueManagementSOPClass", "1.2.840.10008.5.1.1.26", "Print Queue Management SOP Class (Retired)",
     false, nullptr},
    {"StoredPrintStorageSOPClass", "1.2.840.10008.5.1.1.27", "Stored Print Storage SOP Class (Retired)",
     false, nullptr},
    {"HardcopyGrayscaleImageStorageSOPClass", "1.2.840.10008.5.1.1.29",
     "Hardcopy Grayscale Image Storage SOP Class (Retired)", false, nullptr},
    {"HardcopyColorImageStorageSOPClass", "1.2.840.10008.5.1.1.30",
     "Hardcopy Color Image Storage SOP Class (Retired)", false, nullptr},
    {"PullPrintRequestSOPClass", "1.2.840.10008.5.1.1.31", "Pull Print Request SOP Class (Retired)", false,
     nullptr},
    {"PullStoredPrintManagementMetaSOPClass", "1.2.840.10008.5.1.1.32",
     "Pull Stored Print Management Meta SOP Class (Retired)", false, nullptr},
    {"MediaCreationManagementSOPClassUID", "1.2.840.10008.5.1.1.33",
     "Media Creation Management SOP Class UID", false, nullptr},
    {"ComputedRadiographyImageStorage", "1.2.840.10008.5.1.4.1.1.1", "Computed Radiography Image Storage",
     true, nullptr},
    {"DigitalXRayImageStorage_ForPresentation", "1.2.840.10008.5.1.4.1.1.1.1",
     "Digital X-Ray Image Storage - For Presentation", true, nullptr},
    {"DigitalXRayImageStorage_ForProcessing", "1.2.840.10008.5.1.4.1.1.1.1.1",
     "Digital X-Ray Image Storage - For Processing", true, nullptr},
    {"DigitalMammographyXRayImageStorage_ForPresentation", "1.2.840.10008.5.1.4.1.1.1.2",
     "Digital Mammography X-Ray Image Storage - For Presentation", true, nullptr},
    {"DigitalMammographyXRayImageStorage_ForProcessing", "1.2.840.10008.5.1.4.1.1.1.2.1",
     "Digital Mammography X-Ray Image Storage - For Processing", true, nullptr},
    {"DigitalIntraoralXRayImageStorage_ForPresentation", "1.2.840.10008.5.1.4.1.1.1.3",
     "Digital Intra-oral X-Ray Image Storage - For Presentation", true, nullptr},
    {"DigitalIntraoralXRayImageStorage_ForProcessing", "1.2.840.10008.5.1.4.1.1.1.3.1",
     "Digital Intra-oral X-Ray Image Storage - For Processing", true, nullptr},
    {"CTImageStorage", "1.2.840.10008.5.1.4.1.1.2", "CT Image Storage", true, nullptr},
    {"EnhancedCTImageStorage", "1.2.840.10008.5.1.4.1.1.2.1", "Enhanced CT Image Storage", true, nullptr},
    {"UltrasoundMultiFrameImageStorage_Retired", "1.2.840.10008.5.1.4.1.1.3",
     "Ultrasound Multi-frame Image Storage (Retired)", true, nullptr},
    {"UltrasoundMultiFrameImageStorage", "1.2.840.10008.5.1.4.1.1.3.1",
     "Ultrasound Multi-frame Image Storage", true, nullptr},
    {"MRImageStorage", "1.2.840.10008.5.1.4.1.1.4", "MR Image Storage", true, nullptr},
    {"EnhancedMRImageStorage", "1.2.840.10008.5.1.4.1.1.4.1", "Enhanced MR Image Storage", true, nullptr},
    {"MRSpectroscopyStorage", "1.2.840.10008.5.1.4.1.1.4.2", "MR Spectroscopy Storage", true, nullptr},
    {"NuclearMedicineImageStorage_Retired", "1.2.840.10008.5.1.4.1.1.5",
     "Nuclear Medicine Image Storage (Retired)", true, nullptr},
    {"UltrasoundImageStorage_Retired", "1.2.840.10008.5.1.4.1.1.6", "Ultrasound Image Storage (Retired)",
     true, nullptr},
    {"UltrasoundImageStorage", "1.2.840.10008.5.1.4.1.1.6.1", "Ultrasound Image Storage", true, nullptr},
    {"SecondaryCaptureImageStorage", "1.2.840.10008.5.1.4.1.1.7", "Secondary Capture Image Storage", true,
     nullptr},
    {"MultiFrameSingleBitSecondaryCaptureImageStorage", "1.2.840.10008.5.1.4.1.1.7.1",
     "Multi-frame Single Bit Secondary Capture Image Storage", true, nullptr},
    {"MultiFrameGrayscaleByteSecondaryCaptureImageStorage", "1.2.840.10008.5.1.4.1.1.7.2",
     "Multi-frame Grayscale Byte Secondary Capture Image Storage", true, nullptr},
    {"MultiFrameGrayscaleWordSecondaryCaptureImageStorage", "1.2.840.10008.5.1.4.1.1.7.3",
     "Multi-frame Grayscale Word Secondary Capture Image Storage", true, nullptr},
    {"MultiFrameTrueColorSecondaryCaptureImageStorage", "1.2.840.10008.5.1.4.1.1.7.4",
     "Multi-frame True Color Secondary Capture Image Storage", true, nullptr},
    {"StandaloneOverlayStorage", "1.2.840.10008.5.1.4.1.1.8", "Standalone Overlay Storage (Retired)", false,
     nullptr},
    {"StandaloneCurveStorage", "1.2.840.10008.5.1.4.1.1.9", "Standalone Curve Storage (Retired)", false,
     nullptr},
    {"WaveformStorageTrial", "1.2.840.10008.5.1.4.1.1.9.1", "Waveform Storage - Trial (Retired)", false,
     nullptr},
    {"OneTwoLeadECGWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.1.1", "12-lead ECG Waveform Storage", false,
     nullptr},
    {"GeneralECGWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.1.2", "General ECG Waveform Storage", false,
     nullptr},
    {"AmbulatoryECGWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.1.3", "Ambulatory ECG Waveform Storage",
     false, nullptr},
    {"HemodynamicWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.2.1", "Hemodynamic Waveform Storage", false,
     nullptr},
    {"CardiacElectrophysiologyWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.3.1",
     "Cardiac Electrophysiology Waveform Storage", false, nullptr},
    {"BasicVoiceAudioWaveformStorage", "1.2.840.10008.5.1.4.1.1.9.4.1", "Basic Voice Audio Waveform Storage",
     false, nullptr},
    {"StandaloneModalityLUTStorage", "1.2.840.10008.5.1.4.1.1.10",
     "Standalone Modality LUT Storage (Retired)", false, nullptr},
    {"StandaloneVOILUTStorage", "1.2.840.10008.5.1.4.1.1.11", "Standalone VOI LUT Storage (Retired)", false,
     nullptr},
    {"GrayscaleSoftcopyPresentationStateStorageSOPClass", "1.2.840.10008.5.1.4.1.1.11.1",
     "Grayscale Softcopy Presentation State Storage SOP Class", false, nullptr},
    {"ColorSoftcopyPresentationStateStorageSOPClass", "1.2.840.10008.5.1.4.1.1.11.2",
     "Color Softcopy Presentation State Storage SOP Class", false, nullptr},
    {"PseudoColorSoftcopyPresentationStateStorageSOPClass", "1.2.840.10008.5.1.4.1.1.11.3",
     "Pseudo-Color Softcopy Presentation State Storage SOP Class", false, nullptr},
    {"BlendingSoftcopyPresentationStateStorageSOPClass", "1.2.840.10008.5.1.4.1.1.11.4",
     "Blending Softcopy Presentation State Storage SOP Class", false, nullptr},
    {"XRayAngiographicImageStorage", "1.2.840.10008.5.1.4.1.1.12.1", "X-Ray Angiographic Image Storage", true,
     nullptr},
    {"EnhancedXAImageStorage", "1.2.840.10008.5.1.4.1.1.12.1.1", "Enhanced XA Image Storage", true, nullptr},
    {"XRayRadiofluoroscopicImageStorage", "1.2.840.10008.5.1.4.1.1.12.2",
     "X-Ray Radiofluoroscopic Image Storage", true, nullptr},
    {"EnhancedXRFImageStorage", "1.2.840.10008.5.1.4.1.1.12.2.1", "Enhanced XRF Image Storage", true,
     nullptr},
    {"XRay3DAngiographicImageStorage", "1.2.840.10008.5.1.4.1.1.13.1.1",
     "X-Ray 3D Angiographic Image Storage", true, nullptr},
    {"XRay3DCraniofacialImageStorage", "1.2.840.10008.5.1.4.1.1.13.1.2",
     "X-Ray 3D Craniofacial Image Storage", true, nullptr},
    {"XRayAngiographicBiPlaneImageStorage", "1.2.840.10008.5.1.4.1.1.12.3",
     "X-Ray Angiographic Bi-Plane Image Storage (Retired)", true, nullptr},
    {"NuclearMedicineImageStorage", "1.2.840.10008.5.1.4.1.1.20", "Nuclear Medicine Image Storage", true,
     nullptr},
    {"RawDataStorage", "1.2.840.10008.5.1.4.1.1.66", "Raw Data Storage", false, nullptr},
    {"SpatialRegistrationStorage", "1.2.840.10008.5.1.4.1.1.66.1", "Spatial Registration Storage", false,
     nullptr},
    {"SpatialFiducialsStorage", "1.2.840.10008.5.1.4.1.1.66.2", "Spatial Fiducials Storage", false, nullptr},
    {"DeformableSpatialRegistrationStorage", "1.2.840.10008.5.1.4.1.1.66.3",
     "Deformable Spatial Registration Storage", false, nullptr},
    {"SegmentationStorage", "1.2.840.10008.5.1.4.1.1.66.4", "Segmentation Storage", false, nullptr},
    {"RealWorldValueMappingStorage", "1.2.840.10008.5.1.4.1.1.67", "Real World Value Mapping Storage", false,
     nullptr},
    {"VLImageStorageTrial", "1.2.840.10008.5.1.4.1.1.77.1", "VL Image Storage - Trial (Retired)", true,
     nullptr},
    {"VLMultiframeImageStorageTrial", "1.2.840.10008.5.1.4.1.1.77.2",
     "VL Multi-frame Image Storage - Trial (Retired)", true, nullptr},
    {"VLEndoscopicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.1", "VL Endoscopic Image Storage", true,
     nullptr},
    {"VideoEndoscopicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.1.1", "Video Endoscopic Image Storage",
     true, nullptr},
    {"VLMicroscopicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.2", "VL Microscopic Image Storage", true,
     nullptr},
    {"VideoMicroscopicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.2.1", "Video Microscopic Image Storage",
     true, nullptr},
    {"VLSlideCoordinatesMicroscopicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.3",
     "VL Slide-Coordinates Microscopic Image Storage", true, nullptr},
    {"VLPhotographicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.4", "VL Photographic Image Storage", true,
     nullptr},
    {"VideoPhotographicImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.4.1", "Video Photographic Image Storage",
     true, nullptr},
    {"OphthalmicPhotography8BitImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.5.1",
     "Ophthalmic Photography 8 Bit Image Storage", true, nullptr},
    {"OphthalmicPhotography16BitImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.5.2",
     "Ophthalmic Photography 16 Bit Image Storage", true, nullptr},
    {"StereometricRelationshipStorage", "1.2.840.10008.5.1.4.1.1.77.1.5.3",
     "Stereometric Relationship Storage", false, nullptr},
    {"OphthalmicTomographyImageStorage", "1.2.840.10008.5.1.4.1.1.77.1.5.4",
     "Ophthalmic Tomography Image Storage", true, nullptr},
    {"TextSRStorageTrial", "1.2.840.10008.5.1.4.1.1.88.1", "Text SR Storage - Trial (Retired)", false,
     nullptr},
    {"AudioSRStorageTrial", "1.2.840.10008.5.1.4.1.1.88.2", "Audio SR Storage - Trial (Retired)", false,
     nullptr},
    {"DetailSRStorageTrial", "1.2.840.10008.5.1.4.1.1.88.3", "Detail SR Storage - Trial (Retired)", false,
     nullptr},
    {"ComprehensiveSRStorageTrial", "1.2.840.10008.5.1.4.1.1.88.4",
     "Comprehensive SR Storage - Trial (Retired)", false, nullptr},
    {"BasicTextSRStorage", "1.2.840.10008.5.1.4.1.1.88.11", "Basic Text SR Storage", false, nullptr},
    {"EnhancedSRStorage", "1.2.840.10008.5.1.4.1.1.88.22", "Enhanced SR Storage", false, nullptr},
    {"ComprehensiveSRStorage", "1.2.840.10008.5.1.4.1.1.88.33", "Comprehensive SR Storage", false, nullptr},
    {"ProcedureLogStorage", "1.2.840.10008.5.1.4.1.1.88.40", "Procedure Log Storage", false, nullptr},
    {"MammographyCADSRStorage", "1.2.840.10008.5.1.4.1.1.88.50", "Mammography CAD SR Storage", false,
     nullptr},
    {"KeyObjectSelectionDocumentStorage", "1.2.840.10008.5.1.4.1.1.88.59",
     "Key Object Selection Document Storage", false, nullptr},
    {"ChestCADSRStorage", "1.2.840.10008.5.1.4.1.1.88.65", "Chest CAD SR Storage", false, nullptr},
    {"XRayRadiationDoseSRStorage", "1.2.840.10008.5.1.4.1.1.88.67", "X-Ray Radiation Dose SR Storage", false,
     nullptr},
    {"EncapsulatedPDFStorage", "1.2.840.10008.5.1.4.1.1.104.1", "Encapsulated PDF Storage", false, nullptr},
    {"EncapsulatedCDAStorage", "1.2.840.10008.5.1.4.1.1.104.2", "Encapsulated CDA Storage", false, nullptr},
    {"PositronEmissionTomographyImageStorage", "1.2.840.10008.5.1.4.1.1.128",
     "Positron Emission Tomography Image Storage", true, nullptr},
    {"StandalonePETCurveStorage", "1.2.840.10008.5.1.4.1.1.129", "Standalone PET Curve Storage (Retired)",
     false, nullptr},
    {"RTImageStorage", "1.2.840.10008.5.1.4.1.1.481.1", "RT Image Storage", true, nullptr},
    {"RTDoseStorage", "1.2.840.10008.5.1.4.1.1.481.2", "RT Dose Storage", false, nullptr},
    {"RTStructureSetStorage", "1.2.840.10008.5.1.4.1.1.481.3", "RT Structure Set Storage", false, nullptr},
    {"RTBeamsTreatmentRecordStorage", "1.2.840.10008.5.1.4.1.1.481.4", "RT Beams Treatment Record Storage",
     false, nullptr},
    {"RTPlanStorage", "1.2.840.10008.5.1.4.1.1.481.5", "RT Plan Storage", false, nullptr},
    {"RTBrachyTreatmentRecordStorage", "1.2.840.10008.5.1.4.1.1.481.6", "RT Brachy Treatment Record Storage",
     false, nullptr},
    {"RTTreatmentSummaryRecordStorage", "1.2.840.10008.5.1.4.1.1.481.7",
     "RT Treatment Summary Record Storage", false, nullptr},
    {"RTIonPlanStorage", "1.2.840.10008.5.1.4.1.1.481.8", "RT Ion Plan Storage", false, nullptr},
    {"RTIonBeamsTreatmentRecordStorage", "1.2.840.10008.5.1.4.1.1.481.9",
     "RT Ion Beams Treatment Record Storage", false, nullptr},
    {"PatientRootQueryRetrieveInformationModel_FIND", "1.2.840.10008.5.1.4.1.2.1.1",
     "Patient Root Query/Retrieve Information Model - FIND", false, nullptr},
    {"PatientRootQueryRetrieveInformationModel_MOVE", "1.2.840.10008.5.1.4.1.2.1.2",
     "Patient Root Query/Retrieve Information Model - MOVE", false, nullptr},
    {"PatientRootQueryRetrieveInformationModel_GET", "1.2.840.10008.5.1.4.1.2.1.3",
     "Patient Root Query/Retrieve Information Model - GET", false, nullptr},
    {"StudyRootQueryRetrieveInformationModel_FIND", "1.2.840.10008.5.1.4.1.2.2.1",
     "Study Root Query/Retrieve Information Model - FIND", false, nullptr},
    {"StudyRootQueryRetrieveInformationModel_MOVE", "1.2.840.10008.5.1.4.1.2.2.2",
     "Study Root Query/Retrieve Information Model - MOVE", false, nullptr},
    {"StudyRootQueryRetrieveInformationModel_GET", "1.2.840.10008.5.1.4.1.2.2.3",
     "Study Root Query/Retrieve Information Model - GET", false, nullptr},
    {"PatientStudyOnlyQueryRetrieveInformationModel_FIND", "1.2.840.10008.5.1.4.1.2.3.1",
     "Patient/Study Only Query/Retrieve Information Model - FIND (Retired)", false, nullptr},
    {"PatientStudyOnlyQueryRetrieveInformationModel_MOVE", "1.2.840.10008.5.1.4.1.2.3.2",
     "Patient/Study Only Query/Retrieve Information Model - MOVE (Retired)", false, nullptr},
    {"PatientStudyOnlyQueryRetrieveInformationModel_GET", "1.2.840.10008.5.1.4.1.2.3.3",
     "Patient/Study Only Query/Retrieve Information Model - GET (Retired)", false, nullptr},
    {"ModalityWorklistInformationModel_FIND", "1.2.840.10008.5.1.4.31",
     "Modality Worklist Information Model - FIND", false, nullptr},
    {"GeneralPurposeWorklistInformationModel_FIND", "1.2.840.10008.5.1.4.32.1",
     "General Purpose Worklist Information Model - FIND", false, nullptr},
    {"GeneralPurposeScheduledProcedureStepSOPClass", "1.2.840.10008.5.1.4.32.2",
     "General Purpose Scheduled Procedure Step SOP Class", false, nullptr},
    {"GeneralPurposePerformedProcedureStepSOPClass", "1.2.840.10008.5.1.4.32.3",
     "General Purpose Performed Procedure Step SOP Class", false, nullptr},
    {"GeneralPurposeWorklistManagementMetaSOPClass", "1.2.840.10008.5.1.4.32",
     "General Purpose Worklist Management Meta SOP Class", false, nullptr},
    {"InstanceAvailabilityNotificationSOPClass", "1.2.840.10008.5.1.4.33",
     "Instance Availability Notification SOP Class", false, nullptr},
    {"RTBeamsDeliveryInstructionStorage", "1.2.840.10008.5.1.4.34.1",
     "RT Beams Delivery Instruction Storage (Supp 74 Frozen Draft)", false, nullptr},
    {"RTConventionalMachineVerification", "1.2.840.10008.5.1.4.34.2",
     "RT Conventional Machine Verification (Supp 74 Frozen Draft)", false, nullptr},
    {"RTIonMachineVerification", "1.2.840.10008.5.1.4.34.3",
     "RT Ion Machine Verification (Supp 74 Frozen Draft)", false, nullptr},
    {"UnifiedProcedureStepPushSOPClass", "1.2.840.10008.5.1.4.34.4.1",
     "Unified Procedure Step - Push SOP Class", false, nullptr},
    {"UnifiedProcedureStepWatchSOPClass", "1.2.840.10008.5.1.4.34.4.2",
     "Unified Procedure Step - Watch SOP Class", false, nullptr},
    {"UnifiedProcedureStepPullSOPClass", "1.2.840.10008.5.1.4.34.4.3",
     "Unified Procedure Step - Pull SOP Class", false, nullptr},
    {"UnifiedProcedureStepEventSOPClass", "1.2.840.10008.5.1.4.34.4.4",
     "Unified Procedure Step - Event SOP Class", false, nullptr},
    {"GeneralRelevantPatientInformationQuery", "1.2.840.10008.5.1.4.37.1",
     "General Relevant Patient Information Query", false, nullptr},
    {"BreastImagingRelevantPatientInformationQuery", "1.2.840.10008.5.1.4.37.2",
     "Breast Imaging Relevant Patient Information Query", false, nullptr},
    {"CardiacRelevantPatientInformationQuery", "1.2.840.10008.5.1.4.37.3",
     "Cardiac Relevant Patient Information Query", false, nullptr},
    {"HangingProtocolStorage", "1.2.840.10008.5.1.4.38.1", "Hanging Protocol Storage", false, nullptr},
    {"HangingProtocolInformationModel_FIND", "1.2.840.10008.5.1.4.38.2",
     "Hanging Protocol Information Model - FIND", false, nullptr},
    {"HangingProtocolInformationModel_MOVE", "1.2.840.10008.5.1.4.38.3",
     "Hanging Protocol Information Model - MOVE", false, nullptr},
    {"ProductCharacteristicsQuerySOPClass", "1.2.840.10008.5.1.4.41",
     "Product Characteristics Query SOP Class", false, nullptr},
    {"SubstanceApprovalQuerySOPClass", "1.2.840.10008.5.1.4.42", "Substance Approval Query SOP Class", false,
     nullptr},
    {"VantelReportSOPClass", nullptr, "Vantel Private Report SOP Class", false, ".20.1"},
};

// The fixed UIDs by text, built once; concurrent first callers wait for it. The private report
// class is compared on each lookup instead, because its root is a setting that may be configured
// after the first lookup.
const std::map<std::string, Enum>& FixedUids() {
    // The lambda is called on the spot, and its result initialises the static, so the work is done
    // on the first call and later calls go straight to the return. If building throws, for
    // instance when memory runs out, the static stays uninitialised and the next call builds
    // again. Once built, the map is const and nothing changes it, so the reference handed out
    // stays usable and lookups need no lock of their own.
    static const std::map<std::string, Enum> uids = [] {
        // Recorded inside the lambda, so the count follows builds and not lookups: a thousand
        // calls to FromCode after a successful first build add nothing. Moved outside the lambda,
        // it would count every call.
        TableBuildCount::Record(TableBuildCount::SOPClassMap);
        std::map<std::string, Enum> map;
        // The loop index is the enum value, which holds only while the rows stand in enum order. A
        // new SOP class therefore needs its row at the same position as its enumerator; a row put
        // in elsewhere shifts every later UID to a neighbouring value. A row too many does not
        // compile, but with one too few the language fills the end of the array with null pointers
        // and false.
        for (int32_t value = 0; value < Count; ++value) {
            // The private report row has a null uid and is left out here, because building a
            // std::string key from a null pointer is undefined. FromCode makes up for it with its
            // last comparison.
            if (kRows[value].uid) {
                // emplace leaves an existing key alone, so if two rows ever carried the same UID,
                // the one with the lower enum value would be found and the later one could be
                // written by ToCode but not read back as itself.
                map.emplace(kRows[value].uid, static_cast<Enum>(value));
            }
        }
        return map;
    }();
    return uids;
}

} // namespace

// The row's full UID, returned as a new string. A row with a fixed uid gives exactly that text. A
// row without one must have uidUnderRoot set, since appending a null pointer to a string is
// undefined.
std::string Entry::Uid() const {
    // The root is asked for on every call, so a change of the setting shows in the next result.
    // The part in the table brings its own leading dot: where the root is "1.2.3", ".20.1" gives
    // "1.2.3.20.1". A root ending in a dot would produce two dots in a row.
    return uid ? std::string(uid) : UIDRoot::Get() + uidUnderRoot;
}

// The row of a value, or nullptr when the value lies outside the table, for callers that must tell
// this case apart; GetEntry gives the Unknown row instead. Unknown itself is inside the table and
// gets its row, so a non-null result does not mean that the class is known. The pointer refers to
// the constant table: the caller must not delete it, and it stays good for as long as the table
// exists.
const Entry* FindEntry(const Enum& value) {
    return IsValid(value) ? &kRows[value] : nullptr;
}

// Tells whether the value can index the table. The enum can hold a number that has no row, for
// example after a cast, so the other functions go through this check before they read a row.
// Unknown passes, because it has a row of its own.
bool IsValid(const Enum& value) {
    // Count is the number of rows and so the first index past the end: Count - 1 passes, Count and
    // -1 do not.
    return value >= 0 && value < Count;
}

// Tells whether the value stands for a class with a UID to write. UnknownImageStorage counts as
// known despite its name: it differs from Unknown and has the UID "1.2.840.10008", so ToCode
// writes that text and not the fallback.
bool IsKnown(const Enum& value) {
    return IsValid(value) && value != Unknown;
}

// The row of a value, with the Unknown row standing in for everything outside the table. The
// reference is therefore always bound to a real row, and ToName and IsNonImage can read it without
// a check of their own. A caller that has to notice an invalid value should use IsValid or
// FindEntry, as the result looks the same as for Unknown.
const Entry& GetEntry(const Enum& value) {
    return kRows[IsValid(value) ? value : Unknown];
}

// The UID to write for a value. FromCode turns a UID it does not find into Unknown and the text is
// lost there, so a caller that wants to write it back unchanged must keep it and pass it as the
// fallback. With "1.2.3" kept, Unknown writes "1.2.3", while CTImageStorage writes
// "1.2.840.10008.5.1.4.1.1.2" whatever was kept.
std::string ToCode(const Enum& value, const std::string& fallback) {
    // IsKnown includes the range check, and the conditional reads the row only after it has
    // passed, so a value outside the table ends in the fallback and not in a read past the array.
    // Uid() is used rather than the uid member because that member is null for the private class.
    return IsKnown(value) ? kRows[value].Uid() : fallback;
}

// The readable description, not the row's name column: CTImageStorage gives "CT Image Storage". A
// value outside the table gives "Unknown SOP Class", the same as Unknown.
std::string ToName(const Enum& value) {
    return GetEntry(value).description;
}

// Joins code and description for display: CTImageStorage gives "'1.2.840.10008.5.1.4.1.1.2' (CT
// Image Storage)". For Unknown the fallback stands between the quotes, so a kept "1.2.3" gives
// "'1.2.3' (Unknown SOP Class)" and the reader still sees which UID was met.
std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
}

// The value of a UID, or Unknown when no class has it. The whole text must match: there is no
// trimming and no search by prefix, so "1.2.840.10008" finds UnknownImageStorage, but a longer UID
// that merely begins with it does not. A trailing blank or padding character also prevents a
// match, so the caller has to remove it first.
Enum FromCode(const std::string& uid) {
    // Bound by reference; a plain auto would copy the whole map on every lookup.
    const auto& uids = FixedUids();
    const auto found = uids.find(uid);
    if (found != uids.end()) {
        return found->second;
    }
    // Reached only when the map has no such UID, so a fixed UID wins even if the private one were
    // equal to it, and the root is read only for texts not found before. The comparison uses the
    // root as it is now: a UID written under an earlier root gives Unknown after the setting has
    // changed.
    return uid == kRows[VantelReportSOPClass].Uid() ? VantelReportSOPClass : Unknown;
}

// The negated image flag of the row. The flag decides, not the wording of the name:
// MRSpectroscopyStorage is flagged as an image, while HardcopyColorImageStorageSOPClass and
// SegmentationStorage are not. Unknown and values outside the table count as non-image, because
// the Unknown row's flag is false; UnknownImageStorage counts as an image. Whoever adds a row must
// therefore set the flag with care, since nothing derives it from the UID.
bool IsNonImage(const Enum& value) {
    return !GetEntry(value).image;
}

// Chooses one storage class for a modality that can have several, from the modality alone. The
// choice is the general class and not a special form: CT gives CTImageStorage and not
// EnhancedCTImageStorage, and MR likewise. It is no inverse of anything here, so a class that was
// read from data should be kept and not worked out again from its modality.
Enum FromModality(const Modality::Enum& modality) {
    switch (modality) {
    case Modality::CR:
        return ComputedRadiographyImageStorage;
    case Modality::CT:
        return CTImageStorage;
    case Modality::MR:
        return MRImageStorage;
    case Modality::NM:
        // The current class, whose UID ends in ".20"; the retired one ending in ".5" stays in the
        // table only as a value of its own.
        return NuclearMedicineImageStorage;
    case Modality::US:
        // The current class ending in ".6.1", not the retired ".6". Multi-frame ultrasound has a
        // separate class, which this function does not return.
        return UltrasoundImageStorage;
    case Modality::OT:
        // The general secondary capture class, ending in ".7"; its multi-frame variants, ".7.1" to
        // ".7.4", depend on the pixel format, which the modality does not tell.
        return SecondaryCaptureImageStorage;
    case Modality::XA:
        return XRayAngiographicImageStorage;
    default:
        // Every modality without a case ends here, and the result is not Unknown: IsKnown is true
        // for it, IsNonImage is false, and ToCode writes "1.2.840.10008" and ignores its fallback.
        // A caller that wants to detect an unmapped modality has to compare with
        // UnknownImageStorage.
        return UnknownImageStorage;
    }
}

} // namespace Orvane::DataModule::SOPClass
