#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Win32 {
class StoreRecord;
}

namespace FcLib {

// The file a print job to a file writes, kept as it was until the job has printed. The toolkit's file
// printer puts what it spooled over the chosen file at the job's end whether the pages came whole or
// not: a temporary folder without room left had emptied the user's file. So the file is moved aside in
// its own folder, under a name nobody can guess (".<name>.<six random characters>.kept"), as the job
// begins (the toolkit then writes a new file of that name), and moved back over whatever the job left
// unless it printed; once it printed, the file moved aside goes, as the user chose to replace it. A file
// that cannot be moved aside (its name too long for the kept one's, a folder that takes no new file) is
// no file the job may write over: the job is refused. The move aside is written down first in a record of
// the job's own in that folder ("print"), so that a file a job killed on the way kept aside comes back at
// the next print into that folder (where its name is free again) or is named to the user. Where there was
// no file, the job takes the name with a file of its own (a second name of it kept, so that the toolkit
// writes into it in place), and a job that did not print removes the file at the name only while it is
// still that one, never another put there meanwhile. Only a regular file is moved; another kind (a link)
// is left to the toolkit. GUI thread; one job.
class ChosenPrintFile {
public:
    ChosenPrintFile();
    // Puts the file back when the job's end was never told.
    ~ChosenPrintFile();
    ChosenPrintFile(const ChosenPrintFile&) = delete;
    ChosenPrintFile& operator=(const ChosenPrintFile&) = delete;

    // The job writes this local path: what jobs killed before kept aside in its folder put back first,
    // then its file, if any, moved aside. False when the file there could not be moved aside: the job
    // must not write (Refusal says why).
    bool Keep(const std::string& path);
    // The job ended, printed or not.
    void Finish(bool printed);

    // The path the job wrote; empty for a job that wrote no file of its own.
    const std::string& Path() const { return m_Path; }
    // Whether a file was there under that name as the job began (and is there again when it did not
    // print).
    bool Existed() const { return m_Existed; }
    // Why the job may not write its file, and the system's words for it: empty when it may.
    const std::string& Refusal() const { return m_Refusal; }
    const std::string& RefusalReason() const { return m_RefusalReason; }
    // What the user is told of the files that killed jobs kept aside, found as this job began: each put
    // back, or where it is kept; a line each, given once.
    std::vector<std::string> TakeNotices();

    // Puts back in the folder the files that print jobs of this user's, killed on the way, kept aside
    // there, as their records tell them (never a file no such record names): each under its name where
    // that is free; the notices say what came back and what is kept where.
    static std::vector<std::string> PutBackKept(const std::string& folder);

private:
    // Takes the free name for the job with a file of its own; false when another file took it first.
    bool Reserve(const std::string& folder, const std::string& name);

    std::string m_Path;
    std::string m_Aside;
    // The second name of the job's own file that took a free name.
    std::string m_Taken;
    bool m_Existed = false;
    bool m_Finished = true;
    std::string m_Refusal, m_RefusalReason;
    std::vector<std::string> m_Notices;
    // The record of the move aside, while the file is aside.
    std::unique_ptr<Platform::Win32::StoreRecord> m_Record;
    // The empty file that took a free name for the job: its device and inode.
    bool m_Reserved = false;
    unsigned long long m_ReservedDevice = 0, m_ReservedInode = 0;
};

} // namespace FcLib
