#pragma once

// Folder listing for the data-set classes: opendir, readdir, rewinddir and closedir. Linux has the
// interface itself, so this header only gives it one place to come from.
#include <dirent.h>
