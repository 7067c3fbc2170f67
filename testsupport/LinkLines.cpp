/*
 * Turns the build's own files into text that can be searched: a manifest into probes, and
 * build.ninja or the makefiles' link scripts into one text for each program. ReadLinkLines takes
 * build.ninja when it opens and only otherwise reads the link.txt files; LinksLibrary then looks
 * through such a text word by word. A file that cannot be opened raises no error here: it gives an
 * empty list or an empty text.
 */
#include "LinkLines.h"

#include <fstream>
#include <sstream>

namespace OrvaneTest {
namespace {

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::vector<LinkProbe> ReadLinkProbes(const std::string& manifest) {
    std::vector<LinkProbe> probes;
    std::ifstream in(manifest);
    LinkProbe probe;
    int toolkit = 0;
    // Reading stops at the first record that is incomplete or whose third field is no number, and
    // what follows it is dropped. Fields are split at white space, so no name can hold a space.
    while (in >> probe.library >> probe.program >> toolkit) {
        probe.toolkit = toolkit != 0;
        probes.push_back(probe);
    }
    return probes;
}

std::map<std::string, std::string> ReadLinkLines(const std::string& buildFolder,
                                                 const std::vector<std::string>& programs,
                                                 const std::string& makefileFolder) {
    std::map<std::string, std::string> lines;
    std::ifstream ninja(buildFolder + "/build.ninja");
    if (ninja) {
        // The link lines of programs (by "program:" and their name) and of shared libraries (by path).
        std::map<std::string, std::string> statements;
        std::string line, current;
        while (std::getline(ninja, line)) {
            if (line.rfind("build ", 0) == 0) {
                const size_t rule = line.find(": CXX_EXECUTABLE_LINKER__");
                const size_t sharedRule = line.find(": CXX_SHARED_LIBRARY_LINKER__");
                if (rule != std::string::npos) {
                    // The program's file name: after the last "/" of its path, or after "build " for a
                    // program of the top folder.
                    const size_t slash = line.find_last_of('/', rule);
                    // In "build bin/app: CXX_EXECUTABLE_LINKER__app" the slash is at 9 and the
                    // rule at 13, so three characters from 10 give "app". The search runs
                    // backwards from the rule, so slashes among the inputs do not count.
                    const size_t begin = slash == std::string::npos ? 6 : slash + 1;
                    current = "program:" + line.substr(begin, rule - begin);
                } else if (sharedRule != std::string::npos) {
                    // The whole path is kept, because the words of LINK_LIBRARIES are looked up
                    // under it below.
                    current = line.substr(6, sharedRule - 6);
                } else {
                    // Without this, the LINK_LIBRARIES of another kind of statement would be taken
                    // for the previous program's.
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
            // A program naming libA.so, whose own line names libB.so, ends with three lines.
            // Marking each library as seen keeps one named twice from being added twice, and
            // libraries that name each other from looping forever.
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
    for (const std::string& program : programs)
        lines[program] = ReadText(makefileFolder + "/CMakeFiles/" + program + ".dir/link.txt");
    return lines;
}

bool LinksLibrary(const std::string& line, const std::string& name) {
    std::istringstream words(line);
    std::string word;
    // The name is matched as a beginning: "sqlite" is found in "-lsqlite3" as well as in
    // "/usr/lib/libsqlite3.so".
    while (words >> word)
        if (word.rfind("-l" + name, 0) == 0 || word.find("/lib" + name) != std::string::npos)
            return true;
    return false;
}

} // namespace OrvaneTest
