// The listings of the supported encodings and of their alias groups: the C library's converter
// configuration read as the library reads it, judged by its own "iconv -l" and its own conversions,
// and the reader's answers on malformed configurations.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CharSet/EncodingConverter.h"
#include "CharSet/GconvConfiguration.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"

using namespace Orvane::DataModule;
using namespace std::string_literals;

namespace {

using Groups = std::vector<std::vector<std::string>>;

// A final line break adds no empty last line, and an empty text gives no lines; an empty line in
// between is kept, so line counts can be compared with group counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Brings a name to the form the listings use: "iso-10646/utf8//" becomes "ISO-10646/UTF8". Only
// slashes at the end go, as an inner one belongs to the name. For a name of slashes alone
// find_last_not_of gives npos, which plus one is 0, and the whole text is erased.
std::string Plain(std::string name) {
    // The cast to unsigned char is needed because toupper is undefined for the negative values a
    // plain char may have.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    name.erase(name.find_last_not_of('/') + 1);
    return name;
}

// The alias lines of the machine's configuration files, as (alias, set).
std::vector<std::pair<std::string, std::string>> ConfiguredAliases() {
    // The last folder is the library's own; those of GCONV_PATH stand before it.
    const std::filesystem::path folder = GconvConfiguration::Folders().back();
    std::vector<std::filesystem::path> files = {folder / "gconv-modules"};
    // With an error code, a missing "gconv-modules.d" gives an empty walk instead of an exception,
    // leaving just the main file.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "gconv-modules.d", error))
        if (entry.path().extension() == ".conf")
            files.push_back(entry.path());
    std::vector<std::pair<std::string, std::string>> aliases;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // Without a '#', find gives npos and substr keeps the whole line.
            std::istringstream words(line.substr(0, line.find('#')));
            std::string keyword, from, to;
            // All three words must be there for the extraction to succeed, so a line cut short is
            // passed over; words after the third are not looked at.
            if (words >> keyword >> from >> to && keyword == "alias")
                aliases.emplace_back(Plain(from), Plain(to));
        }
    }
    return aliases;
}

// What the C library makes of a text converted to a set; "-" when no converter opens.
std::string ConvertedByTheLibrary(const std::string& text, const std::string& set) {
    // iconv_open takes the target set first and the source set second.
    const iconv_t converter = iconv_open(set.c_str(), "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "-";
    // iconv moves the pointers and counts handed to it, so it works on a copy of the text. The 64
    // bytes leave ample room for the four characters the test converts, even at four bytes each
    // with a byte order mark.
    std::string input = text, output(64, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size(), outLeft = output.size();
    // The second call, without input, writes what a set with shift states needs to return to its
    // initial state; it is made only when the first call succeeded.
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                           iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    // outLeft is the room not written: 4 bytes written leave 60, and 64 - 60 keeps those 4.
    // Cutting by count also keeps the zero bytes of wide sets.
    return converted ? output.substr(0, output.size() - outLeft) : "failed";
}

// Starts from an empty configuration and does not add the built-ins, so the results hold only what
// the text gave.
GconvConfiguration Read(const std::string& text) {
    GconvConfiguration configuration;
    configuration.ReadText(text);
    return configuration;
}

} // namespace

// Compares in both directions: what the tool lists must be in the listing, and what is in the
// listing must open a converter.
TEST(EncodingListings, TheSupportedNamesAreEveryNameIconvListsUpperCasedOnePerLineAscending) {
    if (!OrvaneTest::HaveTool("iconv"))
        GTEST_SKIP() << "iconv is not installed";
    const std::vector<std::string> listed = Lines(DescribeSupportedEncodings());
    ASSERT_FALSE(listed.empty());
    // The predicate finds the first neighbours that do not strictly rise, so it catches a repeated
    // name as well as a wrong order. The set built next would hide both.
    EXPECT_TRUE(std::adjacent_find(listed.begin(), listed.end(),
                                   [](const std::string& a, const std::string& b) { return !(a < b); }) ==
                listed.end())
        << "ascending, each once";
    const std::set<std::string> supported(listed.begin(), listed.end());
    EXPECT_EQ(supported, GetSupportedEncodings());
    std::istringstream peer(OrvaneTest::ToolOutput({"iconv", "-l"}));
    std::size_t peerNames = 0;
    for (std::string name; peer >> name;) {
        // The comma goes before Plain is called, which strips slashes only at the very end:
        // "utf8//," becomes "utf8//" and then "UTF8".
        if (name.back() == ',')
            name.pop_back();
        ++peerNames;
        EXPECT_EQ(supported.count(Plain(name)), 1u) << name;
    }
    // With an empty or short tool output the loop above would pass having checked little or
    // nothing; this floor prevents that.
    EXPECT_GT(peerNames, 1000u) << "the C library's list";
    for (const std::string& name : listed) {
        EXPECT_EQ(std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); }),
                  name.end())
            << name;
        EXPECT_TRUE(IsEncodingSupported(name)) << "a listed name opens a converter: " << name;
    }
    // The DICOM sets the converter routes itself are supported, and listed, too.
    for (const char* routed : {"JIS_X0201", "JIS_X0208", "ISO-IR-159"})
        EXPECT_EQ(supported.count(routed), 1u) << routed;
    for (const char* lacking : {"NO-SUCH-CODE", "ISO-IR-87", "INTERNAL"}) {
        EXPECT_EQ(supported.count(lacking), 0u) << lacking;
        EXPECT_FALSE(IsEncodingSupported(lacking)) << lacking;
    }
}

TEST(EncodingListings, EveryAliasLineOfTheConfigurationIsInOneGroupWithTheSetItNames) {
    const Groups& groups = GetEncodingAliasGroups();
    // Maps a name to the index of each group it stands in. A name repeated within one group is
    // entered twice, so a size of 1 rules out that as well as a second group.
    std::map<std::string, std::vector<std::size_t>> groupsOf;
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (const std::string& name : groups[i])
            groupsOf[name].push_back(i);
    const auto aliases = ConfiguredAliases();
    // Keeps the loop below from passing on an empty list, as when no configuration file could be
    // opened.
    EXPECT_GT(aliases.size(), 500u);
    for (const auto& [alias, set] : aliases) {
        // For an alias in no group, operator[] makes an empty list, so the size is 0 and the
        // assertion ends the test before front() is called on it.
        ASSERT_EQ(groupsOf[alias].size(), 1u) << alias;
        const std::vector<std::string>& group = groups[groupsOf[alias].front()];
        EXPECT_EQ(group.front(), set) << alias << ": the group starts with the set the alias names";
    }
    const std::vector<std::string> lines = Lines(DescribeEncodingAliasGroups());
    // An assertion rather than an expectation, since the loop indexes both lists with the same i.
    ASSERT_EQ(lines.size(), groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        std::string expected;
        // Each name is followed by a space, the last one too: the group B, A is the line "B A ".
        for (const std::string& name : groups[i])
            expected += name + " ";
        EXPECT_EQ(lines[i], expected);
    }
}

// The C library converts a text to every name of a group as to the group's first: they are one
// character set, its own built-in ones among them.
TEST(EncodingListings, TheLibraryConvertsToEveryNameOfAGroupAsToItsFirst) {
    const Groups& groups = GetEncodingAliasGroups();
    std::set<std::string> grouped;
    for (const auto& group : groups) {
        // Only "-" is ruled out for the first name. A set that opens but cannot take these
        // characters gives "failed", and then each name of its group must give "failed" too.
        const std::string expected = ConvertedByTheLibrary("Ab1-", group.front());
        EXPECT_NE(expected, "-") << group.front();
        for (const std::string& name : group) {
            EXPECT_EQ(ConvertedByTheLibrary("Ab1-", name), expected)
                << name << " in the group of " << group.front();
            // The insertion fails when the name was seen before, be it in an earlier group or in
            // this one.
            EXPECT_TRUE(grouped.insert(name).second) << name << " in two groups";
        }
    }
    for (const char* set : {"ISO-10646/UCS2", "UNICODEBIG", "ANSI_X3.4-1968", "ISO-10646/UTF8", "ISO-8859-1"})
        EXPECT_EQ(grouped.count(set), 1u) << set;
}

// Lines the C library passes over are passed over: a keyword written otherwise, too few words, a
// comment; the first line to take a name keeps it; a zero byte ends its line's text.
TEST(EncodingListings, AConfigurationIsReadLineByLineAsTheLibraryReadsIt) {
    const struct {
        const char* name;
        // A std::string and not a plain pointer, so that a case can hold a zero byte and go on
        // after it.
        std::string text;
        // The aliases and module sets the text itself defines. A set that is merely the target of
        // an alias is not among them: "alias A// B//" gives the name A alone, though B heads the
        // group.
        std::set<std::string> names;
        // The set comes first, then its aliases in the order read. A module's set without aliases
        // is a group of one.
        Groups groups;
    } cases[] = {
        {"an alias of a module's set",
         "alias\tlatin-x//  SET-X//\nmodule SET-X// INTERNAL SETX 1\nmodule INTERNAL SET-X// SETX 1\n",
         {"LATIN-X", "SET-X"},
         {{"SET-X", "LATIN-X"}}},
        {"too few words", "alias ONLY//\nalias\nmodule A// B//\nmodule\n", {}, {}},
        {"keywords as written", "ALIAS X// Y//\nModule X// Y// x\nalias_ X// Y//\n", {}, {}},
        {"comments", "# alias X// Y//\nalias A// B// # alias C// D//\n   #\n", {"A"}, {{"B", "A"}}},
        {"words after those needed",
         "alias A// B// C// D//\nmodule S// INTERNAL s 3 extra\n",
         {"A", "S"},
         {{"B", "A"}, {"S"}}},
        {"carriage returns and blanks", "\r\n \t alias A//\tB//\r\n\v\f\r", {"A"}, {{"B", "A"}}},
        {"the first alias keeps its name", "alias A// B//\nalias a// C//\n", {"A"}, {{"B", "A"}}},
        {"a module's set is no alias", "module A// INTERNAL a\nalias A// B//\n", {"A"}, {{"A"}}},
        {"an alias is no module's set", "alias A// B//\nmodule A// INTERNAL a\n", {"A"}, {{"B", "A"}}},
        {"a zero byte ends the line",
         "alias A// B//\0alias C// D//\nalias E// B//"s,
         {"A", "E"},
         {{"B", "A", "E"}}},
        {"names of the triple form",
         "alias ISO/TR-X/ SET//\nalias SET/ SET//\n",
         {"ISO/TR-X", "SET"},
         {{"SET", "ISO/TR-X"}}},
        {"the internal form is no set",
         "alias WIDE// INTERNAL\nmodule INTERNAL INTERNAL x\n",
         {"WIDE"},
         {{"WIDE"}}},
        {"nothing", "", {}, {}},
        {"no end of line", "alias A// B//", {"A"}, {{"B", "A"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GconvConfiguration configuration = Read(c.text);
        EXPECT_EQ(configuration.GetNames(), c.names);
        EXPECT_EQ(configuration.GetAliasGroups(), c.groups);
    }
    // The library's own aliases do not take a name the files gave, and come after them.
    GconvConfiguration files = Read("alias UTF8// MY-UTF8//\nmodule MY-UTF8// INTERNAL x\n");
    // Must come after the text is read, because the first to take a name keeps it: UTF8 already
    // belongs to MY-UTF8, so the built-in group expected below is without it.
    files.AddBuiltIns();
    const Groups groups = files.GetAliasGroups();
    // Guards the access to groups[0].
    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<std::string>{"MY-UTF8", "UTF8"}));
    EXPECT_EQ(std::count(groups.begin(), groups.end(),
                         std::vector<std::string>{"ISO-10646/UTF8", "UTF-8", "ISO-IR-193", "OSF05010001",
                                                  "ISO-10646/UTF-8"}),
              1);
}

// In each folder, "gconv-modules" and then the regular ".conf" files of "gconv-modules.d": links,
// folders and other names are passed over, and so is a folder or file that is missing; the folders
// of GCONV_PATH come before the library's own.
TEST(EncodingListings, AFolderIsReadWhereTheLibraryLooks) {
    OrvaneTest::ScopedTempDir dir;
    const std::filesystem::path base = dir.Path();
    // Makes "gconv-modules.d" on the way, and in it a folder whose name alone would pass for a
    // configuration file.
    std::filesystem::create_directories(base / "gconv-modules.d" / "folder.conf");
    OrvaneTest::WriteFile((base / "gconv-modules").string(), "alias MAIN// SET//\n");
    OrvaneTest::WriteFile((base / "gconv-modules.d" / "extra.conf").string(), "alias EXTRA// SET//\n");
    OrvaneTest::WriteFile((base / "gconv-modules.d" / "notes.txt").string(), "alias NOTES// SET//\n");
    // A leading dot starts the stem of a name, not its extension: for std::filesystem the
    // extension of ".conf" is empty.
    OrvaneTest::WriteFile((base / "gconv-modules.d" / ".conf").string(), "alias BARE// SET//\n");
    // Lies outside the places that are read, so LINKED could turn up only through the link.
    OrvaneTest::WriteFile((base / "elsewhere").string(), "alias LINKED// SET//\n");
    std::filesystem::create_symlink(base / "elsewhere", base / "gconv-modules.d" / "linked.conf");
    GconvConfiguration configuration;
    configuration.ReadFolder(dir.Path());
    configuration.ReadFolder(dir.File("missing"));
    // SET is missing here because no line defines it; it shows only as the head of the group.
    EXPECT_EQ(configuration.GetNames(), (std::set<std::string>{"MAIN", "EXTRA"}));
    // MAIN before EXTRA shows that "gconv-modules" is read before the folder beside it.
    EXPECT_EQ(configuration.GetAliasGroups(), (Groups{{"SET", "MAIN", "EXTRA"}}));

    // Taken before the variable is set, to compare with the last folder while it is.
    const std::string library = GconvConfiguration::Folders().back();
    {
        const OrvaneTest::ScopedVariable path("GCONV_PATH", ":/first::/second:");
        // The empty pieces at the start, in the middle and at the end of the value give no folder.
        EXPECT_EQ(GconvConfiguration::Folders(), (std::vector<std::string>{"/first", "/second", library}));
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(library) / "gconv-modules")) << library;
}
