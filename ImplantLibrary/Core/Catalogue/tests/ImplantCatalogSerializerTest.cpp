// The implant catalogue: what a document reads into (defaults, number forms, case rules), the documents
// it refuses with their reports, and catalogues written and read back, judged by xmllint.
#include "Catalogue/ImplantCatalogSerializer.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "XmlCodec/VantelTiXmlDocument.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include <wx/log.h>

namespace {

using ImplantLibrary::ImplantCatalogItem;
using ImplantLibrary::ImplantCatalogList;
using namespace ImplantLibrary::ImplantCatalogSerializer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The toolkit's log records of a test, level and text.
class LoggedRecords : public wxLog {
public:
    // wxLog::SetActiveTarget gives back the target it replaces, so one initialiser both starts the
    // capture and keeps what the destructor needs.
    LoggedRecords() : m_Previous(wxLog::SetActiveTarget(this)) {}
    // The active target is a raw pointer to this object, which the tests keep on the stack.
    // Without putting the former target back, wxLog would go on writing to a destroyed object once
    // the test ends.
    ~LoggedRecords() override { wxLog::SetActiveTarget(m_Previous); }
    // Kept in order of arrival. Tests compare the whole list, so one record too many fails them as
    // surely as a missing one.
    std::vector<std::string> records;

protected:
    // Overridden at record level because the level is still known here. Only wxLOG_Error becomes
    // "error: "; a warning or plain message both become "message: ". The base class is not called,
    // so nothing captured is printed.
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) override {
        records.push_back((level == wxLOG_Error ? "error: " : "message: ") + text.utf8_string());
    }

private:
    // Held only to be put back, never deleted here.
    wxLog* m_Previous;
};

// Serves as input for the reading tests and as expected output for the writing test, so the space
// before "?>" and the final line break have to match what the serializer writes.
const std::string Header = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n";

// A catalogue of one manufacturer and brand holding the implant elements given.
std::string Catalogue(const std::string& implants, const std::string& rootAttributes = "type=\"implantlibrary\"") {
    // The brand carries its own colour 9,9,9 and model "x" on purpose: an implant that took over
    // its brand's values would show a 9 or an "x" in the tests. The XML comment before the brand
    // checks that the reader passes over nodes that are no elements.
    return Header + "<vantel " + rootAttributes + "><manufacturer id=\"m\" name=\"Maker\" version=\"7\">" +
           "<!-- a comment --><brand id=\"b\" name=\"Line\" r=\"9\" g=\"9\" b=\"9\" model=\"x\">" + implants +
           "</brand></manufacturer></vantel>";
}

// Name, model, version and status are always given, since a missing one is reported or refuses the
// document. Callers must not repeat these four in their attributes, because XML allows an
// attribute only once per element.
std::string Implant(const std::string& attributes, const std::string& children = std::string()) {
    return "<implant name=\"R1\" model=\"t\" version=\"2\" status=\"new\" " + attributes + ">" + children +
           "</implant>";
}

// Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a function
// that returns an item. If the count is not one, the caller gets a default item instead of front()
// on a possibly empty list.
ImplantCatalogItem ReadOne(const std::string& text) {
    ImplantCatalogList items;
    EXPECT_TRUE(DeserializeText(text, items)) << text;
    return items.size() == 1 ? items.front() : ImplantCatalogItem();
}

TEST(ImplantCatalogueReading, ReadsEveryAttributeOfAnImplantAndItsAbutment) {
    LoggedRecords log;
    // "lenght" is the format's own spelling; corrected here, the length would no longer be read.
    // The loose "text" before the abutment checks that the reader looks for the first element, not
    // the first node. The "id" and "sx" attributes reach no field checked below.
    const ImplantCatalogItem item = ReadOne(Catalogue(Implant(
        "id=\"ignored\" upperdiameter=\"4.1\" lowerdiameter=\"3.5\" lenght=\"11.5\" r=\"10\" g=\"20\" b=\"30\" "
        "sx=\"5\" with_abutment=\"1\" cataloglength=\"12\" headdiameter=\"4.8\" headlength=\"1.5\"",
        "text<abutmentdata mode=\"angled\" basediameter=\"4.5\" baselength=\"2\" outputangle=\"15\" "
        "outputlength=\"6\" outputdiameter=\"3.8\" axisangle=\"7.5\"/>")));
    const auto& description = item.m_Description;
    EXPECT_EQ("Maker", description.m_ManufacturerName);
    EXPECT_EQ("Line", description.m_BrandName);
    EXPECT_EQ("R1", description.m_ModelName);
    // Two attributes are called "version": the manufacturer's 7 becomes the catalogue version, the
    // implant's 2 the model version.
    EXPECT_EQ("7", description.m_CatalogueVersion);
    EXPECT_EQ("2", description.m_ModelVersion);
    EXPECT_EQ("new", description.m_ModelStatus);
    EXPECT_EQ("t", description.m_ModelCode);
    EXPECT_DOUBLE_EQ(4.1, description.m_UpperDiameter);
    EXPECT_DOUBLE_EQ(3.5, description.m_LowerDiameter);
    EXPECT_DOUBLE_EQ(11.5, description.m_Length);
    EXPECT_EQ(10, description.m_Red);
    EXPECT_EQ(20, description.m_Green);
    EXPECT_EQ(30, description.m_Blue);
    // No attribute in the document sets the first flag. The system flag comes from the root's
    // "issystem", which this document leaves out.
    EXPECT_FALSE(description.m_FirstFlag);
    EXPECT_FALSE(description.m_SystemFlag);
    EXPECT_TRUE(description.m_AbutmentFlag);
    EXPECT_DOUBLE_EQ(12.0, description.m_CatalogueLength);
    EXPECT_DOUBLE_EQ(12.0, description.m_SecondCatalogueLength) << "the body length takes the catalogue length";
    EXPECT_DOUBLE_EQ(4.8, description.m_HeadDiameter);
    EXPECT_DOUBLE_EQ(1.5, description.m_HeadLength);
    // The mode is a word in the file and a number in the item: "straight" is 1, "angled" is 2, and
    // a word that is neither reads as 0.
    EXPECT_EQ(2, item.m_Abutment.mode);
    EXPECT_DOUBLE_EQ(4.5, item.m_Abutment.baseDiameter);
    EXPECT_DOUBLE_EQ(2.0, item.m_Abutment.baseLength);
    EXPECT_DOUBLE_EQ(15.0, item.m_Abutment.outputAngle);
    EXPECT_DOUBLE_EQ(6.0, item.m_Abutment.outputLength);
    EXPECT_DOUBLE_EQ(3.8, item.m_Abutment.outputDiameter);
    EXPECT_DOUBLE_EQ(7.5, item.m_Abutment.axisAngle);
    EXPECT_DOUBLE_EQ(-1.0, item.m_Sleeve.internalDiameter) << "the catalogue carries no sleeve";
    // A complete implant must read without a single report; the attributes that are ignored are
    // not reported either.
    EXPECT_THAT(log.records, IsEmpty());
}

// One implant's attributes, and what one field of the item reads as.
struct FieldCase {
    const char* what;
    std::string attributes;
    std::string children;
    // Each case picks its field through a plain function returning double, so that one table can
    // cover measures, integer colours, the mode and a flag.
    double (*field)(const ImplantCatalogItem&);
    double expected;
};

double Apical(const ImplantCatalogItem& item) {
    return item.m_Description.m_LowerDiameter;
}
double CatalogueLength(const ImplantCatalogItem& item) {
    return item.m_Description.m_CatalogueLength;
}
double BodyLength(const ImplantCatalogItem& item) {
    return item.m_Description.m_SecondCatalogueLength;
}
double Red(const ImplantCatalogItem& item) {
    return item.m_Description.m_Red;
}
double Mode(const ImplantCatalogItem& item) {
    return item.m_Abutment.mode;
}
double BaseDiameter(const ImplantCatalogItem& item) {
    return item.m_Abutment.baseDiameter;
}
double AxisAngle(const ImplantCatalogItem& item) {
    return item.m_Abutment.axisAngle;
}
// The flag as 1 or 0, to fit the table's double.
double WithAbutment(const ImplantCatalogItem& item) {
    return item.m_Description.m_AbutmentFlag ? 1 : 0;
}

// Each case changes one implant's attributes or child and looks at a single field, so a failure
// names the rule that broke.
TEST(ImplantCatalogueReading, NumberFormsDefaultsAndTheAbutmentRule) {
    const std::string straight = "<abutmentdata mode=\"straight\" basediameter=\"4\"/>";
    // A measure that cannot be read is -1, a colour or flag 0. Reading stops at the first
    // character that does not fit: "3.25mm" gives 3.25 and "12x" gives 12. With lenght 10 and
    // cataloglength -2, the negative value is dropped and both catalogue and body length become
    // 10. The abutment is read only when the flag is not 0 and a child element exists, whatever
    // that child's name; otherwise its measures stay -1 and its axis angle 0. Mode words are
    // case-sensitive, so "Straight" gives 0.
    const FieldCase cases[] = {
        {"a comma as decimal separator", "lowerdiameter=\"3,5\"", "", Apical, 3.5},
        {"text after the number", "lowerdiameter=\"3.25mm\"", "", Apical, 3.25},
        {"no number", "lowerdiameter=\"abc\"", "", Apical, -1.0},
        {"missing", "", "", Apical, -1.0},
        {"no catalogue length", "lenght=\"10\"", "", CatalogueLength, 10.0},
        {"a negative catalogue length", "lenght=\"10\" cataloglength=\"-2\"", "", CatalogueLength, 10.0},
        {"the body length follows", "lenght=\"10\" cataloglength=\"-2\"", "", BodyLength, 10.0},
        {"neither length", "", "", CatalogueLength, -1.0},
        {"a colour that is no integer", "r=\"x\"", "", Red, 0.0},
        {"a colour with trailing text", "r=\"12x\"", "", Red, 12.0},
        {"with_abutment of 2", "with_abutment=\"2\"", "", WithAbutment, 1.0},
        {"with_abutment that is no integer", "with_abutment=\"yes\"", "", WithAbutment, 0.0},
        {"the abutment", "with_abutment=\"1\"", straight, Mode, 1.0},
        {"a mode in capitals", "with_abutment=\"1\"", "<abutmentdata mode=\"Straight\"/>", Mode, 0.0},
        {"an abutment of any name", "with_abutment=\"1\"", "<other mode=\"angled\"/>", Mode, 2.0},
        {"an abutment without flag", "with_abutment=\"0\"", straight, BaseDiameter, -1.0},
        {"the flag without abutment", "with_abutment=\"1\"", "", BaseDiameter, -1.0},
        {"the flag without abutment, its axis", "with_abutment=\"1\"", "", AxisAngle, 0.0},
        {"an abutment without axis", "with_abutment=\"1\"", straight, AxisAngle, 0.0},
    };
    for (const FieldCase& c : cases) {
        const ImplantCatalogItem item = ReadOne(Catalogue(Implant(c.attributes, c.children)));
        EXPECT_DOUBLE_EQ(c.expected, c.field(item)) << c.what;
    }
}

TEST(ImplantCatalogueReading, StatusIsLowerCasedAndIsSystemMarksEveryItem) {
    // The first implant below has no model and no version; this catches those reports, which are
    // not the subject here.
    LoggedRecords log;
    EXPECT_EQ("update", ReadOne(Catalogue("<implant name=\"a\" status=\"UPDATE\"/>")).m_Description.m_ModelStatus);
    // The type may have any value as long as it is there. "issystem" counts as set for any integer
    // but 0, so -3 marks the items, while "yes" is no integer and does not.
    const std::pair<const char*, bool> roots[] = {
        {"type=\"implantlibrary\" issystem=\"1\"", true}, {"type=\"x\" issystem=\"-3\"", true},
        {"type=\"implantlibrary\" issystem=\"0\"", false}, {"type=\"implantlibrary\" issystem=\"yes\"", false},
        {"type=\"implantlibrary\"", false}};
    for (const auto& [root, system] : roots) {
        ImplantCatalogList items;
        // Two implants, because the mark stands once on the root and has to reach both items. The
        // ASSERTs stop the test before items[1] is touched on a shorter list.
        ASSERT_TRUE(DeserializeText(Catalogue(Implant("") + Implant(""), root), items)) << root;
        ASSERT_EQ(2u, items.size());
        EXPECT_EQ(system, items[0].m_Description.m_SystemFlag) << root;
        EXPECT_EQ(system, items[1].m_Description.m_SystemFlag) << root;
    }
}

TEST(ImplantCatalogueReading, MissingTextsAreReportedAndReadEmpty) {
    LoggedRecords log;
    ImplantCatalogList items;
    ASSERT_TRUE(DeserializeText(Header + "<vantel type=\"implantlibrary\"><manufacturer name=\"M\"><brand name=\"B\">"
                                         "<implant name=\"I\" with_abutment=\"1\"><abutmentdata/></implant>"
                                         "</brand></manufacturer></vantel>",
                                items));
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ("", items[0].m_Description.m_CatalogueVersion);
    EXPECT_EQ("", items[0].m_Description.m_ModelCode);
    EXPECT_EQ(0, items[0].m_Abutment.mode);
    // "attirbute" is spelled as the serializer logs it; the comparison is exact.
    const std::string missing = "error: ImplantCatalogserializer::Deserialize missing attirbute ";
    // The order follows the walk through the document: the first "version" is the manufacturer's,
    // then come the implant's model, version and status, and last the abutment's mode. The missing
    // measures and colours are not reported, and none of these gaps makes the reading fail.
    EXPECT_THAT(log.records, ElementsAre(missing + "version", missing + "model", missing + "version",
                                         missing + "status", missing + "mode"));
}

// A document and what reading it answers, keeps and reports.
struct DocumentCase {
    const char* what;
    std::string text;
    // The answer of DeserializeText.
    bool read;
    // Counted even when the reading fails, since items read before the failure stay in the list.
    std::size_t items;
    std::vector<std::string> records;
};

TEST(ImplantCatalogueReading, RefusesDocumentsItCannotRead) {
    const std::string missingName = "error: ImplantCatalogserializer::Deserialize missing attirbute name";
    // A hundred thousand opening tags that are never closed. A parser that calls itself once per
    // level could run out of stack on them; the document has to be answered with false instead.
    std::string deep;
    for (int level = 0; level < 100000; ++level) {
        deep += "<a>";
    }
    // A catalogue without manufacturers is a success with no items, while a root without type is
    // refused silently and one of another name with a report. A missing name refuses the document
    // at any of the three levels, but an implant read before it is kept. The text cut short ends
    // inside a tag: 57 characters of header, 30 of root and 33 of manufacturer make 120, just
    // after name="Maker".
    const DocumentCase cases[] = {
        {"a catalogue without manufacturer", Header + "<vantel type=\"implantlibrary\"/>", true, 0, {}},
        {"a root of another name", Header + "<catalogue type=\"implantlibrary\"/>", false, 0, {"message: bad root: "}},
        {"a root without type", Header + "<vantel version=\"1.0\"><manufacturer name=\"M\"/></vantel>", false, 0, {}},
        {"only a declaration", Header, false, 0, {}},
        {"only a comment", "<!-- nothing -->", false, 0, {}},
        {"not XML", "implants", false, 0, {}},
        {"cut short", Catalogue(Implant("")).substr(0, 120), false, 0, {}},
        {"a manufacturer without name", Header + "<vantel type=\"t\"><manufacturer version=\"1\"/></vantel>", false, 0,
         {missingName}},
        {"a brand without name",
         Header + "<vantel type=\"t\"><manufacturer name=\"M\" version=\"1\"><brand/></manufacturer></vantel>", false,
         0, {missingName}},
        {"an implant without name after a good one", Catalogue(Implant("") + "<implant model=\"t\"/>"), false, 1,
         {missingName}},
        {"elements of any name at each level",
         Header + "<vantel type=\"t\"><m name=\"M\" version=\"1\"><b name=\"B\"><i name=\"I\" model=\"t\" "
                  "version=\"1\" status=\"s\"/></b></m></vantel>",
         true, 1, {}},
        {"nesting a hundred thousand deep", Header + "<vantel type=\"t\">" + deep, false, 0, {}},
    };
    for (const DocumentCase& c : cases) {
        // A new log for each document, so that one case's records cannot count for the next.
        LoggedRecords log;
        ImplantCatalogList items;
        EXPECT_EQ(c.read, DeserializeText(c.text, items)) << c.what;
        EXPECT_EQ(c.items, items.size()) << c.what;
        EXPECT_EQ(c.records, log.records) << c.what;
    }
}

TEST(ImplantCatalogueReading, AppendsToTheItemsGiven) {
    // Two default items stand in the list beforehand. Reading must leave them in front and put the
    // new one at index 2, so a caller wanting only the new document has to pass an empty list.
    ImplantCatalogList items(2);
    ASSERT_TRUE(DeserializeText(Catalogue(Implant("")), items));
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("R1", items[2].m_Description.m_ModelName);
}

ImplantCatalogItem Item(const std::string& manufacturer, const std::string& brand, const std::string& model) {
    ImplantCatalogItem item;
    // The values are chosen to show what writing changes: "New" must come out in lower case, the
    // model code holds characters XML has to escape, and 4.123456 has one digit more than the six
    // that are written. The first two flags are true although the file has no place for them per
    // item; the third, the abutment flag, is false until a test sets it.
    item.m_Description = Orvane::DataModule::ImplantModelDescription(
        manufacturer, brand, model, "5", "3", "New", "templ<&>\"", 11.5, 3.25, 4.123456, 12, 34, 56, true, true, false,
        10.0, 4.5, 1.5);
    return item;
}

// The ids are new UIDs at each write: the text with each of them as "*".
std::string WithoutIds(const std::string& text) {
    // Only digits and dots are replaced, so an id of any other form, or an empty one, stays in the
    // text and fails the comparison.
    return std::regex_replace(text, std::regex("id=\"[0-9.]+\""), "id=\"*\"");
}

void ExpectWellFormed(const std::string& path) {
    // A machine without the tool does not fail the test; the exact comparisons still hold there.
    if (!OrvaneTest::HaveTool("xmllint")) {
        std::cout << "xmllint is not installed: the written catalogue is not judged\n";
        return;
    }
    // --noout keeps xmllint from printing the document, which is shown only when it is refused.
    EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", path}).Succeeded()) << OrvaneTest::ReadFile(path);
}

TEST(ImplantCatalogueWriting, WritesSortedRunsOfManufacturersAndBrandsWithTheirAttributes) {
    OrvaneTest::ScopedTempDir folder;
    ImplantCatalogItem angled = Item("Maker", "Line", "A 10");
    angled.m_Description.m_AbutmentFlag = true;
    angled.m_Abutment.mode = 2;
    angled.m_Abutment.baseDiameter = 4.0;
    angled.m_Abutment.outputAngle = 17.5;
    ImplantCatalogItem unknownMode = Item("Maker", "Line", "B 12");
    unknownMode.m_Description.m_AbutmentFlag = true;
    // No word stands for 7, so it has to be written as "unknow".
    unknownMode.m_Abutment.mode = 7;
    // Deliberately out of order, with the two Maker/Line items apart. Unless the writer sorts by
    // manufacturer, brand and model before it groups, "Maker" would be opened more than once.
    const ImplantCatalogList items = {unknownMode, Item("Other", "Line", "C"), angled, Item("Maker", "Another", "Z")};
    const std::string path = folder.File("catalogue.xml");
    ASSERT_TRUE(SaveFile(path, items));
    const std::string written = OrvaneTest::ReadFile(path);
    // TinyXML quotes a value holding '"' with "'".
    const std::string implantTail = "upperdiameter=\"4.12346\" lowerdiameter=\"3.25\" lenght=\"11.5\" r=\"12\" "
                                    "g=\"34\" b=\"56\" model='templ&lt;&amp;&gt;&quot;' sx=\"0\" sy=\"0\" sz=\"0\" "
                                    "version=\"3\" status=\"new\"";
    // Items have no colour or model for a brand, so these are written as zeros and an empty text.
    const std::string brand = " r=\"0\" g=\"0\" b=\"0\" model=\"\">\n";
    // Compares the whole text, so attribute order and the indentation of four spaces count too.
    // The manufacturer's version is the items' catalogue version 5. An item without abutment
    // closes in its own tag; one with the flag gets an abutmentdata child, in which measures never
    // set appear as -1 and the axis angle as 0.
    EXPECT_EQ(Header + "<vantel type=\"implantlibrary\" version=\"1.0\">\n"
                  "    <manufacturer id=\"*\" name=\"Maker\" version=\"5\">\n"
                  "        <brand id=\"*\" name=\"Another\"" + brand +
                  "            <implant id=\"*\" name=\"Z\" " + implantTail +
                  " with_abutment=\"0\" cataloglength=\"10\" headdiameter=\"4.5\" headlength=\"1.5\" />\n"
                  "        </brand>\n"
                  "        <brand id=\"*\" name=\"Line\"" + brand +
                  "            <implant id=\"*\" name=\"A 10\" " + implantTail +
                  " with_abutment=\"1\" cataloglength=\"10\" headdiameter=\"4.5\" headlength=\"1.5\">\n"
                  "                <abutmentdata mode=\"angled\" basediameter=\"4\" baselength=\"-1\" "
                  "outputangle=\"17.5\" outputlength=\"-1\" outputdiameter=\"-1\" axisangle=\"0\" />\n"
                  "            </implant>\n"
                  "            <implant id=\"*\" name=\"B 12\" " + implantTail +
                  " with_abutment=\"1\" cataloglength=\"10\" headdiameter=\"4.5\" headlength=\"1.5\">\n"
                  "                <abutmentdata mode=\"unknow\" basediameter=\"-1\" baselength=\"-1\" "
                  "outputangle=\"-1\" outputlength=\"-1\" outputdiameter=\"-1\" axisangle=\"0\" />\n"
                  "            </implant>\n"
                  "        </brand>\n"
                  "    </manufacturer>\n"
                  "    <manufacturer id=\"*\" name=\"Other\" version=\"5\">\n"
                  "        <brand id=\"*\" name=\"Line\"" + brand +
                  "            <implant id=\"*\" name=\"C\" " + implantTail +
                  " with_abutment=\"0\" cataloglength=\"10\" headdiameter=\"4.5\" headlength=\"1.5\" />\n"
                  "        </brand>\n"
                  "    </manufacturer>\n"
                  "</vantel>\n",
              WithoutIds(written));
    ExpectWellFormed(path);

    // Every id is a new one, and a second write gives others.
    const std::regex id("id=\"([0-9.]+)\"");
    std::vector<std::string> ids;
    // The default-constructed iterator `end` marks the end of the matches. The iterator refers to
    // the expression, which is why `id` is a named variable and not a temporary.
    for (std::sregex_iterator at(written.begin(), written.end(), id), end; at != end; ++at) {
        ids.push_back((*at)[1]);
    }
    ASSERT_EQ(9u, ids.size()) << "two manufacturers, three brands, four implants";
    // adjacent_find sees only neighbouring duplicates, so the ids are sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end()));
    ASSERT_TRUE(SaveFile(path, items));
    // The two writes must differ, and by nothing but their ids.
    EXPECT_NE(written, OrvaneTest::ReadFile(path));
    EXPECT_EQ(WithoutIds(written), WithoutIds(OrvaneTest::ReadFile(path)));
}

TEST(ImplantCatalogueWriting, WhatIsWrittenReadsBackSortedAsAPersonalCatalogue) {
    OrvaneTest::ScopedTempDir folder;
    ImplantCatalogItem abutment = Item("Maker", "Line", "A");
    abutment.m_Description.m_AbutmentFlag = true;
    // In order: mode, base diameter, base length, output angle, output length, output diameter,
    // axis angle.
    abutment.m_Abutment = {1, 4.5, 2.0, 0.0, 6.5, 3.75, 12.5};
    // Empty names are written as empty attributes. Those are present, so the document still reads,
    // unlike one whose name is missing.
    ImplantCatalogItem unnamed = Item("", "", "");
    unnamed.m_Description.m_ModelStatus = "Update";
    const ImplantCatalogList items = {Item("Maker", "Line", "B"), abutment, unnamed, Item("Ärzte ∑", "Ünï", "ø 4,5")};
    const std::string path = folder.File("catalogue.xml");
    ASSERT_TRUE(SaveFile(path, items));
    ExpectWellFormed(path);

    ImplantCatalogList read;
    ASSERT_TRUE(DeserializeText(OrvaneTest::ReadFile(path), read));
    ASSERT_EQ(4u, read.size());
    // The order expected back: empty names first, then models A and B of the same brand, and last
    // the manufacturer beginning with a letter outside ASCII.
    const ImplantCatalogList sorted = {unnamed, abutment, items[0], items[3]};
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        // The expected item is the original less what the file cannot carry: both flags are lost,
        // the status is in lower case and 4.123456 comes back as 4.12346.
        Orvane::DataModule::ImplantModelDescription expected = sorted[at].m_Description;
        expected.m_FirstFlag = false;
        expected.m_SystemFlag = false;
        expected.m_ModelStatus = at == 0 ? "update" : "new";
        expected.m_UpperDiameter = 4.12346;
        EXPECT_EQ(expected, read[at].m_Description) << at;
        EXPECT_EQ(sorted[at].m_Description.m_AbutmentFlag, read[at].m_Description.m_AbutmentFlag) << at;
    }
    EXPECT_EQ(1, read[1].m_Abutment.mode);
    EXPECT_DOUBLE_EQ(4.5, read[1].m_Abutment.baseDiameter);
    EXPECT_DOUBLE_EQ(2.0, read[1].m_Abutment.baseLength);
    // A real zero has to come back as 0, not as the -1 of a measure never set.
    EXPECT_DOUBLE_EQ(0.0, read[1].m_Abutment.outputAngle);
    EXPECT_DOUBLE_EQ(6.5, read[1].m_Abutment.outputLength);
    EXPECT_DOUBLE_EQ(3.75, read[1].m_Abutment.outputDiameter);
    EXPECT_DOUBLE_EQ(12.5, read[1].m_Abutment.axisAngle);
}

TEST(ImplantCatalogueWriting, AnEmptyListSerializesNothingAndSavesAnEmptyFile) {
    OrvaneTest::ScopedTempDir folder;
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    // False here means that there was nothing to write; not even the XML declaration may be added
    // to the document.
    EXPECT_FALSE(Serialize(document, {}));
    EXPECT_EQ(nullptr, document.FirstChild());
    const std::string path = folder.File("empty.xml");
    // The old content shows that saving an empty list still empties the file, and that SaveFile
    // counts this as success although Serialize answers false.
    OrvaneTest::WriteFile(path, "old content");
    EXPECT_TRUE(SaveFile(path, {}));
    EXPECT_EQ("", OrvaneTest::ReadFile(path));
    // SaveFile does not make missing folders; it answers false.
    EXPECT_FALSE(SaveFile(folder.File("missing/catalogue.xml"), {Item("M", "B", "I")}));
}

} // namespace
