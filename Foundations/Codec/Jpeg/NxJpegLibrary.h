#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg-turbo's error manager made to report through the debug channel and to jump back to the
// call that went wrong instead of ending the process.
struct NxJpegErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf jump;
    bool decoder = true;
};

void NxJpegInstallErrorManager(NxJpegErrorManager& manager, bool decoder);

// Runs one library call; false when it ended in a fatal error. The call must not leave C++ objects
// with destructors between here and the library.
template <typename F> bool NxJpegGuarded(NxJpegErrorManager& manager, F&& call) {
    if (setjmp(manager.jump) != 0)
        return false;
    call();
    return true;
}

// The text of a message from one of the IJG builds, sent to the debug channel.
void NxJpegReportMessage(bool decoder, const char* text);
