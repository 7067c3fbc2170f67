/* Preloaded into a program of a test's (NoFileModes.h): below the folder named by ORVANE_NO_MODES_BELOW
   the calls that give a file its mode answer ENOSYS, as a FAT drive mounted through FUSE answers them.
   Everywhere else they are the system's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* With no folder named, or an empty one, nothing counts as below it, so each call goes to the
   system. */
static int IsBelow(const char* path) {
    const char* folder = getenv("ORVANE_NO_MODES_BELOW");
    if (folder == NULL || *folder == '\0' || path == NULL)
        return 0;
    const size_t length = strlen(folder);
    /* The character after the prefix must end a path component: with /tmp/a, both /tmp/a and
       /tmp/a/b match, /tmp/ab does not. It is read only once the whole prefix has matched, so it
       lies within the path or is its end. */
    return strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

static int PathIsBelow(const char* path) {
    char full[PATH_MAX];
    /* A path that cannot be resolved, such as a missing file, is compared as given. */
    return IsBelow(realpath(path, full) != NULL ? full : path);
}

static int DescriptorIsBelow(int descriptor) {
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    /* readlink writes no terminator, so one byte is kept free for it. */
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    return IsBelow(path);
}

int fchmod(int descriptor, mode_t mode) {
    static int (*real)(int, mode_t);
    if (DescriptorIsBelow(descriptor)) {
        errno = ENOSYS;
        return -1;
    }
    /* RTLD_NEXT skips this library's own fchmod, which would otherwise call itself. */
    if (real == NULL)
        real = (int (*)(int, mode_t))dlsym(RTLD_NEXT, "fchmod");
    return real(descriptor, mode);
}

int chmod(const char* path, mode_t mode) {
    static int (*real)(const char*, mode_t);
    if (PathIsBelow(path)) {
        errno = ENOSYS;
        return -1;
    }
    if (real == NULL)
        real = (int (*)(const char*, mode_t))dlsym(RTLD_NEXT, "chmod");
    return real(path, mode);
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) {
    static int (*real)(int, const char*, mode_t, int);
    /* An absolute path makes the folder descriptor irrelevant, and AT_FDCWD has no entry under
       /proc/self/fd. */
    if ((path[0] == '/' || folder == AT_FDCWD) ? PathIsBelow(path) : DescriptorIsBelow(folder)) {
        errno = ENOSYS;
        return -1;
    }
    if (real == NULL)
        real = (int (*)(int, const char*, mode_t, int))dlsym(RTLD_NEXT, "fchmodat");
    return real(folder, path, mode, flags);
}
