#pragma once

#include <string>
#include <vector>

namespace OrvaneTest {

// A file that whoever runs the test cannot read, for the object's life, as the calling thread asks:
// its mode refuses everybody. The superuser (as the test command runs on a build machine) reads
// whatever the mode says, so for it the calling thread also runs without the two capabilities that
// pass over the modes (reading, and searching folders) until the object goes; the threads it starts
// meanwhile inherit that. A program started for the test reads the file as root still: start it under
// `setpriv --bounding-set -dac_override,-dac_read_search` (ProgramPrefix). The mode comes back and the
// thread gets its capabilities again when the object goes.
class UnreadableFile {
public:
    explicit UnreadableFile(std::string path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Whether the file cannot be read now; if not, Failure() says why.
    bool IsSet() const { return m_Set; }
    const std::string& Failure() const { return m_Failure; }

    // The words before a program's command that start it without those capabilities when the test runs
    // as the superuser; empty otherwise.
    static std::vector<std::string> ProgramPrefix();

private:
    std::string m_Path;
    unsigned m_Mode = 0;
    bool m_ModeChanged = false;
    bool m_CapabilitiesDropped = false;
    bool m_Set = false;
    std::string m_Failure;
};

} // namespace OrvaneTest
