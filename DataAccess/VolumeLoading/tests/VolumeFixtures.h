#pragma once

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <string>
#include <vector>

namespace VolumeLoadingTest {

// The interpreter that has pydicom: Debian's, which a tool chain manager may hide behind its own.
inline std::string PydicomPython() {
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (OrvaneTest::RunTool({python, "-c", "import pydicom"}, OrvaneTest::ToolErrors::Capture).Succeeded())
            return python;
    return std::string();
}

// Writes a fixture series (or multi-frame file) with the options of make_volume_fixture.py into the
// folder and answers its files in name order; empty when it could not be made.
inline std::vector<std::string> MakeVolumeFixture(const std::string& folder, const std::vector<std::string>& options) {
    const std::string python = PydicomPython();
    if (python.empty())
        return {};
    std::vector<std::string> command = {python, OrvaneTest::TestDataDir() + "/volume-loading/make_volume_fixture.py",
                                        folder};
    command.insert(command.end(), options.begin(), options.end());
    if (!OrvaneTest::RunTool(command).Succeeded())
        return {};
    std::vector<std::string> files;
    for (const std::string& name : OrvaneTest::FileNames(folder))
        files.push_back(folder + "/" + name);
    return files;
}

// The value the fixture stores at voxel (x, y) of slice z.
inline int FixtureVoxel(int x, int y, int z, bool isSigned) {
    return 1000 + 100 * z + 10 * y + x - (isSigned ? 1024 : 0);
}

} // namespace VolumeLoadingTest
