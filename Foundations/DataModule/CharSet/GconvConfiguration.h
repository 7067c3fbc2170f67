#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::DataModule {

// The C library's configuration of its character-set converters, read as the C library reads it: in
// each folder the file "gconv-modules", then the regular ".conf" files of "gconv-modules.d"; after
// every folder the converters and aliases the library holds in itself. An "alias" line names a
// character set by another name, a "module" line a converter between two sets; the first line that
// takes a name keeps it. Names are upper-cased, as the library compares them, and are given without
// the trailing "/" of the library's triple form ("ISO-8859-1//" is "ISO-8859-1"). The files are
// outside input: a line the library would pass over is passed over, whatever it holds.
class GconvConfiguration {
public:
    // The folders the C library reads, in its order: those of GCONV_PATH (its elements separated by
    // ":", unless the program runs with raised privileges), then the library's own.
    static std::vector<std::string> Folders();
    // The configuration of this machine: every folder read, then the built-in converters.
    static GconvConfiguration OfMachine();

    // Nothing for a folder or a file that cannot be read.
    void ReadFolder(const std::string& folder);
    // The lines of one configuration file.
    void ReadText(const std::string& text);
    // The converters and aliases of the library itself, taken as it takes them after its files.
    void AddBuiltIns();

    // Every name a converter is found by: the aliases and the sets of the modules, but the library's
    // internal form, which no program names.
    std::set<std::string> GetNames() const;
    // One group per character set: its name (the library's internal form left out), then the aliases
    // that name it, in reading order; the sets in the order the configuration first named them.
    std::vector<std::vector<std::string>> GetAliasGroups() const;

private:
    void AddAlias(const std::string& from, const std::string& to);
    void AddModule(const std::string& from, const std::string& to);

    // Alias name to the set it names, and the module sources: the names the library has taken.
    std::map<std::string, std::string> m_Aliases;
    std::set<std::string> m_ModuleSources;
    // The aliases and modules taken, in reading order: (alias, set) or (set, set).
    std::vector<std::pair<std::string, std::string>> m_AliasLines;
    std::vector<std::pair<std::string, std::string>> m_ModuleLines;
    // Every set named so far, in the order first named.
    std::vector<std::string> m_SetOrder;
    std::set<std::string> m_Sets;
};

} // namespace Orvane::DataModule
