#pragma once

#include "PreloadedLibrary.h"
#include "ScopedVariable.h"

#include <map>
#include <optional>
#include <string>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile note each open of a file below the
// folder (and, once it is closed, the bytes read through it) in a log of the watch's, through a small
// library of the tests' preloaded into them (LD_PRELOAD): every call that opens a file by its name,
// whether it names it in full, from the working folder or from a folder's descriptor, each noted under
// the file's full path below the folder as given. With a file to hold (its full path so), each open of
// that file, or only its open number `heldOpen` (from 1), waits until Release. The environment is given
// back as it was when the object goes (the held file released first).
class FileOpenWatch {
public:
    FileOpenWatch(const std::string& folder, const std::string& log, const std::string& held = std::string(),
                  int heldOpen = 0);
    ~FileOpenWatch();
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    // The opens noted so far, by path.
    std::map<std::string, int> Opens() const;
    // The bytes read through the opens of each path closed so far.
    std::map<std::string, long long> BytesRead() const;
    // Whether an open of the held file is waiting (or waited) for Release.
    bool Holding() const;
    // Lets the opens of the held file go on, those waiting and those to come.
    void Release();

private:
    std::string m_Log;
    std::string m_Held;
    ScopedVariable m_Folder, m_LogName;
    std::optional<ScopedVariable> m_Hold, m_Release, m_HoldAt;
    PreloadedLibrary m_Library;
};

} // namespace OrvaneTest
