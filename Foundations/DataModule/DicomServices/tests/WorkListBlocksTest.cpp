// The byte blocks of a worklist query and the reading of an answer, without any peer.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "DicomServices/WorkListBlocks.h"
#include "NetworkPeers.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;

namespace {

// The length is passed on explicitly, so zero bytes stay in the string and a comparison covers a
// field's padding as well as its text. Nothing is checked against the block's size: offset plus
// size must stay within it, which is why the callers first assert the size or read at fixed
// offsets.
std::string Bytes(const std::vector<unsigned char>& block, int offset, int size) {
    return std::string(reinterpret_cast<const char*>(block.data()) + offset, std::size_t(size));
}

bool AllZero(const std::vector<unsigned char>& block) {
    for (unsigned char byte : block)
        if (byte != 0)
            return false;
    return true;
}

TEST(WorkListBlocks, AssociationBlockCutsLongTitlesAndHostsAt29Characters) {
    const std::string title35 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    // The four bytes of this number all differ, so any other byte order in the block would show up
    // in the last check.
    DicomServerDataType server = DicomServicesTest::MakeServer(0x01020304, title35);
    server.CalledHostName.SetValue("host-name-that-is-far-too-long-for-its-field.example");
    const std::vector<unsigned char> block = MakeAssociationBlock(GetPeerTexts(server));
    // An assertion rather than an expectation, because the reads below go up to byte 95 and must
    // not run on a shorter block.
    ASSERT_EQ(block.size(), 96u);
    EXPECT_EQ(Bytes(block, 0, 30), std::string(30, '\0'));
    EXPECT_EQ(Bytes(block, 30, 29), "host-name-that-is-far-too-lon");
    // Host and title each take 30 bytes, 29 for text and one for the closing zero: the host fills
    // 30 to 58 and byte 59 ends it, the title fills 60 to 88 and byte 89 ends it.
    EXPECT_EQ(block[59], 0);
    EXPECT_EQ(Bytes(block, 60, 29), title35.substr(0, 29));
    EXPECT_EQ(block[89], 0);
    EXPECT_EQ(Bytes(block, 90, 2), std::string(2, '\0'));
    EXPECT_EQ(Bytes(block, 92, 4), std::string("\x04\x03\x02\x01", 4)) << "port little-endian";
}

TEST(WorkListBlocks, EmptyFilterSendsOnlyZeros) {
    WorkItemDataRow filter;
    const std::vector<unsigned char> keys = MakeKeyBlock(filter);
    ASSERT_EQ(keys.size(), 2704u);
    EXPECT_TRUE(AllZero(keys));
}

TEST(WorkListBlocks, StationTitleWithoutFirstValueLeavesItsFieldZero) {
    WorkItemDataRow filter;
    // Only the second value is set. The field is filled from value 0 alone, so a null there is not
    // replaced by the next value in the list.
    filter.ScheduledStationAETitle[1].SetValue("SECOND");
    EXPECT_TRUE(AllZero(MakeKeyBlock(filter)));
}

TEST(WorkListBlocks, EachSetKeyLandsInItsFieldCutToItsSize) {
    WorkItemDataRow filter;
    filter.ScheduledStationAETitle[0].SetValue("STATION_TITLE_LONGER_THAN_16");
    // The time of day is given too, but the key field holds only the eight date characters; 101500
    // must not turn up anywhere else in the block.
    filter.ScheduledProcedureStepStartDateTime.FromString("20240105101500");
    filter.Modality.FromString("CT");
    filter.ScheduledPerformingPhysiciansName.FromCharSetString(MultiCharSetDataType(), "Perf^Phys");
    filter.RequestedProcedureID.SetValue("RP001");
    filter.AccessionNumber.SetValue("ACC-0123456789-LONG");
    filter.PatientID.SetValue("PID001");
    filter.PatientsName.FromCharSetString(MultiCharSetDataType(), "Doe^John");
    const std::vector<unsigned char> keys = MakeKeyBlock(filter);
    const struct {
        int offset;
        int size;
        std::string text;
    } fields[] = {
        {0, 16, "STATION_TITLE_LO"}, {17, 8, "20240105"}, {60, 16, "CT"},   {77, 324, "Perf^Phys"},
        {648, 16, "RP001"},          {894, 16, "ACC-0123456789-L"},        {1691, 64, "PID001"},
        {1821, 324, "Doe^John"},
    };
    // Works on a copy in which each checked field is blanked. Whatever is left must be zero, so a
    // cut text that runs on past its field is caught, for instance a 17th title character at byte
    // 16.
    std::vector<unsigned char> rest = keys;
    for (const auto& field : fields) {
        std::string expected = field.text;
        // Pads the expected text with zeros to the full field, so "CT" is compared as two letters
        // and 14 zero bytes.
        expected.resize(std::size_t(field.size), '\0');
        EXPECT_EQ(Bytes(keys, field.offset, field.size), expected) << "field at " << field.offset;
        std::memset(rest.data() + field.offset, 0, std::size_t(field.size));
    }
    EXPECT_TRUE(AllZero(rest)) << "nothing outside the key fields";
}

TEST(WorkListBlocks, AnswerTextsBecomeTypedValuesAndEmptyTextsSetNothing) {
    // The braces set every text pointer to null, so an answer that is never put, such as the study
    // UID, stands for an attribute the peer did not send.
    EtDcmWorklistAnswer answer{};
    // Owns the characters that the answer only points to, and so must outlive the reading. A fixed
    // array keeps the strings in place; moving them could leave the pointers dangling.
    std::string texts[ETDCM_WORKLIST_ANSWER_TEXTS];
    auto put = [&](int index, const std::string& text) {
        texts[index] = text;
        // Taken after the assignment, since assigning may move the string's buffer.
        answer.texts[index] = texts[index].data();
    };
    // The doubled backslash is a single one in the text, the separator DICOM puts between multiple
    // values.
    put(ETDCM_ANSWER_SCHEDULED_STATION_AE, "ST1\\ST2");
    put(ETDCM_ANSWER_START_DATE, "20240105");
    put(ETDCM_ANSWER_START_TIME, "101500");
    put(ETDCM_ANSWER_MODALITY, "CT");
    put(ETDCM_ANSWER_PATIENT_NAME, "Doe^John");
    put(ETDCM_ANSWER_SEX, "");
    put(ETDCM_ANSWER_WEIGHT, " 72.5 ");
    put(ETDCM_ANSWER_PREGNANCY_STATUS, "4");
    // The text is A, two separators and C, so it has three values with an empty one in the middle.
    // That one becomes null and keeps its place, so C stays at index 2.
    put(ETDCM_ANSWER_OTHER_PATIENT_IDS, "A\\\\C");
    put(ETDCM_ANSWER_REQUESTED_PROCEDURE_ID, "RP001");
    put(ETDCM_ANSWER_ACCESSION_NUMBER, "ACC001");
    put(ETDCM_ANSWER_PROTOCOL_CODE_VALUE, "P1");
    put(ETDCM_ANSWER_PROTOCOL_CODE_MEANING, "Protocol one");
    WorkItemDataRow item;
    ReadWorkItemAnswer(answer, item);
    EXPECT_EQ(item.ScheduledStationAETitle.GetValue(0).GetValue(), "ST1");
    EXPECT_EQ(item.ScheduledStationAETitle.GetValue(1).GetValue(), "ST2");
    // Date and time arrive as two texts and are joined into one value.
    EXPECT_EQ(item.ScheduledProcedureStepStartDateTime.ToString(DateTimeKind::DateTime), "20240105101500");
    EXPECT_EQ(item.Modality.ToString(), "CT");
    EXPECT_EQ(item.PatientsName.ToString(), "Doe^John");
    EXPECT_TRUE(item.PatientsSex.IsNull()) << "an empty sex text leaves the sex null";
    EXPECT_DOUBLE_EQ(item.PatientsWeight.GetValue(), 72.5);
    EXPECT_EQ(item.PregnancyStatus.GetCode(), 4);
    EXPECT_EQ(item.OtherPatientIDs.GetValue(0).ToDisplayString(), "A");
    EXPECT_TRUE(item.OtherPatientIDs.GetValue(1).IsNull());
    EXPECT_EQ(item.OtherPatientIDs.GetValue(2).ToDisplayString(), "C");
    EXPECT_EQ(item.RequestedProcedureID.ToDisplayString(), "RP001");
    EXPECT_EQ(item.AccessionNumber.ToDisplayString(), "ACC001");
    EXPECT_EQ(item.ScheduledProtocolCodeSequence.m_CodeValue.ToDisplayString(), "P1");
    EXPECT_EQ(item.ScheduledProtocolCodeSequence.m_CodeMeaning.ToDisplayString(), "Protocol one");
    EXPECT_TRUE(item.StudyInstanceUID.IsNull());
}

TEST(WorkListBlocks, UnreadableNumbersLeaveTheirValuesNull) {
    EtDcmWorklistAnswer answer{};
    // The weight starts with readable digits, yet the whole text has to be a number: the result is
    // null, not 72.
    std::string weight = "72,5kg", pregnancy = "two";
    answer.texts[ETDCM_ANSWER_WEIGHT] = weight.data();
    answer.texts[ETDCM_ANSWER_PREGNANCY_STATUS] = pregnancy.data();
    WorkItemDataRow item;
    ReadWorkItemAnswer(answer, item);
    EXPECT_TRUE(item.PatientsWeight.IsNull());
    EXPECT_TRUE(item.PregnancyStatus.IsNull());
}

} // namespace
