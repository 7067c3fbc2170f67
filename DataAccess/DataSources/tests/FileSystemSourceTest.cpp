#include "FileSystemSourceFixture.h"
#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/DicomReader.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperClient.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/VolumeFolderViewers.h"
#include "ExternalTool.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "ScopedTempDir.h"
#include "UnreadableFile.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

using DataSourceTest::MakeDicom;
using DataSourceTest::Wx;
using IOWrapper::IOFSWrapper;

namespace {

using namespace FileSystemTest;
namespace fs = std::filesystem;

TEST_F(FileSystemSource, HeaderReaderTellsVolumesMeshesAndOtherImagesApart) {
    ASSERT_TRUE(MakeDicom(root.File("mesh.dcm"), RawClass, "5.5", "6.6"));
    const std::string sc = Image("sc.dcm", "7.7", "8.8");
    struct Case {
        std::string path;
        bool loads, volume, mesh;
        const char* series;
    };
    const Case cases[] = {{volumeFolder + "/a.dcm", true, true, false, "9.8.7"},
                          {root.File("mesh.dcm"), true, false, true, "6.6"},
                          {sc, true, false, false, "8.8"},
                          {volumeFolder + "/c.txt", false, false, false, ""}};
    IOWrapper::DicomReader reader;
    for (const Case& c : cases) {
        EXPECT_EQ(c.loads, reader.Load(c.path, 0)) << c.path;
        EXPECT_EQ(c.volume, reader.IsVolume()) << c.path;
        EXPECT_EQ(c.mesh, reader.IsMesh()) << c.path;
        EXPECT_EQ(c.series, reader.GetSeriesInstanceUid()) << c.path;
        EXPECT_EQ(c.path, reader.GetFilePath());
        EXPECT_TRUE(reader.GetAcquisitionDateTime().empty());
    }
    ASSERT_TRUE(reader.Load(volumeFolder + "/a.dcm", 1));
    EXPECT_EQ("P1", reader.GetPatientId());
    EXPECT_EQ(0u, reader.GetInstanceDateTime().find("20240110083000"));
    EXPECT_EQ(CtClass, reader.GetSopClassUid());
    EXPECT_TRUE(IOWrapper::DicomReader::IsGuideFunctionalMode("Guide"));
}

// The paths a volume reader is given are the volume's file names, in their order, whether the table
// was just made or read back from the folder.
void ExpectPathsOfTheFileNames(IOFSWrapper& source) {
    IOWrapper::FileNameList files;
    std::vector<std::string> paths;
    ASSERT_TRUE(source.GetVolumeFileNames(files));
    ASSERT_TRUE(source.GetVolumeFilePaths(paths));
    ASSERT_EQ(files.size(), paths.size());
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(files[i].GetFullPath().utf8_string(), paths[i]);
}

TEST_F(FileSystemSource, OpeningRegistersTheVolumeGroupAndWritesTheTableOnce) {
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        ASSERT_EQ("0", source.GetVolumeUID());
        IOWrapper::FileNameList files;
        ASSERT_TRUE(source.GetVolumeFileNames(files));
        ASSERT_EQ(2u, files.size());
        EXPECT_EQ("a.dcm", files[0].GetFullName());
        EXPECT_EQ("b.DCM", files[1].GetFullName());
        ExpectPathsOfTheFileNames(source);
        EXPECT_EQ("9.8.7", source.GetSeriesUid());
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source.GetVolumeGeneralInfo(description));
        EXPECT_EQ("Volume", description.Name);
        EXPECT_EQ("0", description.Uid);
        EXPECT_TRUE(description.CreationDate.IsValid());
    }
    EXPECT_TRUE(DataSourceTest::PassesXmlLint(volumeFolder + "/FilesManager.xml"));
    const int lines = static_cast<int>(capture.logger.lines.size());
    {
        IOFSWrapper again(Volume("b.DCM"), "Viewer", "2.0");
        EXPECT_EQ("0", again.GetVolumeUID());
        EXPECT_EQ(1u, again.GetFileTable().GetFileTable().size() / 2);
        ExpectPathsOfTheFileNames(again);
    }
    EXPECT_GT(static_cast<int>(capture.logger.lines.size()), lines);
}

// The names of the files, in their order.
std::vector<std::string> NamesOf(const IOWrapper::FileNameList& files) {
    std::vector<std::string> names;
    for (const wxFileName& file : files)
        names.push_back(file.GetFullName().utf8_string());
    return names;
}

// The volume the source opened is a series: that series, the file named as it was registered first in
// its list, then only the other files of the series (`files`, sorted).
void ExpectTheSeriesOfTheFileNamed(IOFSWrapper& source, const std::string& named, const char* series,
                                   const std::vector<std::string>& files) {
    EXPECT_EQ(series, source.GetSeriesUid());
    IOWrapper::FileNameList listed;
    ASSERT_TRUE(source.GetVolumeFileNames(listed));
    std::vector<std::string> found = NamesOf(listed);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(named, found.front()) << "the file named comes first";
    std::sort(found.begin(), found.end());
    EXPECT_EQ(files, found) << "only its series' files";
    ExpectPathsOfTheFileNames(source);
}

// A file of the folder that cannot be registered (an empty one, or another volume's when a second series
// is put into a folder whose volume was registered before) is left out alone: the files listed after
// it belong to the volume all the same, wherever the folder lists it.
TEST_F(FileSystemSource, AFileThatCannotBeRegisteredIsLeftOutAloneNotTheFilesAfterIt) {
    for (const char* empty : {"0.dcm", "e.dcm", "z.dcm"})
        OrvaneTest::WriteFile(volumeFolder + "/" + empty, "");
    IOWrapper::FileNameList files;
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(first.GetVolumeFileNames(files));
        EXPECT_EQ((std::vector<std::string>{"a.dcm", "b.DCM"}), NamesOf(files));
    }
    std::vector<std::string> added;
    for (int i = 0; i < 12; ++i) {
        added.push_back("n" + std::to_string(i) + ".dcm");
        ASSERT_TRUE(MakeDicom(volumeFolder + "/" + added.back(), CtClass, "1.2.3." + std::to_string(i), "7.7.7"));
    }
    IOFSWrapper second(Volume("n0.dcm"), "Viewer", "2.0");
    EXPECT_NE("0", second.GetVolumeUID());
    ASSERT_TRUE(second.GetVolumeFileNames(files));
    std::vector<std::string> found = NamesOf(files);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ("n0.dcm", found.front()) << "the file opened comes first";
    std::sort(found.begin(), found.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, found);
    IOFSWrapper again(Volume(), "Viewer", "2.0");
    ASSERT_TRUE(again.GetVolumeFileNames(files));
    EXPECT_EQ((std::vector<std::string>{"a.dcm", "b.DCM"}), NamesOf(files)) << "the first volume keeps its files";
}

// Two series of one patient in one folder: the file named opens its own series, first in the list and
// with only its series' files, and each series stays a volume of its own with its own analyses,
// whichever is opened first and whichever of its files names it; a file of another patient stays in
// the list, for the volume's reading to tell where it breaks the series. The first opening had
// registered every file of the folder under one volume, so that a file of the other series named later
// opened the first one, with its analysis.
TEST_F(FileSystemSource, EachSeriesOfAFolderIsTheVolumeOneOfItsOwnFilesNames) {
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(MakeDicom(volumeFolder + "/SER2_000" + std::to_string(i) + ".dcm", CtClass,
                              "1.2.3.5." + std::to_string(i), "5.5.5"));
    const std::vector<std::string> second = {"SER2_0001.dcm", "SER2_0002.dcm", "SER2_0003.dcm"};
    wxString secondVolume, secondAnalysis;
    IOWrapper::FileNameList files;
    {
        IOFSWrapper source(Volume("SER2_0002.dcm"), "Viewer", "2.0");
        secondVolume = source.GetVolumeUID();
        ASSERT_FALSE(secondVolume.empty());
        ExpectTheSeriesOfTheFileNamed(source, "SER2_0002.dcm", "5.5.5", second);
        ASSERT_TRUE(NewAnalysis(source, secondAnalysis));
    }
    // A slice of another patient put into the folder since.
    ASSERT_TRUE(MakeDicom(volumeFolder + "/stranger.dcm", CtClass, "1.2.3.6.1", "6.6.6", "P2"));
    wxString firstVolume;
    {
        IOFSWrapper source(Volume("b.DCM"), "Viewer", "2.0");
        firstVolume = source.GetVolumeUID();
        ASSERT_FALSE(firstVolume.empty());
        EXPECT_NE(secondVolume, firstVolume) << "the other series opened";
        EXPECT_EQ("9.8.7", source.GetSeriesUid());
        ASSERT_TRUE(source.GetVolumeFileNames(files));
        std::vector<std::string> found = NamesOf(files);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ("b.DCM", found.front());
        std::sort(found.begin(), found.end());
        EXPECT_EQ((std::vector<std::string>{"a.dcm", "b.DCM", "stranger.dcm"}), found);
        IOWrapper::UidList analyses;
        source.GetAnalysis3DUIDList(analyses);
        EXPECT_TRUE(analyses.empty()) << "the other series' analyses";
        wxString analysis;
        ASSERT_TRUE(NewAnalysis(source, analysis));
    }
    // Named again by another of its files, each series is the volume it was, with its analysis.
    IOFSWrapper again(Volume("SER2_0003.dcm"), "Viewer", "2.0");
    EXPECT_EQ(secondVolume, again.GetVolumeUID());
    ASSERT_TRUE(again.GetVolumeFileNames(files));
    std::vector<std::string> found = NamesOf(files);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(second, found);
    IOWrapper::UidList analyses;
    ASSERT_TRUE(again.GetAnalysis3DUIDList(analyses));
    EXPECT_EQ(IOWrapper::UidList{secondAnalysis}, analyses);
    IOFSWrapper firstAgain(Volume("a.dcm"), "Viewer", "2.0");
    EXPECT_EQ(firstVolume, firstAgain.GetVolumeUID());
    IOWrapper::UidList firstAnalyses;
    ASSERT_TRUE(firstAgain.GetAnalysis3DUIDList(firstAnalyses));
    EXPECT_EQ(1u, firstAnalyses.size());
    EXPECT_NE(IOWrapper::UidList{secondAnalysis}, firstAnalyses);
}

// The folder's table as an earlier build wrote it for a folder of several series: the files named listed
// under the first series' volume "0", after its last file b.DCM. The table's text; empty, with a failure,
// when it does not list b.DCM.
std::string ListUnderTheFirstVolume(const std::string& table, const std::vector<const char*>& names) {
    std::string text = OrvaneTest::ReadFile(table);
    const std::string last = "Path=\"b.DCM\" Type=\"Volume\" />";
    const std::size_t at = text.find(last);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no b.DCM in the table:\n" << text;
        return std::string();
    }
    std::string older;
    for (const char* name : names)
        older += std::string("\n\t\t\t<File Uid=\"0\" Path=\"") + name + "\" Type=\"Volume\" />";
    text.insert(at + last.size(), older);
    OrvaneTest::WriteFile(table, text);
    return text;
}

// Two series of one folder, each a volume with an analysis: each analysis file named opens the volume it
// is listed under, with its series, whichever series' file the folder lists first. The folder's first
// DICOM file had been taken for the volume: the other series' analysis opened nothing.
TEST_F(FileSystemSource, AnAnalysisFileOpensTheSeriesItIsTheAnalysisOf) {
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(MakeDicom(volumeFolder + "/SER2_000" + std::to_string(i) + ".dcm", CtClass,
                              "1.2.3.5." + std::to_string(i), "5.5.5"));
    const struct {
        const char* named;
        const char* series;
    } volumes[] = {{"a.dcm", "9.8.7"}, {"SER2_0002.dcm", "5.5.5"}};
    std::vector<std::pair<wxString, wxFileName>> analyses;
    for (const auto& volume : volumes) {
        IOFSWrapper source(Volume(volume.named), "Viewer", "2.0");
        wxString analysis;
        wxFileName file;
        ASSERT_TRUE(NewAnalysis(source, analysis));
        ASSERT_TRUE(source.GetObjectFileName(analysis, file));
        analyses.emplace_back(source.GetVolumeUID(), file);
    }
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        SCOPED_TRACE(volumes[i].named);
        IOFSWrapper source(analyses[i].second, "Viewer", "2.0");
        EXPECT_EQ(analyses[i].first, source.GetVolumeUID());
        EXPECT_EQ(volumes[i].series, source.GetSeriesUid());
        wxFileName analysisFile;
        wxString current;
        ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
        ASSERT_TRUE(source.GetObjectFileName(current, analysisFile));
        EXPECT_EQ(analyses[i].second.GetFullPath(), analysisFile.GetFullPath()) << "the analysis named is the default";
    }
}

// The paths a stored file table lists, sorted.
std::vector<std::string> ListedPaths(const std::string& table) {
    std::vector<std::string> paths;
    for (std::size_t at = table.find(" Path=\""); at != std::string::npos; at = table.find(" Path=\"", at + 1)) {
        const std::size_t begin = at + 7, end = table.find('"', begin);
        paths.push_back(table.substr(begin, end - begin));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The file's inode and time: what a write of it changes.
std::pair<ino_t, std::int64_t> Written(const std::string& file) {
    struct stat status {};
    EXPECT_EQ(0, ::stat(file.c_str(), &status)) << file;
    return {status.st_ino, status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
}

// A table written before each series of a folder was a volume of its own lists every file of the folder
// under the first series' volume, a slice of another patient put in later among them. A file of the
// other series named opens that series, first in its list with only its series' files, as a volume of
// its own with its own analyses, and so does the other patient's slice; the first series keeps its entry
// and its analysis and opens from its files as before; no listed file goes. An open of the first series,
// and one the load refuses, leave the table as it was; the split is written once, as the source ends.
// A file of the other series had opened the first series, with its analysis.
TEST_F(FileSystemSource, AFileOfAnotherSeriesListedWithTheFirstInAnOlderTableOpensItsOwnSeries) {
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(MakeDicom(volumeFolder + "/SER2_000" + std::to_string(i) + ".dcm", CtClass,
                              "1.2.3.5." + std::to_string(i), "5.5.5"));
    wxString firstAnalysis;
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        ASSERT_EQ("0", source.GetVolumeUID());
        ASSERT_TRUE(NewAnalysis(source, firstAnalysis));
        ASSERT_TRUE(source.SetDefaultAnalysis3D(firstAnalysis));
    }
    ASSERT_TRUE(MakeDicom(volumeFolder + "/stranger.dcm", CtClass, "1.2.3.6.1", "6.6.6", "P2"));
    const std::string table = volumeFolder + "/FilesManager.xml";
    const std::string text =
        ListUnderTheFirstVolume(table, {"SER2_0003.dcm", "SER2_0001.dcm", "stranger.dcm", "SER2_0002.dcm"});
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> listed = ListedPaths(text);
    ASSERT_EQ(7u, listed.size()) << text;
    const std::vector<std::string> second = {"SER2_0001.dcm", "SER2_0002.dcm", "SER2_0003.dcm"};
    const auto analysesOf = [](IOFSWrapper& source) {
        IOWrapper::UidList analyses;
        source.GetAnalysis3DUIDList(analyses);
        return analyses;
    };

    IOWrapper::FileNameList files;
    {
        IOFSWrapper source(Volume("b.DCM"), "Viewer", "2.0");
        EXPECT_EQ("0", source.GetVolumeUID());
        EXPECT_EQ("9.8.7", source.GetSeriesUid());
        EXPECT_EQ(IOWrapper::UidList{firstAnalysis}, analysesOf(source));
    }
    EXPECT_EQ(text, OrvaneTest::ReadFile(table)) << "an open of the first series changed the table";
    const auto untouched = Written(table);
    {
        IOFSWrapper refused(Volume("SER2_0001.dcm"), "Viewer", "2.0");
        EXPECT_NE("0", refused.GetVolumeUID());
        refused.ForgetFailedOpening();
    }
    EXPECT_EQ(text, OrvaneTest::ReadFile(table)) << "a refused opening wrote the table";
    EXPECT_EQ(untouched, Written(table));

    wxString secondVolume;
    {
        IOFSWrapper source(Volume("SER2_0002.dcm"), "Viewer", "2.0");
        secondVolume = source.GetVolumeUID();
        EXPECT_FALSE(secondVolume.empty());
        EXPECT_NE("0", secondVolume) << "the first series' volume opened";
        ExpectTheSeriesOfTheFileNamed(source, "SER2_0002.dcm", "5.5.5", second);
        EXPECT_TRUE(analysesOf(source).empty()) << "the first series' analyses";
        EXPECT_EQ(untouched, Written(table)) << "the open itself wrote the table";
    }
    EXPECT_NE(untouched, Written(table)) << "the split is not written as the source ends";
    EXPECT_TRUE(DataSourceTest::PassesXmlLint(table));
    EXPECT_EQ(listed, ListedPaths(OrvaneTest::ReadFile(table))) << "a listed file went";
    const auto split = Written(table);

    wxString secondAnalysis;
    {
        IOFSWrapper source(Volume("SER2_0001.dcm"), "Viewer", "2.0");
        EXPECT_EQ(secondVolume, source.GetVolumeUID());
        ExpectTheSeriesOfTheFileNamed(source, "SER2_0002.dcm", "5.5.5", second);
        EXPECT_TRUE(analysesOf(source).empty());
    }
    EXPECT_EQ(split, Written(table)) << "a second open of the series wrote the table";
    {
        IOFSWrapper source(Volume("SER2_0003.dcm"), "Viewer", "2.0");
        EXPECT_EQ(secondVolume, source.GetVolumeUID());
        ASSERT_TRUE(NewAnalysis(source, secondAnalysis));
    }
    {
        IOFSWrapper source(Volume("stranger.dcm"), "Viewer", "2.0");
        EXPECT_NE("0", source.GetVolumeUID());
        EXPECT_NE(secondVolume, source.GetVolumeUID());
        EXPECT_EQ("6.6.6", source.GetSeriesUid());
        ASSERT_TRUE(source.GetVolumeFileNames(files));
        EXPECT_EQ(std::vector<std::string>{"stranger.dcm"}, NamesOf(files));
    }
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        EXPECT_EQ("0", source.GetVolumeUID());
        ASSERT_TRUE(source.GetVolumeFileNames(files));
        EXPECT_EQ((std::vector<std::string>{"a.dcm", "b.DCM"}), NamesOf(files)) << "the first series keeps its files";
        EXPECT_EQ(IOWrapper::UidList{firstAnalysis}, analysesOf(source)) << "the first series' analysis";
        wxString current;
        EXPECT_TRUE(source.GetDefaultAnalysis3D(current));
        EXPECT_EQ(firstAnalysis, current);
    }
    IOFSWrapper again(Volume("SER2_0002.dcm"), "Viewer", "2.0");
    EXPECT_EQ(secondVolume, again.GetVolumeUID());
    EXPECT_EQ(IOWrapper::UidList{secondAnalysis}, analysesOf(again));
    std::vector<std::string> now = ListedPaths(OrvaneTest::ReadFile(table));
    now.erase(std::remove(now.begin(), now.end(), "Analyses/5.5.5.xml"), now.end());
    EXPECT_EQ(listed, now) << "a listed file went";
}

// The older table of a folder of two series, as above, open in two sources: one on the first series, one
// on the second, which parts it from the first and stores an analysis of its own; then the first stores
// one. Each series stays a volume of its own, with its own analysis (the keys of the other source's
// objects may be others in the first's table): the first source's write, which takes in what the other
// wrote since, had put the second series back under the first's volume, with its analysis.
TEST_F(FileSystemSource, ASeriesPartedFromAnOlderTableByAnotherSourceStaysPartedAtTheFirstsWrite) {
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(MakeDicom(volumeFolder + "/SER2_000" + std::to_string(i) + ".dcm", CtClass,
                              "1.2.3.5." + std::to_string(i), "5.5.5"));
    {
        IOFSWrapper source(Volume(), "Viewer", "2.0");
        ASSERT_EQ("0", source.GetVolumeUID());
    }
    ASSERT_FALSE(
        ListUnderTheFirstVolume(volumeFolder + "/FilesManager.xml", {"SER2_0003.dcm", "SER2_0001.dcm", "SER2_0002.dcm"})
            .empty());

    const std::string firstText = "<vantel><VeloContext Uid=\"first\"/></vantel>";
    const std::string secondText = "<vantel><VeloContext Uid=\"second\"/></vantel>";
    {
        IOFSWrapper first(Volume(), "Viewer", "2.0");
        ASSERT_EQ("0", first.GetVolumeUID());
        {
            IOFSWrapper second(Volume("SER2_0001.dcm"), "Viewer", "2.0");
            ASSERT_NE("0", second.GetVolumeUID());
            wxString analysis;
            ASSERT_TRUE(NewAnalysis(second, analysis, secondText));
        }
        wxString analysis;
        ASSERT_TRUE(NewAnalysis(first, analysis, firstText));
    }
    // The texts of the analyses of the volume a file opens, with the volume's files, sorted.
    const auto opened = [this](const char* name, std::vector<std::string>& names) {
        IOFSWrapper source(Volume(name), "Viewer", "2.0");
        IOWrapper::FileNameList files;
        source.GetVolumeFileNames(files);
        names = NamesOf(files);
        std::sort(names.begin(), names.end());
        IOWrapper::UidList analyses;
        source.GetAnalysis3DUIDList(analyses);
        std::vector<std::string> texts;
        for (const wxString& uid : analyses) {
            wxMemoryOutputStream content;
            IOWrapper::ObjectDescription description;
            source.GetAnalysis3DContents(uid, content, description);
            texts.push_back(IOWrapper::MemoryText(content));
        }
        return texts;
    };
    std::vector<std::string> names;
    EXPECT_EQ(std::vector<std::string>{secondText}, opened("SER2_0002.dcm", names));
    EXPECT_EQ((std::vector<std::string>{"SER2_0001.dcm", "SER2_0002.dcm", "SER2_0003.dcm"}), names);
    EXPECT_EQ(std::vector<std::string>{firstText}, opened("b.DCM", names));
    EXPECT_EQ((std::vector<std::string>{"a.dcm", "b.DCM"}), names);
}

// A slice of the series that is there but may not be read keeps the volume from opening, wherever it lies in
// the folder and whichever file is named: the file and the system's reason are told, and the folder is
// left as it was (no table written into it, or the table there before unchanged). Leaving it out had
// shown the volume without that slice, or refused it for the gap it left in the slices' spacing.
TEST_F(FileSystemSource, ASliceThatMayNotBeReadKeepsTheVolumeFromOpeningAndTheFolderAsItWas) {
    const std::string series = root.File("Series");
    FileUtilsUTF8::CreateFolders(series);
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(MakeDicom(series + "/s" + std::to_string(i) + ".dcm", CtClass, "1.2.3.9." + std::to_string(i),
                              "4.4.4"));
    const std::string table = series + "/FilesManager.xml";
    const struct {
        const char* name;
        const char* unreadable;
        const char* opened;
        // The folder was opened once while every slice read: its table names the slice.
        bool tableBefore;
    } cases[] = {
        {"the first slice", "s1.dcm", "s4.dcm", false},
        {"a middle slice", "s3.dcm", "s1.dcm", false},
        {"the last slice", "s6.dcm", "s2.dcm", false},
        {"a slice the table names", "s3.dcm", "s1.dcm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(table.c_str());
        if (c.tableBefore) {
            IOFSWrapper first(wxFileName(Wx(series + "/" + c.opened)), "Viewer", "2.0");
            ASSERT_FALSE(first.GetVolumeUID().empty());
        }
        const std::vector<std::string> before = OrvaneTest::FileNames(series);
        const std::string tableText = c.tableBefore ? OrvaneTest::ReadFile(table) : std::string();
        const std::string unreadable = series + "/" + c.unreadable;
        {
            const OrvaneTest::UnreadableFile locked(unreadable);
            ASSERT_TRUE(locked.IsSet()) << locked.Failure();
            IOFSWrapper source(wxFileName(Wx(series + "/" + c.opened)), "Viewer", "2.0");
            std::vector<std::string> paths;
            IOWrapper::FileNameList files;
            EXPECT_FALSE(source.GetVolumeFilePaths(paths));
            EXPECT_TRUE(paths.empty());
            EXPECT_FALSE(source.GetVolumeFileNames(files));
            EXPECT_TRUE(source.GetVolumeUID().empty());
            EXPECT_EQ(Wx(unreadable + ": Permission denied"), source.GetErrorText());
            wxString analysis;
            EXPECT_FALSE(NewAnalysis(source, analysis)) << "an analysis stored for a volume not opened";
        }
        EXPECT_EQ(before, OrvaneTest::FileNames(series)) << "files written into the folder";
        if (c.tableBefore) {
            EXPECT_EQ(tableText, OrvaneTest::ReadFile(table)) << "the table was written again";
        }
        const auto logged = std::count_if(capture.logger.lines.begin(), capture.logger.lines.end(), [&](const auto& line) {
            return line.message.find(unreadable + " cannot be read: Permission denied") != std::string::npos;
        });
        EXPECT_GE(logged, 1);
    }
    // Readable again, the whole series opens.
    ::unlink(table.c_str());
    IOFSWrapper source(wxFileName(Wx(series + "/s1.dcm")), "Viewer", "2.0");
    std::vector<std::string> paths;
    ASSERT_TRUE(source.GetVolumeFilePaths(paths));
    EXPECT_EQ(6u, paths.size());
}

// Once a volume is open, a file of its folder that appears or stops reading later takes nothing away from it:
// another series' file copied in, or one there before, that may not be read leaves the volume, its files and
// its analyses as they were (a new analysis is created and stored, a copy of the volume is made); one of the
// volume's own slices that stops reading is named, with the system's reason, by the copy that needs it. Such
// a file had reset the source as a failed opening does, at whatever next asked for the volume's files.
TEST_F(FileSystemSource, AFileThatAppearsOrStopsReadingAfterTheOpenTakesNothingFromTheOpenVolume) {
    const struct {
        const char* name;
        // The file made unreadable once the volume is open; whether it is copied in after the open (first
        // readable, the volume's files listed meanwhile, or unreadable from the start), or one of its slices.
        const char* unreadable;
        bool copiedIn;
        bool readableFirst;
        // The folder was opened before: the volume's table is read back.
        bool tableBefore;
    } cases[] = {
        {"another series' file copied in", "other.dcm", true, false, false},
        {"another series' file copied in, the table read back", "other.dcm", true, false, true},
        {"another series' file copied in that stops reading", "other.dcm", true, true, false},
        {"a slice of the volume", "s2.dcm", false, false, true},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string series = root.File("Open" + std::to_string(++run));
        FileUtilsUTF8::CreateFolders(series);
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(MakeDicom(series + "/s" + std::to_string(i) + ".dcm", CtClass,
                                  "1.2.5." + std::to_string(i), "5.5.5"));
        const std::string unreadable = series + "/" + c.unreadable;
        if (c.tableBefore) {
            IOFSWrapper first(wxFileName(Wx(series + "/s1.dcm")), "Viewer", "2.0");
            ASSERT_FALSE(first.GetVolumeUID().empty());
        }
        wxString analysis;
        {
            IOFSWrapper source(wxFileName(Wx(series + "/s1.dcm")), "Viewer", "2.0");
            const wxString volume = source.GetVolumeUID();
            ASSERT_FALSE(volume.empty());
            std::vector<std::string> before;
            ASSERT_TRUE(source.GetVolumeFilePaths(before));
            if (c.copiedIn) {
                ASSERT_TRUE(MakeDicom(unreadable, CtClass, "1.2.6.1", "6.6.6"));
            }
            if (c.readableFirst) {
                ASSERT_TRUE(source.GetVolumeFilePaths(before));
            }
            const OrvaneTest::UnreadableFile locked(unreadable);
            ASSERT_TRUE(locked.IsSet()) << locked.Failure();

            std::vector<std::string> paths;
            IOWrapper::FileNameList files;
            EXPECT_TRUE(source.GetVolumeFilePaths(paths));
            EXPECT_EQ(before, paths);
            EXPECT_TRUE(source.GetVolumeFileNames(files));
            EXPECT_EQ(volume, source.GetVolumeUID());
            ASSERT_TRUE(NewAnalysis(source, analysis)) << source.GetErrorText().utf8_string();
            EXPECT_TRUE(source.SetDefaultAnalysis3D(analysis));

            const std::string exported = root.File("Export" + std::to_string(run));
            FileUtilsUTF8::CreateFolders(exported);
            IOFSWrapper copy(source, wxFileName(Wx(exported + "/Volume")), 0);
            wxFileName copied;
            if (!c.copiedIn) {
                // Told as the source's file that may not be read, not as a target that may not be
                // written ("Write access denied"), and the target gets nothing of the copy.
                EXPECT_FALSE(copy.GetVolumeFileName(copied));
                EXPECT_EQ(IOFSWrapper::SourceUnreadable, copy.GetErrorCode());
                EXPECT_EQ(unreadable + " could not be read: Permission denied", copy.GetErrorText().utf8_string());
                EXPECT_TRUE(OrvaneTest::FileNames(exported).empty());
            } else {
                ASSERT_TRUE(copy.GetVolumeFileName(copied)) << copy.GetErrorText().utf8_string();
                std::vector<std::string> copiedPaths;
                EXPECT_TRUE(copy.GetVolumeFilePaths(copiedPaths));
                EXPECT_EQ(before.size(), copiedPaths.size());
                wxString copiedAnalysis;
                EXPECT_TRUE(copy.GetDefaultAnalysis3D(copiedAnalysis)) << "the copy lacks the new analysis";
            }
            EXPECT_EQ(volume, source.GetVolumeUID()) << "the copy took the volume away from its source";
        }
        // Readable again, the folder holds the volume with the analysis made while the file did not read.
        IOFSWrapper reopened(wxFileName(Wx(series + "/s1.dcm")), "Viewer", "2.0");
        wxString stored;
        ASSERT_TRUE(reopened.GetDefaultAnalysis3D(stored));
        EXPECT_EQ(analysis, stored);
    }
}

// A name that is no regular file once its links are followed (a pipe, which an opening would wait on for a
// writer) opens no volume and is told; a link to a slice opens its series as the slice itself does.
TEST_F(FileSystemSource, APipeOpensNoVolumeAndALinkToASliceOpensIt) {
    const std::string pipe = root.File("Pipe/slice.dcm");
    FileUtilsUTF8::CreateFolders(root.File("Pipe"));
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    {
        IOFSWrapper source(wxFileName(Wx(pipe)), "Viewer", "2.0");
        EXPECT_TRUE(source.GetVolumeUID().empty());
        EXPECT_EQ(Wx(pipe + ": not a regular file"), source.GetErrorText());
    }
    EXPECT_EQ(1, std::distance(fs::directory_iterator(root.File("Pipe")), fs::directory_iterator()))
        << "something written beside the pipe";
    const std::string link = root.File("Linked/slice.dcm");
    FileUtilsUTF8::CreateFolders(root.File("Linked"));
    ASSERT_EQ(0, ::symlink((volumeFolder + "/a.dcm").c_str(), link.c_str()));
    IOFSWrapper linked(wxFileName(Wx(link)), "Viewer", "2.0");
    EXPECT_FALSE(linked.GetVolumeUID().empty());
    std::vector<std::string> paths;
    ASSERT_TRUE(linked.GetVolumeFilePaths(paths));
    EXPECT_EQ(std::vector<std::string>{link}, paths);
}

// A source that reads and changes nothing (the browser's scan of a medium, a viewer only looking) does
// not write its table when it closes: the file stays as it was, and what another source registered
// meanwhile stays registered. What its load dropped is written all the same.
TEST_F(FileSystemSource, AClosingSourceWritesItsTableOnlyWhenItDiffersFromTheFile) {
    { IOFSWrapper made(Volume(), "Viewer", "2.0"); }
    const std::string table = volumeFolder + "/FilesManager.xml";
    const std::string before = OrvaneTest::ReadFile(table);
    struct stat written {};
    ASSERT_EQ(0, ::stat(table.c_str(), &written));
    { IOFSWrapper reader(Volume(), "Browser", "1.0"); }
    struct stat after {};
    ASSERT_EQ(0, ::stat(table.c_str(), &after));
    EXPECT_EQ(before, OrvaneTest::ReadFile(table));
    EXPECT_EQ(written.st_ino, after.st_ino) << "the table was replaced";

    wxString analysis;
    {
        IOFSWrapper reader(Volume(), "Browser", "1.0");
        IOFSWrapper writer(Volume(), "Viewer", "2.0");
        ASSERT_TRUE(NewAnalysis(writer, analysis));
    }
    {
        IOFSWrapper again(Volume(), "Viewer", "2.0");
        IOWrapper::UidList analyses;
        ASSERT_TRUE(again.GetAnalysis3DUIDList(analyses));
        EXPECT_EQ(IOWrapper::UidList{analysis}, analyses) << "the reader's close dropped the writer's analysis";
    }

    // A file gone: a source that only read the volume's description and analyses (the browser's scan)
    // did not look at it and leaves the table as it is; one that listed the volume's files found it gone
    // and writes the table without it.
    ASSERT_TRUE(OrvaneTest::FileExists(volumeFolder + "/b.DCM"));
    ::unlink((volumeFolder + "/b.DCM").c_str());
    const std::string named = OrvaneTest::ReadFile(table);
    ASSERT_NE(std::string::npos, named.find("b.DCM"));
    {
        IOFSWrapper reader(Volume(), "Browser", "1.0");
        IOWrapper::UidList analyses;
        ASSERT_TRUE(reader.GetAnalysis3DUIDList(analyses));
        EXPECT_EQ(IOWrapper::UidList{analysis}, analyses);
    }
    EXPECT_EQ(named, OrvaneTest::ReadFile(table));
    {
        IOFSWrapper viewer(Volume(), "Viewer", "2.0");
        std::vector<std::string> files;
        ASSERT_TRUE(viewer.GetVolumeFilePaths(files));
        EXPECT_EQ(std::vector<std::string>{volumeFolder + "/a.dcm"}, files);
    }
    EXPECT_EQ(std::string::npos, OrvaneTest::ReadFile(table).find("b.DCM"));
}

// Two viewers with the volume open at once: each stores an analysis and a snapshot below it, each
// source's table read before the other wrote. Opened again, the folder lists both analyses, each with its
// snapshot, and each source's UIDs still name its own objects.
TEST_F(FileSystemSource, TwoSourcesOnOneFolderKeepEachOthersAnalysesAndSnapshots) {
    IOFSWrapper first(Volume(), "Viewer", "2.0");
    IOFSWrapper second(Volume(), "Viewer", "2.0");
    std::map<std::string, std::pair<wxString, wxString>> stored;
    for (auto [source, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        wxString analysis, snapshot;
        ASSERT_TRUE(NewAnalysis(*source, analysis,
                                std::string("<vantel><VeloContext Uid=\"") + name + "\"/></vantel>"));
        const std::string image = root.File(std::string(name) + ".png");
        OrvaneTest::WriteFile(image, name);
        ASSERT_TRUE(source->CreateSnapshot(analysis, wxFileName(Wx(image)), snapshot));
        stored[name] = {analysis, snapshot};
    }
    for (auto [source, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        wxMemoryOutputStream content;
        IOWrapper::ObjectDescription description;
        ASSERT_TRUE(source->GetAnalysis3DContents(stored[name].first, content, description));
        EXPECT_NE(std::string::npos, IOWrapper::MemoryText(content).find(name));
        wxFileName image;
        ASSERT_TRUE(source->GetSnapshotFileName(stored[name].second, image));
        EXPECT_EQ(name, OrvaneTest::ReadFile(image.GetFullPath().utf8_string()))
            << "a snapshot's UID names another's image";
    }
    IOFSWrapper again(Volume(), "Viewer", "2.0");
    IOWrapper::UidList analyses;
    ASSERT_TRUE(again.GetAnalysis3DUIDList(analyses));
    std::vector<std::string> snapshots;
    for (const wxString& analysis : analyses) {
        IOWrapper::UidList below;
        ASSERT_TRUE(again.GetSnapshotUIDList(analysis, below));
        for (const wxString& snapshot : below) {
            wxFileName image;
            ASSERT_TRUE(again.GetSnapshotFileName(snapshot, image));
            snapshots.push_back(OrvaneTest::ReadFile(image.GetFullPath().utf8_string()));
        }
    }
    std::sort(snapshots.begin(), snapshots.end());
    EXPECT_EQ(2u, analyses.size());
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), snapshots);
}

namespace {

// How often the file table was put in place, and from which of those on each fails as a full disk fails.
int g_TableWrites = 0;
int g_TableWritesThatSucceed = -1;

int CountedRename(const char* from, const char* to) {
    const std::string target(to);
    const std::string table = "/FilesManager.xml";
    if (target.size() >= table.size() &&
        target.compare(target.size() - table.size(), table.size(), table) == 0) {
        if (g_TableWritesThatSucceed >= 0 && g_TableWrites >= g_TableWritesThatSucceed) {
            errno = ENOSPC;
            return -1;
        }
        ++g_TableWrites;
    }
    return std::rename(from, to);
}

} // namespace

// "Store as another analysis" on the file system: a new analysis, and the pictures this viewer stored
// filed below it, reach the table in one write. A viewer killed after one write of the table (every later
// one failing stands for it) leaves the old table or the new one whole: the next open never lists the new
// analysis while a picture of it is still under the other. The analysis had been written first and each
// picture after it.
TEST_F(FileSystemSource, AnAnalysisStoredAsAnotherWithItsPicturesIsOneWriteOfTheTable) {
    struct Case {
        const char* what;
        int writesThatSucceed;
        bool stored;
    };
    const Case cases[] = {{"every write succeeds", -1, true},
                          {"the viewer killed after one write", 1, true},
                          {"the one write failing", 0, false}};
    for (const Case& c : cases) {
        std::filesystem::remove_all(volumeFolder + "/Analyses");
        std::filesystem::remove_all(volumeFolder + "/Captures");
        std::filesystem::remove(volumeFolder + "/FilesManager.xml");
        wxString theirs, created;
        std::vector<wxString> pictures(2);
        {
            IOFSWrapper source(Volume(), "Viewer", "2.0");
            ASSERT_TRUE(NewAnalysis(source, theirs));
            for (wxString& picture : pictures) {
                const std::string image = root.File("shot.png");
                OrvaneTest::WriteFile(image, "picture");
                ASSERT_TRUE(source.CreateSnapshot(theirs, wxFileName(Wx(image)), picture));
            }
            g_TableWrites = 0;
            g_TableWritesThatSucceed = c.writesThatSucceed;
            const auto previous = Platform::Win32::SetRenameFunction(&CountedRename);
            source.HoldTableWrites();
            ASSERT_TRUE(NewAnalysis(source, created, "<vantel><VeloContext Uid=\"mine\"/></vantel>"));
            for (const wxString& picture : pictures)
                EXPECT_TRUE(source.MoveToAnalysis(picture, theirs, created)) << c.what;
            const bool written = source.WriteHeldTable();
            Platform::Win32::SetRenameFunction(previous);
            EXPECT_EQ(c.writesThatSucceed != 0 ? 1 : 0, g_TableWrites) << c.what;
            EXPECT_EQ(c.stored, written) << c.what;
            if (!written) {
                EXPECT_EQ(IOFSWrapper::NotEnoughSpace, source.GetErrorCode());
                EXPECT_NE(wxString::npos, source.GetErrorText().find("FilesManager.xml"))
                    << source.GetErrorText();
                // The caller takes the store back, as nothing of it was stored.
                source.HoldTableWrites();
                for (const wxString& picture : pictures)
                    ASSERT_TRUE(source.MoveToAnalysis(picture, created, theirs));
                ASSERT_TRUE(source.DeleteAnalysis3D(created));
                source.WriteHeldTable(false);
            }
            // The next open, while the source stands as a viewer killed now leaves the folder.
            IOFSWrapper next(Volume(), "Viewer", "2.0");
            IOWrapper::UidList analyses, underTheirs, underMine;
            ASSERT_TRUE(next.GetAnalysis3DUIDList(analyses));
            next.GetSnapshotUIDList(theirs, underTheirs);
            next.GetSnapshotUIDList(created, underMine);
            const bool listed = std::find(analyses.begin(), analyses.end(), created) != analyses.end();
            EXPECT_EQ(c.stored, listed) << c.what;
            EXPECT_EQ(listed ? 0u : 2u, underTheirs.size())
                << c.what << ": a picture under the wrong analysis";
            EXPECT_EQ(listed ? 2u : 0u, underMine.size()) << c.what << ": a picture under the wrong analysis";
        }
    }
}

TEST_F(FileSystemSource, InputsThatResolveToNoVolumeLeaveTheUidEmpty) {
    OrvaneTest::WriteFile(volumeFolder + "/v.vol", "raw");
    const struct {
        const char* what;
        std::string path;
    } cases[] = {{"a .vol file", volumeFolder + "/v.vol"},
                 {"a missing file", volumeFolder + "/none.dcm"},
                 {"an empty path", ""}};
    for (const auto& c : cases) {
        IOFSWrapper source(wxFileName(Wx(c.path)), "V", "1");
        EXPECT_TRUE(source.GetVolumeUID().empty()) << c.what;
    }
    EXPECT_EQ(0, capture.logger.SeverityOf("Cannot open volume"));
}

// The holder's first source, on no name, and the first opening of a folder, which has no file table
// yet, are no failures: nothing is logged at the error or the critical level.
TEST_F(FileSystemSource, NoNameAndAFolderWithoutATableLogNoFailure) {
    { IOFSWrapper none{wxFileName(), wxString(), wxString()}; }
    IOFSWrapper source(Volume(), "V", "1");
    ASSERT_FALSE(source.GetVolumeUID().empty());
    for (const auto& line : capture.logger.lines)
        EXPECT_GT(line.severity, 1) << line.message;
}

TEST_F(FileSystemSource, ChecksSetTheirErrorCodes) {
    IOFSWrapper source(Volume(), "V", "1");
    const std::string base = "/" + std::string(255, 'x');
    EXPECT_FALSE(source.CheckPathLength(wxFileName(Wx(base + "/abc"))));   // 260
    EXPECT_EQ(0, source.GetErrorCode());
    EXPECT_TRUE(source.CheckPathLength(wxFileName(Wx(base + "/abcd"))));   // 261
    EXPECT_EQ(IOWrapper::IOWrapperBase::PathTooLong, source.GetErrorCode());
    auto previous = FileUtilsUTF8::SetFreeSpaceSource([](const std::string&) -> uint64_t { return 10; });
    EXPECT_FALSE(source.CheckFreeSpace(Volume(), 10));
    EXPECT_TRUE(source.CheckFreeSpace(Volume(), 11));
    EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
    // A full disk stops a store with code 3 and moves nothing.
    const std::string shot = root.File("shot.png");
    OrvaneTest::WriteFile(shot, "png");
    wxString analysis, snapshot;
    FileUtilsUTF8::SetFreeSpaceSource([](const std::string&) -> uint64_t { return 0; });
    EXPECT_FALSE(source.CreateSnapshot("0", wxFileName(Wx(shot)), snapshot));
    EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
    EXPECT_TRUE(OrvaneTest::FileExists(shot));
    FileUtilsUTF8::SetFreeSpaceSource(previous);
    // The file system's own answer: space it cannot tell, for a folder that is not there, is too little
    // even for nothing, and a check leaves no file behind.
    const auto entries = [this] { return std::distance(std::filesystem::directory_iterator(volumeFolder), {}); };
    const auto before = entries();
    source.SetErrorCode(IOWrapper::IOWrapperBase::NoError);
    EXPECT_FALSE(source.CheckFreeSpace(Volume(), 1000));
    EXPECT_EQ(0, source.GetErrorCode());
    EXPECT_EQ(before, entries());
    EXPECT_TRUE(source.CheckFreeSpace(wxFileName(Wx(root.File("missing/a.dcm"))), 0));
    EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
}

TEST_F(FileSystemSource, NewVolumesGoToNumberedSiblingFolders) {
    IOFSWrapper source(Volume(), "V", "1");
    IOWrapper::ObjectDescription description;
    description.Name = "Reformat";
    wxString reference;
    EXPECT_FALSE(source.CreateVolume("", {}, description, reference));
    EXPECT_EQ(0, source.GetErrorCode());
    FileUtilsUTF8::CreateFolders(root.File("Patient/VOL_Reformat"));
    for (const char* expected : {"Patient/VOL_Reformat#1/r.dcm", "Patient/VOL_Reformat#2/r.dcm"}) {
        ASSERT_TRUE(MakeDicom(root.File("r.dcm"), CtClass, "4.4", "4.5"));
        ASSERT_TRUE(source.CreateVolume("", {wxFileName(Wx(root.File("r.dcm")))}, description, reference));
        EXPECT_EQ(Wx(root.File(expected)), reference);
        EXPECT_FALSE(OrvaneTest::FileExists(root.File("r.dcm")));
    }
}

TEST_F(FileSystemSource, AnalysesGetNumberedNamesAndADefault) {
    IOFSWrapper source(Volume(), "V", "1");
    wxString first, second;
    ASSERT_TRUE(NewAnalysis(source, first));
    ASSERT_TRUE(NewAnalysis(source, second, "<vantel><VeloContext Uid=\"d\"><Header><Name>N</Name></Header>"
                                            "</VeloContext></vantel>"));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Analyses/9.8.7.xml"));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Analyses/9.8.7#0001.xml"));
    IOWrapper::UidList analyses;
    ASSERT_TRUE(source.GetAnalysis3DUIDList(analyses));
    EXPECT_EQ(2u, analyses.size());
    ASSERT_TRUE(source.SetDefaultAnalysis3D(second));
    EXPECT_FALSE(source.SetDefaultAnalysis3D("0")); // the volume is no analysis
    wxString current;
    ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
    EXPECT_EQ(second, current);
    wxMemoryOutputStream out;
    IOWrapper::ObjectDescription description;
    ASSERT_TRUE(source.GetAnalysis3DContents(second, out, description));
    EXPECT_EQ("N", description.Name);
    EXPECT_EQ("d", description.Uid);

    // Reopened from the analysis file, the volume opens with that analysis as default.
    IOFSWrapper reopened(wxFileName(Wx(volumeFolder + "/Analyses/9.8.7.xml")), "V", "1");
    EXPECT_EQ("0", reopened.GetVolumeUID());
    ASSERT_TRUE(reopened.GetDefaultAnalysis3D(current));
    EXPECT_EQ(first, current);
}

// Hands out its text, then fails as a dropped connection would, without ever reaching its end.
class BrokenStream : public wxInputStream {
public:
    explicit BrokenStream(std::string text) : m_Text(std::move(text)) {}

protected:
    size_t OnSysRead(void* buffer, size_t size) override {
        const size_t count = std::min(size, m_Text.size() - m_Given);
        if (count == 0) {
            m_lasterror = wxSTREAM_READ_ERROR;
            return 0;
        }
        std::memcpy(buffer, m_Text.data() + m_Given, count);
        m_Given += count;
        return count;
    }

private:
    std::string m_Text;
    size_t m_Given = 0;
};

TEST_F(FileSystemSource, AnalysisFromAStreamThatFailsPartWayLeavesNoFile) {
    IOFSWrapper source(Volume(), "V", "1");
    const std::string analyses = volumeFolder + "/Analyses";
    BrokenStream broken("<vantel><VeloContext Uid=\"c\"><Header>");
    wxString uid;
    EXPECT_FALSE(source.CreateAnalysis3D(broken, IOWrapper::ObjectDescription(), uid));
    // Neither the half text under the analysis's name nor a temporary beside it.
    EXPECT_TRUE(!std::filesystem::exists(analyses) || std::filesystem::is_empty(analyses));
    IOWrapper::UidList listed;
    source.GetAnalysis3DUIDList(listed);
    EXPECT_TRUE(listed.empty());

    // The next analysis takes the plain name; a failing update leaves it as it was.
    ASSERT_TRUE(NewAnalysis(source, uid));
    const std::string file = analyses + "/9.8.7.xml";
    const std::string written = OrvaneTest::ReadFile(file);
    BrokenStream update("<vantel><VeloContext Uid=\"e\">");
    EXPECT_FALSE(source.SetAnalysis3DContents(uid, update, IOWrapper::ObjectDescription()));
    EXPECT_EQ(written, OrvaneTest::ReadFile(file));
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(analyses), std::filesystem::directory_iterator()));
}

// An analysis the disk cannot take stays as it was, nothing beside it, and the source tells why in the
// file system's words and with the file: a disk found full before the write, a disk that fills while
// it is written, a file that may not be written. A store that succeeds afterwards leaves no word.
TEST_F(FileSystemSource, AnAnalysisTheDiskCannotTakeIsKeptWholeAndTheFileSystemsAnswerIsTold) {
    IOFSWrapper source(Volume(), "V", "1");
    wxString uid;
    ASSERT_TRUE(NewAnalysis(source, uid));
    const std::string analyses = volumeFolder + "/Analyses";
    const std::string file = analyses + "/9.8.7.xml";
    const std::string written = OrvaneTest::ReadFile(file);
    const std::string changed = "<vantel><VeloContext Uid=\"c\"><Header><Name>New</Name></Header></VeloContext></vantel>";
    const auto store = [&] {
        wxMemoryInputStream stream(changed.data(), changed.size());
        return source.SetAnalysis3DContents(uid, stream, IOWrapper::ObjectDescription());
    };
    const auto expectKept = [&] {
        EXPECT_EQ(written, OrvaneTest::ReadFile(file));
        EXPECT_EQ(1, std::distance(fs::directory_iterator(analyses), fs::directory_iterator()));
    };
    {
        SCOPED_TRACE("a disk found full");
        const auto previous = FileUtilsUTF8::SetFreeSpaceSource([](const std::string&) -> uint64_t { return 0; });
        EXPECT_FALSE(store());
        FileUtilsUTF8::SetFreeSpaceSource(previous);
        EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
        EXPECT_EQ(Wx(analyses + ": No space left on device"), source.GetErrorText());
        expectKept();
    }
    {
        SCOPED_TRACE("a disk that fills as the analysis is written");
        Platform::Win32::TemporaryFile::SetWriteCapacity([](const std::string&, size_t size) { return size / 2; });
        EXPECT_FALSE(store());
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
        EXPECT_EQ(Wx(file + ": No space left on device"), source.GetErrorText());
        expectKept();
    }
    if (::geteuid() != 0) {
        SCOPED_TRACE("a file that may not be written");
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        EXPECT_FALSE(store());
        ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
        EXPECT_EQ(IOWrapper::IOWrapperBase::WriteAccessDenied, source.GetErrorCode());
        EXPECT_EQ(Wx(file + ": Permission denied"), source.GetErrorText());
        expectKept();
    }
    EXPECT_TRUE(store());
    EXPECT_EQ(0, source.GetErrorCode());
    EXPECT_TRUE(source.GetErrorText().empty());
    EXPECT_EQ(changed, OrvaneTest::ReadFile(file));
}

// An analysis that cannot be created is told with its cause, the place and the system's words, as the
// changes of a stored one are: a file standing where its folder goes, a disk that fills as it is
// written. It had failed with no word at all. Nothing is registered, and a creation once the cause is
// mended leaves no word.
TEST_F(FileSystemSource, AnAnalysisThatCannotBeCreatedIsToldWithItsCause) {
    IOFSWrapper source(Volume(), "V", "1");
    const std::string analyses = volumeFolder + "/Analyses";
    wxString uid;
    {
        SCOPED_TRACE("a file where the analyses' folder goes");
        OrvaneTest::WriteFile(analyses, "not a folder");
        EXPECT_FALSE(NewAnalysis(source, uid));
        EXPECT_EQ(Wx(analyses + ": Not a directory"), source.GetErrorText());
        EXPECT_EQ("not a folder", OrvaneTest::ReadFile(analyses));
        ::unlink(analyses.c_str());
    }
    {
        SCOPED_TRACE("a disk that fills as the analysis is written");
        Platform::Win32::TemporaryFile::SetWriteCapacity([](const std::string&, size_t size) { return size / 2; });
        EXPECT_FALSE(NewAnalysis(source, uid));
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        EXPECT_EQ(IOWrapper::IOWrapperBase::NotEnoughSpace, source.GetErrorCode());
        EXPECT_EQ(Wx(analyses + "/9.8.7.xml: No space left on device"), source.GetErrorText());
        EXPECT_TRUE(OrvaneTest::FileNames(analyses).empty()) << "a part of the analysis was left";
    }
    IOWrapper::UidList listed;
    EXPECT_FALSE(source.GetAnalysis3DUIDList(listed) && !listed.empty()) << "a failed creation was registered";
    ASSERT_TRUE(NewAnalysis(source, uid));
    EXPECT_EQ(0, source.GetErrorCode());
    EXPECT_TRUE(source.GetErrorText().empty());
}

TEST_F(FileSystemSource, DeletingAnAnalysisRemovesItsObjectsButKeepsAMeshLinkedElsewhere) {
    IOFSWrapper source(Volume(), "V", "1");
    wxString analysis, other;
    ASSERT_TRUE(NewAnalysis(source, analysis));
    ASSERT_TRUE(NewAnalysis(source, other));
    const std::string shot = root.File("shot.png");
    OrvaneTest::WriteFile(shot, "png");
    wxString snapshot;
    ASSERT_TRUE(source.CreateSnapshot(analysis, wxFileName(Wx(shot)), snapshot));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Captures/ScreenShot_9.8.7.png"));

    IOWrapper::DataCrossSectionXray3D* xray = new IOWrapper::DataCrossSectionXray3D();
    IOWrapper::ClientDataPtr payload(xray);
    xray->SetImageFileName(wxFileName(Wx(Image("slice.dcm", "3.1", "3.2"))));
    xray->SetImageOverlay(Portability::XmlStream("<overlay/>"));
    wxString crossSection;
    ASSERT_TRUE(source.CreateCrossSection(analysis, payload, crossSection));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Captures/3.2.dcm"));
    EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/Captures/3.2.xml"));
    IOWrapper::ClientDataPtr loaded;
    ASSERT_TRUE(source.GetCrossSection(crossSection, loaded));
    ASSERT_NE(nullptr, loaded.As<IOWrapper::DataCrossSectionXray3D>());
    EXPECT_EQ("<overlay/>", loaded.As<IOWrapper::DataCrossSectionXray3D>()->GetImageOverlay().GetText());

    ASSERT_TRUE(MakeDicom(root.File("mesh.dcm"), RawClass, "6.1", "6.2"));
    wxString mesh;
    ASSERT_TRUE(source.CreateMesh("", analysis, IOWrapper::IOWrapperBase::SurgicalGuide,
                                  wxFileName(Wx(root.File("mesh.dcm"))), IOWrapper::ObjectDescription(), mesh));
    const std::string meshPath = volumeFolder + "/Meshes/6.1.dcm";
    ASSERT_TRUE(OrvaneTest::FileExists(meshPath));
    ASSERT_TRUE(source.LinkMesh(other, IOWrapper::IOWrapperBase::SurgicalGuide, Wx(meshPath)));
    wxString found;
    ASSERT_TRUE(source.GetAnalysis3DOfChild("6.1", IOWrapper::IOWrapperBase::SurgicalGuide, found));
    EXPECT_EQ(mesh, found);

    ASSERT_TRUE(source.DeleteAnalysis3D(analysis));
    EXPECT_FALSE(OrvaneTest::FileExists(volumeFolder + "/Captures/ScreenShot_9.8.7.png"));
    EXPECT_FALSE(OrvaneTest::FileExists(volumeFolder + "/Captures/3.2.xml"));
    EXPECT_TRUE(OrvaneTest::FileExists(meshPath));
    IOWrapper::UidList meshes;
    ASSERT_TRUE(source.GetGuideUIDList(other, IOWrapper::IOWrapperBase::SurgicalGuide, meshes));
    EXPECT_EQ(1u, meshes.size());
    EXPECT_FALSE(source.GetGuideUIDList(other, 7, meshes));
}

TEST_F(FileSystemSource, DeletionNeverReachesFilesOutsideTheVolumeFolder) {
    wxString outsideUid;
    {
        IOFSWrapper source(Volume(), "V", "1");
        wxString analysis;
        ASSERT_TRUE(NewAnalysis(source, analysis));
        // A registry entry naming a file elsewhere (a guide beside the folder, or a crafted table).
        OrvaneTest::WriteFile(root.File("precious.dcm"), "keep");
        ASSERT_TRUE(source.LinkMesh(analysis, Wx(root.File("precious.dcm"))));
        ASSERT_TRUE(source.DeleteAnalysis3D(analysis));
    }
    EXPECT_EQ("keep", OrvaneTest::ReadFile(root.File("precious.dcm")));
}

TEST_F(FileSystemSource, HolderStartsWithAnEmptyFileSystemSource) {
    IOWrapperManager& holder = IOWrapperManager::Instance();
    ASSERT_NE(nullptr, holder.GetWrapper());
    EXPECT_TRUE(holder.GetWrapper()->GetVolumeUID().empty());
    EXPECT_EQ(IOWrapperManager::FileSystem, holder.GetMode());
    int32_t mode = 1;
    ASSERT_TRUE(holder.Create(mode, Wx(volumeFolder + "/a.dcm"), "V", "1"));
    EXPECT_EQ("0", holder.GetWrapper()->GetVolumeUID());
    // A maker that makes no archive-server source leaves the holder without one.
    IOWrapperManager::SetArchiveSourceMaker(
        [](const wxString&, const wxString&, const wxString&) { return std::unique_ptr<IOWrapper::IOWrapperBase>(); });
    mode = 0;
    EXPECT_FALSE(holder.Create(mode, "ref", "V", "1"));
    EXPECT_EQ(IOWrapperManager::None, holder.GetMode());
    IOWrapperManager::SetArchiveSourceMaker(nullptr);
    holder.Release();
    EXPECT_EQ(nullptr, holder.GetWrapper());
}

TEST_F(FileSystemSource, VolumeFolderCopyIsBuiltUnderTmpAndRenamed) {
    IOFSWrapper source(Volume(), "V", "1");
    wxString analysis;
    ASSERT_TRUE(NewAnalysis(source, analysis));
    ASSERT_TRUE(source.SetDefaultAnalysis3D(analysis));
    FileUtilsUTF8::CreateFolders(root.File("Export"));
    // Every table written from here on, by its target.
    std::vector<std::string> tablesWritten;
    struct RealDisk {
        ~RealDisk() { Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr); }
    } restore;
    Platform::Win32::TemporaryFile::SetWriteCapacity([&tablesWritten](const std::string& path, size_t size) {
        if (fs::path(path).filename() == "FilesManager.xml")
            tablesWritten.push_back(path);
        return size;
    });
    using Table = std::tuple<std::vector<std::string>, std::vector<std::string>, std::vector<std::string>>;
    const auto tableOf = [](IOFSWrapper& wrapper) {
        Table table;
        const IOWrapper::FilePathManager& files = wrapper.GetFileTable();
        for (const auto& [uid, entry] : files.GetFileTable())
            std::get<0>(table).push_back(std::string((uid + " " + entry.FullPath + " " + entry.Type).utf8_str()));
        for (const auto& [parent, child] : files.GetRelations())
            std::get<1>(table).push_back(std::string((parent + " " + child).utf8_str()));
        for (const auto& [parent, child] : files.GetDefaults())
            std::get<2>(table).push_back(std::string((parent + " " + child).utf8_str()));
        return table;
    };
    Table copied;
    {
        IOFSWrapper copy(source, wxFileName(Wx(root.File("Export/Volume"))), 0);
        wxFileName file;
        ASSERT_TRUE(copy.GetVolumeFileName(file));
        EXPECT_EQ(Wx(root.File("Export/Volume/a.dcm")), file.GetFullPath());
        EXPECT_FALSE(OrvaneTest::FileExists(root.File("Export/.tmp/a.dcm")));
        EXPECT_TRUE(OrvaneTest::FileExists(root.File("Export/Volume/Analyses/9.8.7.xml")));
        EXPECT_TRUE(OrvaneTest::FileExists(volumeFolder + "/a.dcm"));
        wxString current;
        EXPECT_TRUE(copy.GetDefaultAnalysis3D(current));
        wxString uid;
        EXPECT_TRUE(copy.GetFileTable().FindUidByPath(wxFileName(Wx(root.File("Export/Volume/b.DCM"))), uid));
        EXPECT_EQ("0", uid);
        EXPECT_FALSE(copy.GetFileTable().FindUidByPath(wxFileName(Wx(root.File("Export/.tmp/b.DCM"))), uid));
        copied = tableOf(copy);
    }
    EXPECT_EQ(tablesWritten, std::vector<std::string>{root.File("Export/Volume/FilesManager.xml")})
        << "the copy's table is written once, whole, where the copy ends up";
    tablesWritten.clear();
    {
        // Read back from the copied folder, the table is the one the copy held.
        IOFSWrapper reopened(wxFileName(Wx(root.File("Export/Volume/b.DCM"))), "V", "1");
        EXPECT_EQ("0", reopened.GetVolumeUID());
        EXPECT_EQ(copied, tableOf(reopened));
        EXPECT_EQ(std::get<0>(copied).size(), 3u) << "a.dcm, b.DCM and the analysis";
    }

    // A table that cannot be written fails the copy: without it the copy's analysis would be lost.
    Platform::Win32::TemporaryFile::SetWriteCapacity([](const std::string& path, size_t size) {
        return fs::path(path).filename() == "FilesManager.xml" ? size_t(0) : size;
    });
    {
        IOFSWrapper copy(source, wxFileName(Wx(root.File("Export/Volume"))), 0);
        wxFileName file;
        EXPECT_FALSE(copy.GetVolumeFileName(file));
    }
}

// A copy made by a source that read the folder's table before another source of the folder (another
// viewer) stored a snapshot there and made an analysis holds what the folder's table lists then: the
// other's snapshot with its file and the other's analysis, beside this source's own snapshot. The copy
// had held what this source had read and stored alone, the table's newer entries left out.
TEST_F(FileSystemSource, ACopyHoldsWhatAnotherSourceOfTheFolderStoredSinceThisOneReadTheTable) {
    const auto shot = [this](const std::string& name) {
        const std::string image = root.File(name);
        OrvaneTest::WriteFile(image, "picture " + name);
        return wxFileName(Wx(image));
    };
    IOFSWrapper mine(Volume(), "V", "1");
    wxString analysis, own;
    ASSERT_TRUE(NewAnalysis(mine, analysis));
    ASSERT_TRUE(mine.CreateSnapshot(analysis, shot("mine.png"), own));
    {
        IOFSWrapper theirs(Volume(), "V", "1");
        wxString picture, another;
        ASSERT_TRUE(theirs.CreateSnapshot(analysis, shot("theirs.png"), picture));
        ASSERT_TRUE(NewAnalysis(theirs, another, "<vantel><VeloContext Uid=\"theirs\"/></vantel>"));
    }
    IOFSWrapper folder(Volume(), "V", "1");
    const auto inTheFolder = ContentsByAnalysis(folder);
    ASSERT_EQ(inTheFolder.size(), 2u);
    FileUtilsUTF8::CreateFolders(root.File("Export"));
    IOFSWrapper copy(mine, wxFileName(Wx(root.File("Export/Volume"))), 0);
    wxFileName file;
    ASSERT_TRUE(copy.GetVolumeFileName(file));
    EXPECT_EQ(ContentsByAnalysis(copy), inTheFolder);
    EXPECT_EQ(OrvaneTest::FileNames(root.File("Export/Volume/Captures")).size(), 2u)
        << OrvaneTest::FolderTree(root.File("Export/Volume"));
}

// A key's copy of a volume goes beside whatever holds its folder's name there, a folder or a file, under
// the next free "#N", the name a disc's copy and an installation's copy would give it; nothing there is
// written into.
TEST_F(FileSystemSource, AVolumeCopiedBesideAFolderOrAFileOfItsNameGoesUnderTheNextFreeName) {
    IOFSWrapper source(Volume(), "V", "1");
    const struct Case {
        const char* what;
        std::vector<std::string> there;
        const char* copied;
    } cases[] = {{"a file", {"Volume"}, "Volume#1"},
                 {"a folder and a numbered one", {"Volume/", "Volume#1/"}, "Volume#2"},
                 {"nothing", {}, "Volume"}};
    for (const Case& c : cases) {
        const std::string into = root.File(std::string("Export ") + c.what);
        FileUtilsUTF8::CreateFolders(into);
        for (std::string entry : c.there) {
            if (entry.back() == '/') {
                entry.pop_back();
                FileUtilsUTF8::CreateFolders(into + "/" + entry);
                OrvaneTest::WriteFile(into + "/" + entry + "/a.dcm", "another series");
            } else {
                OrvaneTest::WriteFile(into + "/" + entry, "a file");
            }
        }
        IOFSWrapper copy(source, wxFileName(Wx(into + "/Volume")), 0);
        wxFileName file;
        ASSERT_TRUE(copy.GetVolumeFileName(file)) << c.what;
        EXPECT_EQ(file.GetFullPath(), Wx(into + "/" + c.copied + "/a.dcm")) << c.what;
        for (std::string entry : c.there)
            EXPECT_EQ(OrvaneTest::ReadFile(into + "/" + (entry.back() == '/' ? entry + "a.dcm" : entry)),
                      entry.back() == '/' ? "another series" : "a file")
                << c.what;
    }
}

// The series UID is read from the volume's header when first asked, not at the opening: a copy of a
// volume without analyses, built in a folder renamed at its end, still answers its own.
TEST_F(FileSystemSource, TheSeriesUidIsReadWhenFirstAskedAndACopyAnswersItsOwn) {
    IOFSWrapper source(Volume(), "V", "1");
    FileUtilsUTF8::CreateFolders(root.File("Export"));
    IOFSWrapper copy(source, wxFileName(Wx(root.File("Export/Volume"))), 0);
    wxFileName file;
    ASSERT_TRUE(copy.GetVolumeFileName(file));
    EXPECT_EQ(Wx(root.File("Export/Volume/a.dcm")), file.GetFullPath());
    EXPECT_EQ("9.8.7", copy.GetSeriesUid());
    EXPECT_EQ("9.8.7", source.GetSeriesUid());
}

TEST_F(FileSystemSource, ImportersChooseBySopClassAndRefuseFilesOutsideTheFolder) {
    ASSERT_TRUE(MakeDicom(root.File("mesh.dcm"), RawClass, "5.5", "6.6"));
    const std::string sc = Image("sc.dcm", "7.7", "8.8");
    EXPECT_NE(nullptr, IOWrapper::CreateIOWrapperClient(Volume()));
    EXPECT_NE(nullptr, IOWrapper::CreateIOWrapperClient(wxFileName(Wx(root.File("mesh.dcm")))));
    EXPECT_EQ(nullptr, IOWrapper::CreateIOWrapperClient(wxFileName(Wx(sc))));
    EXPECT_EQ(nullptr, IOWrapper::CreateIOWrapperClient(wxFileName(Wx(volumeFolder + "/c.txt"))));

    // An older context naming a snapshot inside the folder and one outside it.
    OrvaneTest::WriteFile(volumeFolder + "/inside.png", "in");
    OrvaneTest::WriteFile(root.File("outside.png"), "out");
    OrvaneTest::WriteFile(volumeFolder + "/ctxtmng.xml", "<m><DefaultContext Uid=\"b\"/></m>");
    OrvaneTest::WriteFile(volumeFolder + "/old.xml",
                          "<VeloContext Uid=\"b\"><SnapShots><List><S dcmfile=\"inside.png\"/>"
                          "<S dcmfile=\"../../outside.png\"/></List></SnapShots></VeloContext>");
    std::unique_ptr<IOWrapper::IOWrapperClient> importer = IOWrapper::CreateIOWrapperClient(Volume());
    std::vector<IOWrapper::ImportedContext> contexts = importer->Collect(Volume());
    ASSERT_EQ(1u, contexts.size());
    EXPECT_TRUE(contexts[0].IsDefault);
    ASSERT_EQ(1u, contexts[0].SnapshotImages.size());
    EXPECT_EQ("inside.png", contexts[0].SnapshotImages[0].GetFullName());
    importer->RemoveImported({wxFileName(Wx(root.File("outside.png")))});
    EXPECT_TRUE(OrvaneTest::FileExists(root.File("outside.png")));

    // Opened the first time, the folder's older context becomes an analysis with its snapshot.
    {
        IOFSWrapper source(Volume(), "V", "1");
        wxString current;
        ASSERT_TRUE(source.GetDefaultAnalysis3D(current));
        IOWrapper::UidList snapshots;
        ASSERT_TRUE(source.GetSnapshotUIDList(current, snapshots));
        EXPECT_EQ(1u, snapshots.size());
    }
    EXPECT_FALSE(OrvaneTest::FileExists(volumeFolder + "/old.xml"));
    EXPECT_FALSE(OrvaneTest::FileExists(volumeFolder + "/inside.png"));
    EXPECT_TRUE(OrvaneTest::FileExists(root.File("outside.png")));
}

// A volume of many files copied into a new folder: each file is checked before its copy (its path's
// length, then the space for it) and copied, in the volume's order as one copied after the other would
// be: the first that fails decides the error code (a copy that the full drive stops part way counts as
// too little space, one that fails for another reason of the system, a read error, as a failed transfer:
// it had left no code) and the error text, which names that file, where it went and the system's reason,
// and nothing of the copy stays; a copy that passes holds every file byte for byte.
TEST_F(FileSystemSource, ACopyOfManyFilesStopsAtTheFirstFailingFileInTheVolumesOrder) {
    constexpr int Files = 40;
    constexpr uint64_t Room = 1000; // the space the drive has above an ordinary file's size
    const struct Case {
        int larger;     // the file, by its place in the volume, larger than the space the drive has
        int unwritable; // the file, by its place in the volume, whose copy the drive refuses
        bool longName;  // a file whose copy's path is too long
        int unreadable; // the file, by its place in the volume, whose reading the drive fails
        int32_t code;
        bool copied;
        int failing; // the file, by its place in the volume, the error text names (-2: the long name)
        const char* reason;
    } cases[] = {{10, 20, false, -1, IOFSWrapper::NotEnoughSpace, false, 10, "No space left on device"},
                 {20, 10, false, -1, IOFSWrapper::NotEnoughSpace, false, 10, "No space left on device"},
                 {-1, -1, true, -1, IOFSWrapper::PathTooLong, false, -2, "File name too long"},
                 // A failure of none of the reasons that have their own code has a code all the same.
                 {-1, 20, false, 15, IOFSWrapper::TransferFailed, false, 15, "Input/output error"},
                 {-1, -1, false, -1, IOFSWrapper::NoError, true, -1, ""}};
    int turn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(turn);
        const std::string series = root.File("Many" + std::to_string(turn) + "/Volume");
        const std::string drive = root.File("Drive" + std::to_string(turn));
        ++turn;
        FileUtilsUTF8::CreateFolders(series);
        FileUtilsUTF8::CreateFolders(drive);
        for (int i = 1; i <= Files; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "s%02d", i);
            const std::string file = std::string(name) + (c.longName && i == 20 ? std::string(230, 'x') : "") + ".dcm";
            ASSERT_TRUE(MakeDicom(series + "/" + file, CtClass, "1.2.3." + std::to_string(i), "9.8.7"));
        }
        IOFSWrapper source(wxFileName(Wx(series + "/s01.dcm")), "V", "1");
        IOWrapper::FileNameList order;
        ASSERT_TRUE(source.GetVolumeFileNames(order));
        ASSERT_EQ(order.size(), std::size_t(Files));
        const uint64_t size = fs::file_size(std::string(order[1].GetFullPath().utf8_str()));
        if (c.larger >= 0) {
            // Bytes after the data set, which nothing but the copy reads.
            std::ofstream(std::string(order[c.larger].GetFullPath().utf8_str()), std::ios::app | std::ios::binary)
                << std::string(Room + 100, '\0');
        }
        if (c.unreadable >= 0) {
            // The process's own memory read from its start, where nothing is ever mapped: every read of
            // it fails with EIO, as a drive's read error does.
            const std::string unreadable(order[c.unreadable].GetFullPath().utf8_str());
            fs::remove(unreadable);
            fs::create_symlink("/proc/self/mem", unreadable);
        }
        const std::string refused =
            c.unwritable >= 0 ? drive + "/.tmp/" + std::string(order[c.unwritable].GetFullName().utf8_str()) : "";
        const FileUtilsUTF8::FreeSpaceSource previous =
            FileUtilsUTF8::SetFreeSpaceSource([size](const std::string&) -> uint64_t { return size + Room; });
        Platform::Win32::TemporaryFile::SetWriteCapacity(
            [refused](const std::string& path, size_t bytes) { return path == refused ? size_t(0) : bytes; });
        {
            IOFSWrapper copy(source, wxFileName(Wx(drive + "/Volume")), 0);
            wxFileName file;
            EXPECT_EQ(copy.GetVolumeFileName(file), c.copied);
            EXPECT_EQ(copy.GetErrorCode(), c.code);
            std::size_t failing = c.failing >= 0 ? static_cast<std::size_t>(c.failing) : order.size();
            for (std::size_t i = 0; c.failing == -2 && i < order.size(); ++i)
                if (order[i].GetFullName().length() > 200)
                    failing = i;
            if (failing < order.size()) {
                const wxFileName& failed = order[failing];
                const std::string text(copy.GetErrorText().utf8_str());
                EXPECT_EQ(text, std::string(failed.GetFullPath().utf8_str()) + " could not be copied to " +
                                    drive + "/.tmp/" + std::string(failed.GetFullName().utf8_str()) + ": " +
                                    c.reason);
            }
        }
        Platform::Win32::TemporaryFile::SetWriteCapacity(nullptr);
        FileUtilsUTF8::SetFreeSpaceSource(previous);
        if (!c.copied) {
            EXPECT_EQ(std::distance(fs::directory_iterator(drive), {}), 0) << "what the failed copy left";
            continue;
        }
        for (const wxFileName& file : order) {
            const std::string name(file.GetFullName().utf8_str());
            EXPECT_TRUE(OrvaneTest::ReadFile(drive + "/Volume/" + name) ==
                        OrvaneTest::ReadFile(std::string(file.GetFullPath().utf8_str())))
                << name;
        }
        IOFSWrapper copied(wxFileName(Wx(drive + "/Volume/s01.dcm")), "V", "1");
        IOWrapper::FileNameList files;
        ASSERT_TRUE(copied.GetVolumeFileNames(files));
        EXPECT_EQ(files.size(), order.size()) << "the copy's table holds every file";
    }
}

} // namespace
