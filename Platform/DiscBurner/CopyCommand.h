#pragma once

#include <string>
#include <vector>

namespace Platform::DiscBurner {

// One item of a copy command: a file or a folder of this computer and where it goes on the disc.
struct CopyItem {
    // An absolute path, "/" separators, without a trailing separator (but for the root itself).
    std::string source;
    // The place on the disc below its root: "/" followed by the names, "/" separators; "/" alone is the
    // root (a folder's content may go there).
    std::string destination;
    // A folder item copies the folder's content into the destination folder.
    bool folder = false;
};

// What the viewer's copy command file ("FileCopier" document) asks to be written onto the disc, in
// its order.
struct CopyCommand {
    std::vector<CopyItem> items;
};

// Reads a copy command document: UTF-8 XML, root "vantel" of type "FileCopier", its
// "FileCopierCommand" holding "CopyPathes" with one "CopyPath" per item (attributes "Source" and
// "Destination"). Destinations are the disc's paths written with back-slashes, relative to its root
// (a leading back-slash is the root); sources are absolute paths of this computer, a trailing separator
// marking a folder. Back-slashes are read as "/" in both.
// Refused, with the reason in `error`: a text that is not well-formed XML or not valid UTF-8, another
// kind of document, no item at all, an item without a source or a destination, a source that is not an
// absolute path, and a destination that would leave the disc's root (a ".." name, an absolute path of
// this computer: a leading "/", a drive letter, a network path) or that names a folder for a file.
bool ReadCopyCommand(const std::string& text, CopyCommand& command, std::string& error);

// The disc's path ("/" and the names, "/" alone the root) of a place on the disc as the viewer writes
// it ("\Lumetra\velo2-bellmoor", "Glimmer.xml", "\Data\"); refused, with the reason, as a destination of
// a copy command is.
bool DiscPath(const std::string& written, bool folder, std::string& path, std::string& error);

// Whether every source is there as its item says, a regular file for a file item and a folder for a
// folder item, and may be read (links are followed); the first one that is not, with the reason, in
// `error`.
bool CheckSources(const CopyCommand& command, std::string& error);

} // namespace Platform::DiscBurner
