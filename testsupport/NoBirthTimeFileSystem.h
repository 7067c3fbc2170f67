#pragma once

#include <string>

#include <sys/types.h>

namespace OrvaneTest {

// A drive as a FAT drive mounted through FUSE is seen, for the object's life: a file system of our own
// through FUSE over the backing folder, mounted over an empty folder of the test's, which reports no
// birth time of any file and hands inode numbers out afresh at each mount (the first free number goes
// to the next name looked at, one a removal freed among them), so that a later file under a name may
// have the device and inode an earlier one had. It needs the right to mount (/dev/fuse); where none may
// be mounted, IsMounted() is false and Failure() says why.
class NoBirthTimeFileSystem {
public:
    NoBirthTimeFileSystem(std::string backing, std::string folder);
    ~NoBirthTimeFileSystem();
    NoBirthTimeFileSystem(const NoBirthTimeFileSystem&) = delete;
    NoBirthTimeFileSystem& operator=(const NoBirthTimeFileSystem&) = delete;

    bool IsMounted() const { return m_Mounted; }
    const std::string& Failure() const { return m_Failure; }
    // Unmounted and mounted again: every inode number is handed out afresh. False, Failure() telling
    // why, when the mount did not come back.
    bool Remount();

private:
    bool Mount();
    void Unmount();

    std::string m_Backing;
    std::string m_Folder;
    pid_t m_Server = -1;
    bool m_Mounted = false;
    std::string m_Failure;
};

// For the object's life an ext4 file system of the size given ("8m") in an image file of its own, mounted
// over an empty folder of the test's through a loop device, which needs the right to mount and the
// system's mkfs.ext4; where none may be mounted, IsMounted() is false and Failure() says why.
class Ext4Image {
public:
    Ext4Image(std::string image, std::string folder, const std::string& size);
    ~Ext4Image();
    Ext4Image(const Ext4Image&) = delete;
    Ext4Image& operator=(const Ext4Image&) = delete;

    bool IsMounted() const { return m_Mounted; }
    const std::string& Failure() const { return m_Failure; }

private:
    std::string m_Image;
    std::string m_Folder;
    bool m_Mounted = false;
    std::string m_Failure;
};

} // namespace OrvaneTest
