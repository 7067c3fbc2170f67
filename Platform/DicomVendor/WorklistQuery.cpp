/*
 * Translates between the fixed-offset byte blocks and flat answer records of the C interface and
 * worklist identifiers held as DCMTK items. ReturnKeys drives both directions: the query asks for
 * each of its rows, and an answer record is filled from the same rows, so a new row changes
 * request and record together. MatchingKeys only narrows the query. The functions share no
 * changing state. Answer records and their texts come from the C heap, because FreeWorklistAnswers
 * gives them back with free.
 */
#include "WorklistQuery.h"

#include <cstdlib>
#include <cstring>

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcitem.h>
#include <dcmtk/dcmdata/dcsequen.h>

namespace DicomVendor {

namespace {

// A text field of a block: up to `size` bytes, ending early at a zero byte.
std::string Field(const unsigned char* block, int offset, int size) {
    // The length is bounded because a text as long as its field has no terminator: a 16-character
    // station AE title would otherwise read on into the next field.
    const char* start = reinterpret_cast<const char*>(block + offset);
    return std::string(start, strnlen(start, static_cast<std::size_t>(size)));
}

// Where each return key of an answer comes from: the identifier itself, the first item of the
// scheduled procedure step, or the first item of a code sequence in one of them.
enum class Level { Top, Step, StepProtocol, Procedure };

struct ReturnKey {
    // Index into the texts of an answer record, so it must stay below ETDCM_WORKLIST_ANSWER_TEXTS.
    int text;
    Level level;
    DcmTagKey tag;
};

// Index 16 has no row, so that text stays null. The code tags appear twice, and only the level
// tells the protocol code from the procedure code.
const ReturnKey ReturnKeys[] = {
    {ETDCM_ANSWER_SCHEDULED_STATION_AE, Level::Step, DCM_ScheduledStationAETitle},
    {ETDCM_ANSWER_START_DATE, Level::Step, DCM_ScheduledProcedureStepStartDate},
    {ETDCM_ANSWER_START_TIME, Level::Step, DCM_ScheduledProcedureStepStartTime},
    {ETDCM_ANSWER_MODALITY, Level::Step, DCM_Modality},
    {ETDCM_ANSWER_PERFORMING_PHYSICIAN, Level::Step, DCM_ScheduledPerformingPhysicianName},
    {ETDCM_ANSWER_SCHEDULED_STATION_NAME, Level::Step, DCM_ScheduledStationName},
    {ETDCM_ANSWER_STEP_DESCRIPTION, Level::Step, DCM_ScheduledProcedureStepDescription},
    {ETDCM_ANSWER_STEP_LOCATION, Level::Step, DCM_ScheduledProcedureStepLocation},
    {ETDCM_ANSWER_PRE_MEDICATION, Level::Step, DCM_PreMedication},
    {ETDCM_ANSWER_STEP_ID, Level::Step, DCM_ScheduledProcedureStepID},
    {ETDCM_ANSWER_CONTRAST_AGENT, Level::Step, DCM_RequestedContrastAgent},
    {ETDCM_ANSWER_REQUESTED_PROCEDURE_ID, Level::Top, DCM_RequestedProcedureID},
    {ETDCM_ANSWER_PROCEDURE_DESCRIPTION, Level::Top, DCM_RequestedProcedureDescription},
    {ETDCM_ANSWER_STUDY_INSTANCE_UID, Level::Top, DCM_StudyInstanceUID},
    {ETDCM_ANSWER_PROCEDURE_PRIORITY, Level::Top, DCM_RequestedProcedurePriority},
    {ETDCM_ANSWER_TRANSPORT_ARRANGEMENTS, Level::Top, DCM_PatientTransportArrangements},
    {ETDCM_ANSWER_ACCESSION_NUMBER, Level::Top, DCM_AccessionNumber},
    {ETDCM_ANSWER_REQUESTING_PHYSICIAN, Level::Top, DCM_RequestingPhysician},
    {ETDCM_ANSWER_REFERRING_PHYSICIAN, Level::Top, DCM_ReferringPhysicianName},
    {ETDCM_ANSWER_ADMISSION_ID, Level::Top, DCM_AdmissionID},
    {ETDCM_ANSWER_PATIENT_LOCATION, Level::Top, DCM_CurrentPatientLocation},
    {ETDCM_ANSWER_PATIENT_ID, Level::Top, DCM_PatientID},
    {ETDCM_ANSWER_OTHER_PATIENT_IDS, Level::Top, DCM_RETIRED_OtherPatientIDs},
    {ETDCM_ANSWER_PATIENT_NAME, Level::Top, DCM_PatientName},
    {ETDCM_ANSWER_BIRTH_DATE, Level::Top, DCM_PatientBirthDate},
    {ETDCM_ANSWER_SEX, Level::Top, DCM_PatientSex},
    {ETDCM_ANSWER_WEIGHT, Level::Top, DCM_PatientWeight},
    {ETDCM_ANSWER_PATIENT_STATE, Level::Top, DCM_PatientState},
    {ETDCM_ANSWER_PREGNANCY_STATUS, Level::Top, DCM_PregnancyStatus},
    {ETDCM_ANSWER_MEDICAL_ALERTS, Level::Top, DCM_MedicalAlerts},
    {ETDCM_ANSWER_CONTRAST_ALLERGIES, Level::Top, DCM_Allergies},
    {ETDCM_ANSWER_SPECIAL_NEEDS, Level::Top, DCM_SpecialNeeds},
    {ETDCM_ANSWER_PROTOCOL_CODE_VALUE, Level::StepProtocol, DCM_CodeValue},
    {ETDCM_ANSWER_PROTOCOL_CODING_SCHEME, Level::StepProtocol, DCM_CodingSchemeDesignator},
    {ETDCM_ANSWER_PROTOCOL_SCHEME_VERSION, Level::StepProtocol, DCM_CodingSchemeVersion},
    {ETDCM_ANSWER_PROTOCOL_CODE_MEANING, Level::StepProtocol, DCM_CodeMeaning},
    {ETDCM_ANSWER_PROCEDURE_CODE_VALUE, Level::Procedure, DCM_CodeValue},
    {ETDCM_ANSWER_PROCEDURE_CODING_SCHEME, Level::Procedure, DCM_CodingSchemeDesignator},
    {ETDCM_ANSWER_PROCEDURE_SCHEME_VERSION, Level::Procedure, DCM_CodingSchemeVersion},
    {ETDCM_ANSWER_PROCEDURE_CODE_MEANING, Level::Procedure, DCM_CodeMeaning},
};

// The matching keys of the key block and where they go.
struct MatchingKey {
    int offset;
    int size;
    // Only Top and Step work here, since MakeWorklistQuery puts whatever is not Top into the step
    // item.
    Level level;
    DcmTagKey tag;
};

// Each tag here is also a row of ReturnKeys at the same level, so a key left empty is still asked
// for.
const MatchingKey MatchingKeys[] = {
    {ETDCM_KEY_STATION_AE, ETDCM_KEY_STATION_AE_SIZE, Level::Step, DCM_ScheduledStationAETitle},
    {ETDCM_KEY_START_DATE, ETDCM_KEY_START_DATE_SIZE, Level::Step, DCM_ScheduledProcedureStepStartDate},
    {ETDCM_KEY_MODALITY, ETDCM_KEY_MODALITY_SIZE, Level::Step, DCM_Modality},
    {ETDCM_KEY_PERFORMING_PHYSICIAN, ETDCM_KEY_PERFORMING_PHYSICIAN_SIZE, Level::Step,
     DCM_ScheduledPerformingPhysicianName},
    {ETDCM_KEY_REQUESTED_PROCEDURE_ID, ETDCM_KEY_REQUESTED_PROCEDURE_ID_SIZE, Level::Top, DCM_RequestedProcedureID},
    {ETDCM_KEY_ACCESSION_NUMBER, ETDCM_KEY_ACCESSION_NUMBER_SIZE, Level::Top, DCM_AccessionNumber},
    {ETDCM_KEY_PATIENT_ID, ETDCM_KEY_PATIENT_ID_SIZE, Level::Top, DCM_PatientID},
    {ETDCM_KEY_PATIENT_NAME, ETDCM_KEY_PATIENT_NAME_SIZE, Level::Top, DCM_PatientName},
};

// Null for a null parent as well as for a missing or empty sequence, which lets calls be nested
// without a check between them. The item still belongs to its parent.
DcmItem* FirstItem(DcmItem* parent, const DcmTagKey& sequence) {
    DcmItem* item = nullptr;
    if (parent == nullptr || parent->findAndGetSequenceItem(sequence, item, 0).bad())
        return nullptr;
    return item;
}

DcmItem* ItemOf(DcmItem& top, Level level) {
    switch (level) {
    case Level::Top:
        return &top;
    case Level::Step:
        return FirstItem(&top, DCM_ScheduledProcedureStepSequence);
    case Level::StepProtocol:
        // Without a scheduled step the inner call gives null and the outer one passes it on.
        return FirstItem(FirstItem(&top, DCM_ScheduledProcedureStepSequence), DCM_ScheduledProtocolCodeSequence);
    case Level::Procedure:
        return FirstItem(&top, DCM_RequestedProcedureCodeSequence);
    }
    return nullptr;
}

// An empty value becomes null, so a reader of the record cannot tell it from an absent element.
// The extra byte takes the terminator: "CT" needs three.
char* CopyText(const OFString& text) {
    if (text.empty())
        return nullptr;
    char* copy = static_cast<char*>(std::malloc(text.length() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.length() + 1);
    return copy;
}

} // namespace

WorklistPeer ReadAssociationBlock(const unsigned char* block) {
    WorklistPeer peer;
    peer.host = Field(block, ETDCM_ASSOCIATION_HOST, ETDCM_ASSOCIATION_TEXT_SIZE);
    peer.calledAeTitle = Field(block, ETDCM_ASSOCIATION_CALLED_AE, ETDCM_ASSOCIATION_TEXT_SIZE);
    const unsigned char* port = block + ETDCM_ASSOCIATION_PORT;
    // Built byte by byte, so neither the machine's byte order nor the block's alignment matters:
    // 68 2B 00 00 (hex) gives 0x2B68, port 11112. Widening first keeps the top byte's shift out of
    // the sign bit of int.
    const std::uint32_t value = std::uint32_t(port[0]) | std::uint32_t(port[1]) << 8 | std::uint32_t(port[2]) << 16 |
                                std::uint32_t(port[3]) << 24;
    peer.port = static_cast<int>(static_cast<std::int32_t>(value));
    return peer;
}

// Two passes whose order matters: the first inserts every return key empty, the second puts in the
// matching values. Reversed, the empty elements would replace those values. On failure the partly
// built data set is freed with the unique_ptr.
std::unique_ptr<DcmDataset> MakeWorklistQuery(const unsigned char* keyBlock) {
    auto query = std::make_unique<DcmDataset>();
    // The sequences carry one item of universal keys each, so that the peer answers their contents.
    DcmItem* step = nullptr;
    DcmItem* protocol = nullptr;
    DcmItem* procedure = nullptr;
    // The order counts: the second call goes through the step that the first one sets, and a
    // failure ends the chain before a null step is used. The items belong to the query.
    if (query->findOrCreateSequenceItem(DCM_ScheduledProcedureStepSequence, step, 0).bad() ||
        step->findOrCreateSequenceItem(DCM_ScheduledProtocolCodeSequence, protocol, 0).bad() ||
        query->findOrCreateSequenceItem(DCM_RequestedProcedureCodeSequence, procedure, 0).bad())
        return nullptr;
    for (const ReturnKey& key : ReturnKeys) {
        DcmItem* item = key.level == Level::Top ? query.get()
                        : key.level == Level::Step ? step
                        : key.level == Level::StepProtocol ? protocol
                                                            : procedure;
        if (item->insertEmptyElement(key.tag).bad())
            return nullptr;
    }
    for (const MatchingKey& key : MatchingKeys) {
        const std::string value = Field(keyBlock, key.offset, key.size);
        if (value.empty())
            continue;
        DcmItem* item = key.level == Level::Top ? query.get() : step;
        // Replaces the empty element of the first pass: "CT" in the modality field becomes the
        // Modality of the step item.
        if (item->putAndInsertString(key.tag, value.c_str()).bad())
            return nullptr;
    }
    return query;
}

// The record starts zeroed, so keys the peer left out stay null and `next` already ends the chain.
EtDcmWorklistAnswer* MakeWorklistAnswer(DcmItem& identifier) {
    // Freed with the texts it has so far when the toolkit throws on the peer's data.
    std::unique_ptr<EtDcmWorklistAnswer, void (*)(EtDcmWorklistAnswer*)> answer(
        static_cast<EtDcmWorklistAnswer*>(std::calloc(1, sizeof(EtDcmWorklistAnswer))), FreeWorklistAnswers);
    if (answer == nullptr)
        return nullptr;
    for (const ReturnKey& key : ReturnKeys) {
        DcmItem* item = ItemOf(identifier, key.level);
        OFString value;
        // The array form joins all values with backslashes, as in A1\B2; the plain string getter
        // would give only the first.
        if (item != nullptr && item->findAndGetOFStringArray(key.tag, value).good())
            answer->texts[key.text] = CopyText(value);
    }
    // Ownership passes to the caller here, so the deleter no longer runs.
    return answer.release();
}

// Takes a null chain, and also a half-filled record, since free ignores null texts.
void FreeWorklistAnswers(EtDcmWorklistAnswer* answers) {
    while (answers != nullptr) {
        // Read before the record is freed, as the link lies inside it.
        EtDcmWorklistAnswer* next = answers->next;
        for (char* text : answers->texts)
            std::free(text);
        std::free(answers);
        answers = next;
    }
}

} // namespace DicomVendor
