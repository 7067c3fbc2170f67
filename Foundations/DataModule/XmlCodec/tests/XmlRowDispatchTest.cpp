/*
 * Checks the entry points WriteRowToXml and ReadRowFromXml, which take a plain DataRow and find
 * the mapping for it, or return false when there is none. It also covers the destination rows,
 * DICOM servers and file repositories, by exact text, by handwritten input and by a write, read
 * and write again. The last test puts rows of many kinds under one root, has the printed document
 * judged by LintDocument, then parses it again and compares the text.
 */
#include <gtest/gtest.h>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/ImplantBrandDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/TransferDataRow.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/XmlDestinationCodec.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlRowDispatch.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using namespace Testing;

// Adds nothing to DataRow, so it stands for a row whose type the dispatch has no mapping for.
class RowWithoutType : public DataRow {};

TEST(XmlRowDispatch, RowsWithoutMappingAreNeitherWrittenNorRead) {
    RowMaker maker;
    ImplantBrandDataRow brand;
    RowWithoutType none;
    // An instance row normally has a mapping, but one made for this SOP class falls into the
    // Report category, which is refused. The category matters here, not just the C++ class.
    InstanceDataRow& report = *maker.DataSet().NewInstanceRow(SOPClass::VantelReportSOPClass);
    ASSERT_EQ(report.GetCategory(), DataRowCategory::Report);
    report.m_SOPInstanceUID.SetValue("kept");
    // The casts give the braced list a single element type; three different pointer types would
    // not compile here.
    for (DataRow* row : {static_cast<DataRow*>(&brand), static_cast<DataRow*>(&none), static_cast<DataRow*>(&report)}) {
        Scratch scratch;
        // A refused row must leave the parent untouched, with no empty element behind.
        EXPECT_FALSE(WriteRowToXml(*row, scratch.Parent()));
        EXPECT_FALSE(scratch.Parent().HasChildren());
        // The XML holds a valid uid, so the report would change to "new" if a refused read still
        // touched the row. The check after the loop expects "kept".
        EXPECT_FALSE(ReadRowFromXml(scratch.Load("<instance><string key=\"uid\" value=\"new\"/></instance>"), *row));
    }
    EXPECT_EQ(report.m_SOPInstanceUID.GetValue(), "kept");
}

TEST(XmlRowDispatch, ADicomServerIsWrittenWithItsVersionAndOnlyTheFieldsItHas) {
    DicomServerDataRow row;
    DicomServerDataType& server = row.GetDicomServer();
    server.Guid.SetValue("1.2.3");
    // The bell character is not allowed in XML and is written as a question mark.
    server.Description.SetValue("bell\x07");
    // Booleans are written in lower case whatever the case they were set from.
    server.Enabled.FromString("TRUE");
    server.CalledAeTitle.SetValue("ARCHIVE");
    server.StorageSupported.FromString("false");
    // RunTimeFlag has a value but no element in the expected text: it is not part of the document.
    // Fields that are still null, such as the port, are missing because they are null.
    server.RunTimeFlag.FromString("YES");
    server.ResponseTimeout.SetValue(30);
    EXPECT_EQ(WrittenRow(row), "<dicomserver version=\"1.0\">"
                               "<string key=\"guid\" value=\"1.2.3\" />"
                               "<string key=\"description\" value=\"bell?\" />"
                               "<boolean key=\"enabled\" value=\"true\" />"
                               "<string key=\"calledaetitle\" value=\"ARCHIVE\" />"
                               "<boolean key=\"storagesupported\" value=\"false\" />"
                               "<number key=\"responsetimeout\" value=\"30\" />"
                               "</dicomserver>");
}

TEST(XmlRowDispatch, ADicomServerIsReadFromWhatOtherToolsWrite) {
    Scratch scratch;
    DicomServerDataRow row;
    // No child below names this host, so it must be null after the read, not "stale".
    row.GetDicomServer().CalledHostName.SetValue("stale");
    // "True" is accepted in mixed case, and so are the keys. "abc" has no leading number and gives
    // port 0, which is a value and not null. The runtimeflag child is ignored even though the row
    // has such a member, matching the writer, which leaves it out.
    ASSERT_TRUE(ReadRowFromXml(scratch.Load("<dicomserver version=\"1.0\">"
                                            "<boolean key=\"VerificationSupported\" value=\"True\"/>"
                                            "<number key=\"calledportnumber\" value=\"abc\"/>"
                                            "<string key=\"runtimeflag\" value=\"YES\"/>"
                                            "<string key=\"location\" value=\"/srv\"/>"
                                            "<string key=\"CallingAeTitle\" value=\"ME\"/>"
                                            "</dicomserver>"),
                               row));
    const DicomServerDataType& server = row.GetDicomServer();
    EXPECT_TRUE(server.VerificationSupported.GetValue());
    EXPECT_FALSE(server.CalledPortNumber.IsNull());
    EXPECT_EQ(server.CalledPortNumber.GetValue(), 0);
    EXPECT_TRUE(server.RunTimeFlag.IsNull());
    EXPECT_TRUE(server.CalledHostName.IsNull());
    EXPECT_EQ(server.CallingAeTitle.GetValue(), "ME");
}

TEST(XmlRowDispatch, DestinationsComeBackEqual) {
    DicomServerDataRow server;
    DicomServerDataType& settings = server.GetDicomServer();
    settings.UserName.SetValue("Archiv Süd");
    settings.CalledHostName.SetValue("pacs.example");
    settings.CalledPortNumber.SetValue(104);
    settings.ConnectionTimeout.SetValue(5);
    settings.DebugTracing.FromString("true");
    // False is set on purpose: it has to come back as a value and must not be mistaken for an
    // unset flag.
    settings.XRay3DSupported.FromString("false");
    DicomServerDataRow readServer;
    const RoundTrip serverTexts = WriteReadWrite(server, readServer);
    EXPECT_EQ(serverTexts.first, serverTexts.second);
    EXPECT_TRUE(readServer.GetDicomServer() == settings);
    EXPECT_TRUE(readServer.GetDicomServer().Guid == settings.Guid);

    FileRepositoryDataRow repository;
    repository.GetFileRepository().Location.SetValue("/mnt/export");
    repository.GetFileRepository().InDistributionList.FromString("true");
    repository.GetFileRepository().Description.SetValue("USB");
    FileRepositoryDataRow readRepository;
    const RoundTrip repositoryTexts = WriteReadWrite(repository, readRepository);
    EXPECT_EQ(repositoryTexts.first, repositoryTexts.second);
    EXPECT_NE(repositoryTexts.first.find("<string key=\"location\" value=\"/mnt/export\" />"), std::string::npos);
    EXPECT_TRUE(readRepository.GetFileRepository() == repository.GetFileRepository());
}

TEST(XmlRowDispatch, EveryDocumentWrittenIsWellFormedXml) {
    RowMaker maker;
    PatientDataRow& patient = *maker.DataSet().NewPatientRow();
    // Markup characters, both kinds of quotes, control characters and non-ASCII letters in one
    // value. The blank after \x02 also ends the hex escape.
    patient.m_PatientID.SetValue("<&>\"' \x01\x02 ünïcödé");
    patient.m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic)[PersonNameComponent::FamilyName].SetValue(
        "O'Brien & \"Sons\"");
    StudyDataRow& study = *maker.DataSet().NewStudyRow();
    // A CDATA end and a comment are harmless only if they stay plain attribute text.
    study.m_StudyDescription.SetValue("]]> <!-- -->");
    SeriesDataRow& series = *maker.DataSet().NewSeriesRow(SOPClass::DigitalXRayImageStorage_ForPresentation);
    series.m_Modality.FromString("DX");
    EquipmentDataRow& equipment = *maker.DataSet().NewEquipmentRow(SOPClass::SecondaryCaptureImageStorage);
    // The backslash is also the sign that joins several software versions, so here it occurs
    // inside a single one.
    equipment.m_SoftwareVersions[0].SetValue("a\\b");
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    dx.m_SOPInstanceUID.SetValue("1.2");
    dx.m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::T_21);
    // The key starts with a digit, which no XML name may do. The length 5 counts the four letters
    // of "mode" and the control character.
    dx.m_CustomData["3DACQ_SCAN_MODE"] = PointerDataType(std::string("mode\x03", 5));
    TransferDataRow transfer;
    DicomServerDataRow server;
    server.GetDicomServer().Description.SetValue("tab\there");

    // The rows are the same for each document type, so what varies is the document around them.
    for (int32_t type : {XmlDocumentType::Unknown, XmlDocumentType::DicomStore, XmlDocumentType::DicomServers}) {
        VantelTiXmlDocument document(type);
        // Wraps the root of the document without copying it: what is written through the wrapper
        // appears in PrintedText below.
        VantelTiXmlElement root(document.RootElement());
        for (const DataRow* row : std::initializer_list<const DataRow*>{&transfer, &patient, &study, &series,
                                                                         &equipment, &dx, &server}) {
            ASSERT_TRUE(WriteRowToXml(*row, root));
        }
        // dx was already written as a single row in the loop; here it goes in once more through
        // the instance list, so both paths end up in the text.
        ASSERT_TRUE(WriteInstanceListToXml(dx, root));
        const std::string text = document.PrintedText();
        const LintVerdict verdict = LintDocument(text);
        if (verdict == LintVerdict::ToolMissing) {
            // The skip leaves the whole test, so without xmllint the reading part below does not
            // run either.
            GTEST_SKIP() << "xmllint is not installed";
        }
        EXPECT_EQ(verdict, LintVerdict::WellFormed) << text;

        // What was written reads back the same.
        VantelTiXmlDocument again(text);
        ASSERT_NE(again.RootElement(), nullptr);
        EXPECT_EQ(again.PrintedText(), text);
        VantelTiXmlElement readRoot(again.RootElement());
        PatientDataRow& readPatient = *maker.DataSet().NewPatientRow();
        ASSERT_TRUE(ReadRowFromXml(*readRoot.FirstChild("patient"), readPatient));
        // Everything comes back as set except the two control characters, which were replaced on
        // writing and stay question marks.
        EXPECT_EQ(readPatient.m_PatientID.ToDisplayString(), "<&>\"' ?? ünïcödé");
    }
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
