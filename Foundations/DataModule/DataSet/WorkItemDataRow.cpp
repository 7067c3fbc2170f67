#include "DataSet/WorkItemDataRow.h"

#include <string>

namespace Orvane::DataModule {

WorkItemDataRow::WorkItemDataRow()
    : StudyInstanceUID(UIDGenerator::Study, std::string()), SpecificCharacterSet(CharSet::DefaultRepertoire) {
}

WorkItemDataRow::~WorkItemDataRow() {
    WorkItemDataRow::Clear(false);
}

void WorkItemDataRow::Clear(bool releaseCustomData) {
    ScheduledStationAETitle.Clear();
    ScheduledProcedureStepStartDateTime.SetNull();
    Modality.SetNull();
    ScheduledPerformingPhysiciansName.SetNull();
    ScheduledProcedureStepDescription.SetNull();
    ScheduledStationName.Clear();
    ScheduledProcedureStepLocation.SetNull();
    ScheduledProtocolCodeSequence.Clear();
    PreMedication.SetNull();
    ScheduledProcedureStepID.SetNull();
    RequestedContrastAgent.SetNull();
    ScheduledProcedureStepStatus.SetNull();
    RequestedProcedureID.SetNull();
    RequestedProcedureDescription.SetNull();
    RequestedProcedureCodeSequence.Clear();
    StudyInstanceUID.SetNull();
    ReferencedStudySequence.Clear();
    RequestedProcedurePriority.SetNull();
    PatientTransportArrangements.SetNull();
    NamesOfIntendedRecipientsOfResults.Clear();
    RequestedProcedureText1.SetNull();
    RequestedProcedureText2.SetNull();
    AccessionNumber.SetNull();
    RequestingPhysician.SetNull();
    ReferringPhysiciansName.SetNull();
    ServiceRequestText1.SetNull();
    ServiceRequestText2.SetNull();
    AdmissionID.SetNull();
    CurrentPatientLocation.SetNull();
    ReferencedPatientSequence.Clear();
    PatientsName.SetNull();
    PatientID.SetNull();
    OtherPatientIDs.Clear();
    PatientsBirthDate.SetNull();
    PatientsSex.SetNull();
    PatientsWeight.SetNull();
    PatientDemographicText1.SetNull();
    PatientDemographicText2.SetNull();
    PatientDemographicText3.SetNull();
    PatientDemographicText4.SetNull();
    PatientState.SetNull();
    PregnancyStatus.SetNull();
    MedicalAlerts.Clear();
    ContrastAllergies.Clear();
    SpecialNeeds.SetNull();
    PatientMedicalText1.SetNull();
    SpecificCharacterSet.Clear();
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

WorkItemDataRow& WorkItemDataRow::operator=(const WorkItemDataRow& other) {
    if (this == &other) {
        return *this;
    }
    WorkItemDataRow::Clear(false);
    DataRow::operator=(other);
    ScheduledStationAETitle = other.ScheduledStationAETitle;
    ScheduledProcedureStepStartDateTime = other.ScheduledProcedureStepStartDateTime;
    Modality = other.Modality;
    ScheduledPerformingPhysiciansName = other.ScheduledPerformingPhysiciansName;
    ScheduledProcedureStepDescription = other.ScheduledProcedureStepDescription;
    ScheduledStationName = other.ScheduledStationName;
    ScheduledProcedureStepLocation = other.ScheduledProcedureStepLocation;
    ScheduledProtocolCodeSequence = other.ScheduledProtocolCodeSequence;
    PreMedication = other.PreMedication;
    ScheduledProcedureStepID = other.ScheduledProcedureStepID;
    RequestedContrastAgent = other.RequestedContrastAgent;
    ScheduledProcedureStepStatus = other.ScheduledProcedureStepStatus;
    RequestedProcedureID = other.RequestedProcedureID;
    RequestedProcedureDescription = other.RequestedProcedureDescription;
    RequestedProcedureCodeSequence = other.RequestedProcedureCodeSequence;
    StudyInstanceUID = other.StudyInstanceUID;
    ReferencedStudySequence = other.ReferencedStudySequence;
    RequestedProcedurePriority = other.RequestedProcedurePriority;
    PatientTransportArrangements = other.PatientTransportArrangements;
    NamesOfIntendedRecipientsOfResults = other.NamesOfIntendedRecipientsOfResults;
    RequestedProcedureText1 = other.RequestedProcedureText1;
    RequestedProcedureText2 = other.RequestedProcedureText2;
    AccessionNumber = other.AccessionNumber;
    RequestingPhysician = other.RequestingPhysician;
    ReferringPhysiciansName = other.ReferringPhysiciansName;
    ServiceRequestText1 = other.ServiceRequestText1;
    ServiceRequestText2 = other.ServiceRequestText2;
    AdmissionID = other.AdmissionID;
    CurrentPatientLocation = other.CurrentPatientLocation;
    ReferencedPatientSequence = other.ReferencedPatientSequence;
    PatientsName = other.PatientsName;
    PatientID = other.PatientID;
    OtherPatientIDs = other.OtherPatientIDs;
    PatientsBirthDate = other.PatientsBirthDate;
    PatientsSex = other.PatientsSex;
    PatientsWeight = other.PatientsWeight;
    PatientDemographicText1 = other.PatientDemographicText1;
    PatientDemographicText2 = other.PatientDemographicText2;
    PatientDemographicText3 = other.PatientDemographicText3;
    PatientDemographicText4 = other.PatientDemographicText4;
    PatientState = other.PatientState;
    PregnancyStatus = other.PregnancyStatus;
    MedicalAlerts = other.MedicalAlerts;
    ContrastAllergies = other.ContrastAllergies;
    SpecialNeeds = other.SpecialNeeds;
    PatientMedicalText1 = other.PatientMedicalText1;
    SpecificCharacterSet = other.SpecificCharacterSet;
    return *this;
}

} // namespace Orvane::DataModule
