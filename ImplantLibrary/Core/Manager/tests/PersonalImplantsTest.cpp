// The personal implants' export into an archive and the import of a folder's catalogues and archives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "ExternalTool.h"
#include "ImplantManagerTesting.h"
#include "LargestAllocation.h"
#include "UpdateServerTesting.h"
#include "Web/ImplantFileList.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "Zip/ZipArchiveWriter.h"

namespace ImplantManagerTest {
namespace {

namespace fs = std::filesystem;
using ImplantLibrary::CImplantManager;
using ImplantLibrary::ImplantFileList;
using ImplantLibrary::ImplantSearchCriteria;
using UpdateServerTest::ZipOf;
using ::testing::ElementsAre;

// A personal catalogue of one model of the name.
std::string PersonalCatalogue(const std::string& model) {
    ImplantLibrary::ImplantCatalogItem item;
    item.m_Description = Model("Own", "Mine", model);
    ImplantLibrary::ImplantCatalogList items{item};
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    ImplantLibrary::ImplantCatalogSerializer::Serialize(document, items);
    return document.PrintedText();
}

std::vector<std::string> Names(const ImplantFileList& list) {
    std::vector<std::string> names;
    for (const ImplantFileList::Entry& entry : list.Entries()) {
        std::string name;
        const std::string::size_type slash = entry.name.rfind('/');
        names.push_back(slash == std::string::npos ? entry.name : entry.name.substr(slash + 1));
    }
    return names;
}

TEST(ImplantFileList, TakesTheFoldersCataloguesThenTheXmlEntriesOfItsArchives) {
    OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("a.xml"), "<a/>");
    OrvaneTest::WriteFile(folder.File("notes.txt"), "notes");
    OrvaneTest::WriteFile(folder.File(".hidden.xml"), "<hidden/>");
    OrvaneTest::WriteFile(folder.File("b.zip"), ZipOf({{"c.xml", "<c>\r\n  one\n  two\n</c>\n"},
                                                       {"readme.txt", "read me"},
                                                       {"C.XML", "<upper/>"},
                                                       {"u.xml", std::string("\xFF\xFE<\0u\0/\0>\0", 10)}}));
    OrvaneTest::WriteFile(folder.File("damaged.zip"), "PK\x03\x04 no archive");
    OrvaneTest::WriteFile(folder.File("foreign.zip"), "a text, not an archive");
    OrvaneTest::WriteFile(folder.File("plain.zip"), ZipOf({{"readme.txt", "read me"}}));
    ImplantFileList list;
    EXPECT_FALSE(list.AddFolder(folder.File("missing")));
    EXPECT_TRUE(list.Entries().empty());
    ASSERT_TRUE(list.AddFolder(folder.Path()));
    EXPECT_THAT(Names(list), ElementsAre("a.xml", "c.xml", "u.xml"));
    EXPECT_EQ(folder.File("b.zip"), list.Entries()[1].file) << "an entry's archive";
    // What gave no catalogue, and why, for the import to tell.
    std::vector<std::string> problems;
    for (const ImplantFileList::Problem& problem : list.Problems())
        problems.push_back(fs::path(problem.name).filename().string() + ": " + problem.reason);
    EXPECT_THAT(problems, ElementsAre("damaged.zip: is a damaged zip archive", "foreign.zip: is not a zip archive",
                                      "plain.zip: holds no implant catalogue (no .xml entry)"));
    EXPECT_EQ("<c>  one  two</c>", list.Entries()[1].text);
    EXPECT_EQ("<u/>", list.Entries()[2].text);
    EXPECT_FALSE(list.AddZipEntries(folder.File("missing.zip")));
    EXPECT_TRUE(list.AddZipEntries(folder.File("damaged.zip")));
    EXPECT_EQ(3u, list.Entries().size());
    EXPECT_EQ(4u, list.Problems().size());

    ImplantFileList empty;
    EXPECT_FALSE(empty.WriteZip(folder.File("empty.zip")));
    EXPECT_FALSE(fs::exists(folder.File("empty.zip")));
    EXPECT_FALSE(list.WriteZip(folder.File("no/such/folder/out.zip")));
}

// A stored archive of the entries in the order given, whatever their names: the writer takes safe
// names only, so each other name is written as a stand-in of its length and put in place afterwards (the
// checksums cover the bytes, not the names). An entry whose bytes are "<broken>" keeps the checksum of
// other bytes.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveWriter writer;
    std::vector<std::pair<std::string, std::string>> standIns;
    for (const auto& [name, bytes] : entries) {
        std::string standIn = name;
        for (char& c : standIn)
            if (c == '.' || c == '/' || c == '\\' || c == ':')
                c = 'Q';
        if (standIn != name)
            standIns.emplace_back(standIn, name);
        const std::string written = bytes == "<broken>" ? std::string("<whole>!") : bytes;
        EXPECT_TRUE(writer.Add(standIn, written.data(), written.size())) << name;
    }
    std::string archive;
    EXPECT_TRUE(writer.Finish(archive));
    for (const auto& [standIn, name] : standIns)
        for (std::size_t at = archive.find(standIn); at != std::string::npos; at = archive.find(standIn, at))
            archive.replace(at, standIn.size(), name);
    for (std::size_t at = archive.find("<whole>!"); at != std::string::npos;
         at = archive.find("<whole>!", at))
        archive.replace(at, 8, "<broken>");
    return archive;
}

// The names unzip lists in the archive, in order.
std::vector<std::string> UnzipNames(const std::string& archive) {
    std::vector<std::string> names;
    std::istringstream lines(OrvaneTest::ToolOutput({"unzip", "-Z1", archive}));
    for (std::string line; std::getline(lines, line);)
        names.push_back(line);
    return names;
}

// Archives whose names lead outside them (first, last, between, alone, climbing from a folder, with a
// drive letter or a backslash) or whose catalogue entry is damaged beside a good one: every other entry is
// taken, each refused one named with why (an unsafe name first had the archive told to hold no
// catalogue and its good entry left out; one after a good entry was dropped without a word), and nothing
// is written anywhere.
TEST(ImplantFileList, TakesEverySafeEntryAndNamesEachRefusedOneWithWhy) {
    if (!OrvaneTest::HaveTool("unzip")) {
        GTEST_SKIP() << "unzip is not installed: the crafted archives cannot be judged";
    }
    const std::string leads = "a name that leads outside the archive";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::vector<std::string> taken;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"an unsafe name first",
         {{"../evil3.xml", "<evil/>"}, {"userCatalog.xml", "<user/>"}},
         {"userCatalog.xml"},
         {"../evil3.xml: " + leads}},
        {"unsafe names last",
         {{"a.xml", "<a/>"},
          {"b.xml", "<b/>"},
          {"/tmp/evil.xml", "<evil/>"},
          {"sub/../../evil.xml", "<evil/>"}},
         {"a.xml", "b.xml"},
         {"/tmp/evil.xml: " + leads, "sub/../../evil.xml: " + leads}},
        {"an unsafe name between good ones",
         {{"a.xml", "<a/>"}, {"C:\\evil.xml", "<evil/>"}, {"b.xml", "<b/>"}},
         {"a.xml", "b.xml"},
         {"C:\\evil.xml: " + leads}},
        {"unsafe names only, a text among them",
         {{"../only.xml", "<only/>"}, {"..\\readme.txt", "read me"}},
         {},
         {"../only.xml: " + leads, "..\\readme.txt: " + leads}},
        {"a damaged catalogue entry beside a good one",
         {{"broken.xml", "<broken>"}, {"good.xml", "<good/>"}},
         {"good.xml"},
         {"broken.xml: cannot be read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrvaneTest::ScopedTempDir folder;
        const std::string archive = folder.File("import/personal.zip");
        fs::create_directories(folder.File("import"));
        OrvaneTest::WriteFile(archive, ArchiveOf(c.entries));
        // The archive holds the names as crafted, and only the damaged entry fails its checksum.
        std::vector<std::string> names;
        for (const auto& entry : c.entries)
            names.push_back(entry.first);
        EXPECT_EQ(names, UnzipNames(archive));
        const OrvaneTest::ToolResult tested = OrvaneTest::RunTool({"unzip", "-tq", archive});
        EXPECT_EQ(c.problems.empty() || c.problems.back().find("cannot be read") == std::string::npos,
                  tested.Succeeded())
            << tested.output;

        ImplantFileList list;
        ASSERT_TRUE(list.AddFolder(folder.File("import")));
        std::vector<std::string> taken;
        for (const ImplantFileList::Entry& entry : list.Entries()) {
            taken.push_back(entry.name);
            EXPECT_EQ(archive, entry.file);
        }
        EXPECT_EQ(c.taken, taken);
        std::vector<std::string> problems;
        for (const ImplantFileList::Problem& problem : list.Problems()) {
            ASSERT_EQ(0u, problem.name.find(archive + ": ")) << problem.name;
            problems.push_back(problem.name.substr(archive.size() + 2) + ": " + problem.reason);
        }
        EXPECT_EQ(c.problems, problems);
        std::vector<std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
            tree.push_back(fs::relative(entry.path(), folder.Path()).string());
        EXPECT_THAT(tree, ::testing::UnorderedElementsAre("import", "import/personal.zip"));
    }
}

TEST_F(ManagerTest, ImportsTheXmlFilesAndArchiveEntriesOfAFolderAndExportsThePersonalModels) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    PrepareLibraryFolder();
    const std::string import = m_Folder.File("import");
    fs::create_directories(import);
    OrvaneTest::WriteFile(import + "/a.xml", PersonalCatalogue("A"));
    OrvaneTest::WriteFile(import + "/b.zip", ZipOf({{"c.xml", PersonalCatalogue("C")},
                                                    {"readme.txt", PersonalCatalogue("R")},
                                                    {"C.XML", PersonalCatalogue("UPPER")}}));
    CImplantManager manager;
    PostingObserver observer;
    manager.Register(&observer);
    EXPECT_TRUE(manager.ImportPersonalImplants(import));
    manager.Unregister(&observer);
    std::vector<int> percents;
    for (const Notification& told : observer.Handle()) {
        if (told.kind == "progress" && (percents.empty() || percents.back() != told.percent)) {
            percents.push_back(told.percent);
        }
    }
    // The first: the manager's progress when the observer came.
    EXPECT_THAT(percents, ElementsAre(100, 10, 55, 100));
    ASSERT_TRUE(manager.SearchImplants(ImplantSearchCriteria(true)));
    std::vector<std::string> models;
    for (const auto& item : manager.GetCatalogItems()) {
        models.push_back(item.m_Description.m_ModelName);
    }
    EXPECT_THAT(models, ElementsAre("A", "C"));

    const std::string archive = m_Folder.File("personal.zip");
    ASSERT_TRUE(manager.ExportPersonalImplants(archive));
    EXPECT_FALSE(fs::exists(m_Library + "/userCatalog.xml")) << "the temporary catalogue is removed";
    ImplantFileList exported;
    ASSERT_TRUE(exported.AddZipEntries(archive));
    ASSERT_THAT(Names(exported), ElementsAre("userCatalog.xml"));
    if (!OrvaneTest::HaveTool("unzip")) {
        GTEST_SKIP() << "unzip is not installed: the archive is not judged";
    }
    EXPECT_TRUE(OrvaneTest::RunTool({"unzip", "-tq", archive}).Succeeded());
    const std::string entry = OrvaneTest::ToolOutput({"unzip", "-p", archive, "userCatalog.xml"});
    const auto lint = OrvaneTest::XmlLint(entry);
    if (!lint) {
        GTEST_SKIP() << "xmllint is not installed: the catalogue is not judged";
    }
    EXPECT_TRUE(lint->Succeeded());
    EXPECT_NE(std::string::npos, entry.find("name=\"A\""));
    EXPECT_NE(std::string::npos, entry.find("name=\"C\""));
}

// Every row of every table of the library's database, table by table.
std::string AllRows(const std::function<std::string(const std::string&)>& sql) {
    std::string rows;
    std::istringstream tables(sql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"));
    for (std::string table; std::getline(tables, table);)
        if (!table.empty())
            rows += table + ":\n" + sql("SELECT * FROM \"" + table + "\" ORDER BY 1;");
    return rows;
}

// A folder holding an archive cut short, a text named as an archive and a real export whose one implant
// the library already holds: the import ends saying what it found and naming each file it could not
// take, with the reason (the first two had gone by without a word, the third with a log line only); the
// library's rows are as they were.
TEST_F(ManagerTest, AnImportNamesEachFileItCouldNotReadOrAddAndLeavesTheLibraryAsItWas) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    PrepareLibraryFolder();
    const std::string first = m_Folder.File("first");
    fs::create_directories(first);
    OrvaneTest::WriteFile(first + "/a.xml", PersonalCatalogue("A"));
    CImplantManager manager;
    ASSERT_TRUE(manager.ImportPersonalImplants(first));
    const std::string import = m_Folder.File("import");
    fs::create_directories(import);
    ASSERT_TRUE(manager.ExportPersonalImplants(import + "/personal.zip"));
    const std::string exported = OrvaneTest::ReadFile(import + "/personal.zip");
    ASSERT_GT(exported.size(), 200u);
    OrvaneTest::WriteFile(import + "/broken.zip", exported.substr(0, 200));
    OrvaneTest::WriteFile(import + "/foreign.zip", "a text file, not an archive\n");
    const auto sql = [this](const std::string& statement) { return Sql(statement); };
    const std::string before = AllRows(sql);
    ASSERT_NE(std::string::npos, before.find("|A|")) << before;

    PostingObserver observer;
    manager.Register(&observer);
    EXPECT_FALSE(manager.ImportPersonalImplants(import)) << "an import with problems is no success";
    manager.Unregister(&observer);
    const std::string told = LastMessage(observer.Handle());
    EXPECT_EQ("Finished importing.\n"
              "Catalogues found: 1, implants imported: 0.\n"
              "Not imported:\n"
              "broken.zip: is a damaged zip archive\n"
              "foreign.zip: is not a zip archive\n"
              "personal.zip: userCatalog.xml: Own Mine A: already in the library",
              told);
    EXPECT_EQ(before, AllRows(sql)) << "the library changed";

    // A folder without catalogue says so.
    const std::string empty = m_Folder.File("empty");
    fs::create_directories(empty);
    PostingObserver nothing;
    manager.Register(&nothing);
    EXPECT_TRUE(manager.ImportPersonalImplants(empty));
    manager.Unregister(&nothing);
    const std::string none = LastMessage(nothing.Handle());
    EXPECT_EQ("Finished importing.\nNo implant catalogue (.xml file, or .zip archive of an export) in this folder.",
              none);
}

// A zip archive assembled here, never held whole in memory: the catalogue entry stored as it is among
// `count` entries named "<stem>01.xml" and on (the catalogue after the first half of them), each `size`
// bytes of `fill` deflated, the deflated bytes made once, block by block, and shared by all.
std::string FilledArchive(const char* stem, unsigned char fill, int count, uint64_t size,
                          const std::string& catalogue) {
    std::string deflated;
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    const std::vector<unsigned char> zeros(1 << 20, fill);
    uLong zerosCrc = crc32(0L, Z_NULL, 0);
    unsigned char out[1 << 16];
    for (uint64_t done = 0; done < size;) {
        const uInt block = static_cast<uInt>(std::min<uint64_t>(zeros.size(), size - done));
        zerosCrc = crc32(zerosCrc, zeros.data(), block);
        done += block;
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = block;
        do {
            stream.next_out = out;
            stream.avail_out = sizeof out;
            deflate(&stream, done == size ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(reinterpret_cast<const char*>(out), sizeof out - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    struct Item {
        std::string name;
        uint16_t method;
        uint32_t crc;
        const std::string& bytes;
        uint32_t size;
    };
    std::vector<Item> items;
    for (int i = 1; i <= count; ++i) {
        if (i == count / 2 + 1)
            items.push_back({"catalogue.xml", 0,
                             static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(catalogue.data()),
                                                         static_cast<uInt>(catalogue.size()))),
                             catalogue, static_cast<uint32_t>(catalogue.size())});
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d.xml", stem, i);
        items.push_back(
            {name, Z_DEFLATED, static_cast<uint32_t>(zerosCrc), deflated, static_cast<uint32_t>(size)});
    }
    const auto put = [](std::string& to, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    std::string archive, directory;
    for (const Item& item : items) {
        const uint32_t offset = static_cast<uint32_t>(archive.size());
        // The local header: version 2.0, no flags, the method, 1980-01-01 00:00, the sizes, the name.
        for (const auto& [value, bytes] :
             std::vector<std::pair<uint32_t, int>>{{0x04034b50, 4},
                                                   {20, 2},
                                                   {0, 2},
                                                   {item.method, 2},
                                                   {0, 2},
                                                   {0x21, 2},
                                                   {item.crc, 4},
                                                   {static_cast<uint32_t>(item.bytes.size()), 4},
                                                   {item.size, 4},
                                                   {static_cast<uint32_t>(item.name.size()), 2},
                                                   {0, 2}})
            put(archive, value, bytes);
        archive += item.name + item.bytes;
        for (const auto& [value, bytes] :
             std::vector<std::pair<uint32_t, int>>{{0x02014b50, 4},
                                                   {20, 2},
                                                   {20, 2},
                                                   {0, 2},
                                                   {item.method, 2},
                                                   {0, 2},
                                                   {0x21, 2},
                                                   {item.crc, 4},
                                                   {static_cast<uint32_t>(item.bytes.size()), 4},
                                                   {item.size, 4},
                                                   {static_cast<uint32_t>(item.name.size()), 2},
                                                   {0, 2},
                                                   {0, 2},
                                                   {0, 2},
                                                   {0, 2},
                                                   {0, 4},
                                                   {offset, 4}})
            put(directory, value, bytes);
        directory += item.name;
    }
    const uint32_t start = static_cast<uint32_t>(archive.size());
    archive += directory;
    for (const auto& [value, bytes] :
         std::vector<std::pair<uint32_t, int>>{{0x06054b50, 4},
                                               {0, 2},
                                               {0, 2},
                                               {static_cast<uint32_t>(items.size()), 2},
                                               {static_cast<uint32_t>(items.size()), 2},
                                               {static_cast<uint32_t>(directory.size()), 4},
                                               {start, 4},
                                               {0, 2}})
        put(archive, value, bytes);
    return archive;
}

// What an import of the folder by a manager of its own did: its answer, the last message it told, the
// most it held at once beyond what the manager held before (nothing when the build cannot watch) and the
// models of the library afterwards, in the library's order.
struct WatchedImport {
    bool imported = false;
    std::string told;
    std::optional<std::size_t> peak;
    std::vector<std::string> models;
};

WatchedImport ImportWatched(const std::string& folder) {
    WatchedImport result;
    CImplantManager manager;
    PostingObserver observer;
    manager.Register(&observer);
    result.peak =
        OrvaneTest::PeakAllocation([&] { result.imported = manager.ImportPersonalImplants(folder); });
    manager.Unregister(&observer);
    result.told = LastMessage(observer.Handle());
    EXPECT_TRUE(manager.SearchImplants(ImplantSearchCriteria(true)));
    for (const auto& item : manager.GetCatalogItems())
        result.models.push_back(item.m_Description.m_ModelName);
    return result;
}

// An archive of 2.4 MB whose twelve entries named as catalogues hold 200 MiB of zeros each, beside a real
// catalogue: the import takes the catalogue, names each of the twelve as larger than a catalogue may be,
// and holds a few MB at most beyond what the manager held before (the archive's bytes among them), only
// the catalogue entries read, one at a time, each within its bound. Every entry had been read whole and
// all held at once, the catalogue's or not: more than 2 GB, the viewer ended by the system with the work
// on its screen.
TEST_F(ManagerTest, AnArchiveOfHugeEntriesIsImportedWithinAFewMegabytesTheHugeOnesNamedAsTooLarge) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    PrepareLibraryFolder();
    const std::string import = m_Folder.File("import");
    fs::create_directories(import);
    OrvaneTest::WriteFile(import + "/zeros.zip",
                          FilledArchive("zeros", 0, 12, uint64_t(200) << 20, PersonalCatalogue("Z")));
    EXPECT_LT(fs::file_size(import + "/zeros.zip"), uint64_t(3) << 20);
    if (OrvaneTest::HaveTool("unzip")) {
        const std::string listing = OrvaneTest::ToolOutput({"unzip", "-l", import + "/zeros.zip"});
        EXPECT_NE(listing.find("209715200  1980-01-01 00:00   zeros12.xml"), std::string::npos) << listing;
    }
    const WatchedImport done = ImportWatched(import);
    EXPECT_FALSE(done.imported) << "an import with problems is no success";
    std::string expected = "Finished importing.\nCatalogues found: 1, implants imported: 1.\nNot imported:";
    for (int i = 1; i <= 12; ++i) {
        char line[96];
        std::snprintf(
            line, sizeof line,
            "\nzeros.zip: zeros%02d.xml: is larger than 32 MB, more than an implant catalogue holds", i);
        expected += line;
    }
    EXPECT_EQ(done.told, expected);
    EXPECT_THAT(done.models, ElementsAre("Z"));
    if (done.peak) {
        EXPECT_LT(*done.peak, std::size_t(8) << 20) << "bytes held at most by the import";
    }
}

// An archive of 3.2 MB holding a hundred entries named as catalogues of 32 MiB of spaces each, the most
// an entry may hold, beside a real catalogue, and a folder of ten archives of ten such entries and a
// catalogue each: the import reads each entry, imports it and lets it go before it reads the next, one
// archive at a time, so that it holds no more than the entry it reads with the parser's copy of it and
// the archive beyond what the manager held before, however many such entries the archives hold; it takes
// each catalogue and names each entry of spaces as no catalogue. Every catalogue entry of every archive of
// the folder had been gathered before any was imported: 3.2 GB for either, the import stopped by the
// system before it imported anything.
TEST_F(ManagerTest, ArchivesOfManyHonestEntriesAreImportedOneEntryAtATimeWithinAFewTensOfMegabytes) {
    if (!HaveSqlcipher()) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    // Gigabytes inflated for nothing else: what the import holds is all this case judges.
    if (!OrvaneTest::AllocationHooks::Install()) {
        GTEST_SKIP() << "this build cannot watch allocations: what the import holds is not judged";
    }
    PrepareLibraryFolder();
    constexpr uint64_t EntrySize = uint64_t(32) << 20;
    const struct {
        int archives;
        int entries;
    } cases[] = {{1, 100}, {10, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.archives) + " archives of " + std::to_string(c.entries) + " entries");
        const std::string import = m_Folder.File("import" + std::to_string(c.archives));
        fs::create_directories(import);
        std::vector<std::string> models;
        for (int a = 0; a < c.archives; ++a) {
            char name[32];
            std::snprintf(name, sizeof name, "spaces%02d.zip", a);
            models.push_back("S" + std::to_string(c.archives) + "-" + std::to_string(a));
            OrvaneTest::WriteFile(import + "/" + name, FilledArchive("spaces", ' ', c.entries, EntrySize,
                                                                     PersonalCatalogue(models.back())));
        }
        EXPECT_LT(fs::file_size(import + "/spaces00.zip"), uint64_t(c.entries + 1) << 15);
        if (OrvaneTest::HaveTool("unzip")) {
            const std::string listing = OrvaneTest::ToolOutput({"unzip", "-l", import + "/spaces00.zip"});
            char last[64];
            std::snprintf(last, sizeof last, " 33554432  1980-01-01 00:00   spaces%02d.xml", c.entries);
            EXPECT_NE(listing.find(last), std::string::npos) << listing;
        }
        const WatchedImport done = ImportWatched(import);
        EXPECT_FALSE(done.imported) << "an import with problems is no success";
        const std::string found = std::to_string(c.archives * (c.entries + 1));
        EXPECT_EQ(
            done.told.rfind("Finished importing.\nCatalogues found: " + found +
                                ", implants imported: " + std::to_string(c.archives) +
                                ".\nNot imported:\nspaces00.zip: spaces01.xml: not an implant catalogue\n",
                            0),
            0u)
            << done.told.substr(0, 300);
        EXPECT_EQ(static_cast<int>(std::count(done.told.begin(), done.told.end(), '\n')),
                  2 + c.archives * c.entries);
        std::vector<std::string> taken;
        for (const std::string& model : done.models)
            if (model.rfind("S" + std::to_string(c.archives) + "-", 0) == 0)
                taken.push_back(model);
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, models);
        ASSERT_TRUE(done.peak.has_value());
        EXPECT_LT(*done.peak, 2 * EntrySize + (uint64_t(8) << 20)) << "bytes held at most by the import";
    }
}

} // namespace
} // namespace ImplantManagerTest
