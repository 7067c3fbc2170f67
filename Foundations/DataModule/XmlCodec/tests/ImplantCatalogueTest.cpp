// The implant catalogue read into an implant data set and written back through its adapter: the
// attributes it reads and writes, reals in either decimal form, system and user models, catalogues it
// refuses; written catalogues judged by xmllint.
#include <gtest/gtest.h>

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImplantDataSet.h"
#include "DataSet/PatientDataSet.h"
#include "ScopedTempDir.h"
#include "XmlCodec/ImplantXmlDataAdapter.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;
using Testing::LintDocument;
using Testing::LintVerdict;

// The text starts with "<", which is how the adapter's single string argument passes for a
// catalogue rather than for a path.
std::string Catalogue(const std::string& rootAttributes, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<vantel " + rootAttributes + ">" +
           body + "</vantel>";
}

// There is no blank at the end, so anything appended must bring its own, as " issystem=\"1\""
// does.
const std::string kLibrary = "type=\"implantlibrary\" version=\"1.0\"";

// Manufacturer and brand have fixed identifiers, so two of these in one catalogue merge into a
// single manufacturer and brand with two models. The attributes go in unescaped.
std::string Implant(const std::string& attributes) {
    return "<manufacturer id=\"m1\" name=\"Maker\" version=\"3\"><brand id=\"b1\" name=\"Line\" r=\"1\" "
           "g=\"2\" "
           "b=\"3\" model=\"bm\"><implant " +
           attributes + " /></brand></manufacturer>";
}

// Every model of the data set.
std::vector<ImplantModelDataRow*> Models(const ImplantDataSet& set) {
    DataCollection<ImplantModelDataRow*> models;
    // EXPECT is used because ASSERT can only stand in a function returning void.
    EXPECT_TRUE(set.GetModels(models));
    return std::vector<ImplantModelDataRow*>(models.begin(), models.end());
}

void ExpectWellFormed(const std::string& text) {
    const LintVerdict verdict = LintDocument(text);
    if (verdict != LintVerdict::ToolMissing) {
        EXPECT_EQ(verdict, LintVerdict::WellFormed) << text;
    }
}

class ImplantCatalogue : public testing::Test {
protected:
    // The text is either a catalogue or the path of a catalogue file; the adapter tells them apart
    // itself.
    bool Fill(const std::string& text, ImplantDataSet& set) {
        ImplantXmlDataAdapter adapter(text);
        return adapter.Fill(set);
    }
    // The data set written as a catalogue; "" when the adapter refuses.
    std::string Written(ImplantDataSet& set) {
        const std::string path = m_Dir.File("written.xml");
        ImplantXmlDataAdapter adapter(path);
        // A refused update gives "", in which a search for unwanted text also finds nothing. A
        // test that checks for absence should therefore also look for something that must be
        // there.
        return adapter.Update(set) ? ReadFile(path) : std::string();
    }

    ScopedTempDir m_Dir;
};

TEST_F(ImplantCatalogue, ReadsTheModelsAttributesAndWritesThemBack) {
    ImplantDataSet set;
    ASSERT_TRUE(
        Fill(Catalogue(kLibrary, Implant("id=\"i1\" name=\"Fixture\" upperdiameter=\"4.1\" "
                                         "lowerdiameter=\"3,5\" lenght=\"2,5\" r=\"300\" g=\"-1\" b=\"x\" "
                                         "model=\"m\" sx=\"1.5\" sy=\"abc\" sz=\"2\" version=\"7\" "
                                         "status=\"old\"")),
             set));
    const std::vector<ImplantModelDataRow*> models = Models(set);
    ASSERT_EQ(models.size(), 1u);
    const ImplantModelDataRow& model = *models.front();
    EXPECT_EQ(model.m_Identifier.GetValue(), "i1");
    EXPECT_DOUBLE_EQ(model.m_UpperDiameter.GetValue(), 4.1);
    // A decimal comma reads like a point: "3,5" gives 3.5. The catalogue spells the length
    // attribute "lenght", both when read and when written.
    EXPECT_DOUBLE_EQ(model.m_LowerDiameter.GetValue(), 3.5);
    EXPECT_DOUBLE_EQ(model.m_Length.GetValue(), 2.5);
    // Colours keep only their low byte: 300 - 256 = 44, and -1 becomes 255. Text that is no number
    // leaves a colour null, while for the scale sy below it gives 0.
    EXPECT_EQ(model.m_Red.GetValue(), 44) << "the low byte of 300";
    EXPECT_EQ(model.m_Green.GetValue(), 255);
    EXPECT_TRUE(model.m_Blue.IsNull()) << "no number";
    EXPECT_DOUBLE_EQ(model.m_Sy.GetValue(), 0.0);
    EXPECT_FALSE(model.m_SystemModel.GetValue());

    const std::string text = Written(set);
    // Writing normalises the values: the comma becomes a point, and the null blue comes out as
    // "0", so null and 0 can no longer be told apart in the file.
    EXPECT_NE(text.find("<implant id=\"i1\" name=\"Fixture\" upperdiameter=\"4.1\" lowerdiameter=\"3.5\" "
                        "lenght=\"2.5\" r=\"44\" g=\"255\" b=\"0\" model=\"m\" sx=\"1.5\" sy=\"0\" sz=\"2\" "
                        "version=\"7\" status=\"old\" />"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<manufacturer id=\"m1\" name=\"Maker\" version=\"3\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<brand id=\"b1\" name=\"Line\" r=\"1\" g=\"2\" b=\"3\" model=\"bm\">"),
              std::string::npos)
        << text;
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<vantel";
    // The root follows the declaration directly, unlike in the server and repository lists, which
    // put a comment between them.
    EXPECT_EQ(text.compare(0, declaration.size(), declaration), 0) << text;
    EXPECT_EQ(text.find("<!--"), std::string::npos) << "no comment";
    ExpectWellFormed(text);
}

TEST_F(ImplantCatalogue, MissingValuesTakeTheirDefaults) {
    ImplantDataSet set;
    ASSERT_TRUE(Fill(Catalogue(kLibrary, Implant("name=\"Plain\" lenght=\"-1\"")), set));
    const ImplantModelDataRow& model = *Models(set).front();
    // A length of -1 is read as null, the same as the upper diameter that is not given at all.
    // Version, status and the scale get real defaults instead.
    EXPECT_TRUE(model.m_Length.IsNull()) << "-1 is no length";
    EXPECT_TRUE(model.m_UpperDiameter.IsNull());
    EXPECT_EQ(model.m_Version.ToDisplayString(), "0");
    EXPECT_EQ(model.m_Status.ToDisplayString(), "new");
    EXPECT_FALSE(model.m_Sx.IsNull());
    EXPECT_NE(Written(set).find("lenght=\"0\""), std::string::npos) << "an unset measure is written as 0";
}

TEST_F(ImplantCatalogue, RefusedCataloguesLeaveTheDataSetEmpty) {
    // The first four differ in version, type or root name; the type is matched by case here. Then
    // come a duplicate identifier, a cut-off document and a missing file. The duplicate only shows
    // at the second model, so Fill has to remove what it had already read.
    for (const std::string& text :
         {Catalogue("type=\"implantlibrary\" version=\"1.1\"", Implant("name=\"a\"")),
          Catalogue("type=\"ImplantLibrary\" version=\"1.0\"", Implant("name=\"a\"")),
          Catalogue("version=\"1.0\"", Implant("name=\"a\"")),
          "<Vantel " + kLibrary + ">" + Implant("name=\"a\"") + "</Vantel>",
          // Two models of one identifier under one brand.
          Catalogue(kLibrary, "<manufacturer><brand><implant id=\"twin\"/><implant id=\"twin\"/></brand>"
                              "</manufacturer>"),
          std::string("<vantel ") + kLibrary, m_Dir.File("missing.xml")}) {
        ImplantDataSet set;
        // The set is filled first, so the zero counts below prove that a refusal empties it and
        // does not merely add nothing.
        ASSERT_TRUE(Fill(Catalogue(kLibrary, Implant("name=\"before\"")), set));
        EXPECT_FALSE(Fill(text, set)) << text;
        EXPECT_EQ(set.GetManufacturerCount(), 0u) << text;
        EXPECT_EQ(set.GetModelCount(), 0u) << text;
    }
    PatientDataSet other;
    ImplantXmlDataAdapter adapter(Catalogue(kLibrary, Implant("name=\"a\"")));
    // The adapter accepts only an implant data set; any other kind is refused even though the
    // catalogue itself is valid.
    EXPECT_FALSE(adapter.Fill(other));
}

TEST_F(ImplantCatalogue, ReadsACatalogueFileAndAnImplantFileWithoutAttributes) {
    const std::string path = m_Dir.File("catalogue.xml");
    // An implantfile root is accepted with neither type nor version, although a vantel root
    // without a type is refused. Its models count as the user's, since nothing says otherwise.
    WriteFile(path, "<implantfile>" + Implant("name=\"a\"") + "</implantfile>");
    ImplantDataSet set;
    ASSERT_TRUE(Fill(path, set));
    ASSERT_EQ(Models(set).size(), 1u);
    EXPECT_FALSE(Models(set).front()->m_SystemModel.GetValue());
}

TEST_F(ImplantCatalogue, ModelsOfASystemCatalogueAreNeverWritten) {
    ImplantXmlDataAdapter system(Catalogue(kLibrary + " issystem=\"1\"", Implant("name=\"sys\"")));
    ImplantDataSet set;
    ASSERT_TRUE(system.Fill(set));
    ASSERT_EQ(Models(set).size(), 1u);
    EXPECT_TRUE(Models(set).front()->m_SystemModel.GetValue());
    const std::string text = Written(set);
    // Manufacturer and brand are left out as well when no model below them can be written, so the
    // root closes itself.
    EXPECT_NE(text.find("<vantel type=\"implantlibrary\" version=\"1.0\" />"), std::string::npos) << text;
    ExpectWellFormed(text);

    // The same adapter object reading another catalogue: its models are the user's.
    ImplantDataSet user;
    ImplantXmlDataAdapter adapter(Catalogue(kLibrary + " issystem=\"0\"", Implant("name=\"own\"")));
    ASSERT_TRUE(adapter.Fill(user));
    EXPECT_FALSE(Models(user).front()->m_SystemModel.GetValue());
    // A successful Fill adds to what the set holds, whereas a failed one empties it. The two
    // models share manufacturer and brand and give no identifier, yet both are kept.
    ASSERT_TRUE(system.Fill(user));
    EXPECT_EQ(Models(user).size(), 2u);
    const std::string mixed = Written(user);
    EXPECT_NE(mixed.find("name=\"own\""), std::string::npos);
    EXPECT_EQ(mixed.find("name=\"sys\""), std::string::npos) << mixed;
}

TEST_F(ImplantCatalogue, ManufacturersAndBrandsMergeAndOnlyModelsBringThemIn) {
    ImplantDataSet set;
    ASSERT_TRUE(
        Fill(Catalogue(kLibrary, "<manufacturer name=\"Same\"><brand name=\"One\"><implant name=\"a\"/>"
                                 "</brand></manufacturer>"
                                 "<manufacturer name=\"Same\"><brand name=\"Two\"><implant name=\"b\"/>"
                                 "</brand><brand name=\"Empty\"/></manufacturer>"
                                 "<manufacturer name=\"Without\"><brand name=\"Three\"/></manufacturer>"),
             set));
    // Without identifiers, equal names are enough to merge: the two "Same" entries become one
    // manufacturer with brands One and Two. "Empty" and "Without" lead to no model and are
    // dropped.
    EXPECT_EQ(set.GetManufacturerCount(), 1u);
    EXPECT_EQ(set.GetBrandCount(), 2u);
    EXPECT_EQ(set.GetModelCount(), 2u);

    ImplantXmlDataAdapter manufacturers(
        Catalogue(kLibrary, "<manufacturer name=\"Same\"/><manufacturer name=\"New\"/>"));
    // FillManufacturers takes manufacturers even without models: "Same" merges with the one
    // present and "New" is added, making two, while the brands stay as they were.
    ASSERT_TRUE(manufacturers.FillManufacturers(set));
    EXPECT_EQ(set.GetManufacturerCount(), 2u);
    EXPECT_EQ(set.GetBrandCount(), 2u);
}

TEST_F(ImplantCatalogue, ExportsOneUserModelWithItsBrandAndManufacturer) {
    ImplantDataSet set;
    ASSERT_TRUE(Fill(
        Catalogue(kLibrary, Implant("id=\"i1\" name=\"one\"") + Implant("id=\"i2\" name=\"two\"")), set));
    ImplantModelDataRow* one = nullptr;
    // The model is searched for by its identifier because the collection's order is not to be
    // relied on.
    for (ImplantModelDataRow* model : Models(set)) {
        if (model->m_Identifier.GetValue() == "i1") {
            one = model;
        }
    }
    ASSERT_NE(one, nullptr);
    const std::string path = m_Dir.File("export.xml");
    ImplantXmlDataAdapter adapter(path);
    ASSERT_TRUE(adapter.WriteRow(one));
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("id=\"i1\""), std::string::npos);
    EXPECT_EQ(text.find("id=\"i2\""), std::string::npos) << text;
    ExpectWellFormed(text);
    ImplantDataSet back;
    ASSERT_TRUE(Fill(path, back));
    EXPECT_EQ(back.GetModelCount(), 1u);

    one->m_SystemModel.SetValue(true);
    ImplantXmlDataAdapter untouched(m_Dir.File("system.xml"));
    // Exporting a system model answers true but writes nothing, so success does not mean that a
    // file exists.
    EXPECT_TRUE(untouched.ExportModel(*one));
    EXPECT_FALSE(OrvaneTest::FileExists(m_Dir.File("system.xml")));
}

TEST_F(ImplantCatalogue, ACatalogueGivenAsTextCannotBeSavedUnderItsText) {
    const std::string text = Catalogue(kLibrary, Implant("name=\"a\""));
    ImplantXmlDataAdapter adapter(text);
    ImplantDataSet set;
    ASSERT_TRUE(adapter.Fill(set));
    // Reading takes the string as the catalogue, but writing needs a path, and this adapter has
    // none.
    EXPECT_FALSE(adapter.Update(set));
}

TEST_F(ImplantCatalogue, TheFactoryMakesTheCatalogueAdapter) {
    ASSERT_TRUE(RegisterImplantXmlDataAdapter());
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::ImplantXml, "catalogue.xml");
    ASSERT_NE(dynamic_cast<ImplantXmlDataAdapter*>(adapter.get()), nullptr);
    EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::ImplantXml);
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
