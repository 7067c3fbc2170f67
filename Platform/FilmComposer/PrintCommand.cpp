/*
 * Turns the XML text of a print command into a PrintCommand and works out which of its files may
 * go once the pages are printed. The file reader loads the text and hands it to the text reader,
 * whose checks run in a fixed order and stop at the first that fails, so `error` holds one reason.
 * Read fills the command as it goes, and its caller empties it again on a refusal. DeletableFiles
 * works on the finished command alone: it returns paths and touches no file itself.
 */
#include "FilmComposer/PrintCommand.h"

#include "Win32/CodePage.h"
#include "Win32/FileReplace.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Platform::FilmComposer {
namespace {

// The largest command file read: a list of paths.
constexpr std::uint64_t LargestCommandFile = 16u << 20;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// `what` opens the message, as in: the template "Templates/a.rpt" is not an absolute path. The
// first character decides; whether the file exists is not looked at here.
bool Absolute(const std::string& path, const char* what, std::string& error) {
    if (path.empty() || path.front() != '/') {
        error = std::string(what) + " " + Quoted(path) + " is not an absolute path";
        return false;
    }
    return true;
}

// "true" or "false"; an absent flag allows nothing.
bool Flag(const pugi::xml_node node, const char* name, bool& value, std::string& error) {
    const pugi::xml_attribute attribute = node.attribute(name);
    const std::string text = attribute.value();
    // pugixml gives an absent attribute the value "", so the attribute itself is tested: left out
    // it means false, while deleteImages="" is present and is refused below.
    if (!attribute || text == "false") {
        value = false;
        return true;
    }
    if (text == "true") {
        value = true;
        return true;
    }
    error = std::string("its \"") + name + "\" is " + Quoted(text) + ", neither \"true\" nor \"false\"";
    return false;
}

bool Read(const std::string& text, PrintCommand& command, std::string& error) {
    std::u16string wide;
    // The wide text is thrown away: the conversion serves only as the UTF-8 check. Empty text
    // skips it and is refused by the parser, which finds no element in it.
    if (!text.empty() && !Win32::MultiByteToWide(Win32::CodePageUtf8, text, wide)) {
        error = "the text is not UTF-8";
        return false;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // pugixml accepts several elements at the top level, so they are counted here. With no element
    // at all the parse itself has failed, which leaves two or more for the second message.
    const auto elements = std::count_if(document.begin(), document.end(),
                                        [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (!parsed || elements != 1) {
        error = std::string("the XML is not well formed (") +
                (!parsed ? parsed.description() + std::string(" at byte ") + std::to_string(parsed.offset)
                         : std::string("more than one root element")) +
                ")";
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "FilmComposerCommand") != 0) {
        error = "it is no print command (a \"FilmComposerCommand\" document)";
        return false;
    }
    const pugi::xml_node templateNode = root.child("template");
    if (!templateNode || std::string(templateNode.attribute("path").value()).empty()) {
        error = "it names no template (a \"template\" with its \"path\")";
        return false;
    }
    command.templatePath = templateNode.attribute("path").value();
    if (!Absolute(command.templatePath, "the template", error))
        return false;
    const pugi::xml_node shots = root.child("screenshots");
    if (!shots) {
        error = "it has no \"screenshots\"";
        return false;
    }
    if (!Flag(shots, "deleteImages", command.deleteImages, error) ||
        !Flag(shots, "deleteOverlayFiles", command.deleteOverlayFiles, error))
        return false;
    for (const pugi::xml_node shot : shots.children("screenshot")) {
        CommandImage image{shot.attribute("dcmfile").value(), shot.attribute("overlayfile").value()};
        if (image.image.empty()) {
            error = "a \"screenshot\" names no image (its \"dcmfile\")";
            return false;
        }
        if (!Absolute(image.image, "the image", error) ||
            (!image.overlay.empty() && !Absolute(image.overlay, "the overlay file", error)))
            return false;
        command.images.push_back(std::move(image));
    }
    if (command.images.empty()) {
        error = "it names no image to print";
        return false;
    }
    const pugi::xml_node gallery = root.child("imagegallery").child("ScreenShots");
    // Unlike the flags above, this one refuses nothing: any value but "true" just collects no
    // overlays. A missing gallery needs no check of its own, as pugixml answers look-ups on an
    // empty node with empty nodes and values.
    if (std::strcmp(gallery.attribute("deleteOverlayFiles").value(), "true") == 0)
        for (const pugi::xml_node shot : gallery.children("ScreenShot")) {
            const std::string overlay = shot.attribute("overlayfile").value();
            if (!overlay.empty() && overlay.front() == '/')
                command.galleryOverlays.push_back(overlay);
        }
    return true;
}

} // namespace

// Emptied first, so that images of an earlier read do not stay in front of the new ones, and again
// after a refusal. On success `error` keeps whatever it held, so only the return value tells the
// outcome.
bool ReadPrintCommand(const std::string& text, PrintCommand& command, std::string& error) {
    command = PrintCommand();
    if (Read(text, command, error))
        return true;
    command = PrintCommand();
    return false;
}

bool ReadPrintCommandFile(const std::string& path, PrintCommand& command, std::string& error) {
    command = PrintCommand();
    std::string text;
    // Cleared so that a failure that sets no errno is not reported with an older one; 0 then picks
    // the message about the file's kind and size.
    errno = 0;
    if (!Win32::ReadFileContents(path, text, LargestCommandFile)) {
        // Saved at once, as building the strings below may change errno.
        const int reason = errno;
        error = "it cannot be read" +
                (reason != 0 ? " (" + std::string(std::strerror(reason)) + ")"
                             : std::string(" (no regular file of at most 16 MB)"));
        return false;
    }
    return ReadPrintCommand(text, command, error);
}

std::vector<std::string> DeletableFiles(const PrintCommand& command) {
    // `role` picks which of an image's two paths is compared, so one search serves both.
    const auto named = [&command](const std::string& file, std::string CommandImage::*role) {
        return std::any_of(command.images.begin(), command.images.end(),
                           [&](const CommandImage& image) { return image.*role == file; });
    };
    // A file goes only when every part it plays in the command may go: an image kept is kept even
    // where another image names it as its overlay file.
    const auto allowed = [&](const std::string& file) {
        // With deleteImages off and the images (a.dcm, a.xml) and (b.dcm, a.dcm), a.dcm comes up
        // as an overlay but is also named as an image: the first condition fails and it stays.
        return (command.deleteImages || !named(file, &CommandImage::image)) &&
               (command.deleteOverlayFiles || !named(file, &CommandImage::overlay));
    };
    std::vector<std::string> files;
    const auto add = [&files, &command](const std::string& file) {
        // Empty overlay paths reach this point too and are dropped here; the list keeps the order
        // in which files are first met.
        if (!file.empty() && file != command.templatePath &&
            std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    };
    for (const CommandImage& image : command.images) {
        if (command.deleteImages && allowed(image.image))
            add(image.image);
        if (command.deleteOverlayFiles && allowed(image.overlay))
            add(image.overlay);
    }
    // The gallery's overlay files, unless the printed images name them.
    for (const std::string& overlay : command.galleryOverlays)
        if (!named(overlay, &CommandImage::image) && !named(overlay, &CommandImage::overlay))
            add(overlay);
    return files;
}

} // namespace Platform::FilmComposer
