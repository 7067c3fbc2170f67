#include "TarvosClient/ArchiveServerEndpoint.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/CodePage.h"
#include "Win32/RegistryKey.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

namespace TarvosInterfaces {

namespace {

namespace Win32 = Platform::Win32;

// The registry's 8-bit interface reads into a buffer of this many bytes, keeping one for the terminator.
constexpr std::size_t RegistryTextCapacity = 1023;

constexpr char SuiteKey[] = "SOFTWARE\\Classes\\VANTEL";
constexpr char ConfigurationFile[] = "Tarvos/keldon.config.xml";
constexpr char PortQuery[] = "/vantel/local/property[@key='httpPort']";

bool IsTextType(Win32::RegistryType type) {
    return type == Win32::RegistryType::String || type == Win32::RegistryType::ExpandString;
}

// The number at the start of `text` after optional white space, with an optional sign; false when no digit
// follows. Reading stops at the first other character; a number too large for a port is reported as such.
bool LeadingNumber(const char* text, std::int64_t& number) {
    constexpr std::int64_t Beyond = 1000000;
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    if (*text < '0' || *text > '9')
        return false;
    number = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        number = std::min(Beyond, number * 10 + (*text - '0'));
    if (negative)
        number = -number;
    return true;
}

} // namespace

std::string ReadRegistryString(const std::string& keyPath, const std::string& valueName) {
    std::u16string key, name;
    if (!Win32::MultiByteToWide(Win32::CodePageAnsi, keyPath, key) ||
        !Win32::MultiByteToWide(Win32::CodePageAnsi, valueName, name))
        return std::string();
    Win32::RegistryKey opened;
    if (opened.Open(Win32::RegistryKey::Root(Win32::RegistryRoot::LocalMachine), key, Win32::RegistryRead) !=
        Win32::RegistryStatus::Success)
        return std::string();
    Win32::RegistryType type = Win32::RegistryType::None;
    std::vector<std::uint8_t> data;
    if (opened.QueryValue(name, type, data) != Win32::RegistryStatus::Success)
        return std::string();
    std::string text;
    if (IsTextType(type)) {
        std::u16string wide;
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            wide.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
        if (!Win32::WideToMultiByte(Win32::CodePageAnsi, wide, text))
            return std::string();
    } else {
        text.assign(data.begin(), data.end());
    }
    // What does not fit the buffer is no value at all rather than a cut one.
    if (text.size() > RegistryTextCapacity)
        return std::string();
    return text.substr(0, text.find('\0'));
}

int ArchiveServerPortFromText(const std::string& configuration) {
    try {
        pugi::xml_document document;
        if (!document.load_buffer(configuration.data(), configuration.size()))
            return DefaultArchiveServerPort;
        const pugi::xml_attribute value = document.select_node(PortQuery).node().attribute("value");
        std::int64_t port = 0;
        if (!value || !LeadingNumber(value.value(), port) || port < 1 || port > 65535)
            return DefaultArchiveServerPort;
        return static_cast<int>(port);
    } catch (const std::exception&) {
        return DefaultArchiveServerPort;
    }
}

int ReadArchiveServerPort() {
    const std::string folder = ReadRegistryString(SuiteKey, "AppDataPath");
    // Without a folder the file would be looked for at the file system's root (or, joined, in the current
    // folder): neither is the server's.
    if (folder.empty())
        return DefaultArchiveServerPort;
    std::string configuration;
    if (!FileUtilsUTF8::ReadFileToString(FileUtilsUTF8::JoinPath(folder, ConfigurationFile), configuration))
        return DefaultArchiveServerPort;
    return ArchiveServerPortFromText(configuration);
}

std::string LocalArchiveServerEndpoint(int port, const char* suffix) {
    return "http://localhost:" + std::to_string(port) + "/tarvos/services/" + suffix;
}

std::string ArchiveServerEndpoint(const std::string& baseAddress, const char* suffix) {
    if (!baseAddress.empty())
        return baseAddress + suffix;
    return LocalArchiveServerEndpoint(ReadArchiveServerPort(), suffix);
}

} // namespace TarvosInterfaces
