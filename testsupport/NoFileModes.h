#pragma once

#include "PreloadedLibrary.h"
#include "ScopedVariable.h"

#include <string>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile find the folder (and what lies below
// it) on a drive that keeps no modes, as a FAT drive mounted through FUSE is: chmod and fchmod there
// answer ENOSYS, through a small library of the tests' preloaded into them (LD_PRELOAD). Elsewhere they
// work as the system's. The environment is given back as it was when the object goes.
class NoFileModes {
public:
    explicit NoFileModes(const std::string& folder);
    NoFileModes(const NoFileModes&) = delete;
    NoFileModes& operator=(const NoFileModes&) = delete;

private:
    ScopedVariable m_Folder;
    PreloadedLibrary m_Library;
};

} // namespace OrvaneTest
