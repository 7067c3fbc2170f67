#include "DataSourceTestSupport.h"
#include "DataSources/FilePathManager.h"
#include "ScopedTempDir.h"
#include "UnreadableFile.h"
#include "UnwritablePath.h"
#include "Win32/LocalTime.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <functional>

using DataSourceTest::Wx;
using IOWrapper::FilePathManager;

namespace {

class FileTable : public ::testing::Test {
protected:
    OrvaneTest::ScopedTempDir folder;
    FilePathManager manager{"Viewer", "2.0"};

    wxFileName Make(const std::string& name, const std::string& bytes = "data") {
        const std::string path = folder.File(name);
        wxFileName(Wx(path)).Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        OrvaneTest::WriteFile(path, bytes);
        return wxFileName(Wx(path));
    }
    // A pipe no one writes to: opening it for reading would wait.
    wxFileName Pipe(const std::string& name) {
        const std::string path = folder.File(name);
        EXPECT_EQ(0, ::mkfifo(path.c_str(), 0600)) << name;
        return wxFileName(Wx(path));
    }
    wxFileName Registry() { return wxFileName(Wx(folder.File("FilesManager.xml"))); }
    wxString Add(const std::string& name, const char* type = "Snapshot") {
        wxString uid;
        EXPECT_TRUE(manager.AddFileWithNewKey(Make(name), type, uid)) << name;
        return uid;
    }
};

TEST_F(FileTable, NewKeyIsTheFirstFreeNumber) {
    EXPECT_EQ("0", manager.NewKey());
    ASSERT_TRUE(manager.AddFile(Make("a"), "Volume", "0"));
    ASSERT_TRUE(manager.AddFile(Make("b"), "Volume", "2"));
    EXPECT_EQ("1", manager.NewKey());
}

TEST_F(FileTable, AddRefusesWhatCannotBeRegistered) {
    const wxFileName file = Make("a.dcm");
    struct Case {
        const char* what;
        wxFileName path;
        const char* type;
        const char* uid;
    };
    ASSERT_TRUE(manager.AddFile(file, "Volume", "0"));
    const Case cases[] = {
        {"empty file", Make("empty.dcm", ""), "Volume", "1"},
        {"missing file", wxFileName(Wx(folder.File("missing.dcm"))), "Volume", "1"},
        {"folder", wxFileName(Wx(folder.Path())), "Volume", "1"},
        {"named pipe", Pipe("pipe.dcm"), "Volume", "1"},
        {"registered again", file, "Volume", "1"},
        {"registered again through ..", wxFileName(Wx(folder.File("sub/../a.dcm"))), "Volume", "1"},
        {"empty type", Make("b.dcm"), "", "1"},
        {"empty uid", Make("c.dcm"), "Volume", ""},
    };
    Make("sub/x");
    for (const Case& c : cases)
        EXPECT_FALSE(manager.AddFile(c.path, c.type, c.uid)) << c.what;
    EXPECT_EQ(1u, manager.GetFileTable().size());
    // Paths are exact: a name differing in letter case is another file here.
    EXPECT_TRUE(manager.AddFile(Make("A.dcm"), "Volume", "1"));
}

TEST_F(FileTable, OneUidNamesSeveralFilesInOrder) {
    ASSERT_TRUE(manager.AddFile(Make("1.dcm"), "Volume", "0"));
    ASSERT_TRUE(manager.AddFile(Make("2.dcm"), "Volume", "0"));
    wxFileName first;
    ASSERT_TRUE(manager.GetPath("0", first));
    EXPECT_EQ("1.dcm", first.GetFullName().utf8_string());
    std::vector<wxFileName> files;
    ASSERT_TRUE(manager.GetFiles("0", files));
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("2.dcm", files[1].GetFullName().utf8_string());
    ASSERT_TRUE(manager.RemoveFile("0"));
    ASSERT_TRUE(manager.GetFiles("0", files));
    ASSERT_EQ(1u, files.size());
    EXPECT_EQ("2.dcm", files[0].GetFullName().utf8_string());
    // The removed file's path names nothing any more and can be registered again.
    wxString uid = "x";
    EXPECT_FALSE(manager.FindUidByPath(Make("1.dcm"), uid));
    EXPECT_TRUE(uid.empty());
    EXPECT_TRUE(manager.AddFile(Make("1.dcm"), "Volume", "3"));
    ASSERT_TRUE(manager.FindUidByPath(Make("1.dcm"), uid));
    EXPECT_EQ("3", uid);
    wxFileName path;
    wxString type = "x";
    EXPECT_FALSE(manager.GetFile("9", path, type));
    EXPECT_TRUE(type.empty());
}

TEST_F(FileTable, AMovedFolderGivesItsFilesTheirNewPathsInEveryForm) {
    ASSERT_TRUE(manager.AddFile(Make("volume/1.dcm"), "Volume", "0"));
    ASSERT_TRUE(manager.AddFile(Make("volume/2.dcm"), "Volume", "0"));
    ASSERT_TRUE(manager.AddFile(Make("other/3.dcm"), "Volume", "1"));
    manager.FolderMoved(Wx(folder.File("volume")), Wx(folder.File("moved")));
    std::vector<wxFileName> files;
    std::vector<std::string> texts;
    ASSERT_TRUE(manager.GetFiles("0", files));
    ASSERT_TRUE(manager.GetFullPaths("0", texts));
    ASSERT_EQ(2u, files.size());
    ASSERT_EQ(2u, texts.size());
    for (size_t i = 0; i < 2; ++i) {
        const std::string moved = folder.File("moved/" + std::to_string(i + 1) + ".dcm");
        EXPECT_EQ(moved, files[i].GetFullPath().utf8_string());
        EXPECT_EQ(moved, texts[i]);
    }
    wxString uid;
    EXPECT_TRUE(manager.FindUidByPath(wxFileName(Wx(folder.File("moved/1.dcm"))), uid));
    EXPECT_EQ("0", uid);
    ASSERT_TRUE(manager.GetFullPaths("1", texts));
    EXPECT_EQ(std::vector<std::string>{folder.File("other/3.dcm")}, texts);
}

// The folder of a loaded table renamed before its files were looked at: they are looked at where they
// lie now, and none is lost.
TEST_F(FileTable, ALoadedTablesRenamedFolderKeepsEveryFileUnderItsNewPath) {
    std::vector<wxFileName> files;
    for (const char* name : {"volume/1.dcm", "volume/2.dcm", "volume/3.dcm"})
        files.push_back(Make(name));
    wxString volume;
    ASSERT_TRUE(manager.AddFilesWithNewKey(files, "Volume", volume));
    const wxString analysis = Add("volume/Analyses/a.xml", "Analysis3D");
    ASSERT_TRUE(manager.AddRelation(volume, analysis));
    const wxFileName table(Wx(folder.File("volume/FilesManager.xml")));
    ASSERT_TRUE(manager.Save(table));
    FilePathManager reader("Viewer", "2.0");
    ASSERT_TRUE(reader.Load(table));
    ASSERT_EQ(0, ::rename(folder.File("volume").c_str(), folder.File("moved").c_str()));
    reader.FolderMoved(Wx(folder.File("volume")), Wx(folder.File("moved")));
    std::vector<std::string> texts;
    ASSERT_TRUE(reader.GetFullPaths(volume, texts));
    EXPECT_EQ((std::vector<std::string>{folder.File("moved/1.dcm"), folder.File("moved/2.dcm"),
                                        folder.File("moved/3.dcm")}),
              texts);
    wxFileName path;
    ASSERT_TRUE(reader.GetPath(analysis, path));
    EXPECT_EQ(folder.File("moved/Analyses/a.xml"), path.GetFullPath().utf8_string());
    EXPECT_TRUE(reader.IsChanged());
}

TEST_F(FileTable, DefaultsAndRelationsFollowTheTree) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    const wxString snapshot = Add("Captures/s.png");
    const wxString stray = Add("Captures/t.png");
    ASSERT_TRUE(manager.AddRelation(volume, analysis));
    ASSERT_TRUE(manager.AddRelation(analysis, snapshot));
    ASSERT_TRUE(manager.AddRelation(analysis, snapshot));
    EXPECT_EQ(2u, manager.GetRelations().size());
    EXPECT_FALSE(manager.AddRelation(volume, "77"));
    EXPECT_TRUE(manager.SetDefault(volume, snapshot)); // a grandchild
    EXPECT_FALSE(manager.SetDefault(volume, stray));   // registered, not below
    wxString child;
    ASSERT_TRUE(manager.GetDefault(volume, child));
    EXPECT_EQ(snapshot, child);

    std::vector<wxString> children;
    ASSERT_TRUE(manager.GetChildrenOfType(analysis, "Snapshot", children));
    EXPECT_EQ(std::vector<wxString>{snapshot}, children);
    EXPECT_FALSE(manager.GetChildrenOfType(analysis, "", children));

    ASSERT_TRUE(manager.RemoveFile(snapshot));
    EXPECT_FALSE(manager.GetDefault(volume, child));
    EXPECT_TRUE(child.empty());
    EXPECT_EQ(1u, manager.GetRelations().size());
}

TEST_F(FileTable, DescendantsAreCollectedOnceEvenThroughCycles) {
    const wxString a = Add("a"), b = Add("b"), c = Add("c");
    manager.AddRelation(a, b);
    manager.AddRelation(b, c);
    manager.AddRelation(c, a);
    manager.AddRelation(a, c);
    std::vector<wxString> descendants;
    ASSERT_TRUE(manager.CollectDescendants(a, descendants));
    EXPECT_EQ((std::vector<wxString>{b, c, a}), descendants);
    int parents = -1;
    ASSERT_TRUE(manager.CountParents(c, parents));
    EXPECT_EQ(2, parents);
    EXPECT_FALSE(manager.CountParents("9", parents));
    EXPECT_EQ(2, parents);
}

TEST_F(FileTable, SavedTableReadsBackAndPassesXmlLint) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    // Beside the volume folder: kept as a relative path that leaves it.
    OrvaneTest::ScopedTempDir outside;
    OrvaneTest::WriteFile(outside.File("guide.dcm"), "g");
    wxString guide;
    ASSERT_TRUE(manager.AddFileWithNewKey(wxFileName(Wx(outside.File("guide.dcm"))), "XRayGuide", guide));
    manager.AddRelation(volume, analysis);
    manager.AddRelation(analysis, guide);
    manager.SetDefault(volume, analysis);
    ASSERT_TRUE(manager.Save(Registry()));
    EXPECT_TRUE(DataSourceTest::PassesXmlLint(folder.File("FilesManager.xml")));

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.File("FilesManager.xml").c_str()));
    const pugi::xml_node files = document.select_node("/vantel/FilesManager/Files").node();
    EXPECT_STREQ("Analyses/a.xml", files.find_child_by_attribute("File", "Uid", "1").attribute("Path").value());
    EXPECT_EQ(0, std::string(files.find_child_by_attribute("File", "Uid", "2").attribute("Path").value()).find("../"));
    EXPECT_STREQ("filesmanager", document.child("vantel").attribute("type").value());

    FilePathManager reader("Viewer", "2.0");
    ASSERT_TRUE(reader.Load(Registry()));
    wxFileName path;
    ASSERT_TRUE(reader.GetPath(guide, path));
    EXPECT_EQ(Wx(outside.File("guide.dcm")), path.GetFullPath());
    wxString child;
    ASSERT_TRUE(reader.GetDefault(volume, child));
    EXPECT_EQ(analysis, child);
    EXPECT_EQ(2u, reader.GetRelations().size());
}

TEST_F(FileTable, StoredPathsInAnyWrittenFormNameTheirFilesAndAreWrittenBackPlain) {
    // A table saved here, its paths then written as other writers write them.
    const struct {
        const char* uid;
        const char* file;
        const char* stored;
    } entries[] = {{"0", "v.dcm", "./v.dcm"},
                   {"1", "Analyses/a.xml", "Analyses\\a.xml"},
                   {"2", "Analyses/b.xml", "Captures/../Analyses/b.xml"},
                   {"3", "Captures/c.png", "Captures//c.png"}};
    for (const auto& entry : entries)
        ASSERT_TRUE(manager.AddFile(Make(entry.file), "Snapshot", entry.uid));
    ASSERT_TRUE(manager.Save(Registry()));
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(folder.File("FilesManager.xml").c_str()));
        pugi::xml_node files = document.select_node("/vantel/FilesManager/Files").node();
        for (const auto& entry : entries)
            files.find_child_by_attribute("File", "Uid", entry.uid).attribute("Path") = entry.stored;
        pugi::xml_node leaving = files.append_child("File");
        leaving.append_attribute("Uid") = "4";
        leaving.append_attribute("Path") = "Analyses/../../v.dcm";
        leaving.append_attribute("Type") = "Snapshot";
        ASSERT_TRUE(document.save_file(folder.File("FilesManager.xml").c_str()));
    }
    ASSERT_TRUE(manager.Load(Registry()));
    for (const auto& entry : entries) {
        wxFileName path;
        ASSERT_TRUE(manager.GetPath(entry.uid, path)) << entry.uid;
        EXPECT_EQ(Wx(folder.File(entry.file)), path.GetFullPath()) << entry.uid;
    }
    EXPECT_FALSE(manager.HasFile("4")) << "a path that leaves the folder's tree";
    ASSERT_TRUE(manager.Save(Registry()));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(folder.File("FilesManager.xml").c_str()));
    const pugi::xml_node files = document.select_node("/vantel/FilesManager/Files").node();
    for (const auto& entry : entries)
        EXPECT_STREQ(entry.file, files.find_child_by_attribute("File", "Uid", entry.uid).attribute("Path").value());
}

TEST_F(FileTable, UidsAreOrderedByTheirUtf16CodeUnits) {
    const IOWrapper::Utf16Less less;
    // U+FFFD is one unit, U+1F600 the pair D83D DE00: the pair sorts first, as its units do.
    const wxString high = wxString(wxUniChar(0xFFFD)), beyond = wxString(wxUniChar(0x1F600));
    const struct {
        wxString left, right;
        bool less;
    } cases[] = {{"1", "10", true},       {"10", "1", false},          {"10", "9", true},
                 {"a", "a", false},       {"", "a", true},             {"a", "", false},
                 {beyond, high, true},    {high, beyond, false},       {"x" + beyond, "x" + high, true},
                 {beyond, beyond + "a", true}, {wxString(wxUniChar(0xE000)), beyond, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.less, less(c.left, c.right)) << c.left.utf8_string() << " < " << c.right.utf8_string();
}

// The entries of files gone, emptied or turned into something else drop out at the next load and save,
// as the table's rule has it; the entry of a file that is there and cannot be read now (its mode, as a
// share that does not answer) stays, with the reason, and is written back. It had dropped out as if gone.
// What a listed file is at a load decides its entry: one gone (deleted, a pipe or a folder in its place)
// leaves the table and is told as gone; one that cannot be read, or is empty (which no store lists: it
// is damage), stays listed and is told with its reason; an entry of a type kept when gone (an analysis)
// stays with its relations, told as one that cannot be read. The emptied file had left the table as if
// gone, and was never shown again once put back.
TEST_F(FileTable, EntriesOfFilesGoneDropOutAndOnesEmptyOrUnreadableStayListed) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    manager.AddRelation(volume, analysis);
    const char* const changed[] = {"emptied.png", "piped.png", "folder.png", "locked.png"};
    for (const char* name : changed)
        manager.AddRelation(analysis, Add(name));
    ASSERT_TRUE(manager.Save(Registry()));
    const std::string saved = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));
    ::unlink(folder.File("Analyses/a.xml").c_str());
    OrvaneTest::WriteFile(folder.File("emptied.png"), "");
    ::unlink(folder.File("piped.png").c_str());
    Pipe("piped.png");
    ::unlink(folder.File("folder.png").c_str());
    ASSERT_EQ(0, ::mkdir(folder.File("folder.png").c_str(), 0700));
    const auto paths = [this](std::initializer_list<const char*> names) {
        std::vector<std::string> full;
        for (const char* name : names)
            full.push_back(folder.File(name));
        return full;
    };
    const auto text = [](const std::vector<wxString>& paths) {
        std::vector<std::string> texts;
        for (const wxString& path : paths)
            texts.push_back(path.utf8_string());
        return texts;
    };
    const std::string table = folder.File("FilesManager.xml");
    for (const bool analysesKept : {false, true}) {
        SCOPED_TRACE(analysesKept ? "analyses kept when gone" : "no type kept");
        OrvaneTest::WriteFile(table, saved);
        FilePathManager reader("Viewer", "2.0");
        if (analysesKept)
            reader.KeepWhenGone("Analysis3D");
        const OrvaneTest::UnreadableFile locked(folder.File("locked.png"));
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        ASSERT_TRUE(reader.Load(Registry()));
        std::map<std::string, int> unreadable;
        for (const auto& [path, reason] : reader.GetUnreadable())
            unreadable[path.utf8_string()] = reason;
        std::map<std::string, int> expected{{folder.File("emptied.png"), FilePathManager::EmptyFile},
                                            {folder.File("locked.png"), EACCES}};
        if (analysesKept)
            expected[folder.File("Analyses/a.xml")] = ENOENT;
        EXPECT_EQ(unreadable, expected);
        EXPECT_EQ(text(reader.GetGone()), analysesKept ? paths({"folder.png", "piped.png"})
                                                       : paths({"Analyses/a.xml", "folder.png", "piped.png"}));
        EXPECT_EQ(reader.GetFileTable().size(), analysesKept ? 4u : 3u);
        EXPECT_EQ(reader.GetRelations().size(), analysesKept ? 3u : 0u)
            << "the relations of the files that stay listed";
        ASSERT_TRUE(reader.Save(Registry()));
        const std::string written = OrvaneTest::ReadFile(table);
        for (const char* gone : {"piped.png", "folder.png"})
            EXPECT_EQ(std::string::npos, written.find(gone)) << gone;
        for (const char* kept : {"emptied.png", "locked.png"})
            EXPECT_NE(std::string::npos, written.find(kept)) << kept << " left the table";
        EXPECT_EQ(analysesKept, written.find("a.xml") != std::string::npos);
    }
}

// A volume's table names hundreds of files, read in runs at once: each file is judged as its own, and
// what is kept stays in the table's order, whichever run a file gone lies in.
TEST_F(FileTable, AVolumesHundredsOfFilesKeepTheirOrderAndEachUnfitOneDropsOut) {
    std::vector<wxFileName> files;
    for (int i = 0; i < 200; ++i)
        files.push_back(Make("volume/" + std::to_string(1000 + i) + ".dcm"));
    wxString uid;
    ASSERT_TRUE(manager.AddFilesWithNewKey(files, "Volume", uid));
    ASSERT_TRUE(manager.Save(wxFileName(Wx(folder.File("volume/FilesManager.xml")))));
    const auto load = [&](std::vector<std::string>& paths) {
        FilePathManager reader("Viewer", "2.0");
        EXPECT_TRUE(reader.Load(wxFileName(Wx(folder.File("volume/FilesManager.xml")))));
        reader.GetFullPaths(uid, paths);
        return reader.IsChanged();
    };
    std::vector<std::string> read;
    EXPECT_FALSE(load(read));
    ASSERT_EQ(200u, read.size());
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(folder.File("volume/" + std::to_string(1000 + i) + ".dcm"), read[i]) << i;

    // The first and last of the table, and both sides of a run's end; one emptied, which stays listed.
    const int unfit[] = {0, 32, 63, 150, 199};
    OrvaneTest::WriteFile(folder.File("volume/1031.dcm"), "");
    for (int i : unfit)
        ::unlink(folder.File("volume/" + std::to_string(1000 + i) + ".dcm").c_str());
    EXPECT_TRUE(load(read));
    ASSERT_EQ(200u - std::size(unfit), read.size());
    std::size_t next = 0;
    for (int i = 0; i < 200; ++i) {
        if (std::find(std::begin(unfit), std::end(unfit), i) != std::end(unfit))
            continue;
        EXPECT_EQ(folder.File("volume/" + std::to_string(1000 + i) + ".dcm"), read[next++]) << i;
    }
}

// A loaded entry's file is looked at when the entry is first needed: whatever is asked first of a
// freshly loaded table, and whichever files went since the save, each answer is the one a table whose
// every file was looked at gives; a file that goes after the load is not named when asked for then.
TEST_F(FileTable, AFreshlyLoadedTableAnswersAsOneWhoseFilesWereAllLookedAt) {
    std::vector<wxFileName> volumeFiles;
    for (const char* name : {"v0.dcm", "v1.dcm", "v2.dcm", "v3.dcm", "v4.dcm"})
        volumeFiles.push_back(Make(name));
    wxString volume;
    ASSERT_TRUE(manager.AddFilesWithNewKey(volumeFiles, "Volume", volume));
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    const wxString snapshot = Add("Captures/s.png");
    const wxString other = Add("Captures/t.png");
    ASSERT_TRUE(manager.AddRelation(volume, analysis));
    ASSERT_TRUE(manager.AddRelation(analysis, snapshot));
    ASSERT_TRUE(manager.AddRelation(analysis, other));
    ASSERT_TRUE(manager.SetDefault(volume, analysis));
    ASSERT_TRUE(manager.Save(Registry()));
    // The volume's first and fourth files and the snapshot go.
    for (const char* gone : {"v0.dcm", "v3.dcm", "Captures/s.png"})
        ASSERT_EQ(0, ::unlink(folder.File(gone).c_str())) << gone;

    const auto path = [&](const char* name) { return wxFileName(Wx(folder.File(name))); };
    using Query = std::function<std::string(FilePathManager&)>;
    const auto uidOf = [&](const char* name) {
        return Query([&, name](FilePathManager& m) {
            wxString uid;
            const bool found = m.FindUidByPath(path(name), uid);
            return std::string(found ? "found " : "none ") + uid.utf8_string();
        });
    };
    const struct {
        const char* what;
        Query query;
    } queries[] = {
        {"the volume's first file", [&](FilePathManager& m) {
             wxFileName file;
             const bool found = m.GetPath(volume, file);
             return std::string(found ? "" : "none ") + file.GetFullPath().utf8_string();
         }},
        {"the volume's files", [&](FilePathManager& m) {
             std::vector<std::string> files;
             m.GetFullPaths(volume, files);
             std::string all;
             for (const std::string& file : files)
                 all += file + ";";
             return all;
         }},
        {"a file gone by its path", uidOf("v0.dcm")},
        {"a file kept by its path", uidOf("v2.dcm")},
        {"the snapshot gone", [&](FilePathManager& m) { return std::to_string(m.HasFile(snapshot)); }},
        {"the analysis' snapshots", [&](FilePathManager& m) {
             std::vector<wxString> children;
             m.GetChildrenOfType(analysis, "Snapshot", children);
             std::string all;
             for (const wxString& child : children)
                 all += child.utf8_string() + ";";
             return all;
         }},
        {"the default", [&](FilePathManager& m) {
             wxString child;
             const bool found = m.GetDefault(volume, child);
             return std::to_string(found) + child.utf8_string();
         }},
        {"a new key", [&](FilePathManager& m) { return m.NewKey().utf8_string(); }},
        {"the table's size", [&](FilePathManager& m) { return std::to_string(m.GetFileTable().size()); }},
        {"a file added to the volume", [&](FilePathManager& m) {
             m.AddFile(Make("v5.dcm"), "Volume", volume);
             std::vector<std::string> files;
             m.GetFullPaths(volume, files);
             return files.empty() ? std::string() : files.back();
         }},
    };
    const auto answers = [&](bool lookedAtFirst) {
        std::vector<std::string> all;
        for (const auto& q : queries) {
            ::unlink(folder.File("v5.dcm").c_str());
            FilePathManager reader("Viewer", "2.0");
            EXPECT_TRUE(reader.Load(Registry())) << q.what;
            if (lookedAtFirst)
                reader.GetFileTable();
            all.push_back(q.query(reader));
        }
        return all;
    };
    const std::vector<std::string> fresh = answers(false), lookedAt = answers(true);
    for (std::size_t i = 0; i < std::size(queries); ++i)
        EXPECT_EQ(lookedAt[i], fresh[i]) << queries[i].what;
    EXPECT_EQ(folder.File("v1.dcm"), fresh[0]);
    EXPECT_EQ(folder.File("v1.dcm") + ";" + folder.File("v2.dcm") + ";" + folder.File("v4.dcm") + ";", fresh[1]);
    EXPECT_EQ("none ", fresh[2]);
    EXPECT_EQ("found " + volume.utf8_string(), fresh[3]);
    EXPECT_EQ("0", fresh[4]);
    EXPECT_EQ(other.utf8_string() + ";", fresh[5]);
    EXPECT_EQ("1" + analysis.utf8_string(), fresh[6]);
    EXPECT_EQ(snapshot.utf8_string(), fresh[7]) << "the key of the snapshot gone is free";
    EXPECT_EQ("5", fresh[8]);
    EXPECT_EQ(folder.File("v5.dcm"), fresh[9]) << "a new file goes after the loaded ones";

    FilePathManager reader("Viewer", "2.0");
    ASSERT_TRUE(reader.Load(Registry()));
    ASSERT_EQ(0, ::unlink(folder.File("v4.dcm").c_str()));
    wxString uid;
    EXPECT_FALSE(reader.FindUidByPath(path("v4.dcm"), uid)) << "gone after the load";
    std::vector<std::string> files;
    ASSERT_TRUE(reader.GetFullPaths(volume, files));
    EXPECT_EQ((std::vector<std::string>{folder.File("v1.dcm"), folder.File("v2.dcm")}), files);
    EXPECT_TRUE(reader.IsChanged());
}

// A stored table's texts are read as written, whatever they hold: names outside ASCII, and entries of
// one run whose type and UID differ from the entry before them or repeat it; a path stored twice
// names its file once, under the first entry's UID.
TEST_F(FileTable, StoredTextsReadBackAsWrittenEntryByEntry) {
    const struct {
        const char* uid;
        const char* file;
        const char* type;
    } entries[] = {{"0", "v1.dcm", "Volume"},
                   {"0", "v2.dcm", "Volume"},
                   {"0", "\xc3\x84rztin \xc3\xa9t\xc3\xa9.dcm", "Volume"},
                   {"1", "Analyses/a.xml", "Analysis3D"},
                   {"0", "v3.dcm", "Volume"},
                   {"\xe6\x97\xa5", "Captures/\xe6\x97\xa5\xe6\x9c\xac.png", "Snapshot"},
                   {"2", "Captures/s.png", "Snapshot"},
                   {"3", "Captures/t.png", "Snapshot"}};
    for (const auto& entry : entries)
        ASSERT_TRUE(manager.AddFile(Make(entry.file), wxString::FromUTF8(entry.type), wxString::FromUTF8(entry.uid)))
            << entry.file;
    ASSERT_TRUE(manager.Save(Registry()));
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(folder.File("FilesManager.xml").c_str()));
        pugi::xml_node files = document.select_node("/vantel/FilesManager/Files").node();
        pugi::xml_node again = files.append_child("File");
        again.append_attribute("Uid") = "4";
        again.append_attribute("Path") = "Captures/s.png";
        again.append_attribute("Type") = "Snapshot";
        ASSERT_TRUE(document.save_file(folder.File("FilesManager.xml").c_str()));
    }
    FilePathManager reader("Viewer", "2.0");
    ASSERT_TRUE(reader.Load(Registry()));
    EXPECT_EQ(std::size(entries), reader.GetFileTable().size());
    EXPECT_FALSE(reader.HasFile("4")) << "a path stored twice";
    for (const auto& entry : entries) {
        const wxFileName file(Wx(folder.File(entry.file)));
        wxString uid, type;
        ASSERT_TRUE(reader.FindUidByPath(file, uid)) << entry.file;
        EXPECT_EQ(wxString::FromUTF8(entry.uid), uid) << entry.file;
        ASSERT_TRUE(reader.GetType(uid, type)) << entry.file;
        EXPECT_EQ(wxString::FromUTF8(entry.type), type) << entry.file;
    }
    std::vector<std::string> volume;
    ASSERT_TRUE(reader.GetFullPaths("0", volume));
    EXPECT_EQ((std::vector<std::string>{folder.File("v1.dcm"), folder.File("v2.dcm"),
                                        folder.File("\xc3\x84rztin \xc3\xa9t\xc3\xa9.dcm"), folder.File("v3.dcm")}),
              volume);
}

// What decides whether a closing data source writes its table: a table read and left as it was
// matches its file; anything a load dropped or would write otherwise, and any change made, does not.
TEST_F(FileTable, ATableMatchesItsFileUntilChangedOrWhenTheLoadDroppedOrReformedAnEntry) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    const wxString snapshot = Add("Captures/s.png");
    ASSERT_TRUE(manager.AddRelation(volume, analysis));
    ASSERT_TRUE(manager.AddRelation(analysis, snapshot));
    ASSERT_TRUE(manager.SetDefault(volume, analysis));
    EXPECT_TRUE(manager.IsChanged()) << "never saved";
    ASSERT_TRUE(manager.Save(Registry()));
    EXPECT_FALSE(manager.IsChanged());
    const std::string saved = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));

    using Edit = std::function<void(pugi::xml_node table)>;
    const auto first = [](pugi::xml_node table, const char* list) { return table.child(list).first_child(); };
    const struct {
        const char* what;
        bool changed;
        Edit edit;
        const char* gone;
    } cases[] = {
        {"as saved", false, [](pugi::xml_node) {}, nullptr},
        {"its file gone", true, [](pugi::xml_node) {}, "Captures/s.png"},
        {"a path in another form", true,
         [&](pugi::xml_node table) { first(table, "Files").attribute("Path") = "./v.dcm"; }, nullptr},
        {"entries in another order", false,
         [&](pugi::xml_node table) { table.child("Files").append_move(first(table, "Files")); }, nullptr},
        {"a relation twice", true,
         [&](pugi::xml_node table) { table.child("FilesRelations").append_copy(first(table, "FilesRelations")); },
         nullptr},
        {"relations in another order", false,
         [&](pugi::xml_node table) { table.child("FilesRelations").append_move(first(table, "FilesRelations")); },
         nullptr},
        {"a default naming no descendant", true,
         [&](pugi::xml_node table) { first(table, "DefaultFiles").attribute("ChildUid") = "9"; }, nullptr},
        {"no relations element", true,
         [](pugi::xml_node table) { table.remove_child("FilesRelations"); }, nullptr},
    };
    for (const auto& c : cases) {
        OrvaneTest::WriteFile(folder.File("FilesManager.xml"), saved);
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(folder.File("FilesManager.xml").c_str())) << c.what;
        c.edit(document.child("vantel").child("FilesManager"));
        ASSERT_TRUE(document.save_file(folder.File("FilesManager.xml").c_str())) << c.what;
        const std::string gone = c.gone != nullptr ? folder.File(c.gone) : std::string();
        if (!gone.empty())
            ::rename(gone.c_str(), (gone + ".away").c_str());
        FilePathManager reader("Viewer", "2.0");
        reader.Load(Registry());
        EXPECT_EQ(c.changed, reader.IsChanged()) << c.what;
        if (!gone.empty())
            ::rename((gone + ".away").c_str(), gone.c_str());
    }

    OrvaneTest::WriteFile(folder.File("FilesManager.xml"), saved);
    const struct {
        const char* what;
        bool changed;
        std::function<void(FilePathManager&)> change;
    } changes[] = {
        {"nothing", false, [](FilePathManager&) {}},
        {"a relation already there", false, [&](FilePathManager& m) { m.AddRelation(volume, analysis); }},
        {"the same default", false, [&](FilePathManager& m) { m.SetDefault(volume, analysis); }},
        {"a file refused", false, [&](FilePathManager& m) { m.AddFile(Make("empty.png", ""), "Snapshot", "7"); }},
        {"a file added", true, [&](FilePathManager& m) { m.AddFile(Make("u.png"), "Snapshot", "7"); }},
        {"a relation added", true, [&](FilePathManager& m) { m.AddRelation(volume, snapshot); }},
        {"another default", true, [&](FilePathManager& m) { m.SetDefault(volume, snapshot); }},
        {"a file removed", true, [&](FilePathManager& m) { m.RemoveFile(snapshot); }},
        {"the folder moved", true,
         [&](FilePathManager& m) { m.FolderMoved(Wx(folder.Path()), Wx(folder.Path() + "-moved")); }},
        {"cleared", true, [](FilePathManager& m) { m.Clear(); }},
    };
    for (const auto& c : changes) {
        FilePathManager reader("Viewer", "2.0");
        ASSERT_TRUE(reader.Load(Registry())) << c.what;
        ASSERT_FALSE(reader.IsChanged()) << c.what;
        c.change(reader);
        EXPECT_EQ(c.changed, reader.IsChanged()) << c.what;
        if (c.changed) {
            ASSERT_TRUE(reader.Save(Registry())) << c.what;
            EXPECT_FALSE(reader.IsChanged()) << c.what << ": saved";
            OrvaneTest::WriteFile(folder.File("FilesManager.xml"), saved);
        }
    }
}

// A table that lists an x-ray guide beside the volume's folder, read and left as it was, matches its
// file: the guide's path is stored relative to the folder, as a save writes it. Each untouched close had
// written such a table again.
TEST_F(FileTable, ATableListingAGuideBesideTheFolderMatchesItsFile) {
    const wxString volume = Add("volume/v.dcm", "Volume");
    const wxString guide = Add("Guide/g.dcm", "XRayGuide");
    ASSERT_TRUE(manager.AddRelation(volume, guide));
    const wxFileName table(Wx(folder.File("volume/FilesManager.xml")));
    ASSERT_TRUE(manager.Save(table));
    ASSERT_NE(OrvaneTest::ReadFile(folder.File("volume/FilesManager.xml")).find("Path=\"../Guide/g.dcm\""),
              std::string::npos);
    FilePathManager reader("Viewer", "2.0");
    ASSERT_TRUE(reader.Load(table));
    EXPECT_EQ(reader.GetFileTable().size(), 2u);
    EXPECT_FALSE(reader.IsChanged());
}

TEST_F(FileTable, ModifiedElsewhereWarnsAndStillWrites) {
    struct Clock {
        std::time_t now = 1700000000;
        Clock() { Platform::Win32::SetTimeSource([this] { return now; }); }
        ~Clock() { Platform::Win32::SetTimeSource(nullptr); }
    } clock;
    DataSourceTest::LogCapture capture;
    Add("v.dcm", "Volume");
    ASSERT_TRUE(manager.Save(Registry()));
    clock.now += 5;
    ASSERT_TRUE(manager.Save(Registry()));
    EXPECT_EQ(-1, capture.logger.SeverityOf("modified elsewhere"));

    FilePathManager other("Other", "1");
    ASSERT_TRUE(other.Load(Registry()));
    clock.now += 5;
    ASSERT_TRUE(other.Save(Registry()));
    clock.now += 5;
    Add("w.dcm", "Volume");
    ASSERT_TRUE(manager.Save(Registry()));
    EXPECT_EQ(2, capture.logger.SeverityOf("FilesManager.xml has been modified elsewhere !!!"));
    FilePathManager check("Viewer", "2.0");
    ASSERT_TRUE(check.Load(Registry()));
    EXPECT_EQ(2u, check.GetFileTable().size());
    EXPECT_EQ(3, capture.logger.SeverityOf("Successfull xml file save : FilesManager.xml"));
}

// Two viewers on one volume folder, each with the table it read: each adds a snapshot below the analysis
// under the same new key. The second save keeps the first's (under a key of its own, its own snapshot
// keeping the key it was handed), and the first's next save keeps the second's: no listed file is lost.
TEST_F(FileTable, ASaveKeepsWhatAnotherWriterListedMeanwhileEachKeepingTheKeysItHandedOut) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString analysis = Add("Analyses/a.xml", "Analysis3D");
    ASSERT_TRUE(manager.AddRelation(volume, analysis));
    ASSERT_TRUE(manager.SetDefault(volume, analysis));
    ASSERT_TRUE(manager.Save(Registry()));
    FilePathManager other("Viewer", "2.0");
    ASSERT_TRUE(other.Load(Registry()));

    const wxString mine = Add("Captures/mine.jpg");
    ASSERT_TRUE(manager.AddRelation(analysis, mine));
    wxString theirs;
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/theirs.jpg"), "Snapshot", theirs));
    ASSERT_TRUE(other.AddRelation(analysis, theirs));
    ASSERT_EQ(mine, theirs) << "both handed out the same first free key";
    DataSourceTest::LogCapture capture;
    ASSERT_TRUE(other.Save(Registry()));
    ASSERT_TRUE(manager.Save(Registry()));
    EXPECT_EQ(2, capture.logger.SeverityOf(
                     "FilesManager.xml was saved by another writer since it was read here: 1 of "
                     "its entries taken in"));

    const auto snapshots = [this, &analysis] {
        FilePathManager check("Viewer", "2.0");
        EXPECT_TRUE(check.Load(Registry()));
        std::vector<wxString> children;
        EXPECT_TRUE(check.GetChildrenOfType(analysis, "Snapshot", children));
        std::vector<std::string> names;
        for (const wxString& child : children) {
            wxFileName path;
            EXPECT_TRUE(check.GetPath(child, path)) << child;
            names.push_back(std::string(path.GetFullName().utf8_str()));
        }
        std::sort(names.begin(), names.end());
        wxString current;
        EXPECT_TRUE(check.GetDefault("0", current));
        EXPECT_EQ(analysis, current) << "the volume's default analysis was lost";
        return names;
    };
    EXPECT_EQ((std::vector<std::string>{"mine.jpg", "theirs.jpg"}), snapshots());
    wxFileName path;
    ASSERT_TRUE(manager.GetPath(mine, path));
    EXPECT_EQ("mine.jpg", path.GetFullName()) << "the key handed out names another file now";
    ASSERT_TRUE(other.GetPath(theirs, path));
    EXPECT_EQ("theirs.jpg", path.GetFullName());

    // The other viewer's next save, its table not knowing of the first's snapshot, keeps it as well.
    wxString late;
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/late.jpg"), "Snapshot", late));
    ASSERT_TRUE(other.AddRelation(analysis, late));
    ASSERT_TRUE(other.Save(Registry()));
    EXPECT_EQ((std::vector<std::string>{"late.jpg", "mine.jpg", "theirs.jpg"}), snapshots());
    ASSERT_TRUE(other.GetPath(late, path));
    EXPECT_EQ("late.jpg", path.GetFullName());
}

// What one writer removed (a deleted snapshot, its file gone; an unlinked mesh, its file kept) and the
// default it set stay so when another writer's table, read before, still names the old: this writer's
// save brings neither back nor sets the old default again, and the other's next save does not bring the
// deleted snapshot back either.
TEST_F(FileTable, WhatAWriterRemovedOrSetIsNotUndoneByAnotherWritersOlderTable) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString first = Add("Analyses/a.xml", "Analysis3D");
    const wxString second = Add("Analyses/b.xml", "Analysis3D");
    const wxString snapshot = Add("Captures/s.jpg");
    const wxString mesh = Add("Meshes/m.dcm", "GenericMesh");
    ASSERT_TRUE(manager.AddRelation(volume, first));
    ASSERT_TRUE(manager.AddRelation(volume, second));
    ASSERT_TRUE(manager.AddRelation(first, snapshot));
    ASSERT_TRUE(manager.AddRelation(first, mesh));
    ASSERT_TRUE(manager.SetDefault(volume, first));
    ASSERT_TRUE(manager.Save(Registry()));
    FilePathManager other("Viewer", "2.0");
    ASSERT_TRUE(other.Load(Registry()));

    // This writer's changes, not saved yet, then the other's save of its own new file.
    ASSERT_TRUE(manager.RemoveFile(snapshot));
    ASSERT_EQ(0, ::unlink(folder.File("Captures/s.jpg").c_str()));
    // Unlinked: its file stays.
    ASSERT_TRUE(manager.RemoveFile(mesh));
    ASSERT_TRUE(manager.SetDefault(volume, second));
    wxString added;
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/t.jpg"), "Snapshot", added));
    ASSERT_TRUE(other.AddRelation(first, added));
    ASSERT_TRUE(other.Save(Registry()));
    ASSERT_TRUE(manager.Save(Registry()));

    const auto check = [this](const std::vector<std::string>& expected, const wxString& defaultAnalysis) {
        FilePathManager table("Viewer", "2.0");
        ASSERT_TRUE(table.Load(Registry()));
        std::vector<std::string> names;
        for (const auto& [uid, entry] : table.GetFileTable())
            names.push_back(std::string(wxFileName(entry.FullPath).GetFullName().utf8_str()));
        std::sort(names.begin(), names.end());
        EXPECT_EQ(expected, names);
        wxString current;
        EXPECT_TRUE(table.GetDefault("0", current));
        EXPECT_EQ(defaultAnalysis, current);
    };
    check({"a.xml", "b.xml", "t.jpg", "v.dcm"}, second);
    // The other's next save: its table still names the snapshot, whose file is gone, and the old default.
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/u.jpg"), "Snapshot", added));
    ASSERT_TRUE(other.Save(Registry()));
    // The mesh, whose file stays, is listed again by the table that never unlinked it: a save drops no
    // file that another viewer still lists.
    check({"a.xml", "b.xml", "m.dcm", "t.jpg", "u.jpg", "v.dcm"}, second);
}

// A snapshot filed below another analysis here stays there when another writer's table, saved
// meanwhile, still names it below the first: the merge of that table takes its new file in, not the
// relation moved away here.
TEST_F(FileTable, AChildMovedToAnotherParentIsNotFiledBackByAnotherWritersOlderTable) {
    const wxString volume = Add("v.dcm", "Volume");
    const wxString first = Add("Analyses/a.xml", "Analysis3D");
    const wxString second = Add("Analyses/b.xml", "Analysis3D");
    const wxString snapshot = Add("Captures/s.jpg", "Snapshot");
    ASSERT_TRUE(manager.AddRelation(volume, first));
    ASSERT_TRUE(manager.AddRelation(volume, second));
    ASSERT_TRUE(manager.AddRelation(first, snapshot));
    ASSERT_TRUE(manager.Save(Registry()));
    FilePathManager other("Viewer", "2.0");
    ASSERT_TRUE(other.Load(Registry()));

    EXPECT_FALSE(manager.MoveChild(snapshot, first, "99")) << "moved below a parent not registered";
    ASSERT_TRUE(manager.MoveChild(snapshot, first, second));
    wxString added;
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/t.jpg"), "Snapshot", added));
    ASSERT_TRUE(other.AddRelation(first, added));
    ASSERT_TRUE(other.Save(Registry()));
    ASSERT_TRUE(manager.Save(Registry()));

    FilePathManager table("Viewer", "2.0");
    ASSERT_TRUE(table.Load(Registry()));
    std::vector<wxString> belowFirst, belowSecond;
    table.GetChildrenOfType(first, "Snapshot", belowFirst);
    table.GetChildrenOfType(second, "Snapshot", belowSecond);
    EXPECT_EQ(belowSecond, std::vector<wxString>{snapshot});
    ASSERT_EQ(belowFirst.size(), 1u) << "the other writer's snapshot alone stays below the first";
    wxFileName path;
    ASSERT_TRUE(table.GetPath(belowFirst.front(), path));
    EXPECT_EQ(path.GetFullName(), "t.jpg");
}

// A source that changed nothing leaves a table another writer saved as it is; one whose own new entry
// another writer's save left out (as one that read the file just before this one wrote does) writes it
// back as it closes.
TEST_F(FileTable, KeepWritesOnlyWhatTheFileLacks) {
    const wxString volume = Add("v.dcm", "Volume");
    ASSERT_TRUE(manager.Save(Registry()));
    FilePathManager reader("Browser", "1.0");
    ASSERT_TRUE(reader.Load(Registry()));
    const wxString mine = Add("Captures/mine.jpg");
    ASSERT_TRUE(manager.AddRelation(volume, mine));
    ASSERT_TRUE(manager.Save(Registry()));
    struct stat saved {};
    ASSERT_EQ(0, ::stat(Registry().GetFullPath().utf8_str(), &saved));
    ASSERT_TRUE(reader.Keep(Registry()));
    struct stat kept {};
    ASSERT_EQ(0, ::stat(Registry().GetFullPath().utf8_str(), &kept));
    EXPECT_EQ(saved.st_ino, kept.st_ino) << "a reader that changed nothing wrote the table";

    // Its write lost under another's, read before it: the closing source writes it back.
    FilePathManager stale("Viewer", "2.0");
    ASSERT_TRUE(stale.Load(Registry()));
    const wxString late = Add("Captures/late.jpg");
    ASSERT_TRUE(manager.AddRelation(volume, late));
    ASSERT_TRUE(manager.Save(Registry()));
    wxString theirs;
    ASSERT_TRUE(stale.AddFileWithNewKey(Make("Captures/theirs.jpg"), "Snapshot", theirs));
    const std::string before = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));
    ASSERT_TRUE(stale.Save(Registry()));
    // Then overwritten by a writer that had read the file before that save.
    ASSERT_NE(std::string::npos, OrvaneTest::ReadFile(folder.File("FilesManager.xml")).find("late.jpg"));
    OrvaneTest::WriteFile(folder.File("FilesManager.xml"), before);
    ASSERT_EQ(std::string::npos, OrvaneTest::ReadFile(folder.File("FilesManager.xml")).find("theirs.jpg"));
    ASSERT_TRUE(stale.Keep(Registry()));
    FilePathManager check("Viewer", "2.0");
    ASSERT_TRUE(check.Load(Registry()));
    EXPECT_EQ(4u, check.GetFileTable().size());
}

// A store taken back before the table was written (its entry added and removed) leaves the file as it
// was; another viewer then stores a file of the same name and lists it: this source's next save keeps
// that entry. The taken-back removal had stayed on the list of what this source removed since it last
// read or wrote the file, and the merge had dropped the other viewer's entry as removed here.
TEST_F(FileTable, AnEntryTakenBackWithoutAWriteDoesNotDropAnotherWritersLaterEntryOfItsName) {
    const wxString volume = Add("v.dcm", "Volume");
    ASSERT_TRUE(manager.Save(Registry()));
    const std::string stored = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));
    const wxString taken = Add("Captures/s.jpg");
    ASSERT_TRUE(manager.RemoveFile(taken));
    ASSERT_EQ(0, ::unlink(folder.File("Captures/s.jpg").c_str()));
    ASSERT_TRUE(manager.Keep(Registry()));
    ASSERT_EQ(OrvaneTest::ReadFile(folder.File("FilesManager.xml")), stored) << "the table was written";

    FilePathManager other("Viewer", "2.0");
    ASSERT_TRUE(other.Load(Registry()));
    wxString theirs;
    ASSERT_TRUE(other.AddFileWithNewKey(Make("Captures/s.jpg"), "Snapshot", theirs));
    ASSERT_TRUE(other.AddRelation(volume, theirs));
    ASSERT_TRUE(other.Save(Registry()));
    const wxString mine = Add("Captures/mine.jpg");
    ASSERT_TRUE(manager.AddRelation(volume, mine));
    ASSERT_TRUE(manager.Save(Registry()));

    FilePathManager check("Viewer", "2.0");
    ASSERT_TRUE(check.Load(Registry()));
    std::vector<std::string> names;
    for (const auto& [uid, entry] : check.GetFileTable())
        names.push_back(std::string(wxFileName(entry.FullPath).GetFullName().utf8_str()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"mine.jpg", "s.jpg", "v.dcm"}));
}

TEST_F(FileTable, BrokenRegistriesFailWholeAndForeignContentSurvives) {
    struct Case {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"malformed", "<vantel><FilesManager>"},
        {"no FilesManager", "<vantel/>"},
        {"no Files", "<vantel><FilesManager><FilesRelations/><DefaultFiles/></FilesManager></vantel>"},
        {"no DefaultFiles", "<vantel><FilesManager><Files/><FilesRelations/></FilesManager></vantel>"},
    };
    Make("v.dcm");
    for (const Case& c : cases) {
        OrvaneTest::WriteFile(folder.File("FilesManager.xml"), c.text);
        FilePathManager reader("V", "1");
        reader.AddFile(wxFileName(Wx(folder.File("v.dcm"))), "Volume", "0");
        EXPECT_FALSE(reader.Load(Registry())) << c.what;
        EXPECT_TRUE(reader.GetFileTable().empty()) << c.what;
    }
    // A document without the table element is not overwritten.
    OrvaneTest::WriteFile(folder.File("FilesManager.xml"), "<vantel><Mine/></vantel>");
    Add("w.dcm", "Volume");
    EXPECT_FALSE(manager.Save(Registry()));
    EXPECT_EQ("<vantel><Mine/></vantel>", OrvaneTest::ReadFile(folder.File("FilesManager.xml")));
    // Foreign children of the table element stay.
    OrvaneTest::WriteFile(folder.File("FilesManager.xml"),
                          "<vantel><vantelheader><accesslog/></vantelheader><FilesManager Version=\"1.0\" Uid=\"9\">"
                          "<Files/><Mine/><FilesRelations/><DefaultFiles/></FilesManager></vantel>");
    ASSERT_TRUE(manager.Save(Registry()));
    const std::string text = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));
    EXPECT_NE(std::string::npos, text.find("<Mine />"));
    EXPECT_NE(std::string::npos, text.find("Uid=\"9\""));
}

TEST_F(FileTable, FailedSaveKeepsThePreviousFile) {
    Add("v.dcm", "Volume");
    ASSERT_TRUE(manager.Save(Registry()));
    const std::string before = OrvaneTest::ReadFile(folder.File("FilesManager.xml"));
    Add("w.dcm", "Volume");
    {
        const OrvaneTest::UnwritablePath locked(folder.Path());
        ASSERT_TRUE(locked.IsSet()) << locked.Failure();
        EXPECT_FALSE(manager.Save(Registry()));
    }
    EXPECT_EQ(before, OrvaneTest::ReadFile(folder.File("FilesManager.xml")));
    EXPECT_EQ(2u, manager.GetFileTable().size());
}

} // namespace
