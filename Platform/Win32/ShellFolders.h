#pragma once

#include <string>

namespace Platform::Win32 {

// Shell folder identifiers the foundations ask for.
constexpr int CSIDL_PERSONAL = 0x05;
constexpr int CSIDL_APPDATA = 0x1a;
constexpr int CSIDL_COMMON_APPDATA = 0x23;
constexpr int CSIDL_PROGRAM_FILES_COMMON = 0x2b;
constexpr int CSIDL_COMMON_DOCUMENTS = 0x2e;
constexpr int CSIDL_FLAG_CREATE = 0x8000;

// Environment variables that move each folder; tests always set them.
constexpr const char* EnvCommonFiles = "ORVANE_COMMON_FILES_DIR";
constexpr const char* EnvCommonAppData = "ORVANE_COMMON_APPDATA_DIR";
constexpr const char* EnvCommonDocuments = "ORVANE_COMMON_DOCUMENTS_DIR";
constexpr const char* EnvUserDocuments = "ORVANE_DOCUMENTS_DIR";
constexpr const char* EnvUserAppData = "ORVANE_APPDATA_DIR";

// The UTF-8 path of a shell folder. Without an override: the user's application data is
// $XDG_CONFIG_HOME (else ~/.config), the user's documents $XDG_DOCUMENTS_DIR (else ~/Documents),
// the machine's application data /var/lib/orvane, the common documents /var/lib/orvane/Documents
// and the common program files /opt. With CSIDL_FLAG_CREATE in the identifier a missing folder is
// created with its parents. Answers false, with an empty path, for an unknown identifier, a folder
// that cannot be told (no home) or one that cannot be created.
bool GetSpecialFolderPath(int csidl, std::string& path);

} // namespace Platform::Win32
