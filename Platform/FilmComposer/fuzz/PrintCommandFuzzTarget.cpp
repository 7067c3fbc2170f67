// One fuzz entry for the reader of the print application's command files: any bytes as the file's
// text. A command it accepts names an absolute template and at least one image, every file by an
// absolute path; what it allows deleted is never the template, each file once; it reads the same again.
#include "FilmComposer/PrintCommand.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Absolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Platform::FilmComposer;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PrintCommand command;
    std::string error;
    if (!ReadPrintCommand(text, command, error)) {
        if (error.empty() || !command.images.empty() || !command.templatePath.empty() ||
            !command.galleryOverlays.empty())
            __builtin_trap(); // a refusal says why and keeps nothing
        return 0;
    }
    if (!Absolute(command.templatePath) || command.images.empty())
        __builtin_trap();
    for (const CommandImage& image : command.images)
        if (!Absolute(image.image) || (!image.overlay.empty() && !Absolute(image.overlay)))
            __builtin_trap();
    const std::vector<std::string> deletable = DeletableFiles(command);
    for (std::size_t i = 0; i < deletable.size(); ++i) {
        if (!Absolute(deletable[i]) || deletable[i] == command.templatePath ||
            std::count(deletable.begin(), deletable.end(), deletable[i]) != 1)
            __builtin_trap();
        // An image the command keeps is never deleted, whatever the gallery names.
        if (!command.deleteImages)
            for (const CommandImage& image : command.images)
                if (deletable[i] == image.image)
                    __builtin_trap();
    }
    PrintCommand again;
    if (!ReadPrintCommand(text, again, error) || again.images.size() != command.images.size() ||
        DeletableFiles(again) != deletable)
        __builtin_trap();
    return 0;
}
