#pragma once

#include <string>

// What the preset files and the rendering catalogue ask of the file system, in one place: whether a
// file is there, readable or writable, writing a whole file (through a temporary file renamed over the
// target, never over a read-only one; a file already holding the bytes is kept as it is), and the
// moves and removals of the catalogue's merge. Paths are UTF-8. Tests install an access of their own
// to make a file or folder refuse writes (the superuser writes where the modes say no).
//
// GUI thread.
class PresetFileAccess {
public:
    virtual ~PresetFileAccess() = default;

    // Whether anything (file or folder) is there.
    virtual bool Exists(const std::string& path);
    // A regular file.
    virtual bool IsFile(const std::string& path);
    virtual bool IsReadableFile(const std::string& path);
    // An existing file that may be written: no read-only mode and write access.
    virtual bool IsWritable(const std::string& path);
    // A folder in which files may be made.
    virtual bool IsFolderWritable(const std::string& folder);
    virtual bool WriteWhole(const std::string& path, const std::string& bytes);
    // Removes a file (never a folder).
    virtual bool RemoveFile(const std::string& path);
    // Moves a file within its file system (a file of that name is replaced).
    virtual bool MoveFile(const std::string& from, const std::string& to);
    // Removes a folder only when it is empty.
    virtual bool RemoveEmptyFolder(const std::string& folder);

    // The access in use: the file system's unless a test installed its own.
    static PresetFileAccess& Current();
    // Installs an access (null: the file system's again) and answers the one it replaces; the caller
    // keeps ownership.
    static PresetFileAccess* Install(PresetFileAccess* access);
};
