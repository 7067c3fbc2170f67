/*
 * Lets one process at a time hold a lock and others learn its process id. The constructor opens
 * the file, Take locks it without waiting, and Holder asks the system who has it. When the file
 * could not be opened, Take fails and Holder gives 0.
 */
#include "DiscBurner/JobLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Platform::DiscBurner {
namespace {

std::string LockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat status {};
    if (runtime != nullptr && runtime[0] == '/' && ::stat(runtime, &status) == 0 && S_ISDIR(status.st_mode))
        return std::string(runtime) + "/disc-burner.lock";
    return "/tmp/disc-burner-" + std::to_string(::geteuid()) + ".lock";
}

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    // A length of 0 reaches to the end of the file however long it is, so an empty file can be
    // locked too.
    lock.l_len = 0;
    return lock;
}

} // namespace

JobLock::JobLock() : m_Path(LockPath()) {
    // Never through a link, and only a file of the user's own: in a shared folder another user could
    // have put either there.
    const int descriptor = ::open(m_Path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(descriptor);
        return;
    }
    m_Descriptor = descriptor;
}

JobLock::~JobLock() {
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
}

bool JobLock::Take() {
    if (m_Descriptor < 0)
        return false;
    struct flock lock = WholeFile(F_WRLCK);
    while (::fcntl(m_Descriptor, F_SETLK, &lock) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

pid_t JobLock::Holder() const {
    if (m_Descriptor < 0)
        return 0;
    struct flock lock = WholeFile(F_WRLCK);
    // F_GETLK reports only locks that conflict, and a process's own never do: the holder itself
    // gets 0 here.
    if (::fcntl(m_Descriptor, F_GETLK, &lock) != 0 || lock.l_type == F_UNLCK)
        return 0;
    return lock.l_pid;
}

} // namespace Platform::DiscBurner
