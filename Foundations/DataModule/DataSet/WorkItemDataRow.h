#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/CodeSequenceDataType.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/InstanceReferenceDataType.h"
#include "DataTypes/Modality.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/MultiCodedWStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/PregnancyStatus.h"
#include "DataTypes/ProcedureStepStatus.h"
#include "DataTypes/Sex.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One scheduled procedure step offered by a modality worklist server, with the requested
// procedure, the imaging service request, the visit and the patient it belongs to, in the order
// of the modality worklist information model. The same row, with some values set, is the filter
// of a worklist query: its set values are the matching keys. Work items have no row type of their own.
class WorkItemDataRow : public DataRow {
public:
    WorkItemDataRow();
    ~WorkItemDataRow() override;
    // Every value with its values, default and flags; a null study UID of the source leaves the
    // target's own default.
    WorkItemDataRow& operator=(const WorkItemDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // Scheduled procedure step.
    MultiCodedStringDataType<StringDataType, unsigned int> ScheduledStationAETitle; // (0040,0001)
    DateTimeDataType ScheduledProcedureStepStartDateTime;                           // (0040,0002) (0040,0003)
    CodedStringDataType<DataModule::Modality::Enum> Modality;                       // (0008,0060)
    PersonNameDataType ScheduledPerformingPhysiciansName;                           // (0040,0006)
    WStringDataType ScheduledProcedureStepDescription;                              // (0040,0007)
    MultiCodedWStringDataType<unsigned int> ScheduledStationName;                   // (0040,0010)
    WStringDataType ScheduledProcedureStepLocation;                                 // (0040,0011)
    CodeSequenceDataType ScheduledProtocolCodeSequence;                             // (0040,0008)
    WStringDataType PreMedication;                                                  // (0040,0012)
    WStringDataType ScheduledProcedureStepID;                                       // (0040,0009)
    WStringDataType RequestedContrastAgent;                                         // (0032,1070)
    CodedStringDataType<ProcedureStepStatus::Enum> ScheduledProcedureStepStatus;    // (0040,0020)
    // Requested procedure.
    WStringDataType RequestedProcedureID;                // (0040,1001)
    WStringDataType RequestedProcedureDescription;       // (0032,1060)
    CodeSequenceDataType RequestedProcedureCodeSequence; // (0032,1064)
    // Null, it reads a study UID of its own, made with the row.
    UIDDataType StudyInstanceUID;                                                           // (0020,000D)
    InstanceReferenceDataType ReferencedStudySequence;                                      // (0008,1110)
    WStringDataType RequestedProcedurePriority;                                             // (0040,1003)
    WStringDataType PatientTransportArrangements;                                           // (0040,1004)
    CoreMultiDataType<PersonNameDataType, unsigned int> NamesOfIntendedRecipientsOfResults; // (0040,1010)
    // Free texts of the module that no reader or writer fills.
    WStringDataType RequestedProcedureText1;
    WStringDataType RequestedProcedureText2;
    // Imaging service request.
    WStringDataType AccessionNumber;            // (0008,0050)
    PersonNameDataType RequestingPhysician;     // (0032,1032)
    PersonNameDataType ReferringPhysiciansName; // (0008,0090)
    WStringDataType ServiceRequestText1;
    WStringDataType ServiceRequestText2;
    // Visit.
    WStringDataType AdmissionID;            // (0038,0010)
    WStringDataType CurrentPatientLocation; // (0038,0300)
    // Patient identification, demographic and medical.
    InstanceReferenceDataType ReferencedPatientSequence;     // (0008,1120)
    PersonNameDataType PatientsName;                         // (0010,0010)
    WStringDataType PatientID;                               // (0010,0020)
    MultiCodedWStringDataType<unsigned int> OtherPatientIDs; // (0010,1000)
    DateTimeDataType PatientsBirthDate;                      // (0010,0030)
    // Null, it reads Other.
    CodedStringDataType<Sex::Enum> PatientsSex; // (0010,0040)
    NumberDataType<double> PatientsWeight;      // (0010,1030)
    WStringDataType PatientDemographicText1;
    WStringDataType PatientDemographicText2;
    WStringDataType PatientDemographicText3;
    WStringDataType PatientDemographicText4;
    WStringDataType PatientState; // (0038,0500)
    // Null, it reads Unknown (-1).
    CodedNumberDataType<DataModule::PregnancyStatus::Enum> PregnancyStatus; // (0010,21C0)
    MultiCodedWStringDataType<unsigned int> MedicalAlerts;                  // (0010,2000)
    MultiCodedWStringDataType<unsigned int> ContrastAllergies;              // (0010,2110)
    WStringDataType SpecialNeeds;                                           // (0038,0050)
    WStringDataType PatientMedicalText1;
    // (0008,0005): the default repertoire until an answer says otherwise.
    MultiCharSetDataType SpecificCharacterSet;
};

} // namespace Orvane::DataModule
