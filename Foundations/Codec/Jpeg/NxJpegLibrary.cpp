#include "Jpeg/NxJpegLibrary.h"

#include "Codec/NxDecoderWarnings.h"
#include "TraceLog/NxDebuggerString.h"

namespace {

void OutputMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    auto* manager = reinterpret_cast<NxJpegErrorManager*>(info->err);
    NxJpegReportMessage(manager->decoder, text);
}

// As the library's own: a warning is counted and its first one written, a trace message written up to
// the trace level; a decoder's warnings about the stream's data also reach the thread's watches.
void EmitMessage(j_common_ptr info, int level) {
    jpeg_error_mgr* errors = info->err;
    if (level >= 0) {
        if (errors->trace_level >= level)
            errors->output_message(info);
        return;
    }
    if (errors->num_warnings == 0 || errors->trace_level >= 3)
        errors->output_message(info);
    ++errors->num_warnings;
    if (reinterpret_cast<NxJpegErrorManager*>(errors)->decoder) {
        char text[JMSG_LENGTH_MAX] = {};
        errors->format_message(info, text);
        NxReportDecoderWarning(text);
    }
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
    manager.library.emit_message = EmitMessage;
    manager.decoder = decoder;
}

void NxJpegReportMessage(bool decoder, const char* text) {
    if (decoder)
        NxDebuggerString("NxDecoderJpegCommon", 86, "NxDecoderJpeg")("%s", text);
    else
        NxDebuggerString("NxEncoderJpegCommon", 88, "NxEncoderJpeg")("%s", text);
}
