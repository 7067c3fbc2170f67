/* Preloaded into a program of a test's (FileOpenWatch.h): each open of a file below the folder named by
   ORVANE_OPEN_WATCH_BELOW is written as a line "open <path>" to the file ORVANE_OPEN_WATCH_LOG, and when
   the file is closed, "read <path> <bytes>" with the bytes read through it. Every call that opens a file
   by its name is watched (the open and openat families with the C library's checked forms, creat, fopen
   and freopen), the name taken from the working folder or from the folder's descriptor it is given, and
   logged as the full path below the folder as given, whatever way it was named. An open of the file named
   by ORVANE_OPEN_WATCH_HOLD (each one, or with ORVANE_OPEN_WATCH_HOLD_AT only that open of it, from 1)
   first writes "held <path>", then waits until the file ORVANE_OPEN_WATCH_RELEASE is there. Everything
   else is the system's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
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

/* The path without "." and ".." parts or repeated slashes, in place; an absolute path stays absolute. */
static void Normalise(char* path) {
    char* out = path;
    const char* in = path;
    while (*in != '\0') {
        while (*in == '/')
            ++in;
        const char* end = in;
        while (*end != '\0' && *end != '/')
            ++end;
        const size_t length = (size_t)(end - in);
        if (length == 0)
            break;
        if (length == 2 && in[0] == '.' && in[1] == '.') {
            while (out > path && *(out - 1) != '/')
                --out;
            if (out > path)
                --out;
        } else if (!(length == 1 && in[0] == '.')) {
            *out++ = '/';
            memmove(out, in, length);
            out += length;
        }
        in = end;
    }
    if (out == path)
        *out++ = '/';
    *out = '\0';
}

/* The full path of a name opened from a folder's descriptor (or the working folder), normalised; false
   when the folder cannot be told or the path is too long. */
static int FullPath(int folder, const char* path, char* full, size_t size) {
    if (path == NULL || *path == '\0')
        return 0;
    size_t length = 0;
    if (path[0] != '/') {
        if (folder == AT_FDCWD) {
            if (getcwd(full, size) == NULL)
                return 0;
            length = strlen(full);
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", folder);
            const ssize_t got = readlink(link, full, size - 1);
            if (got <= 0)
                return 0;
            length = (size_t)got;
        }
        if (length + 1 >= size)
            return 0;
        full[length++] = '/';
    }
    const size_t rest = strlen(path);
    if (length + rest + 1 > size)
        return 0;
    memcpy(full + length, path, rest + 1);
    Normalise(full);
    return 1;
}

/* The watched folder as given and with its links resolved (empty when it cannot be), taken once. */
static char g_Given[4096], g_Resolved[4096];
static pthread_once_t g_FolderTaken = PTHREAD_ONCE_INIT;

static void TakeFolder(void) {
    const char* folder = getenv("ORVANE_OPEN_WATCH_BELOW");
    if (folder == NULL || *folder == '\0' || strlen(folder) >= sizeof g_Given)
        return;
    strcpy(g_Given, folder);
    Normalise(g_Given);
    if (realpath(g_Given, g_Resolved) == NULL)
        g_Resolved[0] = '\0';
}

/* Whether the full path lies below the folder, as given or with its links resolved; `shown` gets the
   path with the folder as given. */
static int IsWatched(const char* full, char* shown, size_t size) {
    pthread_once(&g_FolderTaken, TakeFolder);
    const char* bases[2] = {g_Given, g_Resolved};
    for (int i = 0; i < 2; ++i) {
        const size_t length = strlen(bases[i]);
        if (length > 0 && strncmp(full, bases[i], length) == 0 && full[length] == '/' &&
            (size_t)snprintf(shown, size, "%s%s", g_Given, full + length) < size)
            return 1;
    }
    return 0;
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

/* The opens of the held file so far. */
static int g_HeldOpens;

static void WaitIfHeld(const char* path) {
    const char* held = getenv("ORVANE_OPEN_WATCH_HOLD");
    const char* release = getenv("ORVANE_OPEN_WATCH_RELEASE");
    if (held == NULL || release == NULL || strcmp(held, path) != 0)
        return;
    const char* at = getenv("ORVANE_OPEN_WATCH_HOLD_AT");
    const int number = __atomic_add_fetch(&g_HeldOpens, 1, __ATOMIC_ACQ_REL);
    if (at != NULL && *at != '\0' && atoi(at) != number)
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

/* Whether the name opened from the folder is watched; its full path below the folder as given then. */
static int Watched(int folder, const char* path, char* shown, size_t size) {
    char full[4096];
    return FullPath(folder, path, full, sizeof full) && IsWatched(full, shown, size);
}

static int WatchedOpen(int folder, const char* path, int flags, mode_t mode) {
    char shown[4096];
    const int watched = Watched(folder, path, shown, sizeof shown);
    if (watched)
        WaitIfHeld(shown);
    const int descriptor = RealOpenAt()(folder, path, flags, mode);
    return watched ? Opened(shown, descriptor) : descriptor;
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

/* The checked forms the C library's fortified headers call where the flags are not known at compile time. */
int __open_2(const char* path, int flags) {
    return WatchedOpen(AT_FDCWD, path, flags, 0);
}
int __open64_2(const char* path, int flags) {
    return WatchedOpen(AT_FDCWD, path, flags, 0);
}
int __openat_2(int folder, const char* path, int flags) {
    return WatchedOpen(folder, path, flags, 0);
}
int __openat64_2(int folder, const char* path, int flags) {
    return WatchedOpen(folder, path, flags, 0);
}
int creat(const char* path, mode_t mode) {
    return WatchedOpen(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}
int creat64(const char* path, mode_t mode) {
    return WatchedOpen(AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

typedef FILE* (*OpenStream)(const char*, const char*);
typedef FILE* (*ReopenStream)(const char*, const char*, FILE*);

/* The real call of the name, looked up once into the slot given. */
static void* Real(void** slot, const char* name) {
    void* real = __atomic_load_n(slot, __ATOMIC_ACQUIRE);
    if (real == NULL) {
        real = dlsym(RTLD_NEXT, name);
        __atomic_store_n(slot, real, __ATOMIC_RELEASE);
    }
    return real;
}

/* A stream opened by its name (freopen's onto the stream it is given). */
static FILE* WatchedFopen(OpenStream open, ReopenStream reopen, const char* path, const char* mode, FILE* stream) {
    char shown[4096];
    const int watched = Watched(AT_FDCWD, path, shown, sizeof shown);
    if (watched)
        WaitIfHeld(shown);
    FILE* file = reopen != NULL ? reopen(path, mode, stream) : open(path, mode);
    if (watched && file != NULL)
        Opened(shown, fileno(file));
    return file;
}

#define FOPEN(name)                                                                                            \
    FILE* name(const char* path, const char* mode) {                                                           \
        static void* real;                                                                                     \
        return WatchedFopen((OpenStream)Real(&real, #name), NULL, path, mode, NULL);                           \
    }
#define FREOPEN(name)                                                                                          \
    FILE* name(const char* path, const char* mode, FILE* stream) {                                             \
        static void* real;                                                                                     \
        ReopenStream reopen = (ReopenStream)Real(&real, #name);                                                \
        /* Without a name it only changes the stream's mode. */                                                \
        return path == NULL ? reopen(path, mode, stream) : WatchedFopen(NULL, reopen, path, mode, stream);     \
    }
FOPEN(fopen)
FOPEN(fopen64)
FREOPEN(freopen)
FREOPEN(freopen64)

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
