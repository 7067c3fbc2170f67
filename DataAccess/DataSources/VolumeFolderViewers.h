#pragma once

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace IOWrapper {

// The viewers that have a volume folder open, each known by a small file of its own in the folder
// (".Viewer.<six random characters>.open") telling who it is: the user, the workstation, its process
// and the process's start, and when the viewer came, in the folder's own clock (the time the folder
// gave its file as it was made). The file is written through the one writer and its time refreshed
// while the viewer runs (Refresh), the mark itself and never what a link put in its place names.
// Another viewer's mark counts as running while its process runs, for a mark of this workstation (the
// process of that number and start), or, for one of another workstation, while the folder saw it
// refreshed less than StaleSeconds ago (the time the folder's file system gave the mark's last change,
// which no writer sets) and its own time is not that far behind either: a viewer that crashed is never
// counted for long, whatever dates its workstation's clock gave its mark. The marks only tell who else
// works on the folder; they lock nothing, so that a mark left behind blocks nobody, and a folder this
// user may not write (one the other users share) takes no mark of this viewer's while the others' are
// still read. One object per opened folder. GUI thread.
class VolumeFolderViewers {
public:
    static constexpr int RefreshSeconds = 60;
    static constexpr int StaleSeconds = 600;

    struct Viewer {
        std::string user;
        std::string host;
        long process = 0;
        // When it came to the folder, in the folder's clock; zero when its mark does not tell.
        std::timespec started{};
        // Its mark's name in the folder.
        std::string mark;
    };

    // Reads the other viewers' marks and leaves this viewer's own; another workstation's mark stops
    // counting `staleSeconds` after it was last refreshed.
    explicit VolumeFolderViewers(std::string folder, int staleSeconds = StaleSeconds);
    // Takes this viewer's mark away.
    ~VolumeFolderViewers();
    VolumeFolderViewers(const VolumeFolderViewers&) = delete;
    VolumeFolderViewers& operator=(const VolumeFolderViewers&) = delete;

    const std::string& GetFolder() const { return m_Folder; }
    // Whether this viewer's mark is in the folder.
    bool IsMarked() const { return !m_Mark.empty(); }
    // The other viewers that were running on the folder as this one came.
    const std::vector<Viewer>& GetOthersAtStart() const { return m_OthersAtStart; }
    // The other viewers running on it now.
    std::vector<Viewer> RunningOthers() const;
    // Gives this viewer's mark the folder's time of now (making it again when it went).
    void Refresh();
    // Removes the marks of this user's viewers of this workstation whose process is gone (a mark tells who
    // made it). Answers how many went.
    int RemoveGoneMarks() const;

    // A mark's text, and the viewer read back from one (false when it tells no user, workstation and
    // process): lines "key=value".
    static std::string MarkText(const Viewer& viewer, const std::string& boot,
                                unsigned long long processStart);
    static bool ReadMark(const std::string& text, Viewer& viewer, std::string& boot,
                         unsigned long long& processStart);
    // A mark file's text and status, read so that no kind of file put in its place can keep the
    // caller waiting (a pipe, a device) or be reached through a link: false, and nothing read, for
    // anything but a plain file of at most a mark's size.
    static bool ReadMarkFile(const std::string& path, std::string& text, struct stat& status);
    // Whether a file's name (without its folder) is a mark's.
    static bool IsMarkName(const std::string& name);
    // Whether the file at the path is no mark a running viewer keeps: one that tells a viewer of this
    // workstation whose process is gone, an empty one (a mark its maker did not get to write), or no plain
    // file at all. A mark of another workstation's, of a running viewer, or that cannot be read, is kept.
    static bool TellsNoRunningViewer(const std::string& path);

private:
    // Every other viewer's mark in the folder, whether it runs (and, for a mark of this workstation, whether
    // its process is proven gone).
    struct Seen {
        Viewer viewer;
        bool running = false;
        bool gone = false;
        bool mine = false;
    };
    std::vector<Seen> Look() const;
    // Whether another workstation's mark, of the given status, was refreshed less than the stale time
    // before `now` (the folder's clock).
    bool Refreshed(const std::string& name, const struct stat& status, const std::timespec& now) const;
    void MakeMark();
    // Whether the file of that status is the mark this viewer made.
    bool IsOwnMark(const struct stat& status) const;
    // Gives this viewer's mark (never what a link in its place names) the time of now; false when the
    // mark is gone or something else stands under its name. `status` is the mark's after.
    bool TouchMark(struct stat& status) const;

    std::string m_Folder;
    // This viewer's mark (a full path), empty when the folder took none, and the file it is.
    std::string m_Mark;
    dev_t m_MarkDevice = 0;
    ino_t m_MarkInode = 0;
    Viewer m_Self;
    std::vector<Viewer> m_OthersAtStart;
    int m_StaleSeconds = StaleSeconds;
    // A mark whose last change the file system dates after now (a clock of its own, or a file system
    // that keeps no change time): its dates when first seen so, and the folder's time then.
    struct Dated {
        std::timespec modified{}, changed{}, seen{};
    };
    mutable std::map<std::string, Dated> m_AheadOfNow;
};

} // namespace IOWrapper
