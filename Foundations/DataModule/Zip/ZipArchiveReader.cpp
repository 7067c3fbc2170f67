#include "Zip/ZipArchiveReader.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "FileUtils/ZipMemoryFile.h"
#include "Zip/ZipEntryName.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

namespace {
// minizip's name comparison: 1 with regard to case, 2 without.
constexpr int IgnoreCase = 2;
constexpr unsigned BlockSize = 1024;
// Bit 0 of an entry's general purpose flags: the entry is enciphered; bit 3: its sizes and checksum
// follow the data (the cipher's check byte is then the modification time's high byte).
constexpr unsigned long EncryptedFlag = 1;
constexpr unsigned long DescriptorFlag = 8;
constexpr int Stored = 0;
constexpr int Deflated = Z_DEFLATED;
// The cipher's header before an enciphered entry's data.
constexpr std::size_t CipherHeaderSize = 12;

// The zip format's traditional encryption, deciphering: three keys stepped by CRC-32 over each plain
// byte, the first three set from the password. The distribution's minizip is built without it.
class TraditionalCipher {
public:
    explicit TraditionalCipher(const std::string& password) : m_Table(get_crc_table()) {
        for (const char c : password) {
            Update(static_cast<unsigned char>(c));
        }
    }

    void Decipher(unsigned char* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const uint32_t temp = (m_Keys[2] & 0xffff) | 2;
            bytes[i] = static_cast<unsigned char>(bytes[i] ^ ((temp * (temp ^ 1)) >> 8));
            Update(bytes[i]);
        }
    }

private:
    uint32_t Crc(uint32_t crc, unsigned char byte) const {
        return static_cast<uint32_t>(m_Table[(crc ^ byte) & 0xff]) ^ (crc >> 8);
    }
    void Update(unsigned char byte) {
        m_Keys[0] = Crc(m_Keys[0], byte);
        m_Keys[1] = (m_Keys[1] + (m_Keys[0] & 0xff)) * 134775813u + 1;
        m_Keys[2] = Crc(m_Keys[2], static_cast<unsigned char>(m_Keys[1] >> 24));
    }

    const z_crc_t* m_Table;
    std::array<uint32_t, 3> m_Keys{{305419896u, 591751049u, 878082192u}};
};

// A raw deflate stream inflated into no more than `limit` bytes; false when it is damaged, ends early
// or holds more.
bool Inflate(const std::string& compressed, uint64_t limit, std::string& content) {
    content.clear();
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    int status = Z_OK;
    unsigned char block[16384];
    while (status == Z_OK) {
        stream.next_out = block;
        stream.avail_out = sizeof block;
        status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = sizeof block - stream.avail_out;
        if ((status != Z_OK && status != Z_STREAM_END) || produced > limit - content.size() ||
            (status == Z_OK && produced == 0 && stream.avail_in == 0)) {
            status = Z_DATA_ERROR;
            break;
        }
        content.append(reinterpret_cast<const char*>(block), produced);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}
} // namespace

struct ZipArchiveReader::Impl {
    explicit Impl(std::string bytes) : file(std::move(bytes)) { archive = file.OpenUnzip(); }
    ~Impl() {
        if (archive != nullptr) {
            unzClose(archive);
        }
    }

    // What the current entry's record gave: nothing (it cannot be read), a name that is refused, or
    // a safe name.
    enum class Record { Unreadable, Refused, Safe };

    // The current entry's name (cut to MaxZipEntryNameLength bytes, the name's length then refusing
    // it) and declared size. Whether the entry is enciphered is kept for reading it.
    Record CurrentRecord(std::string& name, uint64_t& size) {
        unz_file_info64 info{};
        char buffer[MaxZipEntryNameLength + 1] = {};
        if (unzGetCurrentFileInfo64(archive, &info, buffer, sizeof buffer, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            return Record::Unreadable;
        }
        name.assign(buffer, std::min<uint64_t>(info.size_filename, MaxZipEntryNameLength));
        size = info.uncompressed_size;
        current = info;
        return info.size_filename <= MaxZipEntryNameLength && IsSafeZipEntryName(name) &&
                       name.find('\0') == std::string::npos
                   ? Record::Safe
                   : Record::Refused;
    }

    // False when its record cannot be read or the name is refused.
    bool CurrentInfo(std::string& name, uint64_t& size) { return CurrentRecord(name, size) == Record::Safe; }

    // The current entry's bytes: no more than it declares, and all of them, when it declares no more
    // than the limit. An enciphered entry is read only with a password; a plain one without it.
    bool ReadCurrent(uint64_t size, std::string& content, const std::string* password = nullptr,
                     uint64_t limit = MaxEntrySize) {
        content.clear();
        if (size > std::min(limit, MaxEntrySize)) {
            return false;
        }
        if ((current.flag & EncryptedFlag) != 0) {
            return password != nullptr && !password->empty() && ReadEnciphered(size, *password, content);
        }
        if (unzOpenCurrentFile(archive) != UNZ_OK) {
            return false;
        }
        // Once, at the size it declares: grown block by block it would take up to twice that.
        content.reserve(static_cast<std::size_t>(size));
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

    // The current enciphered entry: its stored bytes as they are (minizip's raw read), deciphered, then
    // inflated when deflated. A wrong password shows in the cipher header's check byte, else in the
    // checksum of the bytes.
    bool ReadEnciphered(uint64_t size, const std::string& password, std::string& content) {
        const uint64_t stored = current.compressed_size;
        if (stored < CipherHeaderSize || stored - CipherHeaderSize > MaxEntrySize) {
            return false;
        }
        int method = -1;
        int level = 0;
        if (unzOpenCurrentFile2(archive, &method, &level, 1) != UNZ_OK) {
            return false;
        }
        std::string raw;
        bool read = method == Stored || method == Deflated;
        char block[BlockSize];
        while (read) {
            const int count = unzReadCurrentFile(archive, block, BlockSize);
            if (count < 0 || static_cast<uint64_t>(count) > stored - raw.size()) {
                read = false;
            } else if (count == 0) {
                break;
            } else {
                raw.append(block, static_cast<std::size_t>(count));
            }
        }
        const bool closed = unzCloseCurrentFile(archive) == UNZ_OK;
        if (!read || !closed || raw.size() != stored) {
            return false;
        }
        auto* bytes = reinterpret_cast<unsigned char*>(raw.data());
        TraditionalCipher cipher(password);
        cipher.Decipher(bytes, raw.size());
        const unsigned char check = (current.flag & DescriptorFlag) != 0
                                        ? static_cast<unsigned char>((current.dosDate >> 8) & 0xff)
                                        : static_cast<unsigned char>((current.crc >> 24) & 0xff);
        if (bytes[CipherHeaderSize - 1] != check) {
            return false;
        }
        raw.erase(0, CipherHeaderSize);
        if (method == Stored) {
            content = std::move(raw);
        } else if (!Inflate(raw, size, content)) {
            content.clear();
            return false;
        }
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        if (content.size() != size || crc != current.crc) {
            content.clear();
            return false;
        }
        return true;
    }

    // Calls visit(name, size, record) for each entry in archive order until it answers false; false
    // as well at a record that cannot be read.
    template <typename Visit> bool WalkRecords(Visit visit) {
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
            const Record record = CurrentRecord(name, size);
            if (record == Record::Unreadable || !visit(name, size, record)) {
                return false;
            }
            if (index + 1 < global.number_entry && unzGoToNextFile(archive) != UNZ_OK) {
                return false;
            }
        }
        return true;
    }

    // Calls visit(name, size) for each entry in archive order until it answers false; a refused name
    // ends the walk with false.
    template <typename Visit> bool Walk(Visit visit) {
        return WalkRecords([&visit](const std::string& name, uint64_t size, Record record) {
            return record == Record::Safe && visit(name, size);
        });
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
    // The record of the entry the listing stands at.
    unz_file_info64 current{};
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

bool ZipArchiveReader::ReadEach(std::vector<ZipEntryRead>& entries) {
    entries.clear();
    return ReadEach([](const std::string&) { return true; }, MaxEntrySize,
                    [&entries](ZipEntryRead& entry) { entries.push_back(std::move(entry)); });
}

bool ZipArchiveReader::ReadEach(const std::function<bool(const std::string& name)>& wanted, uint64_t limit,
                                const std::function<void(ZipEntryRead& entry)>& take) {
    return m_Impl->WalkRecords([&](const std::string& name, uint64_t size, Impl::Record record) {
        ZipEntryRead entry;
        entry.name = name;
        if (record != Impl::Record::Safe) {
            entry.outcome = ZipEntryRead::Outcome::RefusedName;
        } else if (!wanted(name)) {
            return true;
        } else if (size > std::min(limit, MaxEntrySize)) {
            entry.outcome = ZipEntryRead::Outcome::TooLarge;
        } else if (!m_Impl->ReadCurrent(size, entry.content, nullptr, limit)) {
            entry.content = std::string();
            entry.outcome = ZipEntryRead::Outcome::Unreadable;
        }
        take(entry);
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

bool ZipArchiveReader::ReadEntry(const std::string& name, const std::string& password, std::string& content) {
    content.clear();
    uint64_t size = 0;
    return m_Impl->Locate(name, size) && m_Impl->ReadCurrent(size, content, &password);
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
