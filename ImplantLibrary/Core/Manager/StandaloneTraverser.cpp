/*
 * Copies a directory tree by walking it and handing each folder and regular file to a virtual
 * handler, which maps the source path to its destination and creates or copies there. The walk's
 * result and the copying are separate: handlers return nothing, so a failed copy is only logged
 * and does not change what Traverse returns.
 */
#include "Manager/StandaloneTraverser.h"

#include <filesystem>
#include <system_error>

#include <wx/intl.h>
#include <wx/log.h>

#include "FileUtils/FileUtilsUTF8.h"

namespace ImplantLibrary {

namespace fs = std::filesystem;

StandaloneTraverser::StandaloneTraverser(const std::string& sourceRoot, const std::string& targetFolder,
                                         const std::string& name)
    : m_SourceRoot(sourceRoot), m_TargetFolder(targetFolder), m_Name(name) {}

bool StandaloneTraverser::Traverse() {
    std::error_code error;
    const fs::path root = FileUtilsUTF8::Utf8ToPath(m_SourceRoot);
    // The link itself is examined, so a root that is a symbolic link to a folder is refused like a
    // missing one.
    if (!fs::is_directory(fs::symlink_status(root, error))) {
        return false;
    }
    // Pre-order: a folder is visited before anything inside it.
    fs::recursive_directory_iterator entry(root, fs::directory_options::none, error);
    // A failed step, such as a sub-folder that may not be read, ends the walk with false; what was
    // copied before it stays.
    for (const fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        const std::string path = FileUtilsUTF8::PathToUtf8(entry->path());
        // A symbolic link has neither type here, so it is skipped along with sockets and devices.
        if (fs::is_directory(status)) {
            OnFolder(path);
        } else if (fs::is_regular_file(status)) {
            OnFile(path);
        }
    }
    return !error;
}

std::string StandaloneTraverser::Destination(const std::string& sourcePath) const {
    std::error_code error;
    // With root "/media/lib", target "/library" and name "Maker", "/media/lib/a/b.txt" gives
    // "a/b.txt" here and "/library/Maker/a/b.txt" below.
    const fs::path relative =
        fs::relative(FileUtilsUTF8::Utf8ToPath(sourcePath), FileUtilsUTF8::Utf8ToPath(m_SourceRoot), error);
    return FileUtilsUTF8::JoinPath(FileUtilsUTF8::JoinPath(m_TargetFolder, m_Name),
                                   FileUtilsUTF8::PathToUtf8(relative));
}

void StandaloneTraverser::OnFile(const std::string& sourcePath) {
    if (!FileUtilsUTF8::CopyFileReplacing(sourcePath, Destination(sourcePath))) {
        wxLogError(wxGetTranslation("Cannot copy file"));
    }
}

void StandaloneTraverser::OnFolder(const std::string& sourcePath) {
    const std::string destination = Destination(sourcePath);
    // A folder already there is accepted, so a repeated copy merges into the earlier one.
    if (!FileUtilsUTF8::IsDirectory(destination) && !FileUtilsUTF8::CreateFolders(destination)) {
        wxLogError(wxGetTranslation("Cannot create directory"));
    }
}

} // namespace ImplantLibrary
