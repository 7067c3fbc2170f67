/*
 * Checks the conversions between stored keys, numbers and displayed labels for view modes, tabs,
 * keyword sets and implant-part masks. The tables run a number to its text and back, and also try
 * inputs outside the set. The translation test installs a compiled catalogue as the toolkit's
 * global translations for one scope, so labels change inside it while keys and numbers stay the
 * same. Other tests here expect untranslated labels, so that global must be cleared before they
 * run.
 */
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include "Core/Vocabulary/ViewIdentifiers.h"

#include "MessageCatalogues.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <memory>

namespace {

// Reads the literal as UTF-8, so the accented letters written as byte escapes come out the same
// under any locale.
wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// The toolkit's translations for the object's life: one compiled catalogue, "VeloTranslate", taken as
// the catalogue of the chosen language.
class InstalledCatalogue {
public:
    // The loader and the language are set before AddCatalog because that call works with both. The
    // translations object owns the loader made with new. It becomes global only after loading, and
    // release() hands it to wxTranslations::Set, which takes ownership.
    InstalledCatalogue(const std::string& moFile, const wxString& language) {
        auto translations = std::make_unique<wxTranslations>();
        translations->SetLoader(new OneFile(wxString::FromUTF8(moFile), language));
        translations->SetLanguage(language);
        m_Loaded = translations->AddCatalog(wxS("VeloTranslate"));
        wxTranslations::Set(translations.release());
    }
    // Deletes the installed translations and leaves none; whatever was installed before the
    // constructor ran does not come back, so two of these objects must not overlap.
    ~InstalledCatalogue() { wxTranslations::Set(nullptr); }
    // A copy would clear the global translations a second time, possibly while another object
    // still counts on them.
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;
    bool IsLoaded() const { return m_Loaded; }

private:
    class OneFile : public wxTranslationsLoader {
    public:
        OneFile(const wxString& file, const wxString& language) : m_File(file), m_Language(language) {}
        // Opens the given file whatever language is asked for, and passes the domain on so that
        // the catalogue is known under it.
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
            return wxMsgCatalog::CreateFromFile(m_File, domain);
        }
        wxArrayString GetAvailableTranslations(const wxString&) const override {
            wxArrayString languages;
            languages.push_back(m_Language);
            return languages;
        }

    private:
        wxString m_File;
        wxString m_Language;
    };
    bool m_Loaded = false;
};

TEST(Keyword, ALabelShowsAsStoredUntilACatalogueTranslatesItAndTheKeyNeverChanges) {
    const VeloKeyword keyword("4Views", "@4Views");
    EXPECT_EQ(keyword.GetKey(), W("4Views"));
    EXPECT_EQ(keyword.GetLabel(), W("@4Views"));
    const VeloKeyword empty;
    EXPECT_EQ(empty.GetKey(), wxString());
    EXPECT_EQ(empty.GetLabel(), wxString());

    // Declared outside the inner scope, so the folder outlives the catalogue object that reads
    // from it.
    OrvaneTest::ScopedTempDir folder;
    const std::string catalogue = folder.File("fr/LC_MESSAGES/VeloTranslate.mo");
    // When compiling fails the test is skipped here, after the untranslated checks above have run.
    // "Curved view" has no entry in this list, and the check of mode 8201 relies on that.
    if (!OrvaneTest::CompileCatalogue({{"@4Views", "4 vues"},
                                       {"Sagittal view", "Vue sagittale"},
                                       {"@UnDef", "Ind\xc3\xa9termin\xc3\xa9"},
                                       {"Curved Slicing", "Coupes courbes"}},
                                      catalogue))
        GTEST_SKIP() << "msgfmt is not installed";
    {
        const InstalledCatalogue french(catalogue, W("fr"));
        // A failed load would leave the labels untranslated and make the checks below fail for a
        // misleading reason, so the test stops here.
        ASSERT_TRUE(french.IsLoaded());
        EXPECT_EQ(keyword.GetLabel(), W("4 vues"));
        EXPECT_EQ(keyword.GetKey(), W("4Views"));
        EXPECT_EQ(ViewModeToLabel(4097), W("4 vues"));
        EXPECT_EQ(ViewModeToLabel(8200), W("Vue sagittale"));
        // A number that is no view mode gets the label "@UnDef", which is itself looked up in the
        // catalogue; 0 is treated the same way.
        EXPECT_EQ(ViewModeToLabel(12345), W("Ind\xc3\xa9termin\xc3\xa9"));
        EXPECT_EQ(ViewModeToLabel(0), W("Ind\xc3\xa9termin\xc3\xa9"));
        EXPECT_EQ(ViewModeToLabel(8201), W("Curved view")) << "no entry: the label as it is";
        // Stored names keep their meaning in any language: only keys are compared.
        EXPECT_EQ(StringToViewMode(W("4Views")), 4097);
        EXPECT_EQ(StringToViewMode(W("4 vues")), 0);
        // Tab 1 has the key "Oblique Slicing" but the caption "Curved Slicing", and it is the
        // caption that gets translated.
        EXPECT_EQ(GetTabLabel(1), W("Coupes courbes"));
        EXPECT_EQ(GetTabIndex(W("Oblique Slicing")), 1);
        EXPECT_EQ(GetTabIndex(W("Coupes courbes")), 0);
    }
    EXPECT_EQ(keyword.GetLabel(), W("@4Views")) << "the catalogue is gone again";
}

TEST(Tabs, KeysAndCaptionsDifferAndUnknownsFallToTheFirstTab) {
    // "Oblique Slicing" is the key of tab 1 and also the caption of tab 3, so a caption used as a
    // key would select the wrong tab. Indices 7 and -1 give the texts of tab 0.
    const struct {
        int index;
        const char* key;
        const char* caption;
    } cases[] = {{0, "4 Views", "4 Views"},
                 {1, "Oblique Slicing", "Curved Slicing"},
                 {2, "TMJ Slicing", "Custom Slicing"},
                 {3, "Implants", "Oblique Slicing"},
                 {4, "Review", "Review"},
                 {7, "4 Views", "4 Views"},
                 {-1, "4 Views", "4 Views"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetTabKeyword(c.index), W(c.key)) << c.index;
        EXPECT_EQ(GetTabLabel(c.index), W(c.caption)) << c.index;
    }
    EXPECT_EQ(GetTabIndex(W("Oblique Slicing")), 1);
    EXPECT_EQ(GetTabIndex(W("Implants")), 3);
    // A caption is no key.
    EXPECT_EQ(GetTabIndex(W("Curved Slicing")), 0);
    EXPECT_EQ(GetTabIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(TabKindToTemplateKey(3), W("ST Oblique Slicing"));
    EXPECT_EQ(TabKindToTemplateKey(4), wxString());
}

// Each set: its keys by number, what a number outside gives, and what an unmatched text gives.
TEST(KeywordSets, NumbersAndKeysConvertWithTheSetsFallbacks) {
    // One keyword set with its conversion in each direction. The function pointers let one loop
    // check sets that share no type.
    struct Set {
        const char* name;
        wxString (*toKey)(int);
        int (*fromKey)(const wxString&);
        std::vector<std::pair<int, const char*>> rows;
        // The first number past the last row, which catches a table that is one entry too long or
        // a bound that is off by one.
        int outside;
        // 0 for the two sets whose rows start at 1. In the others 0 is a real value, so unmatched
        // text gives the first number past the rows, such as 2 for the projections.
        int fallback;
    };
    const Set sets[] = {
        {"synchronisation",
         SynchronizationModeToString,
         StringToSynchronizationMode,
         {{1, "Common"},
          {2, "None"},
          {3, "All"},
          {4, "Ortho"},
          {5, "Pano"},
          {6, "TMJ"},
          {7, "TMJ By Type"},
          {8, "TMJ By Side"},
          {9, "Orient"}},
         10,
         0},
        {"projection", ProjectionToString, StringToProjection, {{0, "AVG"}, {1, "MIP"}}, 2, 2},
        {"slicing",
         SlicingTypeToString,
         StringToSlicingType,
         {{0, "Parallel"}, {1, "LinkedParallel"}, {2, "Angular"}},
         3,
         3},
        {"slice type",
         SliceOrientationToString,
         StringToSliceOrientation,
         {{1, "Axial"},
          {2, "Coronal"},
          {3, "Sagittal"},
          {4, "Panoramic"},
          {5, "Oblique"},
          {6, "PA"},
          {7, "LA"},
          {8, "Implants"},
          {9, "Orient1"},
          {10, "Orient2"},
          {11, "Orient3"}},
         12,
         0},
        {"working mode",
         WorkingModeToString,
         StringToWorkingMode,
         {{0, "General"}, {1, "Implantology"}, {2, "Endodontics"}},
         3,
         3},
        {"application",
         ApplicationTypeToString,
         StringToApplicationType,
         {{0, "Dental"}, {1, "ENT"}, {2, "Imaging Center"}},
         3,
         3},
        {"volume mapper",
         VolumeMapperToKey,
         StringToVolumeMapper,
         {{0, "GPU"}, {1, "Texture3D"}, {2, "FixedPoint"}},
         3,
         3},
        {"cut-plane mode",
         CutPlaneModeToString,
         StringToCutPlaneMode,
         {{0, "Plain"}, {1, "Wire"}, {2, "3DMPR"}},
         3,
         3},
    };
    for (const Set& set : sets) {
        // The case probe takes the lower-case form unless the key already is lower case, so it
        // differs from the key: "AVG" is tried as "avg" and must give 2.
        for (const auto& row : set.rows) {
            EXPECT_EQ(set.toKey(row.first), W(row.second)) << set.name;
            EXPECT_EQ(set.fromKey(W(row.second)), row.first) << set.name;
            // Case counts and nothing is trimmed.
            EXPECT_EQ(set.fromKey(W(row.second).Lower() == W(row.second) ? W(row.second).Upper()
                                                                         : W(row.second).Lower()),
                      set.fallback)
                << set.name << ' ' << row.second;
            EXPECT_EQ(set.fromKey(W(row.second) + " "), set.fallback) << set.name << ' ' << row.second;
        }
        EXPECT_EQ(set.toKey(set.outside), W("UnDef")) << set.name;
        EXPECT_EQ(set.toKey(-1), W("UnDef")) << set.name;
        // "UnDef" is the output for unknown numbers and no key of the set, so the way back gives
        // the fallback: synchronisation mode 10 becomes "UnDef" and then 0.
        EXPECT_EQ(set.fromKey(W("UnDef")), set.fallback) << set.name;
        EXPECT_EQ(set.fromKey(wxString()), set.fallback) << set.name;
    }
    EXPECT_EQ(SynchronizationModeToString(0), W("UnDef"));
    EXPECT_EQ(StringToSynchronizationMode(W("tmj")), 0);
    EXPECT_EQ(StringToProjection(W("MIP ")), 2);
}

TEST(KeywordSets, LabelsThatDifferFromTheirKeys) {
    // Types 6 and 7 cross over: the key "PA" is shown as "LA" and the key "LA" as "PA". A label
    // must therefore not be stored or parsed as a key.
    EXPECT_EQ(SliceOrientationToString(6), W("PA"));
    EXPECT_EQ(SliceOrientationToLabel(6), W("LA"));
    EXPECT_EQ(SliceOrientationToString(7), W("LA"));
    EXPECT_EQ(SliceOrientationToLabel(7), W("PA"));
    EXPECT_EQ(SliceOrientationToLabel(1), W("Axial"));
    EXPECT_EQ(SliceOrientationToString(0), W("UnDef"));
    EXPECT_EQ(SliceOrientationToString(12), W("UnDef"));
    // No catalogue is installed here, so a label with a leading @ comes out as stored.
    EXPECT_EQ(SynchronizationModeToLabel(8), W("@TMJ By Side"));
    EXPECT_EQ(VolumeMapperToLabel(2), W("Software rendering"));
    // The label of an unknown mapper is "Unknown", whereas its key is "UnDef".
    EXPECT_EQ(VolumeMapperToLabel(9), W("Unknown"));
    EXPECT_EQ(CutPlaneModeToLabel(2), W("@3DMPR"));
}

TEST(ImplantParts, AreWrittenInBitOrderAndReadAnywhereInTheText) {
    // Bits 0, 1, 3 and 4 are written as Implant, Abutment, Axis and RestorativeSpace, joined by a
    // bar: 1 + 2 + 8 + 16 = 27 gives all four. An empty mask writes "UnDef", which contains no
    // part name and so reads back as 0.
    const struct {
        int parts;
        const char* text;
    } cases[] = {{0, "UnDef"},
                 {1, "Implant"},
                 {(1 << 4) | 1, "Implant|RestorativeSpace"},
                 {(1 << 0) | (1 << 1) | (1 << 3) | (1 << 4), "Implant|Abutment|Axis|RestorativeSpace"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KitImplantVisibilityToString(c.parts), W(c.text)) << c.parts;
        EXPECT_EQ(StringToKitImplantVisibility(W(c.text)), c.parts) << c.text;
    }
    // Bit 2 has no part: it is not written.
    EXPECT_EQ(KitImplantVisibilityToString(1 << 2), W("UnDef"));
    // Neither the bar nor the order matters when reading: Axis gives 8 and Implant gives 1,
    // together 9. Case does matter, as the next check shows.
    EXPECT_EQ(StringToKitImplantVisibility(W("AxisImplant")), (1 << 3) | 1);
    EXPECT_EQ(StringToKitImplantVisibility(W("axis")), 0);
}

} // namespace
