// What the libraries of the foundation and platform layers link, read from the link lines the build
// system holds for one probe program per library (see this folder's CMakeLists.txt). Only the
// toolkit's own libraries may bring in the GUI toolkit; none brings in Boost.Filesystem.
#include "LinkLines.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using OrvaneTest::LinkProbe;
using OrvaneTest::LinksLibrary;

using Probe = LinkProbe;

std::vector<Probe> Probes() {
    return OrvaneTest::ReadLinkProbes(ORVANE_LINK_PROBES);
}

std::map<std::string, std::string> LinkLines(const std::vector<Probe>& probes) {
    std::vector<std::string> programs;
    for (const Probe& probe : probes)
        programs.push_back(probe.program);
    return OrvaneTest::ReadLinkLines(ORVANE_BUILD_DIR, programs, std::string(ORVANE_BUILD_DIR) + "/Foundations/tests");
}

bool LinksToolkit(const std::string& line) {
    return LinksLibrary(line, "wx_");
}

bool LinksBoostFilesystem(const std::string& line) {
    return LinksLibrary(line, "boost_filesystem");
}

TEST(LibraryLinks, EveryLibraryOfTheLowerLayersHasALinkLineToJudge) {
    const std::vector<Probe> probes = Probes();
    const std::map<std::string, std::string> lines = LinkLines(probes);
    std::map<std::string, bool> toolkit;
    for (const Probe& probe : probes) {
        toolkit[probe.library] = probe.toolkit;
        const auto line = lines.find(probe.program);
        EXPECT_TRUE(line != lines.end() && !line->second.empty()) << probe.library;
    }
    // The lists name what they must: the layers' libraries, the toolkit ones marked.
    for (const char* library :
         {"PlatformWin32", "PlatformIpp", "FileUtils", "NxCodec", "NxImage", "DataTypes"})
        EXPECT_EQ(toolkit.count(library), 1u) << library;
    EXPECT_TRUE(toolkit["FileUtilsWx"]);
    EXPECT_FALSE(toolkit["FileUtils"]);
}

TEST(LibraryLinks, OnlyTheToolkitLibrariesLinkTheToolkitAndNoneLinksBoostFilesystem) {
    const std::vector<Probe> probes = Probes();
    std::map<std::string, std::string> lines = LinkLines(probes);
    ASSERT_FALSE(probes.empty());
    for (const Probe& probe : probes) {
        const std::string& line = lines[probe.program];
        if (probe.toolkit)
            EXPECT_TRUE(LinksToolkit(line)) << probe.library << " is marked a toolkit library:\n" << line;
        else
            EXPECT_FALSE(LinksToolkit(line)) << probe.library << " links the GUI toolkit:\n" << line;
        EXPECT_FALSE(LinksBoostFilesystem(line)) << probe.library << " links Boost.Filesystem:\n" << line;
    }
}

} // namespace
