#include "Jpeg/NxJpegLibrary.h"

#include "TraceLog/NxDebuggerString.h"

namespace {

void OutputMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    auto* manager = reinterpret_cast<NxJpegErrorManager*>(info->err);
    NxJpegReportMessage(manager->decoder, text);
}

[[noreturn]] void ErrorExit(j_common_ptr info) {
    info->err->output_message(info);
    auto* manager = reinterpret_cast<NxJpegErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

} // namespace

void NxJpegInstallErrorManager(NxJpegErrorManager& manager, bool decoder) {
    jpeg_std_error(&manager.library);
    manager.library.output_message = OutputMessage;
    manager.library.error_exit = ErrorExit;
    manager.decoder = decoder;
}

void NxJpegReportMessage(bool decoder, const char* text) {
    if (decoder)
        NxDebuggerString("NxDecoderJpegCommon", 86, "NxDecoderJpeg")("%s", text);
    else
        NxDebuggerString("NxEncoderJpegCommon", 88, "NxEncoderJpeg")("%s", text);
}
