/*
 * Finds the shell's special folders, the program's own folder and name, and the version and date
 * of a file. The application data and documents folders may be overridden by a machine-wide
 * registry value, which is asked before the shell. Folder lookups funnel through GetKnownFolder
 * and GetSpecialFolder, which clear the output on failure, and the subfolder variants extend the
 * path they return.
 */
#include "FileUtils/SpecialFolders.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/RegistryValues.h"
#include "TraceLog/TextRoutines.h"
#include "Win32/CodePage.h"
#include "Win32/DynamicLibrary.h"
#include "Win32/FileVersionInfo.h"
#include "Win32/ShellFolders.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

namespace Win32 = Platform::Win32;

namespace FileUtilsUTF8 {
namespace {

// The order must follow the KnownFolder enum, whose values index this array.
constexpr int KnownFolderIds[] = {Win32::CSIDL_PROGRAM_FILES_COMMON, Win32::CSIDL_COMMON_APPDATA,
                                  Win32::CSIDL_COMMON_DOCUMENTS, Win32::CSIDL_PERSONAL};
constexpr const char* SuiteKey = "VANTEL";
constexpr const char* AppDataSubfolder = "Marlo";
constexpr const char* CompanyFolder = "Vantel";

// A null module means the running program. A path that is not valid UTF-8 counts as not found.
bool ProgramPath(std::string& path) {
    return Win32::GetModuleFileName(nullptr, path) && TraceLog::IsUtf8(path);
}

char Hex(unsigned value) {
    return "0123456789abcdef"[value & 0xf];
}

// Builds the resource key of one translation from four hex digits each, highest first: language
// 0x0409 and code page 0x04b0 give "\StringFileInfo\040904b0\FileVersion".
std::string TranslationKey(uint16_t language, uint16_t codePage) {
    std::string key = "\\StringFileInfo\\";
    for (int shift = 12; shift >= 0; shift -= 4)
        key += Hex(language >> shift);
    for (int shift = 12; shift >= 0; shift -= 4)
        key += Hex(codePage >> shift);
    return key + "\\FileVersion";
}

} // namespace

bool GetSpecialFolder(std::string& out, int identifier) {
    // The create flag is masked out even if the caller passed it, so this lookup does not ask for
    // a missing folder to be made; GetSpecialFolderCreate does.
    if (!Win32::GetSpecialFolderPath(identifier & ~Win32::CSIDL_FLAG_CREATE, out)) {
        out.clear();
        return false;
    }
    return true;
}

bool GetSpecialFolderCreate(std::string& out, int identifier) {
    if (!Win32::GetSpecialFolderPath(identifier | Win32::CSIDL_FLAG_CREATE, out)) {
        out.clear();
        return false;
    }
    return true;
}

bool GetKnownFolder(int index, std::string& out) {
    if (index < 0 || index > 3) {
        out.clear();
        return false;
    }
    return GetSpecialFolder(out, KnownFolderIds[index]);
}

bool GetCommonFilesFolder(std::string& out) {
    return GetKnownFolder(CommonProgramFiles, out);
}

bool GetCompanyCommonFilesFolder(std::string& out) {
    if (!GetKnownFolder(CommonProgramFiles, out))
        return false;
    out = JoinPath(out, CompanyFolder);
    return true;
}

bool GetAppDataFolder(std::string& out, bool withSubfolder) {
    out.clear();
    // A stored path is returned as it stands: withSubfolder applies only to the shell's folder
    // below.
    if (ReadMachineString(SuiteKey, "AppDataPath", out, std::string(), true, false))
        return true;
    if (!GetKnownFolder(CommonAppData, out))
        return false;
    if (withSubfolder)
        out = JoinPath(out, AppDataSubfolder);
    return true;
}

bool GetDocumentsFolder(std::string& out, const std::string& subfolder) {
    out.clear();
    const bool stored = ReadMachineString(SuiteKey, "DocumentsPath", out, std::string(), true, false);
    if (!stored && !GetKnownFolder(CommonDocuments, out))
        return false;
    // A stored path without a subfolder is complete. Otherwise CreateSubfolder extends out, and
    // true says only that the base folder was found.
    if (stored && subfolder.empty())
        return true;
    CreateSubfolder(subfolder, out);
    return true;
}

bool GetAppDataSubfolder(const std::string& subfolder, std::string& out) {
    if (!GetAppDataFolder(out, true))
        return false;
    CreateSubfolder(subfolder, out);
    return true;
}

bool GetUserDocumentsSubfolder(const std::string& subfolder, std::string& out) {
    if (!GetKnownFolder(UserDocuments, out))
        return false;
    CreateSubfolder(subfolder, out);
    return true;
}

bool GetProgramFolder(std::string& out) {
    out.clear();
    std::string path;
    if (!ProgramPath(path))
        return false;
    return SplitPath(path, &out, nullptr);
}

// An empty string stands for failure, as in GetProgramFileName.
std::string GetProgramFolder() {
    std::string folder;
    return GetProgramFolder(folder) ? folder : std::string();
}

std::string GetProgramFileName() {
    std::string path;
    if (!ProgramPath(path))
        return std::string();
    std::string name;
    SplitPath(path, nullptr, &name);
    return name;
}

bool GetFileVersion(const std::string& path, std::string& version, std::string& date) {
    Win32::VersionResource resource;
    if (!Win32::GetFileVersionInfo(Utf8ToPath(path).string(), resource))
        return false;
    const std::u16string* found = nullptr;
    // US English is the first choice but not the final one: a listed translation that has a
    // version text replaces it, and with several the last match wins.
    const auto english = resource.strings.find("\\StringFileInfo\\040904b0\\FileVersion");
    if (english != resource.strings.end())
        found = &english->second;
    for (const auto& [language, codePage] : resource.translations) {
        const auto entry = resource.strings.find(TranslationKey(language, codePage));
        if (entry != resource.strings.end())
            found = &entry->second;
    }
    std::string text;
    // The outputs are written only after the last step that can fail, so text is converted into a
    // local first.
    if (found && !TraceLog::ToNarrow(*found, Win32::CodePageUtf8, text))
        return false;
    struct stat status {};
    if (::stat(Utf8ToPath(path).c_str(), &status) != 0)
        return false;
    std::tm written{};
    if (!gmtime_r(&status.st_mtime, &written))
        return false;
    // A resource without a version text still succeeds: version keeps its old content and date is
    // set.
    if (found)
        version = text;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%d", written.tm_mday, written.tm_mon + 1,
                  written.tm_year + 1900);
    const std::string dayMonthYear = buffer;
    // "05/03/2024" is cut into "05/03/" and "24", giving "05/03/24".
    date = dayMonthYear.substr(0, 6) + dayMonthYear.substr(8); // the year without its first two digits
    return true;
}

} // namespace FileUtilsUTF8
