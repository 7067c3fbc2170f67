#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Win32 {
class TemporaryFile;
}

// The file and folder library. Every path that crosses it is UTF-8 text; the path library's form
// is std::filesystem::path. "/" is written; "\" is accepted as a separator wherever a path is
// cut or joined. A path that is not valid UTF-8 raises std::filesystem::filesystem_error.
namespace FileUtilsUTF8 {

using Path = std::filesystem::path;

// Conversions.
Path Utf8ToPath(const std::string& text);
std::string PathToUtf8(const Path& path);
std::string PathToUtf8(const std::u16string& wide);
std::string PathToUtf8(const char16_t* wide);
Path NativeToPath(const std::string& text);
Path NativeToPath(const char* text);
std::string Utf8ToNative(const std::string& text);

// Tests and single operations.
bool IsDirectory(const std::string& path);
bool Exists(const std::string& path);
bool RemoveFile(const std::string& path);
bool RemoveFolder(const std::string& path);
// A rename; across file systems a copy put in place under a temporary name, then the source removed. A
// target the store record in force noted (StoreRecord.h) is told made there.
bool MoveFile(const std::string& from, const std::string& to);
// Copies a regular file over the target through a temporary file beside it and a rename. Like the
// system's file copy it leaves the writing to the disk to the system: the source stays.
bool CopyFileReplacing(const std::string& from, const std::string& to);
// The same copy made beside the target under a temporary name but not yet in its place: its Commit puts
// it over the target, and a copy that is not committed leaves nothing behind when it goes. Null (errno
// telling why) when the source is no regular file that opens or the copy cannot be made whole.
std::unique_ptr<Platform::Win32::TemporaryFile> StageFileCopy(const std::string& from, const std::string& to);
// True when the folder is there afterwards (made now or before); false when nothing could be made. A
// folder made now that the store record in force noted is told made there.
bool CreateFolder(const std::string& path);
bool CreateFolders(const std::string& path);
// FileOpenUTF8 of the path with "\" read as "/".
std::FILE* OpenFile(const std::string& path, const std::string& mode);

// Path pieces.
bool SplitPath(const std::string& path, std::string* folder, std::string* name);
std::string GetParentFolder(const std::string& path);
bool GetFileName(const std::string& path, std::string& name);
std::string GetExtension(const std::string& path);
std::string JoinPath(const std::string& first, const std::string& second);
std::string JoinPath(const char* first, const char* second);
void AppendPath(std::string& path, const std::string& name);

// Whole files.
bool WriteStringToFile(const std::string& path, const std::string& bytes);
bool ReadFileToString(const std::string& path, std::string& bytes);

// Folders.
bool CopyRecursive(const std::string& source, const std::string& destination);
void EmptyFolder(const std::string& folder);
bool ListFiles(const std::string& folder, std::vector<std::string>& files);
bool ListFilesWithExtension(const std::string& folder, const std::string& extension,
                            std::vector<std::string>& files);
bool CreateSubfolder(const std::string& subfolder, std::string& folder);

// Names and space.
// The pattern with every "%" replaced by a random hexadecimal digit, naming nothing that exists yet;
// the empty text when no such name can be found.
std::string UniqueName(const std::string& pattern);
// The name of a new volume folder beside others, the one rule of every copy of a volume (onto a key,
// a disc, a practice's folder): the name itself when it is free, else the name followed by "#1", "#2"...,
// the first that is free. A name that already ends so ("ct#1", the copy of a copy) counts from its base:
// "ct#2", "ct#3"..., never "ct#1#1". A folder is never put where something of its name is, which would mix two
// volumes' files or hide one. Empty when the name is empty or every name up to "#9999" is taken.
std::string FreeFolderName(const std::string& name, const std::function<bool(const std::string& name)>& taken);
// The same in a folder of the file system: a name is taken by whatever is there under it, a folder, a
// file or a link (one that names nothing too).
std::string FreeFolderNameIn(const std::string& folder, const std::string& name);
bool CheckFreeSpace(const std::string& folder, uint32_t needed, std::string& message);
// The bytes available to the caller on the file system of a folder, as CheckFreeSpace learns them, but
// asked of the file system alone: no file is made. False when they cannot be read (a missing folder).
bool AvailableSpace(const std::string& folder, uint64_t& available);

// Where CheckFreeSpace learns the bytes available to the caller in a folder; throws like
// std::filesystem::space. Tests install their own; an empty function restores the file system's.
using FreeSpaceSource = std::function<uint64_t(const std::string& folder)>;
FreeSpaceSource SetFreeSpaceSource(FreeSpaceSource source);

} // namespace FileUtilsUTF8
