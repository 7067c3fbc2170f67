/*
 * Checks how instance rows are written to and read from XML around the image itself: identity,
 * custom data, raw data, anatomy and lists of instances. SetIdentity fills the values that rows of
 * different classes share, and Children reduces an element to the names and keys of its children,
 * so that order and completeness can be compared. Writing tests put a row into a Scratch and
 * compare its text; reading tests load XML text into a Scratch and look at the row. Two forms are
 * covered: the full one from WriteRowToXml, and the short one from WriteInstanceListToXml with
 * status and file.
 */
#include <gtest/gtest.h>

#include <set>

#include "DataSet/DxImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlKey.h"
#include "XmlCodec/XmlRowDispatch.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using namespace Testing;

// The element names of the children, each followed by its key when it has one.
std::vector<std::string> Children(IXmlElement& element) {
    std::vector<std::string> names;
    // Null asks for the first child, and each child is then passed back to get the next one until
    // null is returned.
    for (IXmlElement* child = element.IterateChildren(nullptr); child != nullptr;
         child = element.IterateChildren(child)) {
        std::string key;
        // A "string" element with the key "uid" becomes "string:uid", while "image" without a key
        // stays "image".
        names.push_back(child->GetAttribute("key", key) ? child->GetName() + ":" + key : child->GetName());
    }
    return names;
}

void SetIdentity(InstanceDataRow& row) {
    row.m_SOPInstanceUID.SetValue("1.2.3.4.5");
    // The UID of the JPEG Baseline transfer syntax. The file meta information holds it, not the
    // instance's own values.
    row.m_FileMetaInformation.TransferSyntaxUID.FromString("1.2.840.10008.1.2.4.50");
    row.m_InstanceCreationDateTime.SetValue(date_time(2011, 11, 11, 11, 11, 11));
    row.m_InstanceNumber.SetValue(3);
    // The full form leaves the file out; the short form writes it under the key "file".
    row.m_SourceFile.SetValue("C:\\data\\img 1.dcm");
}

TEST(XmlInstanceCodec, ADxImageWritesItsChildrenInAFixedOrder) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    SetIdentity(dx);
    dx.m_CustomData["REFERENCED_SERIES_UID"] = PointerDataType(std::string("1.2.3"));
    // This name has no key in the document, so the writer skips it without failing.
    dx.m_CustomData["SOMETHING_ELSE"] = PointerDataType(std::string("x"));
    Scratch scratch;
    ASSERT_TRUE(WriteRowToXml(dx, scratch.Parent()));
    // The image element is present although no image value was set, because the annotation flag is
    // written in any case. Custom data comes last.
    EXPECT_EQ(Children(scratch.Row()),
              (std::vector<std::string>{"string:uid", "string:class", "string:transfersyntax", "datetime:date",
                                        "number:number", "image", "customdata"}));
    // The full form adds the readable name of the SOP class as the meaning; the short form writes
    // the UID alone.
    EXPECT_NE(scratch.Row().ToString().find("<string key=\"class\" value=\"1.2.840.10008.5.1.4.1.1.1.1\" "
                                            "meaning=\"Digital X-Ray Image Storage - For Presentation\" />"),
              std::string::npos);
    IXmlElement* custom = scratch.Row().FirstChild("customdata");
    // Stops the test here, since the next check dereferences the pointer.
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->ToString(),
              "<customdata><string key=\"referencedseriesuid\" value=\"1.2.3\" /></customdata>");
}

// These classes take the general path: the five identity elements, and neither an image nor an
// empty customdata element.
TEST(XmlInstanceCodec, RowsWithoutImageOrRawDataWriteTheirIdentityOnly) {
    RowMaker maker;
    for (SOPClass::Enum sopClass : {SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass,
                                    SOPClass::EncapsulatedPDFStorage, SOPClass::VerificationSOPClass}) {
        InstanceDataRow& row = *maker.DataSet().NewInstanceRow(sopClass);
        SetIdentity(row);
        Scratch scratch;
        ASSERT_TRUE(WriteRowToXml(row, scratch.Parent()));
        EXPECT_EQ(Children(scratch.Row()), (std::vector<std::string>{"string:uid", "string:class",
                                                                      "string:transfersyntax", "datetime:date",
                                                                      "number:number"}))
            << SOPClass::ToName(sopClass);
    }
}

// The short form wraps the instance in an "instances" element, uses the key "syntax" instead of
// "transfersyntax", and leaves out date and number although SetIdentity sets them.
TEST(XmlInstanceCodec, TheShortFormCarriesTheTransferStatusAndTheFile) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    SetIdentity(dx);
    Scratch scratch;
    ASSERT_TRUE(WriteInstanceListToXml(dx, scratch.Parent()));
    // The test sets no status, so "New" is the one a fresh row has.
    EXPECT_EQ(scratch.Row().ToString(),
              "<instances><instance status=\"New\"><string key=\"uid\" value=\"1.2.3.4.5\" />"
              "<string key=\"class\" value=\"1.2.840.10008.5.1.4.1.1.1.1\" />"
              "<string key=\"syntax\" value=\"1.2.840.10008.1.2.4.50\" />"
              "<string key=\"file\" value=\"C:\\data\\img 1.dcm\" /></instance></instances>");
    // An empty collection still produces the enclosing element, so a reader can tell an empty list
    // from a missing one.
    DataCollection<InstanceDataRow*> none;
    Scratch empty;
    ASSERT_TRUE(WriteInstanceListToXml(none, empty.Parent()));
    EXPECT_EQ(empty.Row().ToString(), "<instances />");
}

TEST(XmlInstanceCodec, AnImageChildIsReadOnlyIntoAnImageRow) {
    RowMaker maker;
    Scratch scratch;
    IXmlElement& element = scratch.Load("<instance><string key=\"uid\" value=\"9.9\"/>"
                                        "<image><number key=\"rows\" value=\"512\"/></image></instance>");
    InstanceDataRow& general = *maker.DataSet().NewInstanceRow(SOPClass::VerificationSOPClass);
    // A row that is no image cannot take the image child, so the reader reports failure instead of
    // passing over it.
    EXPECT_FALSE(ReadInstanceFromXml(element, general));
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    // The same element succeeds with an image row, so the failure above comes from the row class
    // and not from the XML.
    EXPECT_TRUE(ReadInstanceFromXml(element, dx));
    EXPECT_EQ(dx.m_ImagePixel.m_Rows.GetValue(), 512);
    // A capital letter makes another element, without key: skipped.
    EXPECT_TRUE(ReadInstanceFromXml(scratch.Load("<instance><Image><number key=\"rows\" value=\"1\"/></Image>"
                                                 "</instance>"),
                                    general));
}

// The keys "syntax" and "TransferSyntax" lead to the same field. Children are read in document
// order, so the second value replaces the first. The spelling also shows that upper and lower case
// do not matter in a key.
TEST(XmlInstanceCodec, TheLaterOfTwoTransferSyntaxesWins) {
    RowMaker maker;
    InstanceDataRow& row = *maker.DataSet().NewInstanceRow(SOPClass::VerificationSOPClass);
    Scratch scratch;
    ReadInstanceFromXml(scratch.Load("<instance status=\"Error\">"
                                     "<string key=\"syntax\" value=\"1.2.840.10008.1.2.1\"/>"
                                     "<string key=\"TransferSyntax\" value=\"1.2.840.10008.1.2.4.50\"/>"
                                     "<string key=\"file\" value=\"a/b.dcm\"/></instance>"),
                        row);
    EXPECT_EQ(row.m_FileMetaInformation.TransferSyntaxUID.ToString(), "1.2.840.10008.1.2.4.50");
    // The status comes from an attribute of the instance element, not from a child.
    EXPECT_EQ(row.m_TransferStatus.GetValue(), TransferStatus::Error);
    EXPECT_EQ(row.m_SourceFile.GetValue(), "a/b.dcm");
}

TEST(XmlInstanceCodec, CustomDataItemsGoIntoOneElementAndComeBack) {
    RowMaker maker;
    InstanceDataRow& row = *maker.DataSet().NewInstanceRow(SOPClass::VerificationSOPClass);
    PointerDataType empty;
    // A buffer that exists but has length zero. It stands beside the item without any buffer two
    // lines below, and neither may produce an element.
    empty.Set(new char[1], 0);
    row.m_CustomData["3DACQ_SCAN_MODE"] = empty;
    // The name in the row and the key in the document differ: this one is written as
    // "3dnbvolumestostitch", in a number element although the row keeps text.
    row.m_CustomData["3DACQ_NB_VOLUME_TO_STITCH"] = PointerDataType(std::string("2"));
    row.m_CustomData["3DACQ_SCAN_OBJECT"] = PointerDataType();
    Scratch scratch;
    ASSERT_TRUE(WriteCustomDataToXml(scratch.Parent(), row.m_CustomData));
    EXPECT_EQ(scratch.Parent().ToString(),
              "<root><customdata><number key=\"3dnbvolumestostitch\" value=\"2\" /></customdata></root>");

    InstanceCustomDataType read;
    // Reading turns the document key back into the name used in the row, and the value is the text
    // "2" again.
    ReadCustomDataFromXml(scratch.Row(), read);
    EXPECT_EQ(read.Count(), 1u);
    EXPECT_EQ(read.GetValue("3DACQ_NB_VOLUME_TO_STITCH").GetBytes(), "2");

    Scratch nothing;
    InstanceCustomDataType other;
    other["UNLISTED"] = PointerDataType(std::string("x"));
    ASSERT_TRUE(WriteCustomDataToXml(nothing.Parent(), other));
    // With nothing to write, the customdata element is not created at all, yet the call still
    // succeeds.
    EXPECT_FALSE(nothing.Parent().HasChildren());
}

// The acquisition date is left unset, so the content date takes its place under the same key.
// Month, day and the time parts are padded to two digits: June is "06".
TEST(XmlInstanceCodec, RawDataTakesTheContentDateWhenItHasNoAcquisitionDate) {
    RowMaker maker;
    auto& raw = maker.Instance<RawDataDataRow>(SOPClass::RawDataStorage);
    raw.m_ContentDateTime.SetValue(date_time(2015, 6, 7, 8, 9, 10));
    Scratch scratch;
    ASSERT_TRUE(WriteRawDataToXml(raw, scratch.Parent()));
    EXPECT_EQ(scratch.Row().ToString(),
              "<rawdata><datetime key=\"date\" year=\"2015\" month=\"06\" day=\"07\" hour=\"08\" minute=\"09\" "
              "second=\"10\" /></rawdata>");
}

TEST(XmlInstanceCodec, AnatomyGoesWithTheRowClassThatKeepsIt) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    dx.m_ImageLaterality.FromString("L");
    // Without a region neither the region nor its modifiers appear, and the laterality stands
    // alone.
    Scratch lateralityOnly;
    ASSERT_TRUE(WriteAnatomyToXml(dx, lateralityOnly.Parent()));
    EXPECT_EQ(lateralityOnly.Parent().ToString(),
              "<root><string key=\"laterality\" value=\"L\" meaning=\"Left\" /></root>");

    dx.m_AnatomicRegionSequence.SetValue(AnatomicRegion::Mandible);
    dx.m_AnatomicRegionSequence.m_Modifiers[0].SetValue(AnatomicModifier::Left);
    // The second modifier is no listed one and consists only of its own code value and meaning. It
    // has to be written and read by these two texts.
    dx.m_AnatomicRegionSequence.m_Modifiers[1].m_CodeValue.SetValue("X-1");
    dx.m_AnatomicRegionSequence.m_Modifiers[1].m_CodeMeaning.SetValue("own code");
    Scratch full;
    ASSERT_TRUE(WriteAnatomyToXml(dx, full.Parent()));
    const std::string modifierMeaning = AnatomicModifier::ToCodeMeaning(AnatomicModifier::Left);
    // Modifiers share one element. Values and meanings are each joined by a backslash in the same
    // order, so the second value "X-1" belongs to the second meaning "own code".
    EXPECT_EQ(full.Parent().ToString(),
              "<root><string key=\"anatomicregion\" value=\"" + AnatomicRegion::ToCodeValue(AnatomicRegion::Mandible, "") +
                  "\" meaning=\"" + AnatomicRegion::ToName(AnatomicRegion::Mandible) + "\" />" +
                  "<string key=\"anatomicregionmodifiers\" value=\"" +
                  AnatomicModifier::ToCodeValue(AnatomicModifier::Left, "") + "\\X-1\" meaning=\"" +
                  modifierMeaning + "\\own code\" />" +
                  "<string key=\"laterality\" value=\"L\" meaning=\"Left\" /></root>");

    auto& read = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    // ReadAnatomyFromXml handles one child at a time, so the loop looks up each key first, within
    // the keys of the image element. It must return true for each of the three children.
    for (IXmlElement* child = full.Parent().IterateChildren(nullptr); child != nullptr;
         child = full.Parent().IterateChildren(child)) {
        std::string key;
        child->GetAttribute("key", key);
        EXPECT_TRUE(ReadAnatomyFromXml(FindXmlKey(XmlElementId::Image, key), *child, read));
    }
    EXPECT_EQ(read.m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::Mandible);
    EXPECT_EQ(read.m_AnatomicRegionSequence.m_Modifiers.GetValue(0).GetEnum(), AnatomicModifier::Left);
    // The position matters: the own code must come back as the second modifier, after the listed
    // one.
    EXPECT_EQ(read.m_AnatomicRegionSequence.m_Modifiers.GetValue(1).m_CodeMeaning.ToDisplayString(), "own code");
    EXPECT_TRUE(read.m_ImageLaterality == dx.m_ImageLaterality);

    // A CT image keeps no laterality; a general image no anatomy at all.
    InstanceDataRow& ct = *maker.DataSet().NewInstanceRow(SOPClass::CTImageStorage);
    InstanceDataRow& general = *maker.DataSet().NewInstanceRow(SOPClass::UnknownImageStorage);
    for (InstanceDataRow* row : {&ct, &general}) {
        Scratch scratch;
        // Having no anatomy to write is no failure: the call succeeds and leaves the parent empty.
        ASSERT_TRUE(WriteAnatomyToXml(*row, scratch.Parent()));
        EXPECT_FALSE(scratch.Parent().HasChildren());
    }
}

TEST(XmlInstanceCodec, InstanceListsMakeOneRowPerInstanceElement) {
    // Three instance elements in different spellings, with a comment and a foreign element between
    // them. The name is matched regardless of case here, unlike that of the image child, and the
    // uid "x" must never turn up.
    const std::string list = "<instances>"
                             "<instance status=\"Success\"><string key=\"uid\" value=\"1\"/></instance>"
                             "<!--between-->"
                             "<Instance><string key=\"uid\" value=\"2\"/></Instance>"
                             "<other><string key=\"uid\" value=\"x\"/></other>"
                             "<INSTANCE><string key=\"uid\" value=\"3\"/></INSTANCE>"
                             "</instances>";
    RowMaker maker;
    Scratch scratch;
    DataCollection<InstanceDataRow*> rows;
    // The collection starts with a row of its own, which must be gone after reading: the count
    // below is 1, and the row left is the one with uid "1".
    rows.Add(maker.DataSet().NewInstanceRow(SOPClass::VerificationSOPClass));
    // With true as the last argument, reading ends after the first instance.
    ASSERT_TRUE(ReadInstanceListFromXml(scratch.Load(list), maker.DataSet(), rows, true));
    ASSERT_EQ(rows.GetCount(), 1u);
    EXPECT_EQ(rows.GetFirst()->m_SOPInstanceUID.GetValue(), "1");
    EXPECT_EQ(rows.GetFirst()->m_TransferStatus.GetValue(), TransferStatus::Success);

    // With false, all three instances are read into the same collection.
    ASSERT_TRUE(ReadInstanceListFromXml(scratch.Load(list), maker.DataSet(), rows, false));
    // A set makes the comparison independent of the order of the rows. A uid from the foreign
    // element would make it fail.
    std::set<std::string> uids;
    for (InstanceDataRow* row : rows) {
        uids.insert(row->m_SOPInstanceUID.GetValue());
    }
    EXPECT_EQ(uids, (std::set<std::string>{"1", "2", "3"}));

    // A data set that could not be initialised makes no row.
    struct Uninitialised : PatientDataSet {
        Uninitialised() { SetInitialized(false); }
    } uninitialised;
    // The list is the same one that was read above, so the failure comes from the data set alone.
    EXPECT_FALSE(ReadInstanceListFromXml(scratch.Load(list), uninitialised, rows, false));
}

TEST(XmlInstanceCodec, TheSopClassProbeTakesTheFirstClassOutsideTheImage) {
    // In the first case the class inside the image is passed over and "CLASS" is accepted in spite
    // of its capitals; it wins over the later one because it comes first. A missing class and a
    // UID that is not listed both give Unknown.
    const std::pair<const char*, SOPClass::Enum> cases[] = {
        {"<instance><image><string key=\"class\" value=\"1.2.840.10008.5.1.4.1.1.2\"/></image>"
         "<string key=\"CLASS\" value=\"1.2.840.10008.5.1.4.1.1.7\"/>"
         "<string key=\"class\" value=\"1.2.840.10008.5.1.4.1.1.2\"/></instance>",
         SOPClass::SecondaryCaptureImageStorage},
        {"<instance><string key=\"uid\" value=\"1.2\"/></instance>", SOPClass::Unknown},
        {"<instance><string key=\"class\" value=\"1.2.3.4\"/></instance>", SOPClass::Unknown},
    };
    for (const auto& [xml, sopClass] : cases) {
        Scratch scratch;
        // Finds the class without a row, so a caller can learn which row class to create before
        // reading the instance.
        EXPECT_EQ(ReadInstanceSopClassFromXml(scratch.Load(xml)), sopClass) << xml;
    }
}

TEST(XmlInstanceCodec, NonImageInstancesComeBackEqual) {
    RowMaker maker;
    for (SOPClass::Enum sopClass : {SOPClass::VerificationSOPClass, SOPClass::EncapsulatedPDFStorage,
                                    SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass,
                                    SOPClass::RawDataStorage}) {
        InstanceDataRow& row = *maker.DataSet().NewInstanceRow(sopClass);
        SetIdentity(row);
        row.m_CustomData["3DACQ_SCAN_OBJECT"] = PointerDataType(std::string("skull"));
        row.m_CustomData["REFERENCED_SERIES_UID"] = PointerDataType(std::string("1.2.3"));
        // Only this class has the date and the anatomy tested below, and the cast is valid only
        // for it.
        if (sopClass == SOPClass::RawDataStorage) {
            auto& raw = static_cast<RawDataDataRow&>(row);
            raw.m_AcquisitionDateTime.SetValue(date_time(2016, 1, 2, 3, 4, 5));
            raw.m_AnatomicRegionSequence.SetValue(AnatomicRegion::JawRegion);
        }
        // The new row gets the same SOP class, since the row class decides which children can be
        // read.
        InstanceDataRow& read = *maker.DataSet().NewInstanceRow(sopClass);
        const RoundTrip texts = WriteReadWrite(row, read);
        // Equal texts alone would not reveal a value that is never written, so the fields are
        // compared as well.
        EXPECT_EQ(texts.first, texts.second) << SOPClass::ToName(sopClass);
        EXPECT_TRUE(read.m_SOPClassUID == row.m_SOPClassUID);
        EXPECT_TRUE(read.m_SOPInstanceUID == row.m_SOPInstanceUID);
        EXPECT_TRUE(read.m_FileMetaInformation.TransferSyntaxUID == row.m_FileMetaInformation.TransferSyntaxUID);
        EXPECT_TRUE(read.m_InstanceCreationDateTime == row.m_InstanceCreationDateTime);
        EXPECT_TRUE(read.m_InstanceNumber == row.m_InstanceNumber);
        // Custom data is looked up by its name in the row, which shows that the document key was
        // translated back.
        EXPECT_EQ(read.m_CustomData.GetValue("3DACQ_SCAN_OBJECT").GetBytes(), "skull");
        EXPECT_EQ(read.m_CustomData.GetValue("REFERENCED_SERIES_UID").GetBytes(), "1.2.3");
        if (sopClass == SOPClass::RawDataStorage) {
            const auto& raw = static_cast<RawDataDataRow&>(read);
            EXPECT_TRUE(raw.m_AcquisitionDateTime == static_cast<RawDataDataRow&>(row).m_AcquisitionDateTime);
            EXPECT_EQ(raw.m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::JawRegion);
        }
    }
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
