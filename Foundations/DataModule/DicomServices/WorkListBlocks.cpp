#include "DicomServices/WorkListBlocks.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {

// Texts of the blocks are cut at the field's size; the byte after a cut text stays zero where the
// block has one.
void PutText(std::vector<unsigned char>& block, int offset, int size, const std::string& text) {
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size));
    std::memcpy(block.data() + offset, text.data(), length);
}

void PutText(std::vector<unsigned char>& block, int offset, int size, const WStringDataType& value,
             const MultiCharSetDataType& charSets) {
    if (!value.IsNull())
        PutText(block, offset, size, value.GetValue(charSets));
}

void PutText(std::vector<unsigned char>& block, int offset, int size, const PersonNameDataType& value,
             const MultiCharSetDataType& charSets) {
    if (!value.IsNull())
        PutText(block, offset, size, value.ToCharSetString(charSets));
}

const MultiCharSetDataType& DefaultCharSet() {
    static const MultiCharSetDataType charSet(CharSet::DefaultRepertoire);
    return charSet;
}

const char* Text(const EtDcmWorklistAnswer& answer, int index) {
    const char* text = answer.texts[index];
    return text != nullptr && text[0] != '\0' ? text : nullptr;
}

void ReadText(const EtDcmWorklistAnswer& answer, int index, WStringDataType& value) {
    if (const char* text = Text(answer, index))
        value.SetValue(DefaultCharSet(), text);
}

void ReadName(const EtDcmWorklistAnswer& answer, int index, PersonNameDataType& value) {
    if (const char* text = Text(answer, index))
        value.FromCharSetString(DefaultCharSet(), text);
}

void ReadList(const EtDcmWorklistAnswer& answer, int index, MultiCodedWStringDataType<unsigned int>& value) {
    if (const char* text = Text(answer, index))
        value.FromCharSetString(DefaultCharSet(), text, "\\");
}

void ReadCode(const EtDcmWorklistAnswer& answer, int first, CodeSequenceDataType& value) {
    ReadText(answer, first, value.m_CodeValue);
    ReadText(answer, first + 1, value.m_CodingSchemeDesignator);
    ReadText(answer, first + 2, value.m_CodingSchemeVersion);
    ReadText(answer, first + 3, value.m_CodeMeaning);
}

// A DICOM decimal or integer string, blanks around it allowed; false for anything else.
template <typename T> bool ReadNumber(const char* text, T& number) {
    std::string trimmed(text);
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    if (!trimmed.empty() && trimmed[0] == '+')
        trimmed.erase(0, 1);
    const char* end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
    return !trimmed.empty() && error == std::errc() && stop == end;
}

} // namespace

std::vector<unsigned char> MakeAssociationBlock(const PeerTexts& peer) {
    std::vector<unsigned char> block(ETDCM_ASSOCIATION_BLOCK_SIZE, 0);
    constexpr int TextLimit = ETDCM_ASSOCIATION_TEXT_SIZE - 1;
    PutText(block, ETDCM_ASSOCIATION_HOST, TextLimit, peer.host);
    PutText(block, ETDCM_ASSOCIATION_CALLED_AE, TextLimit, peer.calledAeTitle);
    const auto port = static_cast<std::uint32_t>(peer.port);
    for (int i = 0; i < 4; ++i)
        block[ETDCM_ASSOCIATION_PORT + i] = static_cast<unsigned char>(port >> (8 * i));
    return block;
}

std::vector<unsigned char> MakeKeyBlock(const WorkItemDataRow& filter) {
    std::vector<unsigned char> block(ETDCM_KEY_BLOCK_SIZE, 0);
    const MultiCharSetDataType& charSets = filter.SpecificCharacterSet;
    const StringDataType& station = filter.ScheduledStationAETitle.GetValue(0);
    if (!filter.ScheduledStationAETitle.IsNull() && !station.IsNull())
        PutText(block, ETDCM_KEY_STATION_AE, ETDCM_KEY_STATION_AE_SIZE, station.GetValue());
    if (!filter.ScheduledProcedureStepStartDateTime.IsNull())
        PutText(block, ETDCM_KEY_START_DATE, ETDCM_KEY_START_DATE_SIZE,
                filter.ScheduledProcedureStepStartDateTime.ToString(DateTimeKind::Date));
    if (!filter.Modality.IsNull())
        PutText(block, ETDCM_KEY_MODALITY, ETDCM_KEY_MODALITY_SIZE, filter.Modality.ToString());
    PutText(block, ETDCM_KEY_PERFORMING_PHYSICIAN, ETDCM_KEY_PERFORMING_PHYSICIAN_SIZE,
            filter.ScheduledPerformingPhysiciansName, charSets);
    PutText(block, ETDCM_KEY_REQUESTED_PROCEDURE_ID, ETDCM_KEY_REQUESTED_PROCEDURE_ID_SIZE,
            filter.RequestedProcedureID, charSets);
    PutText(block, ETDCM_KEY_ACCESSION_NUMBER, ETDCM_KEY_ACCESSION_NUMBER_SIZE, filter.AccessionNumber, charSets);
    PutText(block, ETDCM_KEY_PATIENT_ID, ETDCM_KEY_PATIENT_ID_SIZE, filter.PatientID, charSets);
    PutText(block, ETDCM_KEY_PATIENT_NAME, ETDCM_KEY_PATIENT_NAME_SIZE, filter.PatientsName, charSets);
    return block;
}

void ReadWorkItemAnswer(const EtDcmWorklistAnswer& answer, WorkItemDataRow& item) {
    if (const char* text = Text(answer, ETDCM_ANSWER_SCHEDULED_STATION_AE))
        item.ScheduledStationAETitle.FromString(text, "\\");
    if (const char* text = Text(answer, ETDCM_ANSWER_START_DATE))
        item.ScheduledProcedureStepStartDateTime.FromString(text, DateTimeKind::Date);
    if (const char* text = Text(answer, ETDCM_ANSWER_START_TIME))
        item.ScheduledProcedureStepStartDateTime.FromTimeString(text);
    if (const char* text = Text(answer, ETDCM_ANSWER_MODALITY))
        item.Modality.FromString(text);
    ReadName(answer, ETDCM_ANSWER_PERFORMING_PHYSICIAN, item.ScheduledPerformingPhysiciansName);
    ReadList(answer, ETDCM_ANSWER_SCHEDULED_STATION_NAME, item.ScheduledStationName);
    ReadText(answer, ETDCM_ANSWER_STEP_DESCRIPTION, item.ScheduledProcedureStepDescription);
    ReadText(answer, ETDCM_ANSWER_STEP_LOCATION, item.ScheduledProcedureStepLocation);
    ReadText(answer, ETDCM_ANSWER_PRE_MEDICATION, item.PreMedication);
    ReadText(answer, ETDCM_ANSWER_STEP_ID, item.ScheduledProcedureStepID);
    ReadText(answer, ETDCM_ANSWER_CONTRAST_AGENT, item.RequestedContrastAgent);
    ReadText(answer, ETDCM_ANSWER_REQUESTED_PROCEDURE_ID, item.RequestedProcedureID);
    ReadText(answer, ETDCM_ANSWER_PROCEDURE_DESCRIPTION, item.RequestedProcedureDescription);
    if (const char* text = Text(answer, ETDCM_ANSWER_STUDY_INSTANCE_UID))
        item.StudyInstanceUID.SetValue(text);
    ReadText(answer, ETDCM_ANSWER_PROCEDURE_PRIORITY, item.RequestedProcedurePriority);
    ReadText(answer, ETDCM_ANSWER_TRANSPORT_ARRANGEMENTS, item.PatientTransportArrangements);
    ReadText(answer, ETDCM_ANSWER_ACCESSION_NUMBER, item.AccessionNumber);
    ReadName(answer, ETDCM_ANSWER_REQUESTING_PHYSICIAN, item.RequestingPhysician);
    ReadName(answer, ETDCM_ANSWER_REFERRING_PHYSICIAN, item.ReferringPhysiciansName);
    ReadText(answer, ETDCM_ANSWER_ADMISSION_ID, item.AdmissionID);
    ReadText(answer, ETDCM_ANSWER_PATIENT_LOCATION, item.CurrentPatientLocation);
    ReadText(answer, ETDCM_ANSWER_PATIENT_ID, item.PatientID);
    ReadList(answer, ETDCM_ANSWER_OTHER_PATIENT_IDS, item.OtherPatientIDs);
    ReadName(answer, ETDCM_ANSWER_PATIENT_NAME, item.PatientsName);
    if (const char* text = Text(answer, ETDCM_ANSWER_BIRTH_DATE))
        item.PatientsBirthDate.FromString(text, DateTimeKind::Date);
    if (const char* text = Text(answer, ETDCM_ANSWER_SEX))
        item.PatientsSex.FromString(text);
    double weight = 0;
    if (const char* text = Text(answer, ETDCM_ANSWER_WEIGHT); text != nullptr && ReadNumber(text, weight))
        item.PatientsWeight.SetValue(weight);
    int pregnancy = 0;
    if (const char* text = Text(answer, ETDCM_ANSWER_PREGNANCY_STATUS); text != nullptr && ReadNumber(text, pregnancy))
        item.PregnancyStatus.FromNumber(pregnancy);
    ReadText(answer, ETDCM_ANSWER_PATIENT_STATE, item.PatientState);
    ReadList(answer, ETDCM_ANSWER_MEDICAL_ALERTS, item.MedicalAlerts);
    ReadList(answer, ETDCM_ANSWER_CONTRAST_ALLERGIES, item.ContrastAllergies);
    ReadText(answer, ETDCM_ANSWER_SPECIAL_NEEDS, item.SpecialNeeds);
    ReadCode(answer, ETDCM_ANSWER_PROTOCOL_CODE_VALUE, item.ScheduledProtocolCodeSequence);
    ReadCode(answer, ETDCM_ANSWER_PROCEDURE_CODE_VALUE, item.RequestedProcedureCodeSequence);
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
