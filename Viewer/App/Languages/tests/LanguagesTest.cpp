// The interface and help languages of the viewer and the advertising page: what the command line's
// codes select, the fall-backs, and codes that would leave their folders.
#include "App/Languages/VeloAdsManager.h"
#include "App/Languages/VeloHelpManager.h"
#include "App/Languages/VeloLocalisation.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include "GuiTest.h"
#include "MessageCatalogues.h"
#include "ViewerTestSupport.h"

#include <filesystem>

namespace {

// Gives each test its own catalogues and pages in the program folder and undoes what it selected.
class Languages : public VeloTest::FreshStores {
protected:
    void TearDown() override {
        // Both objects live as long as the process, so without this a language or help folder
        // chosen in one test would reach the next.
        VeloLocalisation::GetInstance().Release();
        VeloHelpManager::GetInstance().Reset();
        FreshStores::TearDown();
    }
    // The translation of "Ready" carries the code, so the displayed text tells which catalogue
    // answered. The callers skip their test on false, since building a catalogue needs msgfmt.
    bool PutCatalogue(const std::string& folder, const std::string& code) {
        return OrvaneTest::CompileCatalogue({{"Ready", "Ready (" + code + ")"}},
                                            folder + "/languages/" + code + "/LC_MESSAGES/VeloTranslate.mo");
    }
    void PutPage(const std::string& folder, const std::string& code, const std::string& name) {
        std::filesystem::create_directories(folder + "/" + code);
        OrvaneTest::WriteFile(folder + "/" + code + "/" + name, "<html/>");
    }
    wxString Program() const { return wxString::FromUTF8(ProgramFolder()); }
};

// The current folder for the object's life.
class WorkingFolder {
public:
    // The old folder is read in the initialiser, before the body changes it; the destructor then
    // restores it even when a test returns early.
    explicit WorkingFolder(const std::string& folder) : m_Old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_Old); }

private:
    std::filesystem::path m_Old;
};

} // namespace

// Only the two-letter catalogues "en" and "fr" exist here, so each regional form has to be
// accepted on the strength of its first two letters.
TEST_F(Languages, TheInterfaceLanguageOfTheCommandLineIsReadAsItsRegionalForm) {
    if (!PutCatalogue(ProgramFolder(), "en") || !PutCatalogue(ProgramFolder(), "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    VeloLocalisation& localisation = VeloLocalisation::GetInstance();
    localisation.Init(Program());
    const struct Case {
        const char* option;
        const char* language;
    } cases[] = {{"en", "en_GB"}, {"EN", "en_GB"}, {"fr", "fr_FR"}, {"Fr_Be", "fr_BE"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(localisation.SetLanguage(c.option)) << c.option;
        EXPECT_EQ(localisation.GetLanguage(), c.language) << c.option;
    }
    localisation.SetLanguage("fr");
    // The current language is "fr_FR", but the folder that exists is "fr", and that one is
    // returned.
    EXPECT_EQ(localisation.GetLanguageFolder(), Program() + "/languages/fr/");
    // A language without its catalogue says so; the languages there are named.
    EXPECT_FALSE(localisation.SetLanguage("de"));
    EXPECT_FALSE(localisation.SetLanguage("../fr"));
    // The refused codes above add nothing: the list comes from the folders on disk, not from what
    // was asked for.
    EXPECT_EQ(localisation.GetAvailableLanguages(), "en, fr");
}

TEST_F(Languages, AStoredLanguageIsTakenWhenItsCatalogueIsThere) {
    if (!PutCatalogue(ProgramFolder(), "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    // The two stores disagree and only French has a catalogue. "de_DE" must not win, while "fr_FR"
    // is accepted through the folder "fr".
    Put(false, "Shared/General/Language/Application", "de_DE");
    Put(true, "Shared/General/Language/Application", "fr_FR");
    VeloLocalisation::GetInstance().Init(Program());
    EXPECT_EQ(VeloLocalisation::GetInstance().GetLanguage(), "fr_FR");
    EXPECT_EQ(wxGetTranslation("Ready"), "Ready (fr)");
}

TEST_F(Languages, ACatalogueBesideTheProgramMakesItsLanguageAvailableOneInTheWorkingFolderDoesNot) {
    const std::string elsewhere = File("elsewhere");
    if (!PutCatalogue(elsewhere, "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    {
        // The working folder now holds "languages/fr" while the program folder has no such
        // catalogue, so a lookup relative to the working folder would find French here.
        const WorkingFolder working(elsewhere);
        VeloLocalisation::GetInstance().Init(Program());
        VeloLocalisation::GetInstance().SetLanguage("fr");
        EXPECT_NE(VeloLocalisation::GetInstance().GetLanguage(), "fr_FR");
        // The message is its own key, so an untranslated "Ready" shows that no catalogue was
        // loaded.
        EXPECT_EQ(wxGetTranslation("Ready"), "Ready");
    }
    // The second half starts from released translations, so its result comes from the new
    // catalogue and not from the first Init.
    VeloLocalisation::GetInstance().Release();
    // An assertion rather than a skip: the first catalogue has already shown that msgfmt works.
    ASSERT_TRUE(PutCatalogue(ProgramFolder(), "fr"));
    VeloLocalisation::GetInstance().Init(Program());
    VeloLocalisation::GetInstance().SetLanguage("fr");
    EXPECT_EQ(VeloLocalisation::GetInstance().GetLanguage(), "fr_FR");
    EXPECT_EQ(wxGetTranslation("Ready"), "Ready (fr)");
}

TEST_F(Languages, TheHelpLanguageFallsBackToItsTwoLetterFolder) {
    const std::string help = ProgramFolder() + "/Help/";
    // The folder is in upper case because the help manager uses a code as it is written: "FR_FR"
    // is cut to "FR", not turned into "fr".
    PutPage(help, "FR", "LumetraHelp.html");
    PutPage(help, "en", "LumetraHelp.html");
    VeloHelpManager& manager = VeloHelpManager::GetInstance();
    manager.Init(wxString::FromUTF8(help), "LumetraHelp.html");
    EXPECT_EQ(manager.GetHelpLanguage(), "en") << "nothing stored, no catalogue for the system's language";
    EXPECT_TRUE(manager.SetLanguage("FR_FR"));
    EXPECT_EQ(manager.GetHelpLanguage(), "FR");
    EXPECT_EQ(manager.GetHelpFile(), wxString::FromUTF8(help + "FR/LumetraHelp.html"));
    EXPECT_EQ(manager.GetHelpFolder(), wxString::FromUTF8(help + "FR/"));
    // "FR/../en" would reach an existing page if it were joined to the help folder, so the check
    // of the code's form has to stop it. After each refusal the earlier choice must still stand.
    for (const char* refused : {"DE", "../en", "FR/../en", ""}) {
        EXPECT_FALSE(manager.SetLanguage(refused)) << refused;
        EXPECT_EQ(manager.GetHelpLanguage(), "FR") << refused;
    }
}

TEST_F(Languages, WithoutAHelpFolderThereIsNoHelp) {
    VeloHelpManager& manager = VeloHelpManager::GetInstance();
    // Init returns before it stores the missing folder, and the fixture has cleared any earlier
    // one, so the later SetLanguage has nothing to search.
    manager.Init(wxString::FromUTF8(ProgramFolder() + "/Help/"), "LumetraHelp.html");
    EXPECT_TRUE(manager.GetHelpFile().empty());
    EXPECT_FALSE(manager.SetLanguage("en"));
}

TEST_F(Languages, TheAdvertisingPageFallsBackToEnglishAndRefusesCodesThatLeaveItsFolder) {
    const std::string ads = ProgramFolder() + "/Advertising";
    PutPage(ads, "en", "about.html");
    PutPage(ads, "fr", "about.html");
    // A page one level up, where "../x" would lead.
    PutPage(ProgramFolder(), "x", "about.html");
    // "fr_FR" must stop at "fr" before English is tried. The other four end at English: "de" has
    // no page, the empty code is refused at once, and the last two do not have the form of a code.
    const struct Case {
        const char* language;
        const char* found;
    } cases[] = {{"de", "en"}, {"fr_FR", "fr"}, {"", "en"}, {"../x", "en"}, {"fr/../x", "en"}};
    for (const Case& c : cases) {
        const VeloAdsManager page(Program(), "Advertising", "about.html", c.language);
        EXPECT_TRUE(page.HasPage()) << c.language;
        EXPECT_EQ(page.GetLanguage(), c.found) << c.language;
        EXPECT_EQ(page.GetPagePath(), wxString::FromUTF8(ads + "/" + c.found + "/about.html")) << c.language;
    }
    VeloAdsManager page(Program(), "Advertising", "about.html", "fr");
    // Locate by itself does not fall back to English as the constructor does, so the French page
    // stays in place.
    EXPECT_FALSE(page.Locate("../x"));
    EXPECT_EQ(page.GetLanguage(), "fr");

    // With English gone, "pt_BR", "pt" and "en" all fail. The French page still exists but is no
    // candidate, so the path stays empty.
    std::filesystem::remove_all(ads + "/en");
    const VeloAdsManager none(Program(), "Advertising", "about.html", "pt_BR");
    EXPECT_FALSE(none.HasPage());
    EXPECT_TRUE(none.GetPagePath().empty());
}

namespace {

TEST_F(Languages, AKeywordsLabelIsTranslatedOnceTheCatalogueIsInAndItsKeyStays) {
    const std::string code = "fr";
    if (!OrvaneTest::CompileCatalogue({{"Curved Slicing", "Coupes courbes"}},
                                      ProgramFolder() + "/languages/" + code + "/LC_MESSAGES/VeloTranslate.mo"))
        GTEST_SKIP() << "msgfmt is not installed";
    // Key and label differ on purpose, so returning one for the other would show. The keyword is
    // made before the catalogue is loaded, which proves that the label is translated when it is
    // read, not when it is built.
    const VeloKeyword tab("Oblique Slicing", "Curved Slicing");
    EXPECT_EQ(tab.GetLabel(), "Curved Slicing") << "no catalogue yet";
    VeloLocalisation::GetInstance().Init(Program());
    VeloLocalisation::GetInstance().SetLanguage("fr");
    EXPECT_EQ(tab.GetLabel(), wxString::FromUTF8("Coupes courbes"));
    EXPECT_EQ(tab.GetKey(), "Oblique Slicing");
}

} // namespace
