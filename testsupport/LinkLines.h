#pragma once

#include <map>
#include <string>
#include <vector>

namespace OrvaneTest {

// A program of the build that links one library alone, never built: only its link line is of interest
// (see Foundations/tests and Viewer/Tools/tests), and whether the library is one of the toolkit's.
struct LinkProbe {
    std::string library;
    std::string program;
    bool toolkit = false;
};

// The probes listed in a manifest, one "<library> <program> <0|1>" a line.
std::vector<LinkProbe> ReadLinkProbes(const std::string& manifest);

// The libraries each program of the build links, by program name: the LINK_LIBRARIES of its link
// statement in build.ninja, or, where the build uses makefiles, its link command in
// `<makefileFolder>/CMakeFiles/<program>.dir/link.txt` (for the programs named). Where the libraries of
// the system are shared ones, a program's line names only them and what they pass on, not what they
// link privately: the line of each shared library of the build it names (and of theirs) is added to it.
std::map<std::string, std::string> ReadLinkLines(const std::string& buildFolder,
                                                 const std::vector<std::string>& programs,
                                                 const std::string& makefileFolder);

// Whether a word of the link line names the library: "-l<name>" or a path to "lib<name>".
bool LinksLibrary(const std::string& line, const std::string& name);

} // namespace OrvaneTest
