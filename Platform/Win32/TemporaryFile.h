#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace Platform::Win32 {

// The one writer of whole files: a file made beside a target under a name nobody can guess (mkstemps,
// O_EXCL), written, flushed to disk and renamed over the target, which keeps its mode. A target that is
// a symbolic link is written where the link points and stays a link. Until Commit succeeds the target
// is untouched; a temporary file that was not committed is removed when the object goes. A target
// whose path is not valid UTF-8 opens nothing. The temporary file is locked (flock) by its writer from
// its making until it is renamed or removed, and noted in the store record in force for its folder, so
// that one a killed writer left is known for its writer's by that record (StoreRecord::RemoveLeftovers).
// A file system that keeps no modes takes the file without one (SetFileMode).
class TemporaryFile {
public:
    // The name is <prefix><six random characters><suffix> in the target's folder.
    TemporaryFile(const std::string& target, const std::string& prefix, const std::string& suffix);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    const std::string& GetPath() const { return m_Path; }
    // Writes all bytes; false when the disk took fewer.
    bool Write(const void* data, size_t size);
    // Writes the bytes of an open file from its position to its end, copied inside the system where it
    // can (copy_file_range); false when a read or a write failed.
    bool CopyFrom(int descriptor);
    // Takes what another writer put into the file through its path (a program handed GetPath(), such
    // as a disc image's writer) as written, so that Commit moves it into place; false when the file is
    // no longer open or cannot be looked at.
    bool AdoptWritten();

    // How far a commit waits for the bytes: until they are on the disk, or until the system holds them,
    // as the system's own file copy does (for copies whose source stays, where waiting for each file's
    // disk write costs several times the copy).
    enum class Flush { ToDisk, ToSystem };
    // Whether the commit puts the file over whatever is there under the target's name, or only where
    // nothing is (MoveToFreeName of FileReplace.h), so that a file that appeared since the caller found
    // the name free is never replaced.
    enum class Placement { Replace, FreeNameOnly };
    // Flushes, closes, checks the size written and renames over the target (up to three tries,
    // 100 ms apart, through the rename function of FileReplace.h). False leaves the target as it
    // was, the temporary file removed and errno telling why. With FreeNameOnly the file gets a new
    // file's mode, and a target whose name is taken answers false with errno EEXIST, the whole file
    // kept under its temporary name for a commit under another name (Retarget).
    bool Commit(Flush flush = Flush::ToDisk, Placement placement = Placement::Replace);
    // Another target for the file, in the same folder (the temporary file stays where it is); false,
    // nothing changed, for one elsewhere.
    bool Retarget(const std::string& target);
    void Discard();

    // How many of `size` bytes the disk takes for a write to `path`; lets tests simulate a full disk.
    // An empty function restores the real disk.
    using WriteCapacity = std::function<size_t(const std::string& path, size_t size)>;
    static WriteCapacity SetWriteCapacity(WriteCapacity capacity);

    // Writes a whole file through a temporary file. False leaves errno telling why (ENOSPC for a full
    // disk).
    static bool WriteWhole(const std::string& target, const void* data, size_t size,
                           const std::string& prefix = ".tmp.", const std::string& suffix = ".part");

    // The one maker of temporary files: a new, empty file <prefix><six random characters><suffix> in
    // the folder ("" is the current folder), open for writing and locked (flock) while it is open. The
    // name is noted first in the store record in force for the folder (StoreRecord.h), if any, told made
    // once the file exists, and done when the file is renamed into place or removed through this class; a
    // commit tells the record which file its target is, when the record noted the target. Answers its descriptor, -1 when
    // the folder (or the record) refuses it.
    static int Create(const std::string& folder, const std::string& prefix, const std::string& suffix,
                      std::string& path);
    // The same without any record: the records' own files.
    static int CreateUnrecorded(const std::string& folder, const std::string& prefix, const std::string& suffix,
                                std::string& path);
    // Removes a file Create made (done in its record).
    static void Remove(const std::string& path);
    // Whether a file's name (without its folder) is one Create makes with that prefix and suffix: the
    // prefix, six letters or digits, the suffix.
    static bool IsTemporaryName(const std::string& name, const std::string& prefix,
                                const std::string& suffix);
    // The one maker of temporary folders, for work staged as a whole before it is put in place: a new
    // folder <prefix><six random characters> in the folder, noted as a folder in the record in force
    // (what it holds is its own) and held as Create holds its files. Answers the descriptor that holds
    // it, to be closed once the folder is gone (or at the holder's end), -1 when the folder refuses it.
    static int CreateFolder(const std::string& folder, const std::string& prefix, std::string& path);

private:
    void Release();

    std::string m_Target;
    std::string m_Path;
    int m_Descriptor = -1;
    // Holds the file's lock while the commit renames it.
    int m_Held = -1;
    size_t m_Written = 0;
    bool m_Failed = false;
    // Closed whole, waiting under its temporary name for a target whose name is free.
    bool m_Finished = false;
};

} // namespace Platform::Win32
