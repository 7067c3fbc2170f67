#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform::Win32 {

// Whole-file replacement in place of the temporary names and ReplaceFileW, through the one writer
// (TemporaryFile): the new content goes to a fresh temporary file in the target's folder (O_EXCL, an
// unpredictable name), is flushed to disk and renamed over the target, which keeps its mode (a new
// file gets 0666 less the umask). A reader sees either the old file or the new one, never a mix.

// The folder part of a path ("" for a bare file name, "/" for a file in the root).
std::string FolderOf(const std::string& path);

// Whether the file carries the read-only attribute: no write permission bit in its mode, or no
// write access for this process. The mode counts even for the superuser, as the attribute does.
bool IsReadOnlyFile(const std::string& path);

// Creates a new, empty temporary file in the folder (TemporaryFile::Create); false when the folder
// does not exist or refuses it. The file is left for the caller to use or remove.
bool CreateTemporaryFile(const std::string& folder, const std::string& prefix, std::string& tempPath);

// Writes the bytes to a new temporary file beside the target and renames it over the target. Fails,
// leaving the target as it was and no temporary file behind, when the folder refuses a temporary
// file, a write fails, the target is read-only or the rename fails.
bool ReplaceFileContents(const std::string& target, const std::string& bytes);
bool ReplaceFileContents(const std::string& target, const void* data, size_t size);

// Whether the file is a regular file holding exactly these bytes, so that a write of them would change
// nothing: a writer keeps such a file as it is, its time with it, rather than write it again.
bool FileHoldsContents(const std::string& path, const std::string& bytes);

// The one reader of whole files: the bytes of a regular file of at most `maximum` bytes, by a UTF-8
// path. False when the path is not valid UTF-8 (errno ENOENT), the file cannot be opened or read whole,
// is no regular file or is larger; the text or vector is then empty.
bool ReadFileContents(const std::string& path, std::string& bytes, uint64_t maximum = UINT64_MAX);
bool ReadFileContents(const std::string& path, std::vector<unsigned char>& bytes,
                      uint64_t maximum = UINT64_MAX);
// The same into memory of the caller's: `place(size)` answers where the file's `size` bytes go, or null
// to refuse the file; it is called once, before any byte is read.
bool ReadFileContents(const std::string& path, uint64_t maximum,
                      const std::function<void*(size_t size)>& place);

// Test seam: the call that moves the temporary file into place (rename by default), so that a
// crash between writing and renaming can be simulated. Answers the previous function; nullptr
// restores rename.
using RenameFunction = int (*)(const char* from, const char* to);
RenameFunction SetRenameFunction(RenameFunction function);
// Moves a finished temporary file over its target through that function (0 on success).
int RenameIntoPlace(const char* from, const char* to);
// Moves a finished file to a name that nothing takes, never over what is there (a file, a folder or a
// link that appeared since the caller looked): a rename that refuses to replace (RENAME_NOREPLACE), or,
// where the file system has no such rename, a hard link and an unlink. 0 on success; -1 with errno
// EEXIST when the name is taken, the source then still under its own name.
int MoveToFreeName(const char* from, const char* to);

// The mode a new file gets (0666 less the umask), read without changing the umask, which
// other threads may be using.
unsigned NewFileMode();
// The mode a new folder gets (0777 less the umask), read the same way.
unsigned NewFolderMode();

// Flushes the folder's own entries (a file's name made, renamed or removed there) to the disk.
void SyncFolder(const std::string& folder);

// Gives an open file of this user's the mode (fchmod). A file system that keeps no modes (a FAT drive:
// the call answers ENOSYS or EOPNOTSUPP, or EPERM on a file of this user) takes the file as it is: true.
// False, errno telling why, for any other refusal.
bool SetFileMode(int descriptor, unsigned mode);

// A copied program stays a program: the target gets the execute bits its source has, for whoever the
// mode of a new file lets read it. Nothing for a source that nobody may run.
void KeepExecutable(const std::string& source, const std::string& target);

// The folders of a relative path below a root, made where missing (ordinary permissions), so that a copy
// lands below the root and nowhere else: an existing one must be a folder, never a link, and ".." is
// refused. Each folder made is appended to `made` when given. 0 when all are there, else the system's
// error number, `failed` naming the folder that could not be made.
int MakeFoldersBelow(const std::string& root, const std::string& below, std::vector<std::string>* made,
                     std::string& failed);

} // namespace Platform::Win32
