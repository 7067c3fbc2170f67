/*
 * Checks the milling record as an XML document and as items in an instance's custom data. The
 * document tests write a record with Serialize, read it with Deserialize, and feed the reader
 * hand-built texts to show which items each version demands and that a refused document leaves the
 * tested values alone. The item tests move the record and the interface version through an
 * unlinked instance row. The shared Sample record and the item lists give the values that the
 * expectations refer to.
 */
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MillingDeserialize.h"
#include "Mesh/MillingInformation.h"
#include "Mesh/MillingSerialize.h"
#include "MeshTestSupport.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace MillingInformation;
using Orvane::DataModule::InstanceDataRow;
using Orvane::DataModule::PatientDataSet;
using Orvane::DataModule::SOPClass::RawDataStorage;

namespace {

// The reference holds characters with a meaning in XML, the volume 123.4567 has one digit more
// than the document keeps, and 1e-7 and 1.5e12 cover very small and very large numbers.
Parameters Sample() {
    Parameters p;
    p.SetManufacturer("Blockmaker");
    p.SetBrand("Lux");
    p.SetReference("A2 <14>");
    p.SetColour("A2");
    p.SetCommercialDimension(14, 15, 18);
    p.SetRealDimension(14.1, 15.2, 18.3);
    p.SetWorkDimension(12, 13, 16);
    p.SetBaseDimensionH(2.5);
    p.SetBlockShift(0.25, -0.5);
    p.SetVolumeRestoration(123.4567);
    p.SetSurfaceRestoration(98.7);
    p.SetVolumeToExtract(1e-7);
    p.SetSurfaceToExtract(1.5e12);
    return p;
}

// Values are pasted in without escaping, so callers must pass text without markup characters. A
// null version leaves the attribute out altogether.
std::string Items(const std::vector<std::pair<const char*, const char*>>& items, const char* version) {
    std::string text = "<?xml version=\"1.0\"?><MillingInformations";
    if (version != nullptr) {
        text += std::string(" version=\"") + version + "\"";
    }
    text += "><BlockDescription><items>";
    for (const auto& [name, value] : items) {
        text += std::string("<item name=\"") + name + "\" value=\"" + value + "\"/>";
    }
    return text + "</items></BlockDescription></MillingInformations>";
}

// The items every version needs. The numbers run from 1 to 6 here and on to 10 in the next list,
// so a value read into the wrong field can be told by its number.
const std::vector<std::pair<const char*, const char*>> FirstTen = {
    {"manufacturer", "M"},          {"brand", "B"},                 {"reference", "R"},
    {"colour", "C"},                {"commercialDimensionX", "1"}, {"commercialDimensionY", "2"},
    {"commercialDimensionZ", "3"}, {"realDimensionX", "4"},        {"realDimensionY", "5"},
    {"realDimensionZ", "6"}};
// Needed from version 1.1 on; the 7 of volumeRestoration is the value the table below looks for.
const std::vector<std::pair<const char*, const char*>> LastFour = {
    {"volumeRestoration", "7"}, {"surfaceRestoration", "8"}, {"volumeToExtract", "9"}, {"surfaceToExtract", "10"}};

TEST(MillingDocument, AFreshRecordWritesVersionOnePointTwoWithAllTwentyItems) {
    std::string text;
    ASSERT_TRUE(Serialize(Parameters()).Write(text));
    EXPECT_EQ(MeshTest::XmlLintComplaint(text), "");
    // Position 0 means that the text begins with the declaration, newline included.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    EXPECT_STREQ(document.child("MillingInformations").attribute("version").value(), "1.2");
    const pugi::xpath_node_set items = document.select_nodes("/MillingInformations/BlockDescription/items/item");
    ASSERT_EQ(items.size(), 20u);
    EXPECT_STREQ(items[0].node().attribute("name").value(), "manufacturer");
    // An unset text is written as an empty value and an unset number as "0"; neither item is left
    // out.
    EXPECT_STREQ(items[0].node().attribute("value").value(), "");
    EXPECT_STREQ(items[19].node().attribute("name").value(), "surfaceToExtract");
    EXPECT_STREQ(items[19].node().attribute("value").value(), "0");
    // One tab for each level: the root has none, BlockDescription one, items two and item three.
    EXPECT_NE(text.find("\n\t\t\t<item"), std::string::npos);
}

TEST(MillingDocument, RoundTripsWithSixSignificantDigits) {
    std::string text;
    ASSERT_TRUE(Serialize(Sample()).Write(text));
    EXPECT_NE(text.find("value=\"123.457\""), std::string::npos);
    // The search ends before the closing angle bracket, because XML allows that sign in an
    // attribute either escaped or as it is.
    EXPECT_NE(text.find("value=\"A2 &lt;14"), std::string::npos);
    Parameters back;
    ASSERT_TRUE(Deserialize(back).Read(text));
    // 123.4567 was written as 123.457, and parsing that text gives exactly the double of this
    // literal.
    EXPECT_EQ(back.GetVolumeRestoration(), 123.457);
    EXPECT_EQ(back.GetReference(), "A2 <14>");
    EXPECT_EQ(back.GetVersion(), "1.2");
    double y = 0;
    double z = 0;
    back.GetBlockShift(y, z);
    EXPECT_EQ(y, 0.25);
    EXPECT_EQ(z, -0.5);
    // Only this value lost a digit, so the full one is put back before the comparison. The shifts
    // were checked by themselves above because equality ignores them.
    back.SetVolumeRestoration(123.4567);
    EXPECT_TRUE(back == Sample());
}

TEST(MillingDocument, TheVersionDecidesWhichItemsMustBeThere) {
    const std::vector<std::pair<const char*, const char*>> withLastFour = [] {
        auto items = FirstTen;
        items.insert(items.end(), LastFour.begin(), LastFour.end());
        return items;
    }();
    // The version is compared as a number: "1.10" counts as 1.1, so the last four items are read
    // and the work dimensions are not asked for. A missing version behaves like 1.0. In the 1.2
    // case the document does hold volumeRestoration 7, yet 99 stays, since a refused document must
    // not change the record halfway.
    const struct {
        const char* what;
        std::string text;
        bool read;
        double workX;      // 99 = kept from before
        double restoration; // 99 = kept from before
    } cases[] = {
        {"version 1.0, ten items", Items(FirstTen, "1.0"), true, 99, 99},
        {"no version, ten items", Items(FirstTen, nullptr), true, 99, 99},
        {"version 1.1 without its four items", Items(FirstTen, "1.1"), false, 99, 99},
        {"version 1.1 with its four items", Items(withLastFour, "1.1"), true, 99, 7},
        {"version 1.10 is below 1.2", Items(withLastFour, "1.10"), true, 99, 7},
        {"version 1.2 without work dimensions", Items(withLastFour, "1.2"), false, 99, 99},
        {"one of the first ten missing", Items(std::vector<std::pair<const char*, const char*>>(
                                                    FirstTen.begin() + 1, FirstTen.end()),
                                                "1.0"),
         false, 99, 99},
        {"another root", "<Milling version=\"1.2\"/>", false, 99, 99},
        {"no items", "<MillingInformations version=\"1.0\"><BlockDescription/></MillingInformations>", false, 99, 99},
        {"not XML", "garbage", false, 99, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Parameters p;
        // 99 occurs in none of the documents, so finding it after Read proves that the field was
        // not touched.
        p.SetWorkDimension(99, 99, 99);
        p.SetVolumeRestoration(99);
        EXPECT_EQ(Deserialize(p).Read(c.text), c.read);
        double x = 0;
        double y = 0;
        double z = 0;
        p.GetWorkDimension(x, y, z);
        EXPECT_EQ(x, c.workX);
        EXPECT_EQ(p.GetVolumeRestoration(), c.restoration);
    }
    // Values that are not numbers read as 0; the texts of the record came from the document.
    Parameters p;
    auto items = FirstTen;
    // Index 4 is commercialDimensionX. Read still succeeds, and x starts at 1 so that the 0 must
    // come from the record.
    items[4].second = "wide";
    ASSERT_TRUE(Deserialize(p).Read(Items(items, "1.0")));
    double x = 1;
    double y = 1;
    double z = 1;
    p.GetCommercialDimension(x, y, z);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(p.GetManufacturer(), "M");
}

TEST(MillingDocument, RecordsEqualIgnoringShiftsAndVersion) {
    Parameters a = Sample();
    Parameters b = Sample();
    // Both records are equal in all other fields, so only the shifts and the version differ at
    // this point.
    b.SetBlockShift(9, 9);
    b.SetVersion("0.1");
    EXPECT_TRUE(a == b);
    // Numbers are compared without a tolerance: a difference of 1e-9 already makes the records
    // unequal.
    b.SetSurfaceRestoration(98.7 + 1e-9);
    EXPECT_TRUE(a != b);
}

TEST(MillingInformationItems, MoveThroughTheInstancesCustomData) {
    PatientDataSet dataSet;
    // The row is not linked to a series or patient; its custom data is all that Read and Write
    // need here.
    InstanceDataRow* row = dataSet.NewInstanceRow(RawDataStorage);
    ASSERT_NE(row, nullptr);
    ::MillingInformation::MillingInformation information;
    // A row without the milling item is refused.
    EXPECT_FALSE(information.Read(*row));
    information.SetParameters(Sample());
    information.SetInterfaceSemanticVersion(1, 2, 3);
    ASSERT_TRUE(information.Write(*row));
    std::string version;
    // The interface version is a separate item of plain text next to the milling document, its
    // three numbers joined by dots.
    ASSERT_TRUE(Orvane::ObjectsIO::GetCustomDataText(*row, InterfaceSemanticVersionKey, version));
    EXPECT_EQ(version, "1.2.3");

    ::MillingInformation::MillingInformation back;
    ASSERT_TRUE(back.Read(*row));
    Parameters parameters;
    back.GetParameters(parameters);
    EXPECT_EQ(parameters.GetManufacturer(), "Blockmaker");
    EXPECT_EQ(back.GetInterfaceSemanticVersionText(), "1.2.3");

    // An empty version text removes its item.
    ::MillingInformation::MillingInformation noVersion;
    // Writes to the row that still holds "1.2.3" from above, so the item must really be removed
    // and not merely left unwritten, while the milling item stays.
    noVersion.Write(*row);
    EXPECT_FALSE(row->m_CustomData.Contains(InterfaceSemanticVersionKey));
    EXPECT_TRUE(row->m_CustomData.Contains(MillingInformationKey));
}

TEST(MillingInformationItems, SemanticVersionIsTheFirstThreeNumberGroup) {
    const struct {
        const char* text;
        std::int32_t major, minor, patch;
    } cases[] = {{"10.20.30", 10, 20, 30},   {"1.2", 0, 0, 0},       {"v1.2.3.4", 1, 2, 3},
                 {"x 7.8.9 y", 7, 8, 9},     {"", 0, 0, 0},          {"1.2.99999999999", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PatientDataSet dataSet;
        InstanceDataRow* row = dataSet.NewInstanceRow(RawDataStorage);
        ::MillingInformation::MillingInformation information;
        // Puts the milling item into the row, without which Read would return false; the version
        // text is set afterwards so that this Write cannot remove it.
        information.Write(*row);
        Orvane::ObjectsIO::SetCustomDataText(*row, InterfaceSemanticVersionKey, c.text);
        ASSERT_TRUE(information.Read(*row));
        // Starting from -1 shows that an expected 0 was set by the call.
        std::int32_t major = -1;
        std::int32_t minor = -1;
        std::int32_t patch = -1;
        information.GetInterfaceSemanticVersion(major, minor, patch);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(patch, c.patch);
    }
}

} // namespace
