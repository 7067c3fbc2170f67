#include "CharSet/GconvConfiguration.h"

#include "CharSet/EncodingConverter.h"
#include "Win32/FileReplace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifndef ORVANE_GCONV_DIRECTORY
#error "ORVANE_GCONV_DIRECTORY names the C library's gconv folder"
#endif

namespace Orvane::DataModule {

namespace {

// The library's internal form: the other side of every module, no set a program names.
const char* const Internal = "INTERNAL";
// A configuration file is a few kilobytes; anything far larger is no configuration.
constexpr uint64_t LargestFile = 64u << 20;

// What the C library (2.36) holds in itself (gconv_builtin.h): its converters to and from the
// internal form, then the aliases of their sets, added in this order after the files. UCS-2 is in
// the host's byte order; the other order is a converter of its own.
constexpr bool BigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
constexpr const char* Ucs2Host = BigEndian ? "UNICODEBIG//" : "UNICODELITTLE//";
constexpr const char* Ucs2HostShort = BigEndian ? "UCS-2BE//" : "UCS-2LE//";
constexpr const char* Ucs2Swapped = BigEndian ? "UNICODELITTLE//" : "UNICODEBIG//";
constexpr const char* Ucs2SwappedShort = BigEndian ? "UCS-2LE//" : "UCS-2BE//";
const char* const BuiltInModules[][2] = {
    {"INTERNAL", "ISO-10646/UCS4/"},  {"ISO-10646/UCS4/", "INTERNAL"}, {"INTERNAL", "UCS-4LE//"},
    {"UCS-4LE//", "INTERNAL"},        {"INTERNAL", "ISO-10646/UTF8/"}, {"ISO-10646/UTF8/", "INTERNAL"},
    {"ISO-10646/UCS2/", "INTERNAL"},  {"INTERNAL", "ISO-10646/UCS2/"}, {"ANSI_X3.4-1968//", "INTERNAL"},
    {"INTERNAL", "ANSI_X3.4-1968//"}, {Ucs2Swapped, "INTERNAL"},       {"INTERNAL", Ucs2Swapped},
};
const char* const BuiltInAliases[][2] = {
    {"UCS4//", "ISO-10646/UCS4/"},
    {"UCS-4//", "ISO-10646/UCS4/"},
    {"UCS-4BE//", "ISO-10646/UCS4/"},
    {"CSUCS4//", "ISO-10646/UCS4/"},
    {"ISO-10646//", "ISO-10646/UCS4/"},
    {"10646-1:1993//", "ISO-10646/UCS4/"},
    {"10646-1:1993/UCS4/", "ISO-10646/UCS4/"},
    {"OSF00010104//", "ISO-10646/UCS4/"},
    {"OSF00010105//", "ISO-10646/UCS4/"},
    {"OSF00010106//", "ISO-10646/UCS4/"},
    {"WCHAR_T//", "INTERNAL"},
    {"UTF8//", "ISO-10646/UTF8/"},
    {"UTF-8//", "ISO-10646/UTF8/"},
    {"ISO-IR-193//", "ISO-10646/UTF8/"},
    {"OSF05010001//", "ISO-10646/UTF8/"},
    {"ISO-10646/UTF-8/", "ISO-10646/UTF8/"},
    {"UCS2//", "ISO-10646/UCS2/"},
    {"UCS-2//", "ISO-10646/UCS2/"},
    {"OSF00010100//", "ISO-10646/UCS2/"},
    {"OSF00010101//", "ISO-10646/UCS2/"},
    {"OSF00010102//", "ISO-10646/UCS2/"},
    {"ANSI_X3.4//", "ANSI_X3.4-1968//"},
    {"ISO-IR-6//", "ANSI_X3.4-1968//"},
    {"ANSI_X3.4-1986//", "ANSI_X3.4-1968//"},
    {"ISO_646.IRV:1991//", "ANSI_X3.4-1968//"},
    {"ASCII//", "ANSI_X3.4-1968//"},
    {"ISO646-US//", "ANSI_X3.4-1968//"},
    {"US-ASCII//", "ANSI_X3.4-1968//"},
    {"US//", "ANSI_X3.4-1968//"},
    {"IBM367//", "ANSI_X3.4-1968//"},
    {"CP367//", "ANSI_X3.4-1968//"},
    {"CSASCII//", "ANSI_X3.4-1968//"},
    {"OSF00010020//", "ANSI_X3.4-1968//"},
    {Ucs2Host, "ISO-10646/UCS2/"},
    {Ucs2HostShort, "ISO-10646/UCS2/"},
    {Ucs2SwappedShort, Ucs2Swapped},
};

// The C library's white space in the "C" locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The words of a line, as the library splits it: up to a "#", and up to a zero byte, which ends its
// text for the library's string functions.
std::vector<std::string> WordsOf(std::string line) {
    line = line.substr(0, std::min(line.find('\0'), line.find('#')));
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// A name as a program gives it: without the separators of the triple form at its end.
std::string Plain(std::string name) {
    name.erase(name.find_last_not_of('/') + 1);
    return name;
}

} // namespace

std::vector<std::string> GconvConfiguration::Folders() {
    std::vector<std::string> folders;
    if (const char* path = secure_getenv("GCONV_PATH")) {
        const std::string list = path;
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (end > start) {
                folders.push_back(list.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    folders.push_back(ORVANE_GCONV_DIRECTORY);
    return folders;
}

GconvConfiguration GconvConfiguration::OfMachine() {
    GconvConfiguration configuration;
    for (const std::string& folder : Folders()) {
        configuration.ReadFolder(folder);
    }
    configuration.AddBuiltIns();
    return configuration;
}

void GconvConfiguration::ReadFolder(const std::string& folder) {
    const std::filesystem::path base = std::filesystem::u8path(folder);
    std::string text;
    if (Platform::Win32::ReadFileContents((base / "gconv-modules").u8string(), text, LargestFile)) {
        ReadText(text);
    }
    // In the folder's listing order; a link is passed over, as the library passes it over.
    std::error_code error;
    for (std::filesystem::directory_iterator entry(base / "gconv-modules.d", error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().u8string();
        const std::string suffix = ".conf";
        std::error_code kindError;
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            entry->symlink_status(kindError).type() == std::filesystem::file_type::regular &&
            Platform::Win32::ReadFileContents(entry->path().u8string(), text, LargestFile)) {
            ReadText(text);
        }
    }
}

void GconvConfiguration::ReadText(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string> words = WordsOf(text.substr(start, end - start));
        start = end + 1;
        // Words after those the line needs are passed over; the keyword is matched as written.
        if (words.size() >= 3 && words[0] == "alias") {
            AddAlias(ToUpperCase(words[1]), ToUpperCase(words[2]));
        } else if (words.size() >= 4 && words[0] == "module") {
            AddModule(ToUpperCase(words[1]), ToUpperCase(words[2]));
        }
    }
}

void GconvConfiguration::AddBuiltIns() {
    for (const auto& module : BuiltInModules) {
        AddModule(module[0], module[1]);
    }
    for (const auto& alias : BuiltInAliases) {
        AddAlias(alias[0], alias[1]);
    }
}

void GconvConfiguration::AddAlias(const std::string& from, const std::string& to) {
    // A name a module or an earlier alias took stays theirs.
    if (m_ModuleSources.count(from) != 0 || !m_Aliases.emplace(from, to).second) {
        return;
    }
    m_AliasLines.emplace_back(from, to);
    if (m_Sets.insert(to).second) {
        m_SetOrder.push_back(to);
    }
}

void GconvConfiguration::AddModule(const std::string& from, const std::string& to) {
    if (m_Aliases.count(from) != 0) {
        return;
    }
    m_ModuleSources.insert(from);
    m_ModuleLines.emplace_back(from, to);
    for (const std::string& set : {from, to}) {
        if (m_Sets.insert(set).second) {
            m_SetOrder.push_back(set);
        }
    }
}

std::set<std::string> GconvConfiguration::GetNames() const {
    std::set<std::string> names;
    for (const auto& [from, to] : m_AliasLines) {
        names.insert(Plain(from));
    }
    for (const auto& [from, to] : m_ModuleLines) {
        for (const std::string& set : {from, to}) {
            if (set != Internal) {
                names.insert(Plain(set));
            }
        }
    }
    return names;
}

std::vector<std::vector<std::string>> GconvConfiguration::GetAliasGroups() const {
    std::map<std::string, std::vector<std::string>> aliases;
    for (const auto& [from, to] : m_AliasLines) {
        aliases[to].push_back(from);
    }
    std::vector<std::vector<std::string>> groups;
    for (const std::string& set : m_SetOrder) {
        std::vector<std::string> group;
        const auto add = [&group](const std::string& name) {
            const std::string plain = Plain(name);
            if (std::find(group.begin(), group.end(), plain) == group.end()) {
                group.push_back(plain);
            }
        };
        if (set != Internal) {
            add(set);
        }
        const auto named = aliases.find(set);
        if (named != aliases.end()) {
            std::for_each(named->second.begin(), named->second.end(), add);
        }
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

} // namespace Orvane::DataModule
