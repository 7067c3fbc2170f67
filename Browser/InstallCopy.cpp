#include "Browser/InstallCopy.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/TemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Glimmer {
namespace {

namespace fs = std::filesystem;

// Whether anything is there under the path, a link that names nothing included.
bool IsThere(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

int ErrorOf(const std::error_code& error) {
    return error.value() != 0 ? error.value() : EIO;
}

} // namespace

InstallCopy::InstallCopy(std::string source, std::string destination)
    : m_Source(std::move(source)), m_Destination(std::move(destination)) {}

bool InstallCopy::Fail(const std::string& what, int error) {
    if (m_Failure.empty())
        m_Failure = what + ": " + std::strerror(error);
    return false;
}

bool InstallCopy::Run() {
    m_Volumes.clear();
    m_Renamed.clear();
    m_FilesLeft.clear();
    m_Made.clear();
    m_Failure.clear();
    std::error_code error;
    fs::directory_iterator listing(m_Source, error), end;
    if (error) {
        Fail("The folder " + m_Source + " could not be read", ErrorOf(error));
        return false;
    }
    bool whole = true;
    for (; whole && listing != end; listing.increment(error)) {
        std::error_code unknown;
        const fs::file_status status = listing->symlink_status(unknown);
        const std::string name = listing->path().filename().string();
        const std::string source = listing->path().string();
        if (fs::is_directory(status)) {
            // A new folder of the volume's own: the next free name, made now (another maker between the
            // choice and the making only takes the name from it).
            std::string target, chosen;
            std::error_code made;
            for (int attempt = 0; attempt < 100 && target.empty() && !made; ++attempt) {
                chosen = FileUtilsUTF8::FreeFolderNameIn(m_Destination, name);
                if (chosen.empty())
                    break;
                const std::string candidate = FileUtilsUTF8::JoinPath(m_Destination, chosen);
                if (fs::create_directory(candidate, made))
                    target = candidate;
            }
            if (target.empty()) {
                whole = made ? Fail("The folder " + FileUtilsUTF8::JoinPath(m_Destination, chosen) + " could not be made",
                                    ErrorOf(made))
                             : Fail("No free name is left for the folder " + name + " in " + m_Destination, EEXIST);
                break;
            }
            m_Made.push_back(target);
            m_Volumes.emplace_back(name, chosen);
            if (chosen != name)
                m_Renamed.emplace_back(name, chosen);
            whole = CopyFolder(source, target);
        } else if (fs::is_regular_file(status)) {
            const std::string target = FileUtilsUTF8::JoinPath(m_Destination, name);
            if (IsThere(target)) {
                m_FilesLeft.push_back(target);
                continue;
            }
            // Something may take the name before the copy is in place: the copy then goes under the
            // next free one, and what took the name stays as it is.
            std::string placed;
            whole = CopyFile(source, target, &placed);
            if (whole && placed != target)
                m_Renamed.emplace_back(name, placed.substr(placed.rfind('/') + 1));
        }
        // Links, and whatever is no file or folder, stay behind.
    }
    if (whole && error)
        whole = Fail("The folder " + m_Source + " could not be read", ErrorOf(error));
    if (!whole)
        TakeBack();
    return whole;
}

bool InstallCopy::CopyFolder(const std::string& source, const std::string& target) {
    std::error_code error;
    fs::directory_iterator listing(source, error), end;
    if (error)
        return Fail("The folder " + source + " could not be read", ErrorOf(error));
    for (; listing != end; listing.increment(error)) {
        std::error_code unknown;
        const fs::file_status status = listing->symlink_status(unknown);
        const std::string into = FileUtilsUTF8::JoinPath(target, listing->path().filename().string());
        if (fs::is_directory(status)) {
            std::error_code made;
            if (!fs::create_directory(into, made))
                return Fail("The folder " + into + " could not be made", made ? ErrorOf(made) : EEXIST);
            m_Made.push_back(into);
            if (!CopyFolder(listing->path().string(), into))
                return false;
        } else if (fs::is_regular_file(status) && !CopyFile(listing->path().string(), into, nullptr)) {
            return false;
        }
    }
    if (error)
        return Fail("The folder " + source + " could not be read", ErrorOf(error));
    return true;
}

bool InstallCopy::CopyFile(const std::string& source, const std::string& target, std::string* placed) {
    const std::unique_ptr<Platform::Win32::TemporaryFile> copy = FileUtilsUTF8::StageFileCopy(source, target);
    const auto failed = [&](const std::string& into) {
        const int reason = errno != 0 ? errno : EIO;
        return Fail(source + " could not be copied to " + into, reason);
    };
    if (copy == nullptr)
        return failed(target);
    // Never over a file: one that appeared since the name was found free (another user's, another
    // program's) stays as it is.
    std::string into = target;
    for (;;) {
        if (copy->Commit(Platform::Win32::TemporaryFile::Flush::ToSystem,
                         Platform::Win32::TemporaryFile::Placement::FreeNameOnly)) {
            m_Made.push_back(into);
            if (placed != nullptr)
                *placed = into;
            return true;
        }
        if (errno != EEXIST || placed == nullptr)
            return failed(into);
        const std::string folder = FileUtilsUTF8::GetParentFolder(target);
        std::string name;
        FileUtilsUTF8::GetFileName(target, name);
        const std::string free = FileUtilsUTF8::FreeFolderNameIn(folder, name);
        if (free.empty()) {
            errno = EEXIST;
            return failed(into);
        }
        into = FileUtilsUTF8::JoinPath(folder, free);
        if (!copy->Retarget(into)) {
            errno = EXDEV;
            return failed(into);
        }
    }
}

void InstallCopy::TakeBack() {
    // Only what this copy made, the last first: its files, then its folders, each only when empty, so
    // that a file someone else put into one of them meanwhile stays with its folder.
    for (auto made = m_Made.rbegin(); made != m_Made.rend(); ++made) {
        std::error_code error;
        fs::remove(*made, error);
    }
    m_Made.clear();
    m_Volumes.clear();
    m_Renamed.clear();
}

} // namespace Glimmer
