/*
 * Checks how the data-definition file becomes sections, each a map from a value text to the name
 * of its element, and which files are refused. The fixture writes a text to a temporary folder and
 * reads it back through DataOverload::ReadFile. One test also passes the sections on to the maker
 * and equipment tables, to show that the two sides agree on which half of a pair is the key.
 */
#include "Core/MedicalObjects/DataOverload.h"
#include "Core/MedicalObjects/MakerEquipmentTables.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

class DataDefinitions : public testing::Test {
protected:
    // The sections of a file with that text; false when it was refused.
    bool Read(const std::string& text, DataOverload::Sections& sections) {
        const std::string path = m_Dir.File("AppDataDefs.xml");
        OrvaneTest::WriteFile(path, text);
        return DataOverload::ReadFile(path, sections);
    }

    // Belongs to the fixture, which gtest makes anew for every test, so no file is left over from
    // another test.
    OrvaneTest::ScopedTempDir m_Dir;
};

TEST_F(DataDefinitions, ReadsSectionsWithTheFirstOfEqualValuesAndOfEqualSections) {
    DataOverload::Sections sections;
    ASSERT_TRUE(Read(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<AppData name=\"Velo\" version=\"1.0.0.0\">\n"
        "  <Manufacturer><Vatech value=\"Vatech Global\"/><Imtec value=\"Vatech Global\"/></Manufacturer>\n"
        "  <Equipment><BX3D value=\"Cone 3D Neu\"/><Others/></Equipment>\n"
        "  <Equipment><BX9P value=\"Dropped\"/></Equipment>\n"
        "  <Empty/>\n"
        "</AppData>\n",
        sections));
    // Two elements claim the same value; the first keeps it, so the section has one pair and not
    // two.
    const DataOverload::Section makers = {{W("Vatech Global"), W("Vatech")}};
    EXPECT_EQ(sections[W("Manufacturer")], makers);
    // An element without a value attribute is kept under the empty text. The second Equipment
    // section is dropped whole, not merged, so its element is absent here.
    const DataOverload::Section equipment = {{W("Cone 3D Neu"), W("BX3D")}, {W(""), W("Others")}};
    EXPECT_EQ(sections[W("Equipment")], equipment);
    // The count comes first because operator[] would create the missing section and make the
    // emptiness check pass.
    EXPECT_TRUE(sections.count(W("Empty")) == 1 && sections[W("Empty")].empty());

    // Applied to the tables: the new texts act like what their element names stand for.
    EXPECT_EQ(BuildMakerTable(sections[W("Manufacturer")]).at(W("Vatech Global")), 5);
    EXPECT_EQ(BuildEquipmentTable(sections[W("Equipment")]).at(W("Cone 3D Neu")), 1);
}

TEST_F(DataDefinitions, RefusesFilesWhoseRootFailsItsChecks) {
    // One fault per text: no version, the name in another case, another version, another root
    // element, elements left open, and an empty file.
    const char* const texts[] = {
        "<AppData name=\"Velo\"><Manufacturer><Vatech value=\"X\"/></Manufacturer></AppData>",
        "<AppData name=\"velo\" version=\"1.0.0.0\"><Manufacturer><Vatech "
        "value=\"X\"/></Manufacturer></AppData>",
        "<AppData name=\"Velo\" version=\"1.0.0.1\"><Manufacturer><Vatech "
        "value=\"X\"/></Manufacturer></AppData>",
        "<Data name=\"Velo\" version=\"1.0.0.0\"><Manufacturer><Vatech value=\"X\"/></Manufacturer></Data>",
        "<AppData name=\"Velo\" version=\"1.0.0.0\"><Manufacturer>",
        "",
    };
    for (const char* text : texts) {
        DataOverload::Sections sections;
        EXPECT_FALSE(Read(text, sections)) << text;
        // The text with open elements has already begun a section when it fails, yet nothing of it
        // may reach the caller.
        EXPECT_TRUE(sections.empty()) << text;
    }
    DataOverload::Sections sections;
    EXPECT_FALSE(DataOverload::ReadFile(m_Dir.File("missing.xml"), sections));
}

TEST_F(DataDefinitions, RefusesAFileNestedDeeperThanTheXmlCodecTakes) {
    std::string text =
        "<AppData name=\"Velo\" version=\"1.0.0.0\"><Equipment><BX3D value=\"X\"/></Equipment>";
    // The root and the Equipment section before this are valid and the tags are closed again
    // below, so the depth of 200000 is the only reason to refuse.
    for (int level = 0; level < 200000; ++level) {
        text += "<a>";
    }
    for (int level = 0; level < 200000; ++level) {
        text += "</a>";
    }
    text += "</AppData>";
    DataOverload::Sections sections;
    EXPECT_FALSE(Read(text, sections));
    EXPECT_TRUE(sections.empty());
}

TEST_F(DataDefinitions, WithoutAFileBesideTheProgramEverySectionIsEmpty) {
    EXPECT_TRUE(DataOverload().GetSection(W("Manufacturer")).empty());
    EXPECT_TRUE(DataOverload().GetSection(W("Nothing")).empty());
}

} // namespace
