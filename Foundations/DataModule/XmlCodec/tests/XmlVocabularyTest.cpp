/*
 * Pins down the XML vocabulary: the text given for each element, attribute, key and document type
 * id, and the lookups from text back to id. The tests go from single names to the tables as a
 * whole. Names go out in small letters and come in regardless of case, and what is not recognised
 * ends at an unknown value instead of an error. Key lookups also need the element, because one
 * text can stand for several keys.
 */
#include <gtest/gtest.h>

#include "XmlCodec/XmlAttributeId.h"
#include "XmlCodec/XmlDocumentType.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

TEST(XmlVocabulary, NamesGoOutInSmallLettersAndIdsOutsideATableFallBackToUnknown) {
    EXPECT_EQ(GetXmlElementName(XmlElementId::Vantel), "vantel");
    EXPECT_EQ(GetXmlElementName(XmlElementId::DicomServers), "dicomservers");
    EXPECT_EQ(GetXmlElementName(XmlElementId::Count), "unknown");
    // The name functions take plain integers, so a negative id must be caught as well as one past
    // the end.
    EXPECT_EQ(GetXmlElementName(-1), "unknown");
    EXPECT_EQ(GetXmlAttributeName(XmlAttributeId::Iso), "iso");
    EXPECT_EQ(GetXmlAttributeName(XmlAttributeId::Count), "unknown");
    EXPECT_EQ(GetXmlAttributeName(-7), "unknown");
    EXPECT_EQ(GetXmlKeyName(XmlKey::Count), "unknown");
    // A key's text leaves out its element's part of the enumerator: CustomData3DScanObject reads
    // "3dscanobject", ImageKVP reads "kvp".
    EXPECT_EQ(GetXmlKeyName(XmlKey::CustomData3DScanObject), "3dscanobject");
    EXPECT_EQ(GetXmlKeyName(XmlKey::ImageKVP), "kvp");
}

// The text "guid" alone cannot tell these three keys apart, which is why FindXmlKey asks for the
// element too.
TEST(XmlVocabulary, EveryGuidKeyReadsTheSameText) {
    for (XmlKey::Enum key : {XmlKey::DicomServerGuid, XmlKey::FileRepositoryGuid, XmlKey::TransferGuid}) {
        EXPECT_EQ(GetXmlKeyName(key), "guid");
    }
}

TEST(XmlVocabulary, NameLookupsIgnoreCaseButNotBlanks) {
    EXPECT_EQ(GetXmlElementId("Teeth"), XmlElementId::Teeth);
    EXPECT_EQ(GetXmlElementId("TEETH"), XmlElementId::Teeth);
    EXPECT_EQ(GetXmlElementId("teeth"), XmlElementId::Teeth);
    // Input is not trimmed: one trailing blank is enough to turn a known name into Unknown.
    EXPECT_EQ(GetXmlElementId("Teeth "), XmlElementId::Unknown);
    EXPECT_EQ(GetXmlElementId(""), XmlElementId::Unknown);
    EXPECT_EQ(GetXmlDocumentType("FileRepositories"), XmlDocumentType::FileRepositories);
    EXPECT_EQ(GetXmlDocumentType("dIcOmSeRvErS"), XmlDocumentType::DicomServers);
    EXPECT_EQ(GetXmlDocumentType("implantlibrary"), XmlDocumentType::Unknown);
}

TEST(XmlVocabulary, DocumentTypesCarryTheirCommentAndVersion) {
    EXPECT_EQ(GetXmlDocumentTypeName(XmlDocumentType::DicomServers), "dicomservers");
    EXPECT_EQ(GetXmlDocumentTypeDescription(XmlDocumentType::DicomServers), "DICOM Server database");
    EXPECT_EQ(GetXmlDocumentTypeDescription(11), "Unknown Vantel XML document type");
    EXPECT_EQ(GetXmlDocumentTypeName(-1), "unknown");
    // Unknown and ids outside the table share the version "0.0", so that value marks a type that
    // was not recognised.
    EXPECT_EQ(GetXmlDocumentVersion(XmlDocumentType::Unknown), "0.0");
    EXPECT_EQ(GetXmlDocumentVersion(XmlDocumentType::FileOperation), "1.0");
    EXPECT_EQ(GetXmlDocumentVersion(42), "0.0");
}

TEST(XmlVocabulary, KeysAreFoundOnlyUnderTheirOwnElement) {
    struct Case {
        XmlElementId::Enum element;
        const char* text;
        XmlKey::Enum key;
    };
    // The same text gives a different key under each element: "date" is StudyDate under Study but
    // SeriesDate under Series. A text that the given element lacks, such as "modality" under
    // Patient, gives Unknown and is not searched for elsewhere.
    const Case cases[] = {
        {XmlElementId::Study, "date", XmlKey::StudyDate},
        {XmlElementId::Series, "date", XmlKey::SeriesDate},
        {XmlElementId::Image, "Date", XmlKey::ImageDate},
        {XmlElementId::Patient, "BirthDate", XmlKey::PatientBirthDate},
        {XmlElementId::Patient, "modality", XmlKey::Unknown},
        {XmlElementId::Study, "uid", XmlKey::StudyUid},
        {XmlElementId::Instance, "UID", XmlKey::InstanceUid},
        {XmlElementId::ProtocolCode, "codevalue", XmlKey::ProtocolCodeValue},
        {XmlElementId::ProcedureCode, "codevalue", XmlKey::ProcedureCodeValue},
        {XmlElementId::CustomData, "ReferencedSeriesUID", XmlKey::CustomDataReferencedSeriesUID},
        // Elements without keys of their own, and ids outside the table, know only "unknown".
        {XmlElementId::Teeth, "guid", XmlKey::Unknown},
        {XmlElementId::Unknown, "unknown", XmlKey::Unknown},
        {static_cast<XmlElementId::Enum>(99), "guid", XmlKey::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindXmlKey(c.element, c.text), c.key) << GetXmlElementName(c.element) << " " << c.text;
    }
}

TEST(XmlVocabulary, EveryKeyIsFoundUnderTheElementThatOwnsIt) {
    // Each row holds the first key of a group and the element owning it; the group runs up to the
    // next row's key. Rows must therefore follow the order of the XmlKey values, and a new group
    // needs its own row. The Count row only closes the last group.
    const std::pair<int32_t, XmlElementId::Enum> groups[] = {
        {XmlKey::TransferGuid, XmlElementId::Transfer},
        {XmlKey::DicomServerGuid, XmlElementId::DicomServer},
        {XmlKey::FileRepositoryGuid, XmlElementId::FileRepository},
        {XmlKey::PatientName, XmlElementId::Patient},
        {XmlKey::StudyUid, XmlElementId::Study},
        {XmlKey::SeriesModality, XmlElementId::Series},
        {XmlKey::EquipmentManufacturer, XmlElementId::Equipment},
        {XmlKey::InstanceClass, XmlElementId::Instance},
        {XmlKey::ImageComments, XmlElementId::Image},
        {XmlKey::ProcedureDescriptionProcedureId, XmlElementId::ProcedureDescription},
        {XmlKey::ProcedureCodeValue, XmlElementId::ProcedureCode},
        {XmlKey::ProtocolCodeValue, XmlElementId::ProtocolCode},
        {XmlKey::CustomData3DScanObject, XmlElementId::CustomData},
        {XmlKey::Count, XmlElementId::Unknown},
    };
    // Stops one row early, because the body reads the row after the current one as its end.
    for (std::size_t group = 0; group + 1 < std::size(groups); ++group) {
        // If a row's key is not below the next row's, this range is empty and the test passes
        // without checking those keys.
        for (int32_t key = groups[group].first; key < groups[group + 1].first; ++key) {
            // Going from key to text and back also shows that texts are unique within an element:
            // if two of its keys shared one, the lookup could return only one of them and the
            // other would fail.
            EXPECT_EQ(FindXmlKey(groups[group].second, GetXmlKeyName(key)), key) << GetXmlKeyName(key);
        }
    }
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
