#pragma once

#include <string>

namespace FcLib {

// The file a print job to a file writes, kept as it was until the job has printed. The toolkit's file
// printer puts what it spooled over the chosen file at the job's end whether the pages came whole or
// not: a temporary folder without room left had emptied the user's file. So the file is moved aside in
// its own folder, under a name nobody can guess, as the job begins (the toolkit then writes a new file
// of that name), and moved back over whatever the job left unless it printed; once it printed, the
// file moved aside goes, as the user chose to replace it. Where there was no file, what a job that did
// not print left under that name goes. Only a regular file is moved; another kind (a link) is left to
// the toolkit. GUI thread; one job.
class ChosenPrintFile {
public:
    ChosenPrintFile() = default;
    // Puts the file back when the job's end was never told.
    ~ChosenPrintFile();
    ChosenPrintFile(const ChosenPrintFile&) = delete;
    ChosenPrintFile& operator=(const ChosenPrintFile&) = delete;

    // The job writes this local path: its file, if any, moved aside.
    void Keep(const std::string& path);
    // The job ended, printed or not.
    void Finish(bool printed);

    // The path the job wrote; empty for a job that wrote no file of its own.
    const std::string& Path() const { return m_Path; }
    // Whether a file was there under that name as the job began (and is there again when it did not
    // print).
    bool Existed() const { return m_Existed; }

private:
    std::string m_Path;
    std::string m_Aside;
    bool m_Existed = false;
    bool m_Finished = true;
};

} // namespace FcLib
