#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ImplantLibrary {

// The catalogue texts that personal implant archives and import folders hold, as (name, text) pairs in
// the order collected: one catalogue file, every catalogue file and archive of a folder, the entries of
// one archive; and the first text written as a new archive with the one entry "userCatalog.xml".
// Archives come from outside: their entry names are checked by the zip library's reader, and an entry
// whose name it refuses gives no text and is named as a problem, the archive's other entries still
// taken. Entries are only read into memory, never written anywhere. Texts are UTF-8.
class ImplantFileList {
public:
    // A name (a file path or an entry's name) and its text, and the file it came from (the path, or
    // the entry's archive).
    struct Entry {
        std::string name;
        std::string text;
        std::string file;
    };

    // A file, or an archive's entry ("archive: entry"), that gave no catalogue text, and why
    // (translated): the import tells the user.
    struct Problem {
        std::string name;
        std::string reason;
    };

    // What a walk over a folder or an archive hands on as it goes, in the order the lists below are
    // collected: each source with the share of the walk it stands for (each file of a folder an equal
    // part of the whole, an archive's part divided evenly among the catalogue entries its directory
    // names), its text the callee's to take and gone once it returns; and each problem with the share
    // of the walk it leaves unread. Nothing is held between two calls but the one archive being read, so
    // that what a walk holds does not grow with what the archives hold.
    struct Visitor {
        std::function<void(Entry& entry, double share)> source;
        std::function<void(const Problem& problem, double share)> problem;
    };
    // The walks of AddFolder and AddZipEntries below, each source and problem handed to the visitor instead
    // of being kept; `share` is the archive's share of a larger walk.
    static bool VisitFolder(const std::string& folder, const Visitor& visit);
    static bool VisitZipEntries(const std::string& archive, const Visitor& visit, double share = 1.0);

    // The file read as a library file (enciphered, else plain; Catalogue/FileEncrypt.h); false,
    // nothing appended, when it is missing or does not read.
    bool AddFile(const std::string& path);
    // The folder's plain "*.xml" files (not hidden; those that read, the others kept as problems), then
    // the catalogue entries of its "*.zip" files, each folder listing in name order; false when it is no
    // folder. Every text is kept: a folder or an archive from outside is walked with VisitFolder or
    // VisitZipEntries, which hold one text at a time.
    bool AddFolder(const std::string& folder);
    // Every entry of the archive whose name ends in ".xml" exactly (letter case counts), its lines
    // joined without their line ends, UTF-8 unless a byte order mark names UTF-16; false only when the
    // file does not exist. Only those entries are read, one at a time, each of at most 32 MB, far more
    // than a catalogue holds. A file that is no archive, a damaged one, one without such an entry, a
    // catalogue entry that does not read or is larger ("is larger than 32 MB, ...") and any entry whose
    // name is refused ("a name that leads outside the archive") are each kept as a problem.
    bool AddZipEntries(const std::string& archive);
    // The first text as the archive's one entry "userCatalog.xml", deflated and stamped with the time
    // of the call, written whole at the path. False, no file made, for an empty list or when the archive
    // cannot be made or written.
    bool WriteZip(const std::string& archive) const;

    const std::vector<Entry>& Entries() const { return m_Entries; }
    const std::vector<Problem>& Problems() const { return m_Problems; }

private:
    std::vector<Entry> m_Entries;
    std::vector<Problem> m_Problems;
};

} // namespace ImplantLibrary
