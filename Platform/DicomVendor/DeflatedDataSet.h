#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/ofstd/oftypes.h>

class DcmFileFormat;

namespace DicomVendor {

// The private file a deflated data set was inflated into, removed when the object goes.
struct InflatedFile {
    InflatedFile() = default;
    ~InflatedFile();
    InflatedFile(const InflatedFile&) = delete;
    InflatedFile& operator=(const InflatedFile&) = delete;

    std::string path;
    std::uint64_t size = 0;
};

// A data set inflates to at most this, as the data module's own reader takes it; a larger one is refused.
constexpr std::uint64_t MaximumInflatedSize = std::uint64_t(1) << 30;

// What LoadDeflated made of a file.
enum class Deflated { No, Loaded, Refused };

// Reads a file whose data set is deflated as the toolkit reads a plain one. Through its inflater the
// toolkit holds every value in memory, each allocated whole as long as it claims to be before it is
// read: a value claiming a gigabyte in a file of a few hundred bytes made it allocate the gigabyte.
// Inflated into a private file instead, the data set is read from there like any plain file: values
// longer than `maxReadLength` stay in that file until asked for, and one that claims more bytes than
// the file holds fails the read. No for a file that is not deflated (nothing is read); Refused for one
// whose data set inflates to more than MaximumInflatedSize, or when the private file cannot be made;
// else Loaded, with the meta information read from `path` and the data set from the private file,
// which `inflated` keeps, and `read` the toolkit's answer of that read.
Deflated LoadDeflated(const std::string& path, DcmFileFormat& format, Uint32 maxReadLength,
                      std::unique_ptr<InflatedFile>& inflated, bool& read);

// Whether the toolkit may read the file itself, inflater and all: true for a file that is not deflated
// and for a deflated one none of whose values claims more bytes than its data set inflates to; false
// for any other.
bool DeflatedValuesFit(const std::string& path);

} // namespace DicomVendor
