/* Preloaded into a program of a test's (StopAtRename.h): once the file named by ORVANE_STOP_RENAME_ARMED
   exists, the program stops itself (SIGSTOP) at the rename into a folder below ORVANE_STOP_RENAME_BELOW
   that ORVANE_STOP_RENAME_AT counts (from 1), before the rename is made, so that the test may kill it
   there, as a power cut would. Every rename is the system's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_int g_Renames;

/* Whether the folder of the target (a path relative to the folder open as `at`) lies below the folder
   named, links resolved. */
static int TargetIsBelow(int at, const char* to) {
    const char* folder = getenv("ORVANE_STOP_RENAME_BELOW");
    char path[PATH_MAX];
    char resolved[PATH_MAX];
    if (folder == NULL || *folder == '\0' || to == NULL)
        return 0;
    if (to[0] == '/' || at == AT_FDCWD) {
        if (snprintf(path, sizeof path, "%s", to) >= (int)sizeof path)
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", at);
        const ssize_t length = readlink(link, path, sizeof path - 1);
        if (length <= 0)
            return 0;
        path[length] = '\0';
        const size_t used = strlen(path);
        if (snprintf(path + used, sizeof path - used, "/%s", to) >= (int)(sizeof path - used))
            return 0;
    }
    char* slash = strrchr(path, '/');
    if (slash == NULL)
        return 0;
    *slash = '\0';
    if (realpath(*path == '\0' ? "/" : path, resolved) == NULL)
        return 0;
    const size_t size = strlen(folder);
    return strncmp(resolved, folder, size) == 0 && (resolved[size] == '/' || resolved[size] == '\0');
}

static void StopIfCounted(int at, const char* to) {
    const char* armed = getenv("ORVANE_STOP_RENAME_ARMED");
    if (armed == NULL || access(armed, F_OK) != 0 || !TargetIsBelow(at, to))
        return;
    const char* count = getenv("ORVANE_STOP_RENAME_AT");
    if (atomic_fetch_add(&g_Renames, 1) + 1 == (count != NULL ? atoi(count) : 1))
        raise(SIGSTOP);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    StopIfCounted(AT_FDCWD, to);
    if (real == NULL)
        real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    return real(from, to);
}

int renameat(int fromAt, const char* from, int toAt, const char* to) {
    static int (*real)(int, const char*, int, const char*);
    StopIfCounted(toAt, to);
    if (real == NULL)
        real = (int (*)(int, const char*, int, const char*))dlsym(RTLD_NEXT, "renameat");
    return real(fromAt, from, toAt, to);
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned flags) {
    static int (*real)(int, const char*, int, const char*, unsigned);
    StopIfCounted(toAt, to);
    if (real == NULL)
        real = (int (*)(int, const char*, int, const char*, unsigned))dlsym(RTLD_NEXT, "renameat2");
    return real(fromAt, from, toAt, to, flags);
}
