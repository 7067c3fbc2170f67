// Compiled message catalogues read from outside: malformed ones refused, and translations whose printf
// conversions differ from their originals' dropped before the toolkit sees them.
#include "Languages/MessageCatalogue.h"

#include "ExternalTool.h"
#include "MessageCatalogues.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <wx/arrstr.h>
#include <wx/translation.h>

using VantelGUIFramework::MessageCatalogue;

namespace {

// Splits the value into four bytes, least significant first unless big-endian is asked for: 28
// becomes 1c 00 00 00, or 00 00 00 1c in big-endian order, whatever the byte order of the machine
// that runs the test.
std::string Word(std::uint32_t value, bool bigEndian = false) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        const int shift = bigEndian ? 24 - 8 * i : 8 * i;
        bytes.push_back(static_cast<char>((value >> shift) & 0xffu));
    }
    return bytes;
}

// A catalogue of one entry, laid out by hand; the big-endian form when asked.
std::string OneEntry(const std::string& original, const std::string& translation, bool bigEndian) {
    // The texts start at 44: seven header words take 28 bytes, then the originals' table at 28 and
    // the translations' table at 36 take 8 bytes each, a length and an offset for their single
    // entry.
    const std::uint32_t strings = 28 + 16;
    std::string bytes = Word(0x950412deu, bigEndian) + Word(0, bigEndian) + Word(1, bigEndian) +
                        Word(28, bigEndian) + Word(36, bigEndian) + Word(0, bigEndian) +
                        Word(strings, bigEndian);
    bytes += Word(static_cast<std::uint32_t>(original.size()), bigEndian) + Word(strings, bigEndian);
    // The stored lengths leave out the closing NUL, but the offset has to step over it: after
    // "Ready" at 44 the translation starts at 44 + 5 + 1 = 50.
    bytes += Word(static_cast<std::uint32_t>(translation.size()), bigEndian) +
             Word(static_cast<std::uint32_t>(strings + original.size() + 1), bigEndian);
    return bytes + original + '\0' + translation + '\0';
}

// The toolkit's catalogue loader for one file, whatever the language.
class OneFileLoader : public wxTranslationsLoader {
public:
    explicit OneFileLoader(std::string path) : m_Path(std::move(path)) {}
    // The language asked for is ignored, so the one file answers for whatever language the toolkit
    // settles on.
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        return wxMsgCatalog::CreateFromFile(m_Path, domain);
    }
    // Has to name the language the test sets, since the toolkit looks for its language among these
    // before it loads a catalogue.
    wxArrayString GetAvailableTranslations(const wxString&) const override { return wxArrayString(1, "fr"); }

private:
    std::string m_Path;
};

} // namespace

TEST(MessageCatalogueFormats, TranslationsMustKeepTheirOriginalsConversions) {
    // A pair is kept when both texts take the same arguments with the same types. Width, precision
    // digits and the choice between %d and %i or %x and %X do not matter, while a length such as
    // %lu against %u does, and a * counts because it takes an argument of its own. Numbered
    // conversions are compared by argument: "%2$d puis %1$s" still reads a string first and an
    // integer second, "%2$s puis %1$d" swaps them. Numbered and plain conversions may not be
    // mixed.
    struct Case {
        const char* original;
        const char* translation;
        bool kept;
    } cases[] = {
        {"Localization %s", "Localisation %s", true},
        {"%d of %d files", "%d fichiers sur %d", true},
        {"Open %s", "Ouvrir %d", false},
        {"Open %s", "Ouvrir %s %s", false},
        {"Open %s", "Ouvrir", false},
        {"Ready", "Pr\xc3\xaat %s", false},
        {"Ready", "Pr\xc3\xaat %n", false},
        {"Saved %d", "Enregistr\xc3\xa9 %d%n", false},
        {"100%% done", "100 %% fait", true},
        {"%s: %lu bytes", "%s : %lu octets", true},
        {"%s: %lu bytes", "%s : %u octets", false},
        {"%i items", "%d \xc3\xa9l\xc3\xa9ments", true},
        {"%x", "%X", true},
        {"%.2f mm", "%5.1f mm", true},
        {"%.2f mm", "%.*f mm", false},
        {"%*d", "%*d", true},
        {"%s then %d", "%2$d puis %1$s", true},
        {"%s then %d", "%2$s puis %1$d", false},
        {"%s then %d", "%1$s puis %d", false},
        {"%1$s and %1$s", "%1$s et %1$s", true},
        {"%1$s and %1$s", "%1$s et %1$d", false},
        {"50%", "50 %", true},
        {"50%", "50 %s", false},
        {"%m", "%m", true},
        {"%ls", "%S", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageCatalogue::SameConversions(c.original, c.translation), c.kept)
            << c.original << " -> " << c.translation;
}

TEST(MessageCatalogueFormats, DropsOnlyTheMismatchedEntriesKeepingTheHeader) {
    MessageCatalogue catalogue;
    // The entry with the empty original is the catalogue's header. Its translation names the
    // charset, so it has to survive the dropping.
    catalogue.Add({"", "Content-Type: text/plain; charset=UTF-8\n"});
    catalogue.Add({"Open %s", "Ouvrir %s"});
    catalogue.Add({"Remove %s", "Supprimer %d"});
    catalogue.Add({"menu\x04"
                   "Open %s",
                   "Ouvrir %n"});
    // \x04 parts the context from the text. The literal is split after it because a hex escape
    // takes in every hex digit that follows, and the C of "Close" is one.
    catalogue.Add({"menu\x04"
                   "Close %s",
                   "Fermer %s"});
    // Plurals: every form matches the singular or the plural original.
    catalogue.Add({std::string("one file\0%d files", 17), std::string("un fichier\0%d fichiers", 22)});
    // The lengths are given because a plain literal would end at its first NUL: 7 + 1 + 8 = 16 and
    // 10 + 1 + 11 = 22. The second form takes a %s that neither original has, so the whole entry
    // goes, its good first form included.
    catalogue.Add({std::string("%d file\0%d files", 16), std::string("%d fichier\0%s fichiers", 22)});
    // The three are "Remove %s", "Open %s" under the menu context and the "%d file" plural. The
    // "Open %s" without a context stays, so the two are judged apart.
    EXPECT_EQ(catalogue.DropMismatchedFormats(), 3u);
    std::vector<std::string> kept;
    for (const MessageCatalogue::Entry& entry : catalogue.Entries())
        kept.push_back(entry.original);
    EXPECT_EQ(kept, (std::vector<std::string>{"", "Open %s",
                                              "menu\x04"
                                              "Close %s",
                                              std::string("one file\0%d files", 17)}));
}

TEST(MessageCatalogueReading, ReadsBothByteOrdersAndRefusesWhatIsNoCatalogue) {
    for (const bool bigEndian : {false, true}) {
        MessageCatalogue catalogue;
        std::string failure;
        ASSERT_TRUE(catalogue.Read(OneEntry("Ready", "Pr\xc3\xaat", bigEndian), failure)) << failure;
        ASSERT_EQ(catalogue.Entries().size(), 1u);
        EXPECT_EQ(catalogue.Entries()[0].original, "Ready");
        EXPECT_EQ(catalogue.Entries()[0].translation, "Pr\xc3\xaat");
    }
    const std::string good = OneEntry("Ready", "Pret", false);
    // Takes the bytes by value, so each case damages its own copy of the good catalogue. The word
    // is written little-endian, as that catalogue is.
    auto at = [](std::string bytes, std::size_t offset, std::uint32_t value) {
        return bytes.replace(offset, 4, Word(value));
    };
    // Offsets into the good catalogue: 0 magic, 4 revision, 8 entry count, 12 and 16 the places of
    // the two tables, 28 the original's length and 32 its offset. The whole is 44 + 6 + 5 = 55
    // bytes, so cutting four leaves the translation at 50 with a single byte.
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in its header", good.substr(0, 20)},
        {"wrong magic", at(good, 0, 0x12345678u)},
        {"unknown revision", at(good, 4, 0x00020000u)},
        {"more entries than its tables hold", at(good, 8, 1000u)},
        {"a huge count", at(good, 8, 0xffffffffu)},
        {"originals table outside", at(good, 12, 0xfffffff0u)},
        {"translations table outside", at(good, 16, static_cast<std::uint32_t>(good.size()))},
        {"a text outside", at(good, 32, 0xfffffff0u)},
        {"a text running past the end", at(good, 28, 4000u)},
        {"cut in its texts", good.substr(0, good.size() - 4)},
    };
    for (const Case& c : cases) {
        MessageCatalogue catalogue;
        std::string failure;
        EXPECT_FALSE(catalogue.Read(c.bytes, failure)) << c.what;
        EXPECT_FALSE(failure.empty()) << c.what;
        // A refusal leaves no entries behind, so a caller cannot go on with half a catalogue.
        EXPECT_TRUE(catalogue.Entries().empty()) << c.what;
    }
}

TEST(MessageCatalogueReading, ACatalogueOfTheSystemsCompilerComesBackWholeAndTheToolkitReadsItsRewrite) {
    OrvaneTest::ScopedTempDir dir;
    const std::string mo = dir.File("VeloTranslate.mo");
    if (!OrvaneTest::CompileCatalogue({{"Ready", "Pr\xc3\xaat"}, {"Open %s", "Ouvrir %d"}, {"Help", "Aide"}},
                                      mo))
        GTEST_SKIP() << "msgfmt is not installed";
    MessageCatalogue catalogue;
    std::string failure;
    ASSERT_TRUE(catalogue.Read(OrvaneTest::ReadFile(mo), failure)) << failure;
    ASSERT_EQ(catalogue.Entries().size(), 4u);
    // Only "Open %s" goes, as its translation takes %d.
    EXPECT_EQ(catalogue.DropMismatchedFormats(), 1u);

    const std::string rewritten = catalogue.ToBytes();
    // A second reader checks the written bytes, entry by entry and in the same order, before the
    // toolkit is given them.
    MessageCatalogue again;
    ASSERT_TRUE(again.Read(rewritten, failure)) << failure;
    ASSERT_EQ(again.Entries().size(), catalogue.Entries().size());
    for (std::size_t i = 0; i < again.Entries().size(); ++i) {
        EXPECT_EQ(again.Entries()[i].original, catalogue.Entries()[i].original);
        EXPECT_EQ(again.Entries()[i].translation, catalogue.Entries()[i].translation);
    }

    const std::string rewrittenPath = dir.File("rewritten.mo");
    OrvaneTest::WriteFile(rewrittenPath, rewritten);
    wxTranslations translations;
    // The translations object takes ownership of the loader, so nothing here deletes it. Loader
    // and language both have to be set before AddCatalog, which uses them to find the file.
    translations.SetLoader(new OneFileLoader(rewrittenPath));
    translations.SetLanguage("fr");
    ASSERT_TRUE(translations.AddCatalog("VeloTranslate"));
    const wxString* ready = translations.GetTranslatedString("Ready", "VeloTranslate");
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->utf8_str(), std::string("Pr\xc3\xaat"));
    // A null pointer means no translation was found, which shows that the dropped entry did not
    // get into the rewritten file.
    EXPECT_EQ(translations.GetTranslatedString("Open %s", "VeloTranslate"), nullptr);
}
