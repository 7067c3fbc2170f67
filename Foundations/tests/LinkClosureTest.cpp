// What the libraries of the foundation and platform layers link, read from the link lines the build
// system holds for one probe program per library (see this folder's CMakeLists.txt). Only the
// toolkit's own libraries may bring in the GUI toolkit; none brings in Boost.Filesystem.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Probe {
    std::string library;
    std::string program;
    bool toolkit;
};

std::vector<Probe> Probes() {
    std::vector<Probe> probes;
    std::ifstream in(ORVANE_LINK_PROBES);
    Probe probe;
    int toolkit = 0;
    while (in >> probe.library >> probe.program >> toolkit) {
        probe.toolkit = toolkit != 0;
        probes.push_back(probe);
    }
    return probes;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The libraries each program links, by program name: the LINK_LIBRARIES of its link statement in
// build.ninja, or its link command where the build uses makefiles. Where the libraries of the system are
// shared ones, a program's line names only them and what they pass on, not what they link privately:
// the line of each shared library of the build it names (and of theirs) is added to it.
std::map<std::string, std::string> LinkLines(const std::vector<Probe>& probes) {
    std::map<std::string, std::string> lines;
    std::ifstream ninja(std::string(ORVANE_BUILD_DIR) + "/build.ninja");
    if (ninja) {
        // The link lines of programs (by "program:" and their name) and of shared libraries (by path).
        std::map<std::string, std::string> statements;
        std::string line, current;
        while (std::getline(ninja, line)) {
            if (line.rfind("build ", 0) == 0) {
                const size_t rule = line.find(": CXX_EXECUTABLE_LINKER__");
                const size_t sharedRule = line.find(": CXX_SHARED_LIBRARY_LINKER__");
                if (rule != std::string::npos) {
                    const size_t slash = line.find_last_of('/', rule);
                    current = "program:" + line.substr(slash + 1, rule - slash - 1);
                } else if (sharedRule != std::string::npos) {
                    current = line.substr(6, sharedRule - 6);
                } else {
                    current.clear();
                }
            } else if (line.empty()) {
                current.clear();
            } else if (!current.empty() && line.rfind("  LINK_LIBRARIES = ", 0) == 0) {
                statements[current] = line;
            }
        }
        for (const auto& [name, text] : statements) {
            if (name.rfind("program:", 0) != 0)
                continue;
            std::string closure = text;
            std::vector<std::string> pending{text};
            std::map<std::string, bool> seen;
            while (!pending.empty()) {
                std::istringstream words(pending.back());
                pending.pop_back();
                std::string word;
                while (words >> word) {
                    const auto found = statements.find(word);
                    if (found != statements.end() && !seen[word]) {
                        seen[word] = true;
                        closure += "\n" + found->second;
                        pending.push_back(found->second);
                    }
                }
            }
            lines[name.substr(8)] = closure;
        }
        return lines;
    }
    for (const Probe& probe : probes)
        lines[probe.program] = ReadText(std::string(ORVANE_BUILD_DIR) + "/Foundations/tests/CMakeFiles/" +
                                        probe.program + ".dir/link.txt");
    return lines;
}

// Whether a word of the link line names the library: "-l<name>" or a path to "lib<name>".
bool LinksLibrary(const std::string& line, const std::string& name) {
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (word.rfind("-l" + name, 0) == 0 || word.find("/lib" + name) != std::string::npos)
            return true;
    return false;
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
