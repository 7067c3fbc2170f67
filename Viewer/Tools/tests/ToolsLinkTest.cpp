// The viewer's tools are the viewer program's alone: no library of the build links them in (the
// application library reaches them through the service slot the program's main fills, and the browser
// links its libraries from among the others), and the program does. Read from the link lines the build
// system holds for one probe program per library (see this folder's CMakeLists.txt).
#include "LinkLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ToolsLinks, NoLibraryButTheToolsThemselvesBringsTheToolsInAndTheViewerProgramDoes) {
    const std::vector<OrvaneTest::LinkProbe> probes = OrvaneTest::ReadLinkProbes(ORVANE_LINK_PROBES);
    std::vector<std::string> programs{"velo2-bellmoor"};
    for (const OrvaneTest::LinkProbe& probe : probes)
        programs.push_back(probe.program);
    auto lines = OrvaneTest::ReadLinkLines(ORVANE_BUILD_DIR, programs, ORVANE_BUILD_DIR);
    bool application = false;
    for (const OrvaneTest::LinkProbe& probe : probes) {
        const std::string& line = lines[probe.program];
        EXPECT_FALSE(line.empty()) << probe.library << " has no link line to judge";
        EXPECT_FALSE(OrvaneTest::LinksLibrary(line, "VeloTools")) << probe.library << " links the tools:\n" << line;
        application = application || probe.library == "VeloApp";
    }
    EXPECT_TRUE(application) << "the application library is among the libraries judged";
    EXPECT_GT(probes.size(), 50u);
    EXPECT_TRUE(OrvaneTest::LinksLibrary(lines["velo2-bellmoor"], "VeloTools")) << "the viewer program links the tools";
}

} // namespace
