#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Win32 {

// What a store of this program is about to make, written down before it makes it, so that what a store
// killed before its end left is known for the store's own by the next run, and nothing else ever is.
//
// The record is a small file of the store's in the folder it works in, ".Store.<six random
// characters>.record", made at the store's first note. It tells who writes (user, workstation, boot,
// process and the process's start: ProcessIdentity.h) and, a line each, the files and folders the store
// makes in the folder's tree: each line is written and flushed to the disk before the file or folder is
// made, a second one, once it is made, tells which file or folder it is (its device, inode and, where the
// file system keeps one, its birth time), and a later line marks it done once it is the store's finished
// work (listed where the store lists it, renamed into place) or was taken back. A record with nothing left
// undone goes.
//
// While a record is in force (from its construction to its end) the temporary files and folders that
// TemporaryFile makes in its folder's tree, from any thread of this process, are noted in it as they are
// made and done as they are renamed or removed: the deepest record in force for a place takes them. What is
// made inside a folder the record names as unfinished belongs to that folder, and needs no line of its own.
//
// RemoveLeftovers, run by the next store or start, removes what the records of stores whose process is gone
// name as unfinished and made, as the store allows, then the records; a file no record names stays, whatever
// its name or date, and so does a file under a name a store noted but whose making its record does not tell
// (a later file of that name is someone else's). Records lie in folders others write too (a USB key, a
// share, a copied folder): a record holding a line no store of ours writes (a byte below 0x20, a "." or ".."
// or empty part in a name, a malformed line) is refused whole, and nothing is ever removed through a link.
// Thread-safe.
class StoreRecord {
public:
    enum class Kind {
        // A file the store makes (removed as a leftover).
        File,
        // A folder it makes, with what it will hold (removed whole).
        Folder,
        // A file it moves elsewhere in its own list (to `to`): nothing is removed for it, the store's own
        // sweep reads it.
        Move,
    };
    struct Entry {
        Kind kind = Kind::File;
        // Full paths.
        std::string path;
        std::string to;
    };

    // A record of this process's stores of that kind (a word the sweep asks for: "files", "settings",
    // "setup", "volume") in the folder (a full path), in force until it goes. Nothing is written before
    // the first note.
    StoreRecord(std::string folder, std::string kind);
    // Out of force, and its file removed: what it named is finished or taken back by now, or stays as it is.
    ~StoreRecord();
    StoreRecord(const StoreRecord&) = delete;
    StoreRecord& operator=(const StoreRecord&) = delete;

    const std::string& GetFolder() const;
    // Before the file or folder is made at the path (inside the folder's tree, no ".."): written down and
    // flushed to the disk. False, errno telling why, when the record cannot be written or the path lies
    // elsewhere: the store must not make it. A path inside a folder noted and not done is that folder's.
    bool Note(const std::string& path, Kind kind = Kind::File, const std::string& to = std::string());
    // The file or folder noted at the path (File or Folder) is made: which one it is is written down and
    // flushed, so that a sweep removes that one and no other of its name. The descriptor, when given, is
    // the open file or folder that is, or is about to be renamed to, the path; without one the path itself
    // is looked at (never through a link). Nothing, true, for a path not noted or inside a folder noted.
    // False, errno telling why, when the line cannot be written: what was made then stays at a sweep.
    bool Made(const std::string& path, int descriptor = -1);
    // The path (noted with any kind) is finished or taken back; nothing for a path not noted.
    void Done(const std::string& path);
    // What is noted and not done, in the order noted.
    std::vector<Entry> Pending() const;

    // Through the deepest record in force whose folder holds the path; true, nothing written, when none
    // does.
    static bool NoteInForce(const std::string& path, Kind kind = Kind::File);
    static bool MadeInForce(const std::string& path, int descriptor = -1);
    static void DoneInForce(const std::string& path);

    // Removes, in the folder's tree, what the records in the folder of stores of that kind and of this
    // user's name as unfinished and made, for each record whose process is gone (a process of this
    // workstation that no longer runs, or of an earlier boot of it): each plain file that nobody holds and
    // each folder (with what it holds, no link followed, no other file system entered) that is this user's,
    // is still the one the record tells was made, and that `mayRemove` lets go (all when it is empty), then
    // the record. Each path is walked from the folder, part by part, through no link: what lies beyond one
    // stays. A Move entry is only handed to `mayRemove`. `mayRemove` is asked once every record is read, so
    // that what it reads of the store's own list is as new as the records. A record of another workstation
    // or of a running process is left as it is, and so is every path any such record names. A record of a
    // gone store of that kind that holds a line no store writes is left as it is, nothing it names removed:
    // `refused`, when given, receives for each its path and why. Answers how many files and folders went.
    static int RemoveLeftovers(const std::string& folder, const std::string& kind,
                               const std::function<bool(const Entry&)>& mayRemove = {},
                               std::vector<std::string>* refused = nullptr);

    // Test seam: called each time a line reached a record, after a note (the path not made yet), after a
    // made and after a done, so that a store killed between any two of its steps can be simulated. Answers
    // the previous hook; nullptr removes it.
    using StepHook = void (*)();
    static StepHook SetStepHook(StepHook hook);
    // Test seam: called as a sweep begins to read a folder's records, so that another store's steps can be
    // put before what the sweep reads. Answers the previous hook.
    static StepHook SetSweepHook(StepHook hook);

    struct State;

private:
    std::shared_ptr<State> m_State;
};

} // namespace Platform::Win32
