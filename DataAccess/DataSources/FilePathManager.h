#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace IOWrapper {

// UIDs ordered by their UTF-16 code units.
struct Utf16Less {
    bool operator()(const wxString& left, const wxString& right) const;
};

// The table of a volume folder's objects: which UID names which files of which type, which object belongs
// to which, and each parent's default child. Stored as `FilesManager.xml` beside the data.
class FilePathManager {
public:
    struct FileEntry {
        wxString Type;
        // The path's full text, which every look-up by path compares; the file name objects handed out
        // are made from it (a volume's table holds hundreds of entries, read at each opening).
        wxString FullPath;
        // The same text in UTF-8, as the volume's reader is given it at each load.
        std::string Utf8Path;
    };
    using FileTable = std::multimap<wxString, FileEntry, Utf16Less>;
    using RelationTable = std::multimap<wxString, wxString, Utf16Less>;
    using DefaultTable = std::map<wxString, wxString, Utf16Less>;

    FilePathManager(const wxString& applicationName, const wxString& applicationVersion);
    virtual ~FilePathManager();
    // The look-up by path refers to the entries' own texts.
    FilePathManager(const FilePathManager&) = delete;
    FilePathManager& operator=(const FilePathManager&) = delete;

    // What a listed file is when a table is read: gone (not there while its folder is, or no plain file:
    // its entry is dropped, and told by GetGone), fit, or not readable by this process now (its mode, a
    // share that does not answer, empty, which no store lists: damage, or its folder not there as a
    // whole, as a share away for a moment or a folder not all copied yet shows it): its entry stays, its
    // file untouched, and is told (GetUnreadable).
    enum FileState : signed char { FileGone = 0, FileFit = 1, FileUnreadable = 2 };
    // The reason GetUnreadable gives a listed file that is empty (the others' are the system's error
    // numbers).
    static constexpr int EmptyFile = -1;
    // What a listed file is now, judged as a table read judges it; `reason` tells why it is not fit (an
    // empty one's is EmptyFile).
    static FileState StateOf(const wxFileName& file, int& reason);

    // Adds the entry when the file exists, reads and is not empty, its path is not registered yet and UID and
    // type are both given. A registered UID receives a further entry.
    bool AddFile(const wxFileName& path, const wxString& type, const wxString& uid);
    // "0", "1", ...: the first that names no file.
    wxString NewKey() const;
    bool AddFileWithNewKey(const wxFileName& path, const wxString& type, wxString& uid);
    // All under one new key, in order, stopping at the first refused (those before stay).
    bool AddFilesWithNewKey(const std::vector<wxFileName>& paths, const wxString& type, wxString& uid);
    bool HasFile(const wxString& uid) const;
    // Paths are compared exactly, as full paths.
    bool HasPath(const wxFileName& path) const;
    // Whether a table read or taken in here names the path, its file fit to be an entry or not: a listed
    // file that is empty or may not be read has no entry, yet it is listed, and is never taken for a
    // file that nobody listed.
    bool IsNamed(const wxFileName& path) const;
    bool FindUidByPath(const wxFileName& path, wxString& uid) const;
    // The listed files that a table read or taken in here named and that could not be read as they were
    // looked at (full paths, with the system's reason), every entry looked at first.
    std::map<wxString, int> GetUnreadable() const;
    // The listed files that a table read or taken in here named and that were gone as they were looked at
    // (full paths): their entries left the table. Every entry looked at first.
    std::vector<wxString> GetGone() const;
    // The files the table last loaded lists more than once (full paths): the entries after the first
    // left the table (a path is registered once).
    const std::vector<wxString>& GetListedTwice() const { return m_ListedTwice; }
    // A loaded entry of the type stays listed when its file is gone, as one that cannot be read (its
    // reason the system's for a file not there): what hangs below it keeps its place until the file is
    // back. For the objects the user is to be asked about (an analysis), never dropped in silence.
    void KeepWhenGone(const wxString& type);
    bool GetFile(const wxString& uid, wxFileName& path, wxString& type) const;
    bool GetPath(const wxString& uid, wxFileName& path) const;
    bool GetType(const wxString& uid, wxString& type) const;
    bool GetFiles(const wxString& uid, std::vector<wxFileName>& paths) const;
    // The same paths in full form as UTF-8 texts, kept so beside the entries.
    bool GetFullPaths(const wxString& uid, std::vector<std::string>& paths) const;
    // Removes the UID's first entry, then every relation and default no longer standing.
    bool RemoveFile(const wxString& uid);
    // The entries of the paths, all of them `from`'s, go under the key `to` when it names no file yet,
    // else under a new one (which `to` then answers), in the paths' order; `from` keeps its other entries
    // with its relations and default. False, nothing changed, when a path is not `from`'s or `from` would
    // keep none.
    bool MoveFilesToNewKey(const std::vector<wxFileName>& paths, const wxString& from, wxString& to);

    bool AddRelation(const wxString& parent, const wxString& child);
    // The child goes from below one parent to below another; another writer's table that still names
    // it below the first does not bring that back. False, nothing changed, when one is not registered.
    bool MoveChild(const wxString& child, const wxString& from, const wxString& to);
    bool GetChildrenOfType(const wxString& uid, const wxString& type, std::vector<wxString>& children) const;
    // Depth first, each once; cycles end.
    bool CollectDescendants(const wxString& uid, std::vector<wxString>& descendants) const;
    bool CountParents(const wxString& uid, int& count) const;
    bool SetDefault(const wxString& parent, const wxString& child);
    bool GetDefault(const wxString& parent, wxString& child) const;

    void Clear();
    // Whether the tables differ from what the file they were last loaded from or saved to holds: any
    // change made since, an entry a load dropped (its file gone, a path registered twice, a relation or
    // default no longer standing), a path stored in another form than a save writes, or a load that
    // failed. Entries, relations and defaults stored in another order than a save writes them are no
    // difference: they read into the same tables. A table read and left as it was needs no writing. A
    // loaded entry's file is looked at when the entry is first needed (see Load): one not looked at yet
    // counts as stored.
    bool IsChanged() const { return m_Changed; }
    // The folder `from` was renamed to `to`: the files registered below it are now below `to`, the others
    // stay. What a Load of the moved table would give, without reading every file again.
    void FolderMoved(const wxString& from, const wxString& to);
    // Reads the tables. A loaded entry is taken in when its file exists, reads and is not empty. The files
    // are looked at when first needed: a UID's first file by the relations, the defaults and every look-up
    // of the UID, a path's own file by its look-up, and all the others by anything that lists, adds,
    // moves, removes or writes entries. Opening a volume to read its description and its analyses (the
    // browser's scan of a medium) so asks the file system about a few of its hundreds of files, not every
    // one; a file gone is dropped then, as at the opening, and what the tables answer is the same.
    bool Load(const wxFileName& file);
    // Writes the tables. When the file is no longer what this manager last read or wrote (another viewer
    // of the folder saved its own table meanwhile), what that table names and this one does not is taken
    // in first: its entries (unless removed here since), under their own keys where this table has them
    // free and under new ones otherwise, with their relations, and its defaults where this table kept
    // its own. So no viewer's save drops a file another one listed; a UID handed out here stays.
    bool Save(const wxFileName& file);
    // Writes the tables only when the file lacks something of them: a change made here since the last
    // read or write (not one made and taken back: the file as last read or written holding the tables as
    // they are is not written again), or what another writer's save left out (an entry added here that
    // it did not know of). A file that holds all of it is left as it is, its other writer's changes with
    // it.
    bool Keep(const wxFileName& file);

    // Whether the file holds the bytes this manager last wrote to it, unchanged since (another writer's
    // save, or a read of this manager's since, answers false).
    bool HoldsWhatThisWrote(const wxFileName& file) const;
    // Whether the table names a file in the folder's tree (listed, or named with its file gone).
    bool NamesBelow(const wxString& folder) const;

    const FileTable& GetFileTable() const;
    const RelationTable& GetRelations() const { return m_Relations; }
    const DefaultTable& GetDefaults() const { return m_Defaults; }
    const wxDateTime& GetLastKnownDate() const { return m_LastKnownDate; }

    // The absolute form of a path with "." and ".." resolved and "\" read as "/".
    static wxFileName FullPath(const wxFileName& path);

private:
    class FolderCache;
    struct StoredFile;
    struct StoredTable;
    // AddFile for a path already in its full form.
    bool AddFullPath(const wxString& full, const wxString& type, const wxString& uid);
    // Enters a path in full form (and as the file system takes it) whose file was found fit, unless
    // UID or type is empty or the path is registered already.
    bool Register(wxString&& full, wxString&& type, const wxString& uid, std::string&& file);
    // Register's entry, the table's state left alone (a stored entry taken in changes nothing).
    bool Enter(wxString&& full, wxString&& type, const wxString& uid, std::string&& file) const;
    // Every loaded entry not looked at yet taken in or dropped.
    void Settle() const;
    // The UID's first loaded entry whose file is fit taken in, those before it dropped; nothing when
    // the UID has an entry already.
    void SettleUid(const wxString& uid) const;
    // A loaded entry not taken in yet that names the path (in full form) and whose file is fit.
    bool FindStored(const wxString& full, wxString& uid) const;
    // Whether the entry's file is there (fit, or not readable now), asked of the file system once; an
    // entry of a type kept when gone is there (KeepIfHeld).
    bool IsFit(StoredFile& entry) const;
    // A gone entry of a type kept when gone becomes one that cannot be read, its file not there.
    void KeepIfHeld(StoredFile& entry) const;
    // The entry's state kept: a file gone as named, one that did not read with its reason.
    void NoteState(const StoredFile& entry, const wxString& full) const;
    // Drops the look-up of an entry's own full path (before the entry goes or its path changes).
    void ForgetPath(const wxString& full);
    // What each stored entry names and whether its file exists, reads and is not empty, the entries
    // read at once on the worker threads (each writes its own entries alone); take(begin, end) gets the
    // entries read, on the caller's thread, in order, each once.
    static void ReadStoredFiles(const StoredTable& table, std::vector<StoredFile>& entries,
                                const std::function<void(std::size_t, std::size_t)>& take);
    void CollectInto(const wxString& uid, std::vector<wxString>& descendants) const;
    // Takes in another writer's table (the FilesManager element of the file as it is now, in the
    // folder): see Save. `taken` counts the entries taken in; `lacking` tells whether that table lacks
    // an entry, relation or default of this one.
    void TakeIn(const pugi::xml_node& manager, const wxString& folder, int& taken, bool& lacking);
    // Whether a stored FilesManager element holds these tables as a save would write them.
    bool HoldsTables(const pugi::xml_node& manager, const wxString& folder) const;
    // The file's bytes as last read or written here.
    void Synced(const std::string& bytes);
    bool IsSynced(const std::string& bytes) const;
    // The file holds this manager's tables as they are now: what was removed, set or moved here since it
    // was last read or written is in it, and no other writer's table is to be merged against it.
    void ForgetChangesSinceSync();

    // Loaded entries are taken in as they are first needed, by the queries too: the tables change under
    // const operations, never what they answer. One manager is used on one thread.
    mutable FileTable m_Files;
    // A path by its text: an entry's own full path or any text looked up. Hashed: every path of a volume's
    // table is looked up once as its entry is taken in, and long paths that share their folder compare
    // slowly in order.
    struct PathKey {
        const wxString* text;
    };
    static std::basic_string_view<wxStringCharType> View(const wxString& text) {
        return {text.wx_str(), text.length()};
    }
    struct PathHash {
        size_t operator()(PathKey key) const noexcept;
    };
    struct PathEqual {
        bool operator()(PathKey left, PathKey right) const noexcept { return View(*left.text) == View(*right.text); }
    };
    // Each registered path's UID (a path is registered once): what every look-up by path asks. Keyed
    // by the entry's own full path, which lives as long as its entry: a volume's hundreds of paths are
    // not held twice.
    mutable std::unordered_map<PathKey, wxString, PathHash, PathEqual> m_ByPath;
    // The loaded entries not all taken in or dropped yet, with the document that holds their texts.
    mutable std::unique_ptr<StoredTable> m_Stored;
    RelationTable m_Relations;
    DefaultTable m_Defaults;
    wxString m_ApplicationName;
    wxString m_ApplicationVersion;
    wxDateTime m_LastKnownDate;
    // Nothing was loaded or saved yet.
    mutable bool m_Changed = true;
    // What the file held when this manager last read or wrote it: its size and a digest of its bytes;
    // none known before a load or a save succeeded.
    bool m_SyncKnown = false;
    // Those bytes are what this manager wrote (not what it read).
    bool m_SyncWritten = false;
    std::size_t m_SyncedSize = 0;
    std::size_t m_SyncedDigest = 0;
    // Since then: the paths whose entries were removed here, and the parents whose default was set
    // here. Another writer's table that names them does not bring them back or set them over.
    std::set<wxString> m_RemovedSinceSync;
    std::set<wxString> m_DefaultsSetSinceSync;
    // And the relations (parent, child) moved away here.
    std::set<std::pair<wxString, wxString>> m_RelationsMovedSinceSync;
    // The full paths that a table read or taken in here named and whose files were not fit to be entries.
    mutable std::set<wxString> m_NamedUnfit;
    // Those it named whose files were there and did not read, with the reason.
    mutable std::map<wxString, int> m_Unreadable;
    // The paths the table last loaded lists more than once.
    std::vector<wxString> m_ListedTwice;
    // The types whose entries stay listed when their files are gone.
    std::set<wxString> m_KeptWhenGone;
};

} // namespace IOWrapper
