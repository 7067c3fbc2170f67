/* Preloaded into a program of a test's (FileOpenWatch.h): each open of a file below the folder named by
   ORVANE_OPEN_WATCH_BELOW is written as a line "open <path>" to the file ORVANE_OPEN_WATCH_LOG, and when
   the file is closed, "read <path> <bytes>" with the bytes read through it. An open of the file named by
   ORVANE_OPEN_WATCH_HOLD first writes "held <path>", then waits until the file ORVANE_OPEN_WATCH_RELEASE
   is there. Everything else is the system's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#define WATCHED_DESCRIPTORS 65536

/* The path of each watched descriptor and the bytes read through it. */
static char* g_Paths[WATCHED_DESCRIPTORS];
static long long g_Bytes[WATCHED_DESCRIPTORS];

static int (*RealOpenAt(void))(int, const char*, int, ...) {
    static int (*real)(int, const char*, int, ...);
    if (real == NULL)
        real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
    return real;
}

static int IsWatched(const char* path) {
    const char* folder = getenv("ORVANE_OPEN_WATCH_BELOW");
    if (folder == NULL || *folder == '\0' || path == NULL)
        return 0;
    const size_t length = strlen(folder);
    return strncmp(path, folder, length) == 0 && path[length] == '/';
}

static void Note(const char* what, const char* path, long long bytes) {
    const char* log = getenv("ORVANE_OPEN_WATCH_LOG");
    if (log == NULL || *log == '\0')
        return;
    char line[4200];
    const int length = bytes >= 0 ? snprintf(line, sizeof line, "%s %s %lld\n", what, path, bytes)
                                  : snprintf(line, sizeof line, "%s %s\n", what, path);
    if (length <= 0 || (size_t)length >= sizeof line)
        return;
    const int saved = errno;
    const int descriptor = RealOpenAt()(AT_FDCWD, log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ssize_t written = write(descriptor, line, (size_t)length);
        (void)written;
        close(descriptor);
    }
    errno = saved;
}

static void WaitIfHeld(const char* path) {
    const char* held = getenv("ORVANE_OPEN_WATCH_HOLD");
    const char* release = getenv("ORVANE_OPEN_WATCH_RELEASE");
    if (held == NULL || release == NULL || strcmp(held, path) != 0)
        return;
    Note("held", path, -1);
    const int saved = errno;
    const struct timespec pause = {0, 5 * 1000 * 1000};
    while (access(release, F_OK) != 0)
        nanosleep(&pause, NULL);
    errno = saved;
}

static int Opened(const char* path, int descriptor) {
    if (descriptor >= 0 && descriptor < WATCHED_DESCRIPTORS) {
        char* copy = strdup(path);
        __atomic_store_n(&g_Bytes[descriptor], 0, __ATOMIC_RELAXED);
        char* before = __atomic_exchange_n(&g_Paths[descriptor], copy, __ATOMIC_ACQ_REL);
        free(before);
        Note("open", path, -1);
    }
    return descriptor;
}

static int WatchedOpen(int folder, const char* path, int flags, mode_t mode) {
    const int watched = IsWatched(path);
    if (watched)
        WaitIfHeld(path);
    const int descriptor = RealOpenAt()(folder, path, flags, mode);
    return watched ? Opened(path, descriptor) : descriptor;
}

static mode_t ModeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

/* The calls that open a file by its path, from the working folder or from a folder's descriptor. */
#define OPEN_BY_PATH(name)                                                                                     \
    int name(const char* path, int flags, ...) {                                                               \
        va_list arguments;                                                                                     \
        va_start(arguments, flags);                                                                            \
        const mode_t mode = ModeOf(flags, arguments);                                                          \
        va_end(arguments);                                                                                     \
        return WatchedOpen(AT_FDCWD, path, flags, mode);                                                       \
    }
#define OPEN_IN_FOLDER(name)                                                                                   \
    int name(int folder, const char* path, int flags, ...) {                                                   \
        va_list arguments;                                                                                     \
        va_start(arguments, flags);                                                                            \
        const mode_t mode = ModeOf(flags, arguments);                                                          \
        va_end(arguments);                                                                                     \
        return WatchedOpen(folder, path, flags, mode);                                                         \
    }
OPEN_BY_PATH(open)
OPEN_BY_PATH(open64)
OPEN_IN_FOLDER(openat)
OPEN_IN_FOLDER(openat64)

static FILE* WatchedFopen(const char* name, const char* path, const char* mode) {
    static FILE* (*real)(const char*, const char*);
    if (real == NULL)
        real = (FILE * (*)(const char*, const char*)) dlsym(RTLD_NEXT, name);
    const int watched = IsWatched(path);
    if (watched)
        WaitIfHeld(path);
    FILE* file = real(path, mode);
    if (watched && file != NULL)
        Opened(path, fileno(file));
    return file;
}

FILE* fopen(const char* path, const char* mode) {
    return WatchedFopen("fopen", path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return WatchedFopen("fopen64", path, mode);
}

static void Counted(int descriptor, ssize_t got) {
    if (got > 0 && descriptor >= 0 && descriptor < WATCHED_DESCRIPTORS &&
        __atomic_load_n(&g_Paths[descriptor], __ATOMIC_ACQUIRE) != NULL)
        __atomic_fetch_add(&g_Bytes[descriptor], (long long)got, __ATOMIC_RELAXED);
}

ssize_t read(int descriptor, void* buffer, size_t count) {
    static ssize_t (*real)(int, void*, size_t);
    if (real == NULL)
        real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
    const ssize_t got = real(descriptor, buffer, count);
    Counted(descriptor, got);
    return got;
}

/* The reads by position, counted as the plain reads are. */
#define READ_AT(name)                                                                                          \
    ssize_t name(int descriptor, void* buffer, size_t count, off_t offset) {                                  \
        static ssize_t (*real)(int, void*, size_t, off_t);                                                     \
        if (real == NULL)                                                                                      \
            real = (ssize_t(*)(int, void*, size_t, off_t))dlsym(RTLD_NEXT, #name);                             \
        const ssize_t got = real(descriptor, buffer, count, offset);                                           \
        Counted(descriptor, got);                                                                              \
        return got;                                                                                            \
    }
READ_AT(pread)
READ_AT(pread64)

/* A watched descriptor about to be closed: its reads noted, and it is watched no longer. */
static void Closing(int descriptor) {
    if (descriptor < 0 || descriptor >= WATCHED_DESCRIPTORS)
        return;
    char* path = __atomic_exchange_n(&g_Paths[descriptor], NULL, __ATOMIC_ACQ_REL);
    if (path != NULL) {
        Note("read", path, __atomic_load_n(&g_Bytes[descriptor], __ATOMIC_RELAXED));
        free(path);
    }
}

int close(int descriptor) {
    static int (*real)(int);
    if (real == NULL)
        real = (int (*)(int))dlsym(RTLD_NEXT, "close");
    Closing(descriptor);
    return real(descriptor);
}

int fclose(FILE* file) {
    static int (*real)(FILE*);
    if (real == NULL)
        real = (int (*)(FILE*))dlsym(RTLD_NEXT, "fclose");
    Closing(file != NULL ? fileno(file) : -1);
    return real(file);
}
