#pragma once

#include <string>

// The folders the suite asks of its surroundings and the file versions of its binaries; UTF-8 paths.
namespace FileUtilsUTF8 {

// Indexes of GetKnownFolder.
enum KnownFolder { CommonProgramFiles = 0, CommonAppData = 1, CommonDocuments = 2, UserDocuments = 3 };

bool GetSpecialFolder(std::string& out, int identifier);
bool GetSpecialFolderCreate(std::string& out, int identifier);
bool GetKnownFolder(int index, std::string& out);
bool GetCommonFilesFolder(std::string& out);
bool GetCompanyCommonFilesFolder(std::string& out);
bool GetAppDataFolder(std::string& out, bool withSubfolder);
bool GetDocumentsFolder(std::string& out, const std::string& subfolder);
bool GetAppDataSubfolder(const std::string& subfolder, std::string& out);
bool GetUserDocumentsSubfolder(const std::string& subfolder, std::string& out);
bool GetProgramFolder(std::string& out);
std::string GetProgramFolder();
std::string GetProgramFileName();

// The version text of the file's version resource and its last-write date (UTC) as "dd/mm/yy".
// False, with both outputs untouched, for a file without a version resource.
bool GetFileVersion(const std::string& path, std::string& version, std::string& date);

} // namespace FileUtilsUTF8
