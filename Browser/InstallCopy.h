#pragma once

#include <string>
#include <vector>

namespace Glimmer {

// The installation's copy of an export's data folder into the folder the user chose: its content goes
// directly there (no folder named after the data folder), every regular file and every folder at every
// depth, hidden ones included; links and special files stay behind. Nothing there is replaced or
// written into: each volume folder (a folder directly in the data folder) goes into a new folder, under
// its own name or, when something there takes it, the next free one ("ct#1", the rule of the USB and
// disc exports), so that two patients' series never mix; a file of the data folder whose name is taken
// there is left as it is, and said. A copy goes into its place only where nothing is: a file of the data
// folder whose name something takes meanwhile goes under the next free name, and one inside a new
// volume folder whose name something takes there fails the copy. A copy that fails part way takes back
// what it made (never what was there before, nor what another put into its folders meanwhile) and says
// which file could not be copied where, and why. GUI thread.
class InstallCopy {
public:
    InstallCopy(std::string source, std::string destination);

    // Copies; true when everything was copied (the files left as they were aside).
    bool Run();

    // The names the volume folders got in the destination, in the order copied: (name in the data
    // folder, name in the destination).
    const std::vector<std::pair<std::string, std::string>>& GetVolumes() const { return m_Volumes; }
    // What went under another name than its own in the data folder, as its name was taken there:
    // (name in the data folder, name in the destination), volume folders and files alike.
    const std::vector<std::pair<std::string, std::string>>& GetRenamed() const { return m_Renamed; }
    // The files of the destination that were there already and were left as they were.
    const std::vector<std::string>& GetFilesLeft() const { return m_FilesLeft; }
    // What failed: "<source> could not be copied to <target>: <the system's reason>", or the folder
    // that could not be read or made; empty after a whole copy.
    const std::string& GetFailure() const { return m_Failure; }

private:
    bool CopyFolder(const std::string& source, const std::string& target);
    // The copy goes only where nothing is; with `placed`, a name taken meanwhile makes it take the next
    // free one, told there; without, a taken name fails the copy.
    bool CopyFile(const std::string& source, const std::string& target, std::string* placed);
    bool Fail(const std::string& what, int error);
    void TakeBack();

    std::string m_Source;
    std::string m_Destination;
    std::vector<std::pair<std::string, std::string>> m_Volumes;
    std::vector<std::pair<std::string, std::string>> m_Renamed;
    std::vector<std::string> m_FilesLeft;
    // Every file and folder this copy made, in the order made, which a failure removes.
    std::vector<std::string> m_Made;
    std::string m_Failure;
};

} // namespace Glimmer
