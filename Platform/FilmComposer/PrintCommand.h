#pragma once

#include <string>
#include <vector>

namespace Platform::FilmComposer {

// One image a print command hands over: its DICOM file and the overlay side file of what is drawn on
// it (empty when nothing is).
struct CommandImage {
    std::string image;
    std::string overlay;
};

// What a print command file ("FilmComposerCommand" document) asks: the template whose pages are
// printed, the images that fill them in the command's order, and what may be deleted once printed.
struct PrintCommand {
    std::string templatePath;
    std::vector<CommandImage> images;
    bool deleteImages = false;
    bool deleteOverlayFiles = false;
    // The overlay files written for the gallery's pictures ("imagegallery", "ScreenShots"), when its
    // "deleteOverlayFiles" allows them deleted: nothing prints them.
    std::vector<std::string> galleryOverlays;
};

// Reads a print command document: UTF-8 XML, root "FilmComposerCommand" holding a "template" (its
// "path") and "screenshots" (its "deleteImages" and "deleteOverlayFiles", "true" or "false", "false"
// when absent) with one "screenshot" per image ("dcmfile", and "overlayfile", empty or absent for
// none); of the gallery's part ("imagegallery") only the overlay files it allows deleted are read (the
// absolute paths among them: an overlay that could not be written is there as its text). Refused, with
// the reason in `error` and the
// command left empty: a text that is not well-formed XML or not UTF-8, another kind of document, no
// template path, no image, an image without its file, a path that is not absolute, a deletion flag
// that is neither "true" nor "false".
bool ReadPrintCommand(const std::string& text, PrintCommand& command, std::string& error);

// The same from the file; one that cannot be read whole, is not a regular file or is larger than a
// command file gets (16 MB) is refused with the reason.
bool ReadPrintCommandFile(const std::string& path, PrintCommand& command, std::string& error);

// What the command allows to be deleted once its pages are printed, each file once: the images' files
// with "deleteImages", the overlay files with "deleteOverlayFiles", the gallery's overlay files; never
// the template.
std::vector<std::string> DeletableFiles(const PrintCommand& command);

} // namespace Platform::FilmComposer
