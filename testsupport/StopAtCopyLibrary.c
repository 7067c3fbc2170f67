/* Preloaded into a program of a test's (StopAtCopy.h): the program stops itself (SIGSTOP) at its copy of
   bytes into a file below the folder named by ORVANE_STOP_COPY_BELOW that ORVANE_STOP_COPY_AT counts
   (copy_file_range calls into such files, from 1), so that the test may kill it there. The copy itself,
   and every other, is the system's. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static atomic_int g_Copies;

static int DescriptorIsBelow(int descriptor) {
    const char* folder = getenv("ORVANE_STOP_COPY_BELOW");
    char link[64];
    char path[PATH_MAX];
    if (folder == NULL || *folder == '\0')
        return 0;
    snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    const size_t size = strlen(folder);
    return strncmp(path, folder, size) == 0 && path[size] == '/';
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t length, unsigned flags) {
    static ssize_t (*real)(int, off64_t*, int, off64_t*, size_t, unsigned);
    if (DescriptorIsBelow(out)) {
        const char* at = getenv("ORVANE_STOP_COPY_AT");
        const int count = at != NULL ? atoi(at) : 1;
        if (atomic_fetch_add(&g_Copies, 1) + 1 == count)
            raise(SIGSTOP);
    }
    if (real == NULL)
        real = (ssize_t(*)(int, off64_t*, int, off64_t*, size_t, unsigned))dlsym(RTLD_NEXT, "copy_file_range");
    return real(in, inOffset, out, outOffset, length, flags);
}
