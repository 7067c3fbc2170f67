#include "Zip/ZipArchiveReader.h"

#include <minizip/unzip.h>

#include "FileUtils/ZipMemoryFile.h"
#include "Zip/ZipEntryName.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

namespace {
// minizip's name comparison: 1 with regard to case, 2 without.
constexpr int IgnoreCase = 2;
constexpr unsigned BlockSize = 1024;
} // namespace

struct ZipArchiveReader::Impl {
    explicit Impl(std::string bytes) : file(std::move(bytes)) { archive = file.OpenUnzip(); }
    ~Impl() {
        if (archive != nullptr) {
            unzClose(archive);
        }
    }

    // The current entry's name and declared size; false when its record cannot be read or the name
    // is refused.
    bool CurrentInfo(std::string& name, uint64_t& size) {
        unz_file_info64 info{};
        char buffer[MaxZipEntryNameLength + 1] = {};
        if (unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            info.size_filename > MaxZipEntryNameLength) {
            return false;
        }
        name.assign(buffer, info.size_filename);
        size = info.uncompressed_size;
        return IsSafeZipEntryName(name) && name.find('\0') == std::string::npos;
    }

    // The current entry's bytes: no more than it declares, and all of them.
    bool ReadCurrent(uint64_t size, std::string& content) {
        content.clear();
        if (size > MaxEntrySize || unzOpenCurrentFile(archive) != UNZ_OK) {
            return false;
        }
        bool read = true;
        char block[BlockSize];
        for (;;) {
            const int count = unzReadCurrentFile(archive, block, BlockSize);
            if (count < 0 || static_cast<uint64_t>(count) > size - content.size()) {
                read = false;
                break;
            }
            if (count == 0) {
                break;
            }
            content.append(block, static_cast<std::size_t>(count));
        }
        // Closing checks the entry's checksum.
        const bool closed = unzCloseCurrentFile(archive) == UNZ_OK;
        return read && closed && content.size() == size;
    }

    // Calls visit(name, size) for each entry in archive order until it answers false.
    template <typename Visit> bool Walk(Visit visit) {
        if (archive == nullptr) {
            return false;
        }
        unz_global_info64 global{};
        if (unzGetGlobalInfo64(archive, &global) != UNZ_OK) {
            return false;
        }
        if (global.number_entry == 0) {
            return true;
        }
        if (unzGoToFirstFile(archive) != UNZ_OK) {
            return false;
        }
        for (ZPOS64_T index = 0; index < global.number_entry; ++index) {
            std::string name;
            uint64_t size = 0;
            if (!CurrentInfo(name, size) || !visit(name, size)) {
                return false;
            }
            if (index + 1 < global.number_entry && unzGoToNextFile(archive) != UNZ_OK) {
                return false;
            }
        }
        return true;
    }

    bool Locate(const std::string& name, uint64_t& size) {
        if (archive == nullptr || name.size() > MaxZipEntryNameLength ||
            unzLocateFile(archive, name.c_str(), IgnoreCase) != UNZ_OK) {
            return false;
        }
        std::string found;
        return CurrentInfo(found, size);
    }

    FileUtilsUTF8::ZipMemoryFile file;
    unzFile archive = nullptr;
};

ZipArchiveReader::ZipArchiveReader(std::string bytes) : m_Impl(std::make_unique<Impl>(std::move(bytes))) {}

ZipArchiveReader::~ZipArchiveReader() = default;

bool ZipArchiveReader::IsOpen() const {
    return m_Impl->archive != nullptr;
}

bool ZipArchiveReader::ListNames(std::vector<std::string>& names) {
    names.clear();
    return m_Impl->Walk([&names](const std::string& name, uint64_t) {
        names.push_back(name);
        return true;
    });
}

bool ZipArchiveReader::ReadAll(std::vector<std::pair<std::string, std::string>>& entries) {
    entries.clear();
    return m_Impl->Walk([this, &entries](const std::string& name, uint64_t size) {
        std::string content;
        if (!m_Impl->ReadCurrent(size, content)) {
            return false;
        }
        entries.emplace_back(name, std::move(content));
        return true;
    });
}

bool ZipArchiveReader::GetEntrySize(const std::string& name, uint64_t& size) {
    size = 0;
    return m_Impl->Locate(name, size);
}

bool ZipArchiveReader::ReadEntry(const std::string& name, std::string& content) {
    content.clear();
    uint64_t size = 0;
    return m_Impl->Locate(name, size) && m_Impl->ReadCurrent(size, content);
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
