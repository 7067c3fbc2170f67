/*
 * Checks how an acquisition record turns into its XML document and back. Most tests fill a record,
 * write it with or without the header values and look at the text through pugixml, or read a
 * hand-made document into a record and look at its fields. Writing is tested for the presence,
 * order and default values of elements, reading for what happens to a field whose element is
 * missing, empty or only partly numeric. The two helpers at the top serve these two directions.
 */
#include "Mesh/AcquisitionInformation.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace Orvane::ObjectsIO;
using namespace Orvane::DataModule;

namespace {

// Returns the element names in document order, so a comparison with the result also pins the
// order. In pugixml, child() on an empty node gives another empty node, so a missing root yields
// an empty list and no crash. The check inside is an EXPECT because gtest's ASSERT macros need a
// function returning void.
std::vector<std::string> ChildNames(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    std::vector<std::string> names;
    for (const pugi::xml_node& child : document.child("vantel").child("AcquisitionInformation").children()) {
        names.emplace_back(child.name());
    }
    return names;
}

// Puts the body into the envelope as it stands, without escaping, so callers pass well-formed XML
// fragments.
std::string Document(const std::string& body) {
    return "<vantel type=\"AcquisitionInformation\"><AcquisitionInformation>" + body +
           "</AcquisitionInformation></vantel>";
}

TEST(AcquisitionInformationDocument, HeaderValuesEnterOnlyWhenAskedFor) {
    AcquisitionInformation record;
    record.m_SOPInstanceUID = "1.2.3";
    // The flags choose what goes into the record and into WriteXml; the list holds the exact
    // elements expected, in order. The identification element depends on the field being set and
    // not on the header flag, which is why it has a case of its own.
    const struct {
        bool withHeaderValues;
        bool system;
        std::vector<std::string> elements;
    } cases[] = {
        {false, false, {"SOPInstanceUID", "ProgramUID", "ProgramNumber", "ScaleFactorToMillimeters"}},
        {false, true,
         {"SOPInstanceUID", "ProgramUID", "ProgramNumber", "EquipmentCoordinateSystemIdentification",
          "ScaleFactorToMillimeters"}},
        {true, false,
         {"SOPInstanceUID", "AcquisitionDateTime", "ContentDateTime", "ProgramUID", "ProgramNumber", "KVP",
          "ExposureTime", "XRayTubeCurrent", "ImageToEquipmentMappingMatrix", "ImagePosition", "ImageOrientation",
          "VoxelSize", "ScaleFactorToMillimeters"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elements.size());
        // One record serves all cases, so the field has to be cleared again as well as set;
        // otherwise the value of the second case would show up in the third.
        if (c.system) {
            record.m_EquipmentCoordinateSystemIdentification.SetValue(EquipmentCoordinateSystemIdentification::Isocenter);
        } else {
            record.m_EquipmentCoordinateSystemIdentification.SetNull();
        }
        const std::string text = record.WriteXml(c.withHeaderValues);
        EXPECT_EQ(ChildNames(text), c.elements);
        // The document has to come out as a single line, without indentation or line breaks.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(MeshTest::XmlLintComplaint(text), "");
    }
}

TEST(AcquisitionInformationDocument, ANewRecordWritesZerosAndAScaleOfOne) {
    const std::string text = AcquisitionInformation().WriteXml(true);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node information = document.child("vantel").child("AcquisitionInformation");
    EXPECT_STREQ(information.child("ProgramNumber").text().get(), "0");
    EXPECT_STREQ(information.child("ScaleFactorToMillimeters").attribute("value").value(), "1");
    // An attribute loop passes silently when an element has no attributes. The checks after it on
    // the first attribute name and on the matrix's attribute count guard two of these elements
    // against that.
    for (const char* element : {"ImageToEquipmentMappingMatrix", "ImagePosition", "ImageOrientation", "VoxelSize"}) {
        for (const pugi::xml_attribute& attribute : information.child(element).attributes()) {
            EXPECT_STREQ(attribute.value(), "0") << element << " " << attribute.name();
        }
    }
    // The column cosines are written ahead of the row cosines.
    EXPECT_STREQ(information.child("ImageOrientation").first_attribute().name(), "xc");
    EXPECT_EQ(information.child("ImageToEquipmentMappingMatrix").select_nodes("@*").size(), 16u);
}

TEST(AcquisitionInformationDocument, RoundTripsEveryValueToSixDigits) {
    AcquisitionInformation record;
    record.m_SOPInstanceUID = "1.2.826.0.1.3680043.2.1125.2.99";
    record.m_AcquisitionDateTime.FromString("20240229134501");
    record.m_ContentDateTime.FromString("20240301080000");
    record.m_ProgramUID = "1.2.3.4";
    record.m_ProgramNumber.SetValue(42);
    record.m_KVP.SetValue(90);
    record.m_ExposureTime.SetValue(12000);
    record.m_XRayTubeCurrent.SetValue(8000.5);
    // Seven decimals are more than the text keeps: entry 15 is 15 * 1.1234567 = 16.8518505, which
    // is written with six significant digits and comes back as 16.8519. The other values in this
    // test fit into six digits and so can be compared exactly.
    for (unsigned int i = 0; i < 16; ++i) {
        record.m_ImageToEquipmentMappingMatrix[i].SetValue(i * 1.1234567);
    }
    record.m_ImagePosition[PositionCoordinates::Z].SetValue(-12.5);
    record.m_ImageOrientation[DirectionCosines::ColumnY].SetValue(1);
    record.m_ImageOrientation[DirectionCosines::RowX].SetValue(1);
    record.m_VoxelSize[2].SetValue(0.125);
    record.m_ScaleFactorToMillimeters = 25.4;

    // Reading into a new record makes sure that each compared value came from the text and was not
    // there before.
    AcquisitionInformation back;
    back.ReadXml(record.WriteXml(true), true);
    EXPECT_EQ(back.m_SOPInstanceUID, record.m_SOPInstanceUID);
    EXPECT_EQ(back.m_AcquisitionDateTime.ToString(), "20240229134501");
    EXPECT_EQ(back.m_ContentDateTime.ToString(), "20240301080000");
    EXPECT_EQ(back.m_ProgramUID, "1.2.3.4");
    EXPECT_EQ(back.m_ProgramNumber.GetValue(), 42);
    EXPECT_EQ(back.m_KVP.GetValue(), 90);
    EXPECT_EQ(back.m_ExposureTime.GetValue(), 12000);
    EXPECT_EQ(back.m_XRayTubeCurrent.GetValue(), 8000.5);
    EXPECT_NEAR(back.m_ImageToEquipmentMappingMatrix.GetValue(15).GetValue(), 16.8519, 1e-9);
    EXPECT_EQ(back.m_ImagePosition.GetValue(PositionCoordinates::Z).GetValue(), -12.5);
    EXPECT_EQ(back.m_ImageOrientation.GetValue(DirectionCosines::ColumnY).GetValue(), 1);
    EXPECT_EQ(back.m_ImageOrientation.GetValue(DirectionCosines::RowX).GetValue(), 1);
    // This cosine was never set on the written record; it comes back as 0, not as null.
    EXPECT_EQ(back.m_ImageOrientation.GetValue(DirectionCosines::ColumnX).GetValue(), 0);
    EXPECT_EQ(back.m_VoxelSize.GetValue(2).GetValue(), 0.125);
    EXPECT_EQ(back.m_ScaleFactorToMillimeters, 25.4);
}

TEST(AcquisitionInformationDocument, ReadingSetsOnlyWhatTheDocumentNames) {
    // The starting values differ from what an empty or missing element would give, so kept, reset
    // and nulled fields can be told apart. Each part below works on its own copy.
    AcquisitionInformation held;
    held.m_KVP.SetValue(80);
    held.m_ScaleFactorToMillimeters = 3;
    held.m_EquipmentCoordinateSystemIdentification.SetValue(EquipmentCoordinateSystemIdentification::Isocenter);

    AcquisitionInformation a = held;
    // Three special inputs at once: an empty number, an identification text that is not
    // recognised, and a decimal comma.
    a.ReadXml(Document("<KVP/><EquipmentCoordinateSystemIdentification>OTHER</EquipmentCoordinateSystemIdentification>"
                       "<ImageOrientation xr=\"0,5\"/>"),
              true);
    // An empty element counts as present: the value becomes -1 and the field is not null.
    EXPECT_EQ(a.m_KVP.GetValue(), -1.0);
    EXPECT_FALSE(a.m_KVP.IsNull());
    EXPECT_EQ(a.m_EquipmentCoordinateSystemIdentification.GetValue(), EquipmentCoordinateSystemIdentification::Unknown);
    EXPECT_FALSE(a.m_EquipmentCoordinateSystemIdentification.IsNull());
    EXPECT_EQ(a.m_ScaleFactorToMillimeters, 3); // no element: kept
    // The comma is taken as a decimal point, so "0,5" gives 0.5.
    EXPECT_EQ(a.m_ImageOrientation.GetValue(DirectionCosines::RowX).GetValue(), 0.5);
    // Naming one cosine is enough to set the others too: those without an attribute become 0.
    EXPECT_FALSE(a.m_ImageOrientation.GetValue(DirectionCosines::ColumnZ).IsNull());
    EXPECT_EQ(a.m_ImageOrientation.GetValue(DirectionCosines::ColumnZ).GetValue(), 0);

    AcquisitionInformation b = held;
    b.ReadXml(Document("<KVP/><ScaleFactorToMillimeters/><ProgramNumber>17th</ProgramNumber>"), false);
    EXPECT_EQ(b.m_KVP.GetValue(), 80); // header values are not read
    EXPECT_TRUE(b.m_EquipmentCoordinateSystemIdentification.IsNull()); // missing: made null
    // The element is there but has no value attribute, so the scale falls back to 1 and the held 3
    // is lost. Without the element the 3 stays, as in the first part.
    EXPECT_EQ(b.m_ScaleFactorToMillimeters, 1.0);
    // The number is read from the leading digits and the rest is dropped: "17th" gives 17.
    EXPECT_EQ(b.m_ProgramNumber.GetValue(), 17);

    AcquisitionInformation c = held;
    // The document spells the value in capitals, unlike the enumerator's name.
    c.ReadXml(Document("<EquipmentCoordinateSystemIdentification>ISOCENTER</EquipmentCoordinateSystemIdentification>"),
              true);
    EXPECT_EQ(c.m_EquipmentCoordinateSystemIdentification.GetValue(), EquipmentCoordinateSystemIdentification::Isocenter);

    // Empty text, text that is no XML, a root without the information element and a wrong root
    // name. In all four cases the record stays as it was; even the identification, which a valid
    // document lacking its element makes null, keeps its value.
    for (const char* notADocument : {"", "garbage", "<vantel/>", "<other><AcquisitionInformation/></other>"}) {
        AcquisitionInformation d = held;
        d.ReadXml(notADocument, true);
        EXPECT_FALSE(d.m_EquipmentCoordinateSystemIdentification.IsNull()) << notADocument;
        EXPECT_EQ(d.m_KVP.GetValue(), 80);
    }
}

} // namespace
