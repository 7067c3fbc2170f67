/*
 * Finds a version note inside an ELF file and presents it as a version resource.
 * GetFileVersionInfo opens the file and passes a reading callback to ReadVersionNote, which checks
 * the header, walks the section table and hands each note section of acceptable size to
 * FindInNotes. Numbers from the file are decoded by ElfFields, in the byte order and word size
 * given by the first bytes. Offsets and sizes taken from the file are checked against its size
 * before they are used for reading.
 */
#include "Win32/FileVersionInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace Platform::Win32 {
namespace {

constexpr uint32_t NoteSection = 7; // SHT_NOTE
constexpr uint32_t VersionNoteType = 1;
constexpr char Owner[] = "Orvane"; // with its NUL, the note's name
// A note section larger than this is no section of ours: it is passed over unread.
constexpr uint64_t LargestNoteSection = 1 << 20;

// The fields of an ELF file in its own byte order and word size.
class ElfFields {
public:
    ElfFields(bool bigEndian, bool wide) : m_BigEndian(bigEndian), m_Wide(wide) {}

    bool Wide() const { return m_Wide; }
    uint64_t Unsigned(const unsigned char* bytes, size_t size) const {
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            // Visits the most significant byte first in either order: the little-endian bytes 34
            // 12 are taken as 12, then 34, giving 0x1234.
            const size_t at = m_BigEndian ? i : size - 1 - i;
            value = (value << 8) | bytes[at];
        }
        return value;
    }
    uint32_t Word(const unsigned char* bytes) const { return static_cast<uint32_t>(Unsigned(bytes, 4)); }
    // An address-sized field (8 bytes in 64-bit files, 4 in 32-bit ones).
    uint64_t Address(const unsigned char* bytes) const { return Unsigned(bytes, m_Wide ? 8 : 4); }

private:
    bool m_BigEndian;
    bool m_Wide;
};

// Whether `size` bytes at `offset` lie inside a file of `fileSize` bytes.
bool Inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
    // Subtracting after the first test avoids offset + size, which could wrap round for values
    // taken from a damaged file.
    return offset <= fileSize && size <= fileSize - offset;
}

uint64_t Aligned(uint64_t value, uint64_t alignment) {
    // Rounds up to a multiple of the alignment: 7 with alignment 4 becomes 10 / 4 * 4 = 8.
    return (value + alignment - 1) / alignment * alignment;
}

// Looks through the notes of one note section for ours.
bool FindInNotes(const std::vector<unsigned char>& notes, uint64_t alignment, const ElfFields& elf, uint32_t& ms,
                 uint32_t& ls) {
    uint64_t position = 0;
    // The size is tested first because the unsigned subtraction would wrap for fewer than 12
    // bytes.
    while (notes.size() >= 12 && position <= notes.size() - 12) {
        const unsigned char* header = notes.data() + position;
        const uint64_t nameSize = elf.Word(header);
        const uint64_t descriptionSize = elf.Word(header + 4);
        const uint32_t type = elf.Word(header + 8);
        const uint64_t name = position + 12;
        // For our note the name takes 7 bytes padded to 8, so the description starts 20 bytes
        // after the header's start.
        const uint64_t description = name + Aligned(nameSize, alignment);
        const uint64_t next = description + Aligned(descriptionSize, alignment);
        // This also bounds the name and description reads below. The sums cannot overflow, as the
        // sizes are 32-bit values added in 64 bits.
        if (next > notes.size())
            return false;
        if (type == VersionNoteType && nameSize == sizeof Owner && descriptionSize >= 8 &&
            std::memcmp(notes.data() + name, Owner, sizeof Owner) == 0) {
            ms = elf.Word(notes.data() + description);
            ls = elf.Word(notes.data() + description + 4);
            return true;
        }
        position = next;
    }
    return false;
}

std::string VersionText(uint32_t ms, uint32_t ls) {
    return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xffff) + "." + std::to_string(ls >> 16) + "." +
           std::to_string(ls & 0xffff);
}

std::u16string Widen(const std::string& ascii) {
    // Copies char by char without decoding, which is right only for ASCII; the version text is
    // digits and dots.
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

bool ReadVersionNote(const FileBytes& read, uint64_t fileSize, uint32_t& fileVersionMS, uint32_t& fileVersionLS) {
    unsigned char ident[64] = {};
    if (!Inside(0, 16, fileSize) || !read(0, ident, 16))
        return false;
    // The literal is split because E would otherwise be read as another digit of the hex escape.
    // Byte 4 is the word size (1 for 32-bit, 2 for 64-bit) and byte 5 the byte order (1 for
    // little-endian, 2 for big-endian).
    if (std::memcmp(ident, "\x7f" "ELF", 4) != 0 || (ident[4] != 1 && ident[4] != 2) ||
        (ident[5] != 1 && ident[5] != 2))
        return false;
    const ElfFields elf(ident[5] == 2, ident[4] == 2);
    const size_t headerSize = elf.Wide() ? 64 : 52;
    if (!Inside(0, headerSize, fileSize) || !read(0, ident, headerSize))
        return false;
    // e_shoff, e_shentsize and e_shnum follow e_entry and e_phoff, which are address-sized.
    const size_t address = elf.Wide() ? 8 : 4;
    // In a 64-bit file this is offset 40, with the entry size at 58 and the count at 60; in a
    // 32-bit file they are at 32, 46 and 48.
    const uint64_t sectionTable = elf.Address(ident + 24 + 2 * address);
    const uint64_t entrySize = elf.Unsigned(ident + 24 + 3 * address + 4 + 2 + 2 + 2, 2);
    uint64_t sections = elf.Unsigned(ident + 24 + 3 * address + 4 + 2 + 2 + 2 + 2, 2);
    const uint64_t leastEntry = elf.Wide() ? 64 : 40;
    // The least size covers every field read from an entry below, and rules out a zero divisor in
    // the count check.
    if (sectionTable == 0 || entrySize < leastEntry)
        return false;
    std::vector<unsigned char> entry(static_cast<size_t>(entrySize));
    // A file of very many sections keeps their count in the first section's size field.
    if (sections == 0) {
        if (!Inside(sectionTable, entrySize, fileSize) || !read(sectionTable, entry.data(), entry.size()))
            return false;
        sections = elf.Address(entry.data() + (elf.Wide() ? 32 : 20));
    }
    // The division comes first so that the product after it cannot overflow.
    if (sections > fileSize / entrySize || !Inside(sectionTable, sections * entrySize, fileSize))
        return false;
    for (uint64_t index = 0; index < sections; ++index) {
        if (!read(sectionTable + index * entrySize, entry.data(), entry.size()))
            return false;
        if (elf.Word(entry.data() + 4) != NoteSection)
            continue;
        const uint64_t offset = elf.Address(entry.data() + (elf.Wide() ? 24 : 16));
        const uint64_t size = elf.Address(entry.data() + (elf.Wide() ? 32 : 20));
        const uint64_t alignment = elf.Address(entry.data() + (elf.Wide() ? 48 : 32)) == 8 ? 8 : 4;
        // An unsuitable section is skipped and the search goes on, whereas a failed read ends it.
        if (size > LargestNoteSection || !Inside(offset, size, fileSize))
            continue;
        std::vector<unsigned char> notes(static_cast<size_t>(size));
        if (!notes.empty() && !read(offset, notes.data(), notes.size()))
            return false;
        if (FindInNotes(notes, alignment, elf, fileVersionMS, fileVersionLS))
            return true;
    }
    return false;
}

bool GetFileVersionInfo(const std::string& path, VersionResource& resource) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    uint32_t ms = 0, ls = 0;
    bool found = false;
    // Reported when the file was read properly but holds no version note, and also when it is not
    // a regular file.
    int error = ENODATA;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        const auto read = [descriptor, &error](uint64_t offset, void* into, size_t size) {
            size_t done = 0;
            while (done < size) {
                const ssize_t count = ::pread(descriptor, static_cast<char*>(into) + done, size - done,
                                              static_cast<off_t>(offset + done));
                if (count < 0 && errno == EINTR)
                    continue;
                if (count <= 0) {
                    // A count of zero means the file ended early and sets no errno, so ENODATA
                    // stands in.
                    error = count < 0 ? errno : ENODATA;
                    return false;
                }
                done += static_cast<size_t>(count);
            }
            return true;
        };
        found = ReadVersionNote(read, static_cast<uint64_t>(status.st_size), ms, ls);
    }
    ::close(descriptor);
    if (!found) {
        // Set after the close, which may itself change errno.
        errno = error;
        return false;
    }
    // The caller's resource is replaced only now, so a failure leaves it untouched.
    resource = VersionResource();
    resource.fileVersionMS = ms;
    resource.fileVersionLS = ls;
    // The same pair, written as eight hex digits, forms the "040904b0" part of the string keys
    // below; the two must stay in step.
    resource.translations.emplace_back(0x0409, 0x04b0);
    const std::u16string text = Widen(VersionText(ms, ls));
    resource.strings["\\StringFileInfo\\040904b0\\FileVersion"] = text;
    resource.strings["\\StringFileInfo\\040904b0\\ProductVersion"] = text;
    return true;
}

} // namespace Platform::Win32
