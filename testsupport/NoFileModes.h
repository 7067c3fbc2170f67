#pragma once

#include <string>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile find the folder (and what lies below
// it) on a drive that keeps no modes, as a FAT drive mounted through FUSE is: chmod and fchmod there
// answer ENOSYS, through a small library of the tests' preloaded into them (LD_PRELOAD). Elsewhere they
// work as the system's. The environment is given back as it was when the object goes.
class NoFileModes {
public:
    explicit NoFileModes(const std::string& folder);
    ~NoFileModes();
    NoFileModes(const NoFileModes&) = delete;
    NoFileModes& operator=(const NoFileModes&) = delete;

private:
    struct Kept {
        bool set = false;
        std::string value;
    };
    Kept m_Preload, m_Folder, m_Sanitizer;
};

} // namespace OrvaneTest
