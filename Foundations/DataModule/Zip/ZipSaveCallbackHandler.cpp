#include "Zip/ZipSaveCallbackHandler.h"

#include "Common/PathFunctions.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"
#include "Zip/ZipArchiveWriter.h"
#include "Zip/ZipFunctions.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

namespace {
// The new package waits, complete, beside the path while the old one is copied to the backup's
// temporary file; then the package is put in place first and the backup after it, so that at every
// moment the path holds a whole package, old or new.
bool ReplaceKeepingBackup(const std::string& path, const std::string& bytes) {
    Platform::Win32::TemporaryFile package(path, ".tmp.", ".part");
    if (!package.IsOpen() || (!bytes.empty() && !package.Write(bytes.data(), bytes.size()))) {
        return false;
    }
    std::unique_ptr<Platform::Win32::TemporaryFile> backup;
    if (PathIsFile(path)) {
        std::string old;
        backup = std::make_unique<Platform::Win32::TemporaryFile>(ZipSaveCallbackHandler::BackupPath(path),
                                                                  ".tmp.", ".part");
        if (!ReadZipArchiveFile(path, old) || !backup->IsOpen() ||
            (!old.empty() && !backup->Write(old.data(), old.size()))) {
            return false;
        }
    }
    if (!package.Commit()) {
        return false;
    }
    // The package is saved; a backup that cannot be put in place is not its failure.
    if (backup) {
        backup->Commit();
    }
    return true;
}
} // namespace

struct ZipSaveCallbackHandler::Impl {
    std::string path;
    std::unique_ptr<ZipArchiveWriter> writer;
    bool failed = false;
};

ZipSaveCallbackHandler::ZipSaveCallbackHandler(const std::string& path) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->path = path;
}

ZipSaveCallbackHandler::~ZipSaveCallbackHandler() = default;

std::string ZipSaveCallbackHandler::BackupPath(const std::string& path) {
    return path + ".old";
}

bool ZipSaveCallbackHandler::Begin() {
    m_Impl->writer = std::make_unique<ZipArchiveWriter>();
    m_Impl->failed = !m_Impl->writer->IsOpen();
    return !m_Impl->failed;
}

bool ZipSaveCallbackHandler::Entry(const std::string& name, const std::string& content) {
    if (m_Impl->failed || !m_Impl->writer || !m_Impl->writer->Add(name, content.data(), content.size())) {
        m_Impl->failed = true;
        return false;
    }
    return true;
}

bool ZipSaveCallbackHandler::End() {
    std::string bytes;
    const bool finished = m_Impl->writer && m_Impl->writer->Finish(bytes);
    m_Impl->writer.reset();
    return finished && !m_Impl->failed && ReplaceKeepingBackup(m_Impl->path, bytes);
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
