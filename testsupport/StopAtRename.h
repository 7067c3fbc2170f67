#pragma once

#include "PreloadedLibrary.h"
#include "ScopedVariable.h"

#include <string>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile stop themselves (SIGSTOP) at their
// `count`-th rename of a file into a folder below `folder`, counted from the moment the test arms them
// (Arm), before the rename is made, through a small library of the tests' preloaded into them: a test
// then kills the program at that step of a store, as a power cut would, at a point it waited for
// (StopAtCopy::WaitUntilStopped) rather than after a fixed pause. The environment is given back as it
// was when the object goes.
class StopAtRename {
public:
    // `armed` is a file of the test's that the programs look for at each rename: none is counted while
    // it is not there.
    StopAtRename(const std::string& folder, int count, const std::string& armed);
    StopAtRename(const StopAtRename&) = delete;
    StopAtRename& operator=(const StopAtRename&) = delete;

    // From now on the renames count.
    bool Arm() const;

private:
    std::string m_Armed;
    ScopedVariable m_Folder;
    ScopedVariable m_Count;
    ScopedVariable m_ArmedVariable;
    PreloadedLibrary m_Library;
};

} // namespace OrvaneTest
