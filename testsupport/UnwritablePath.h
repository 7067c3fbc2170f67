#pragma once

#include <string>
#include <utility>

namespace OrvaneTest {

// A file that whoever runs the test cannot open for writing, or a folder that they can neither add an
// entry to nor rename or remove one in, for the object's life. Taking the write permission away stops
// an ordinary user; the superuser (as the test command runs on a build machine) passes over
// permissions, so the file or folder then gets the immutable attribute, which stops the superuser
// too. The files already in such a folder stay writable in both cases. The path is given back as it
// was when the object goes.
class UnwritablePath {
public:
    explicit UnwritablePath(std::string path);
    ~UnwritablePath();
    UnwritablePath(const UnwritablePath&) = delete;
    UnwritablePath& operator=(const UnwritablePath&) = delete;

    // Whether the path cannot be written now; if not, Failure() says why (a file system that takes
    // no immutable attribute, for instance).
    bool IsSet() const { return m_Set; }
    const std::string& Failure() const { return m_Failure; }

private:
    std::string m_Path;
    unsigned m_Mode = 0;
    bool m_ModeChanged = false;
    bool m_Immutable = false;
    bool m_Set = false;
    std::string m_Failure;
};

} // namespace OrvaneTest
