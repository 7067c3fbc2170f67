#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
// or empty part in a name, a malformed line) or a name of no shape its kind of store makes there is refused
// whole, and nothing is ever removed through a link. Where the file system cannot tell a later file from the
// one made (it keeps no birth time, or hands inode numbers out afresh at each mount, as FAT through FUSE
// does), only the store's temporary names, whose six random characters no user gives, are removed: a file
// under a final name stays.
//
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
    // A name of a shape the stores of a kind make, in the place they make it, below the record's folder: in
    // `name`, "/" parts the folders, "*" stands for any run of characters but "/", "?" for one ASCII letter
    // or digit, "<uid>" for a DICOM UID (digits and "."), "[#]" for a counter a name may carry ("#" and one
    // to four digits) or none, and every other character for itself. A name whose last part holds "??????"
    // is one of the one writer's temporary names (TemporaryFile): six random characters no user gives.
    struct Shape {
        Shape(Kind kind, std::string name, std::string to = std::string(),
              std::vector<std::string> holds = {})
            : kind(kind), name(std::move(name)), to(std::move(to)), holds(std::move(holds)) {}

        Kind kind;
        std::string name;
        // A Move's: the shape of the name it moves to.
        std::string to;
        // A Folder's, when not empty: the names of the plain files it holds (a folder holding anything else
        // is none of this shape).
        std::vector<std::string> holds;
        // When set, whether the file or folder of this shape at the path (a full one) may be the store's own
        // (a viewer's mark that tells of a viewer still running is none): one it answers false for is none
        // of the store's.
        std::function<bool(const std::string& path)> ours;
    };
    // What a sweep did with a file or folder a record named: removed it, or left it in place, its file
    // system telling no later file of its name from the one made.
    struct Swept {
        std::string path;
        // The record that named it.
        std::string record;
        bool removed = false;
    };

    // A record of this process's stores of that kind (a word the sweep asks for: "files", "settings",
    // "setup", "volume", "export", "print") in the folder (a full path), in force until it goes unless
    // `inForce` is false (a record of its own notes alone, that takes no other writer's temporary files).
    // Nothing is written before the first note.
    StoreRecord(std::string folder, std::string kind, bool inForce = true);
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
    // The path (noted with any kind) is finished or taken back, written down and flushed to the disk (a
    // line lost would leave finished work named as unfinished); nothing for a path not noted.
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
    // gone store of that kind that holds a line no store writes, or a name of none of the `shapes` (a folder
    // of a shape that holds what that shape does not), is left as it is, nothing it names removed:
    // `refused`, when given, receives for each its path and why. `swept`, when given, receives each file and
    // folder removed, and each left in place as its file system cannot tell it from a later one. Answers
    // how many files and folders went.
    static int RemoveLeftovers(const std::string& folder, const std::string& kind,
                               const std::vector<Shape>& shapes,
                               const std::function<bool(const Entry&)>& mayRemove = {},
                               std::vector<std::string>* refused = nullptr,
                               std::vector<Swept>* swept = nullptr);
    // Whether a file's name (without its folder) is a record's.
    static bool IsRecordName(const std::string& name);

    // Takes back the file or folder at the path that this record told made under the name `madeAs` (the
    // path by default; a rename keeps what a file is): removed, walked from the record's folder through no
    // link, what a folder holds removed through no link and on its own file system only, when it is still
    // the one made, then done. False, nothing removed, for a path this record told nothing of, or another
    // file or folder under its name.
    bool TakeBack(const std::string& path, const std::string& madeAs = std::string());
    // Through the deepest record in force whose folder holds the path, when that record told it made;
    // without one, the folder at the path that its caller made is removed as a record removes it, its
    // last part and what it holds reached through no link. True when nothing is left at the path.
    static bool TakeBackInForce(const std::string& path, const std::string& madeAs = std::string());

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
