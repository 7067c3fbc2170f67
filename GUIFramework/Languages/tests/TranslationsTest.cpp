// The interface language: which languages the catalogues beside the program make available, the
// locale they select, and the catalogues' translations as the toolkit then shows them.
#include "Languages/Translations.h"
#include "Languages/LanguagesDialog.h"

#include "GuiTest.h"
#include "MessageCatalogues.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <wx/bmpcbox.h>
#include <wx/intl.h>
#include <wx/modalhook.h>

using namespace VantelGUIFramework;
using OrvaneTest::ScopedTempDir;

namespace {

const wxString Catalogue = "VeloTranslate";

// A program folder of the test's own, the translations released at the end.
class Languages : public testing::Test {
protected:
    void SetUp() override {
        m_Program = m_Dir.File("program");
        std::filesystem::create_directories(m_Program);
    }
    // InitTranslations keeps a locale that is already selected, so without this release a test
    // would start with the language of the one before it.
    void TearDown() override { ReleaseTranslations(); }

    // A French catalogue at languages/<code>/<layout>VeloTranslate.mo under the folder.
    bool PutFrench(const std::string& folder, const std::string& code,
                   const std::string& layout = "LC_MESSAGES/") {
        // "Remove %s" is given a %d on purpose, so that tests can see it dropped on loading. The
        // result is false when the catalogue could not be compiled, and the tests then skip. An
        // empty layout puts the file straight into the language's folder.
        return OrvaneTest::CompileCatalogue({{"Ready", "Pr\xc3\xaat"},
                                             {"Open %s", "Ouvrir %s"},
                                             {"Remove %s", "Supprimer %d"},
                                             {"OK", "D'accord"}},
                                            folder + "/languages/" + code + "/" + layout +
                                                "VeloTranslate.mo");
    }
    // The translation equals its original: what counts is that an English folder exists, not what
    // it says.
    bool PutEnglish(const std::string& folder) {
        return OrvaneTest::CompileCatalogue({{"Ready", "Ready"}},
                                            folder + "/languages/en/LC_MESSAGES/VeloTranslate.mo");
    }

    ScopedTempDir m_Dir;
    std::string m_Program;
};

// The current folder for the object's life.
class WorkingFolder {
public:
    // The old folder is read in the initialiser, before the body changes it. The current folder
    // belongs to the whole process, so it has to be put back for the tests that follow.
    explicit WorkingFolder(const std::string& folder) : m_Old(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(m_Old); }

private:
    std::filesystem::path m_Old;
};

// Answers every modal dialog with a result of the test's choosing, counting them; or lets a call run
// while the dialog is up.
class DialogAnswers : public wxModalDialogHook {
public:
    // The hook sees the dialogs of the whole process from here until the destructor unregisters
    // it, so an object of this class should live no longer than its test.
    DialogAnswers() { Register(); }
    ~DialogAnswers() override { Unregister(); }
    int shown = 0;
    int answer = wxID_CANCEL;
    // When set, it takes precedence over the answer above and the dialog really opens. The
    // function then has to end the dialog itself, or the modal loop goes on waiting.
    std::function<void(wxDialog*)> whileShown;

protected:
    // Any result but wxID_NONE becomes the dialog's result without it being shown; wxID_NONE lets
    // it open as usual.
    int Enter(wxDialog* dialog) override {
        ++shown;
        if (whileShown) {
            // Queued rather than called here, because the dialog's modal loop has not started yet.
            // The call runs once that loop handles pending events.
            dialog->CallAfter([this, dialog] { whileShown(dialog); });
            return wxID_NONE;
        }
        return answer;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

TEST(LanguageCodes, OnlyPlainCodesMayNameAFolder) {
    // The form is two or three letters, optionally followed by an underscore and exactly two more,
    // in either case. Dots, slashes, encodings and modifiers are all refused, so a code cannot
    // form a path.
    for (const char* good : {"fr", "fr_FR", "FR_FR", "en", "EN_GB", "haw"})
        EXPECT_TRUE(IsLanguageCodeForm(good)) << good;
    for (const char* bad : {"", "f", "../x", "..", "fr/..", "fr_FR.UTF-8", "sr_RS@latin", "fr_", "fr_F",
                            "fr_FRA", "f1", "fr-FR", "/fr", "fr\\x", "abcd"})
        EXPECT_FALSE(IsLanguageCodeForm(bad)) << bad;
}

TEST_F(Languages, AFrenchCatalogueBesideTheProgramMakesFrenchAvailable) {
    if (!PutFrench(m_Program, "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    InitTranslations(m_Program, Catalogue, "languages");
    EXPECT_TRUE(IsLanguageAvailable("fr_FR"));
    EXPECT_TRUE(IsLanguageAvailable("fr"));
    EXPECT_FALSE(IsLanguageAvailable("de_DE"));
    const wxArrayString& codes = GetAvailableLanguageCodes();
    // The codes and the names are parallel arrays: the index found in one is used in the other.
    const int french = codes.Index("fr_FR");
    ASSERT_NE(french, wxNOT_FOUND);
    // The literal is split because the a of "ais" is a hex digit and would otherwise be read as
    // part of the \xa7 escape.
    EXPECT_EQ(GetAvailableLanguageNames()[french].utf8_str(), std::string("Fran\xc3\xa7"
                                                                          "ais (French)"));
    EXPECT_NE(codes.Index("en"), wxNOT_FOUND) << "English is always offered";

    ASSERT_TRUE(SelectLanguage("fr_FR"));
    EXPECT_EQ(GetCurrentLanguageCode(), "fr_FR");
    EXPECT_EQ(wxGetTranslation("Ready").utf8_str(), std::string("Pr\xc3\xaat"));
    EXPECT_EQ(wxGetTranslation("Open %s"), "Ouvrir %s");
    EXPECT_EQ(wxGetTranslation("Remove %s"), "Remove %s")
        << "a translation with other conversions is dropped";
    // A French number format would print 0,5 here. Selecting a language must leave the C library's
    // decimal point alone, or numbers written and read as text would change with the interface.
    char number[16];
    std::snprintf(number, sizeof number, "%g", 0.5);
    EXPECT_STREQ(number, "0.5") << "numbers stay in the C form";
}

TEST_F(Languages, ACatalogueInTheWorkingFolderIsNoPartOfTheProgram) {
    const std::string elsewhere = m_Dir.File("elsewhere");
    if (!PutFrench(elsewhere, "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    // From here the relative path "languages" leads to a folder that does hold a French catalogue,
    // so the checks below fail if the program's folder is not put in front of it.
    const WorkingFolder working(elsewhere);
    InitTranslations(m_Program, Catalogue, "languages");
    EXPECT_FALSE(IsLanguageAvailable("fr_FR"));
    EXPECT_EQ(GetAvailableLanguageCodes().Index("fr_FR"), wxNOT_FOUND);
    // The result is not checked, as selecting may succeed with another language. What matters is
    // the language in force afterwards.
    SelectLanguage("fr_FR");
    EXPECT_NE(GetCurrentLanguageCode(), "fr_FR");
    EXPECT_EQ(wxGetTranslation("Ready"), "Ready");
}

TEST_F(Languages, ACodeThatLeavesTheLanguagesFolderFindsNoCatalogue) {
    // A catalogue one level above the languages folder, as "../x" would reach it.
    if (!OrvaneTest::CompileCatalogue({{"Ready", "x"}}, m_Program + "/x/VeloTranslate.mo"))
        GTEST_SKIP() << "msgfmt is not installed";
    InitTranslations(m_Program, Catalogue, "languages");
    EXPECT_FALSE(HasLanguageCatalogues("../x"));
    EXPECT_FALSE(IsLanguageAvailable("../x"));
}

TEST_F(Languages, ARegionalCodeIsServedByItsLanguagesCatalogueInEitherLayout) {
    if (!PutFrench(m_Program, "fr", ""))
        GTEST_SKIP() << "msgfmt is not installed";
    InitTranslations(m_Program, Catalogue, "languages");
    // HasLanguageCatalogues looks for the exact code, and only an "fr" folder exists.
    // IsLanguageAvailable also accepts the language part alone, so fr_FR and fr_BE are both served
    // by "fr".
    EXPECT_FALSE(HasLanguageCatalogues("fr_FR"));
    EXPECT_TRUE(HasLanguageCatalogues("fr"));
    EXPECT_TRUE(IsLanguageAvailable("fr_FR"));
    EXPECT_TRUE(IsLanguageAvailable("fr_BE"));
}

TEST_F(Languages, WithoutCataloguesOnlyEnglishIsOfferedAndTheSystemLanguageIsSelected) {
    InitTranslations(m_Program, wxArrayString(), "languages");
    EXPECT_EQ(GetAvailableLanguageCodes(), wxArrayString(1, "en"));
    EXPECT_EQ(GetAvailableLanguageNames(), wxArrayString(1, "English"));
    // English is offered without any catalogue, so being offered does not imply having one.
    EXPECT_FALSE(HasLanguageCatalogues("en"));
    // True although French is not available: callers have to read GetCurrentLanguageCode to learn
    // which language they got.
    EXPECT_TRUE(SelectLanguage("fr_FR"));
    EXPECT_NE(GetCurrentLanguageCode(), "fr_FR");
}

TEST_F(Languages, InitialisingAgainKeepsTheCurrentLocale) {
    if (!PutFrench(m_Program, "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    InitTranslations(m_Program, Catalogue, "languages");
    ASSERT_TRUE(SelectLanguage("fr"));
    // False reports that no new locale was set up. The code read next is "fr_FR" although "fr" was
    // selected, since the current code is given in its full regional form.
    EXPECT_FALSE(InitTranslations(m_Program, Catalogue, "languages"));
    EXPECT_EQ(GetCurrentLanguageCode(), "fr_FR");
}

TEST_F(Languages, TheDefaultLanguageIsTheSystemsReducedToAnAvailableCode) {
    if (!PutFrench(m_Program, "fr"))
        GTEST_SKIP() << "msgfmt is not installed";
    const char* old = std::getenv("LANGUAGE");
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(variable);
    InitTranslations(m_Program, Catalogue, "languages");
    // Set after InitTranslations, so the default is worked out from the environment at each call.
    // The encoding is cut off: fr_FR.UTF-8 gives fr_FR.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(GetDefaultLanguageCode(), "fr_FR");
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(GetDefaultLanguageCode(), "en") << "no German catalogue";
    unsetenv("LC_ALL");
    if (old != nullptr)
        setenv("LANGUAGE", old, 1);
}

TEST(LanguageDisplay, NamesAndFlagsOfTheTable) {
    bool inTable = false;
    EXPECT_EQ(GetLanguageDisplayName("de_DE", &inTable), "Deutsch (German)");
    EXPECT_TRUE(inTable);
    EXPECT_EQ(GetLanguageDisplayName("en", &inTable), "English");
    EXPECT_EQ(GetLanguageDisplayName("he_IL").utf8_str(),
              std::string("\xd7\xa2\xd7\x91\xd7\xa8\xd7\x99\xd7\xaa\xe2\x80\x8f (Hebrew)"));
    // A code outside the table gives an empty name and sets the flag to false. The pointer may be
    // left out, as in the call above.
    EXPECT_EQ(GetLanguageDisplayName("pt_BR", &inTable), "");
    EXPECT_FALSE(inTable);

    // The names need no display but bitmaps do, so the skip comes only after the name checks.
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    const wxBitmap french = GetLanguageFlag("fr_FR");
    ASSERT_TRUE(french.IsOk());
    EXPECT_EQ(french.GetSize(), wxSize(16, 11));
    // Pixels are read through wxImage. Row 5 is the middle of the 11 rows, and columns 1, 8 and 14
    // fall in the left, middle and right bands. The blue and red have bounds instead of exact
    // values, so their shades may vary.
    const wxImage image = french.ConvertToImage();
    // Blue, white and red, hoist to fly.
    EXPECT_GT(image.GetBlue(1, 5), 150);
    EXPECT_LT(image.GetRed(1, 5), 60);
    EXPECT_EQ(image.GetRed(8, 5), 255);
    EXPECT_EQ(image.GetBlue(8, 5), 255);
    EXPECT_GT(image.GetRed(14, 5), 150);
    EXPECT_LT(image.GetBlue(14, 5), 60);
    EXPECT_TRUE(GetLanguageFlag("en_US").IsOk());
    EXPECT_FALSE(GetLanguageFlag("pt_BR").IsOk());
}

TEST_F(Languages, TheDialogShowsOnlyWithAChoiceAndSwitchesToThePickedLanguage) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no display";
    // Registered before the first call, so that a dialog opened by mistake is answered and counted
    // instead of blocking the run.
    DialogAnswers answers;
    InitTranslations(m_Program, Catalogue, "languages");
    EXPECT_FALSE(ShowLanguagesDialog(nullptr, "Language"));
    EXPECT_EQ(answers.shown, 0) << "English alone gives no choice";

    if (!PutFrench(m_Program, "fr") || !PutEnglish(m_Program))
        GTEST_SKIP() << "msgfmt is not installed";
    // Needed before the second InitTranslations, which would otherwise keep the state set up while
    // there were no catalogues.
    ReleaseTranslations();
    InitTranslations(m_Program, Catalogue, "languages");
    ASSERT_TRUE(SelectLanguage("en_GB"));
    ASSERT_GE(GetAvailableLanguageCodes().size(), 2u);
    wxArrayString offered;
    int selectedAtStart = -1;
    answers.whileShown = [&](wxDialog* dialog) {
        auto* combo = static_cast<wxLanguagesDialog*>(dialog)->GetComboBox();
        selectedAtStart = combo->GetSelection();
        // The codes travel as client data beside the visible names, and are gathered in the order
        // of the list so that they can be compared with the available codes.
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            offered.Add(static_cast<wxStringClientData*>(combo->GetClientObject(i))->GetData());
        // Setting the selection in code sends no event, so the dialog has to read the choice when
        // OK arrives. The OK event is handled at once, as a click on the button would be.
        combo->SetSelection(offered.Index("fr_FR"));
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dialog->GetEventHandler()->ProcessEvent(ok);
    };
    EXPECT_TRUE(ShowLanguagesDialog(nullptr, "Language"));
    EXPECT_EQ(answers.shown, 1);
    EXPECT_EQ(offered, GetAvailableLanguageCodes());
    ASSERT_NE(selectedAtStart, -1);
    EXPECT_EQ(offered[selectedAtStart], "en_GB") << "the current language is selected";
    EXPECT_EQ(GetCurrentLanguageCode(), "fr_FR");
    EXPECT_EQ(wxGetTranslation("OK"), "D'accord");

    // Closed any other way: the language stays.
    answers.whileShown = [](wxDialog* dialog) { dialog->EndModal(wxID_CANCEL); };
    EXPECT_FALSE(ShowLanguagesDialog(nullptr, "Language"));
    EXPECT_EQ(GetCurrentLanguageCode(), "fr_FR");
}
