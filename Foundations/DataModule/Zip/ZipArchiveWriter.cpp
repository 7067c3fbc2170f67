/*
 * Builds a zip archive in a memory file through minizip and hands its bytes over once. Both adding
 * calls prepare a minizip file record and pass it to AddEntry, which opens, writes and closes one
 * entry before the next can begin. A write that fails is remembered in Impl, so Finish answers
 * false even when later entries went well. Finish also gives up the archive handle, after which
 * nothing more can be added.
 */
#include "Zip/ZipArchiveWriter.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

#include "FileUtils/ZipMemoryFile.h"
#include "Zip/ZipEntryName.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

struct ZipArchiveWriter::Impl {
    explicit Impl(std::string existing, bool addToExisting) : file(std::move(existing)) {
        archive = file.OpenZip(addToExisting);
    }
    // Closes an archive that Finish never ended. The body runs before the members are destroyed,
    // so file is still alive while minizip uses it.
    ~Impl() {
        if (archive != nullptr) {
            zipClose(archive, nullptr);
        }
    }

    FileUtilsUTF8::ZipMemoryFile file;
    zipFile archive = nullptr;
    // A failed entry spoils the archive: Finish then refuses it.
    bool failed = false;
};

ZipArchiveWriter::ZipArchiveWriter() : m_Impl(std::make_unique<Impl>(std::string(), false)) {}

ZipArchiveWriter::ZipArchiveWriter(std::string existing)
    : m_Impl(std::make_unique<Impl>(std::move(existing), true)) {}

ZipArchiveWriter::~ZipArchiveWriter() = default;

bool ZipArchiveWriter::IsOpen() const {
    return m_Impl->archive != nullptr;
}

bool ZipArchiveWriter::Add(const std::string& name, const void* data, std::size_t size) {
    const zip_fileinfo info{};
    return AddEntry(name, data, size, &info, 0, 0);
}

bool ZipArchiveWriter::AddCompressed(const std::string& name, const void* data, std::size_t size,
                                     std::time_t modified) {
    zip_fileinfo info{};
    std::tm local{};
    if (localtime_r(&modified, &local) != nullptr) {
        info.tmz_date.tm_sec = static_cast<uInt>(local.tm_sec);
        info.tmz_date.tm_min = static_cast<uInt>(local.tm_min);
        info.tmz_date.tm_hour = static_cast<uInt>(local.tm_hour);
        info.tmz_date.tm_mday = static_cast<uInt>(local.tm_mday);
        info.tmz_date.tm_mon = static_cast<uInt>(local.tm_mon);
        // tm_year counts from 1900, so 124 is passed on as 2024; tm_mon stays counted from 0, as
        // minizip expects it.
        info.tmz_date.tm_year = static_cast<uInt>(local.tm_year + 1900);
    }
    return AddEntry(name, data, size, &info, Z_DEFLATED, Z_DEFAULT_COMPRESSION);
}

bool ZipArchiveWriter::AddEntry(const std::string& name, const void* data, std::size_t size, const void* record,
                                int method, int level) {
    // A refused name returns before minizip is called and leaves failed unset, so the archive can
    // still take entries and be finished. A zero byte is refused because c_str would end the name
    // there.
    if (m_Impl->archive == nullptr || !IsSafeZipEntryName(name) || name.find('\0') != std::string::npos) {
        return false;
    }
    const auto* info = static_cast<const zip_fileinfo*>(record);
    if (zipOpenNewFileInZip3(m_Impl->archive, name.c_str(), info, nullptr, 0, nullptr, 0, nullptr, method, level, 0,
                             -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0) != ZIP_OK) {
        m_Impl->failed = true;
        return false;
    }
    bool written = true;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t done = 0; written && done < size;) {
        // minizip takes the length as an unsigned, so a larger size is cut up: 4294967300 bytes
        // become a piece of 4294967295 and one of 5. With size 0 the loop never runs and data is
        // not touched.
        const unsigned count = static_cast<unsigned>(std::min<std::size_t>(size - done, UINT_MAX));
        written = zipWriteInFileInZip(m_Impl->archive, bytes + done, count) == ZIP_OK;
        done += count;
    }
    // The close stands first so that it runs even after a failed write; otherwise the entry would
    // stay open.
    written = zipCloseFileInZip(m_Impl->archive) == ZIP_OK && written;
    m_Impl->failed = m_Impl->failed || !written;
    return written;
}

bool ZipArchiveWriter::Finish(std::string& bytes) {
    bytes.clear();
    if (m_Impl->archive == nullptr) {
        return false;
    }
    const bool closed = zipClose(m_Impl->archive, nullptr) == ZIP_OK;
    // The handle is dropped whatever zipClose answered, so that the destructor does not close it a
    // second time.
    m_Impl->archive = nullptr;
    if (!closed || m_Impl->failed) {
        return false;
    }
    bytes = std::move(m_Impl->file.Bytes());
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
