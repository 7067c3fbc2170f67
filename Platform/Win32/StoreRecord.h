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
// made, and a later line marks it done once it is the store's finished work (listed where the store lists
// it, renamed into place) or was taken back. A record with nothing left undone goes.
//
// While a record is in force (from its construction to its end) the temporary files and folders that
// TemporaryFile makes in its folder's tree, from any thread of this process, are noted in it as they are
// made and done as they are renamed or removed: the deepest record in force for a place takes them. What is
// made inside a folder the record names as unfinished belongs to that folder, and needs no line of its own.
//
// RemoveLeftovers, run by the next store or start, removes what the records of stores whose process is gone
// name as unfinished, as the store allows, then the records; a file no record names stays, whatever its name
// or date. Thread-safe.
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
    // The path (noted with any kind) is finished or taken back; nothing for a path not noted.
    void Done(const std::string& path);
    // What is noted and not done, in the order noted.
    std::vector<Entry> Pending() const;

    // Through the deepest record in force whose folder holds the path; true, nothing written, when none
    // does.
    static bool NoteInForce(const std::string& path, Kind kind = Kind::File);
    static void DoneInForce(const std::string& path);

    // Removes, in the folder's tree, what the records in the folder of stores of that kind and of this
    // user's name as unfinished, for each record whose process is gone (a process of this workstation that
    // no longer runs, or of an earlier boot of it): each plain file that nobody holds (no link) and each
    // folder (with what it holds, no link followed) that is this user's and that `mayRemove` lets go (all
    // when it is empty), then the record. A Move entry is only handed to `mayRemove`. A record of another
    // workstation or of a running process is left as it is, and so is every path any such record names.
    // Answers how many files and folders went.
    static int RemoveLeftovers(const std::string& folder, const std::string& kind,
                               const std::function<bool(const Entry&)>& mayRemove = {});

    // Test seam: called each time a line reached a record, after a note (the path not made yet) and after
    // a done, so that a store killed between any two of its steps can be simulated. Answers the previous
    // hook; nullptr removes it.
    using StepHook = void (*)();
    static StepHook SetStepHook(StepHook hook);

    struct State;

private:
    std::shared_ptr<State> m_State;
};

} // namespace Platform::Win32
