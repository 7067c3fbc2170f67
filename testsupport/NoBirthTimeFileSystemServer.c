// A file system through FUSE over a folder of the test's, as a FAT drive mounted through FUSE is seen:
// no birth time, and inode numbers handed out afresh at each mount, a number freed by a removal given to
// the next new name (NoBirthTimeFileSystem.h). Usage: <program> <backing folder> <mount point>.
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE

#include <fuse3/fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

// The backing folder, opened once in main before the mount. Paths are resolved against this
// descriptor, so they do not depend on the working directory.
static int g_Backing = -1;

// The inode number of each name looked at in this mount, by its path; one handed out is the lowest that
// no name holds now.
struct Numbered {
    char* path;
    ino_t inode;
};
// The first g_Count of g_Room entries are in use, in no lasting order. The table has no lock,
// which holds only because main runs FUSE on a single thread.
static struct Numbered* g_Numbers = NULL;
static size_t g_Count = 0;
static size_t g_Room = 0;

// Gives g_Count, one past the last entry, when the path has no number.
static size_t Find(const char* path) {
    for (size_t i = 0; i < g_Count; ++i)
        if (strcmp(g_Numbers[i].path, path) == 0)
            return i;
    return g_Count;
}

// Gives a path its number, handing one out on the first look. The root is always 1 and never
// enters the table, so the others start at 2.
static ino_t NumberOf(const char* path) {
    if (strcmp(path, "/") == 0)
        return 1;
    const size_t found = Find(path);
    if (found < g_Count)
        return g_Numbers[found].inode;
    ino_t free = 2;
    // The table is not sorted, so passes repeat until one meets no clash. With 3 and 2 held in
    // that order, the first pass moves from 2 to 3, the second from 3 to 4, and the third finds 4
    // free.
    for (int taken = 1; taken;) {
        taken = 0;
        for (size_t i = 0; i < g_Count; ++i)
            if (g_Numbers[i].inode == free) {
                ++free;
                taken = 1;
            }
    }
    if (g_Count == g_Room) {
        g_Room = g_Room == 0 ? 64 : g_Room * 2;
        g_Numbers = realloc(g_Numbers, g_Room * sizeof *g_Numbers);
        if (g_Numbers == NULL)
            abort();
    }
    // The table outlives the request, so it keeps its own copy of the path.
    g_Numbers[g_Count].path = strdup(path);
    g_Numbers[g_Count].inode = free;
    return g_Numbers[g_Count++].inode;
}

// The name and every name below it hold no number any more.
static void Forget(const char* path) {
    const size_t length = strlen(path);
    for (size_t i = 0; i < g_Count;) {
        const char* other = g_Numbers[i].path;
        // The slash test keeps "/ab" when "/a" is forgotten, while "/a/b" goes with it.
        if (strcmp(other, path) == 0 || (strncmp(other, path, length) == 0 && other[length] == '/')) {
            free(g_Numbers[i].path);
            // The last entry fills the gap, and i stays where it is so that this entry is tested
            // too.
            g_Numbers[i] = g_Numbers[--g_Count];
        } else {
            ++i;
        }
    }
}

// The names below `from` are below `to` now, with their numbers.
static void Moved(const char* from, const char* to) {
    const size_t length = strlen(from);
    for (size_t i = 0; i < g_Count; ++i) {
        const char* other = g_Numbers[i].path;
        if (strcmp(other, from) == 0 || (strncmp(other, from, length) == 0 && other[length] == '/')) {
            // Moving "/a" to "/b" turns "/a/x" into "/b/x": the tail kept starts at the length of
            // the old name. Only the path changes, so a renamed file keeps its inode number.
            char* renamed = malloc(strlen(to) + strlen(other + length) + 1);
            if (renamed == NULL)
                abort();
            strcpy(renamed, to);
            strcat(renamed, other + length);
            free(g_Numbers[i].path);
            g_Numbers[i].path = renamed;
        }
    }
}

// The path in the backing folder: "." for the root.
static const char* Backed(const char* path) {
    // The *at calls ignore their folder descriptor when given an absolute path, so the leading
    // slash has to go.
    while (*path == '/')
        ++path;
    return *path == '\0' ? "." : path;
}

static int Answer(int result) {
    // FUSE expects a failure as a negative errno. No other call that may change errno can come
    // between the failed call and this one.
    return result < 0 ? -errno : result;
}

static void* Init(struct fuse_conn_info* connection, struct fuse_config* config) {
    (void)connection;
    // The numbers are ours, and nothing of a name is kept between two looks at it.
    config->use_ino = 1;
    // Without it libfuse would rename an open file to a hidden name instead of removing it, and
    // the number would stay taken.
    config->hard_remove = 1;
    config->attr_timeout = 0;
    config->entry_timeout = 0;
    config->negative_timeout = 0;
    return NULL;
}

// An open file is asked through its descriptor, a name without following a link. The struct stat
// filled here has no field for a birth time, so none is passed on.
static int GetAttributes(const char* path, struct stat* status, struct fuse_file_info* file) {
    const int got = file != NULL ? fstat((int)file->fh, status)
                                 : fstatat(g_Backing, Backed(path), status, AT_SYMLINK_NOFOLLOW);
    if (got != 0)
        return -errno;
    // Reached only when the file exists, so looking for a missing name uses up no number. The
    // backing file's own inode number is replaced.
    status->st_ino = NumberOf(path);
    return 0;
}

static int ReadLink(const char* path, char* buffer, size_t size) {
    // readlinkat writes no terminator, so one byte is kept back for it; a longer target is cut
    // short.
    const ssize_t got = readlinkat(g_Backing, Backed(path), buffer, size - 1);
    if (got < 0)
        return -errno;
    buffer[got] = '\0';
    return 0;
}

static int ReadFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                      struct fuse_file_info* file, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)file;
    (void)flags;
    const int folder = openat(g_Backing, Backed(path), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -errno;
    // From here the listing owns the descriptor and closedir closes it; only a failed fdopendir
    // leaves it to be closed by hand.
    DIR* listing = fdopendir(folder);
    if (listing == NULL) {
        close(folder);
        return -errno;
    }
    // Passing 0 as the next offset makes libfuse take the whole listing in one call, which is why
    // the offset given is ignored. No attributes are passed, so listing a folder hands out no
    // number from the table.
    for (struct dirent* entry; (entry = readdir(listing)) != NULL;)
        if (fill(buffer, entry->d_name, NULL, 0, 0) != 0)
            break;
    closedir(listing);
    return 0;
}

static int MakeFolder(const char* path, mode_t mode) {
    return Answer(mkdirat(g_Backing, Backed(path), mode));
}

static int RemoveFile(const char* path) {
    const int removed = unlinkat(g_Backing, Backed(path), 0);
    // Only a removal that succeeded frees the number, which the next new name looked at may then
    // get.
    if (removed == 0)
        Forget(path);
    return Answer(removed);
}

static int RemoveFolder(const char* path) {
    const int removed = unlinkat(g_Backing, Backed(path), AT_REMOVEDIR);
    if (removed == 0)
        Forget(path);
    return Answer(removed);
}

static int MakeLink(const char* target, const char* path) {
    return Answer(symlinkat(target, g_Backing, Backed(path)));
}

static int Rename(const char* from, const char* to, unsigned int flags) {
    // A FAT drive exchanges no names.
    if (flags & ~RENAME_NOREPLACE)
        return -EINVAL;
    const int renamed = renameat2(g_Backing, Backed(from), g_Backing, Backed(to), flags);
    if (renamed == 0) {
        // The order matters: the number of a replaced target is freed first, then the moved names
        // take its path. The other way round, Forget would drop the entries just moved.
        Forget(to);
        Moved(from, to);
    }
    return Answer(renamed);
}

static int ChangeMode(const char* path, mode_t mode, struct fuse_file_info* file) {
    return Answer(file != NULL ? fchmod((int)file->fh, mode) : fchmodat(g_Backing, Backed(path), mode, 0));
}

static int ChangeOwner(const char* path, uid_t user, gid_t group, struct fuse_file_info* file) {
    return Answer(file != NULL ? fchown((int)file->fh, user, group)
                               : fchownat(g_Backing, Backed(path), user, group, AT_SYMLINK_NOFOLLOW));
}

static int Truncate(const char* path, off_t size, struct fuse_file_info* file) {
    if (file != NULL)
        return Answer(ftruncate((int)file->fh, size));
    const int opened = openat(g_Backing, Backed(path), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return -errno;
    const int cut = ftruncate(opened, size);
    // close may change errno, so the reason is saved first.
    const int reason = errno;
    close(opened);
    return cut == 0 ? 0 : -reason;
}

static int SetTimes(const char* path, const struct timespec times[2], struct fuse_file_info* file) {
    return Answer(file != NULL ? futimens((int)file->fh, times)
                               : utimensat(g_Backing, Backed(path), times, AT_SYMLINK_NOFOLLOW));
}

static int Open(const char* path, struct fuse_file_info* file) {
    // Links in the backing folder are not followed here: the kernel resolves them itself through
    // ReadLink.
    const int opened = openat(g_Backing, Backed(path), (file->flags & ~O_NOFOLLOW) | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return -errno;
    // The descriptor travels in fh to the calls on the open file, until Release closes it.
    file->fh = (uint64_t)opened;
    return 0;
}

static int Create(const char* path, mode_t mode, struct fuse_file_info* file) {
    // Creating hands out no number; the name gets one when its attributes are asked for.
    const int opened = openat(g_Backing, Backed(path), file->flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    if (opened < 0)
        return -errno;
    file->fh = (uint64_t)opened;
    return 0;
}

static int Read(const char* path, char* buffer, size_t size, off_t offset, struct fuse_file_info* file) {
    (void)path;
    // The offset comes with each request, so the descriptor's own position is not used. A short
    // count, or 0 at the end of the file, is passed on as it is.
    const ssize_t got = pread((int)file->fh, buffer, size, offset);
    return got < 0 ? -errno : (int)got;
}

static int Write(const char* path, const char* buffer, size_t size, off_t offset,
                 struct fuse_file_info* file) {
    (void)path;
    const ssize_t put = pwrite((int)file->fh, buffer, size, offset);
    return put < 0 ? -errno : (int)put;
}

static int StatFileSystem(const char* path, struct statvfs* status) {
    (void)path;
    return Answer(fstatvfs(g_Backing, status));
}

static int Release(const char* path, struct fuse_file_info* file) {
    (void)path;
    // FUSE releases an open file once, after its last descriptor is closed, so nothing uses fh
    // after this.
    close((int)file->fh);
    return 0;
}

static int Sync(const char* path, int dataOnly, struct fuse_file_info* file) {
    (void)path;
    return Answer(dataOnly ? fdatasync((int)file->fh) : fsync((int)file->fh));
}

// Operations not set here stay null and are refused or handled by libfuse itself; with no link
// operation, for one, hard links cannot be made.
static const struct fuse_operations Operations = {
    .init = Init,
    .getattr = GetAttributes,
    .readlink = ReadLink,
    .readdir = ReadFolder,
    .mkdir = MakeFolder,
    .unlink = RemoveFile,
    .rmdir = RemoveFolder,
    .symlink = MakeLink,
    .rename = Rename,
    .chmod = ChangeMode,
    .chown = ChangeOwner,
    .truncate = Truncate,
    .utimens = SetTimes,
    .open = Open,
    .create = Create,
    .read = Read,
    .write = Write,
    .statfs = StatFileSystem,
    .release = Release,
    .fsync = Sync,
};

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s <backing folder> <mount point>\n", argv[0]);
        return 2;
    }
    // Opened before the mount, so a wrong folder ends the program with status 2 and nothing
    // mounted.
    g_Backing = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (g_Backing < 0) {
        perror(argv[1]);
        return 2;
    }
    // In the foreground and on one thread: the test ends it by unmounting.
    char* arguments[] = {argv[0], "-f", "-s", "-o", "default_permissions,fsname=orvane-no-birth-time",
                         argv[2], NULL};
    // The 6 leaves out the closing NULL. Staying in the foreground keeps the process that was
    // started as the one that serves, so its parent can wait for it. With default_permissions the
    // kernel checks access by the modes and owners GetAttributes reports.
    return fuse_main(6, arguments, &Operations, NULL);
}
