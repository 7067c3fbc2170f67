#include "DeflatedDataSet.h"

#include <dcmtk/dcmdata/dcdatset.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcistrmf.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcstack.h>
#include <dcmtk/dcmdata/dcxfer.h>

#include <unistd.h>
#include <zlib.h>

#include <vector>

#include "FileChecks.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

namespace DicomVendor {

namespace {

// Where the data set of a deflated file begins; -1 for a file that is not deflated or whose meta
// information does not read.
offile_off_t DeflatedDataSetStart(const std::string& path) {
    DcmInputFileStream stream(path.c_str());
    if (stream.status().bad())
        return -1;
    DcmMetaInfo meta;
    meta.transferInit();
    const OFCondition read = meta.read(stream, EXS_Unknown, EGL_noChange, DCM_MaxReadLength);
    meta.transferEnd();
    OFString syntax;
    if (read.bad() || meta.findAndGetOFString(DCM_TransferSyntaxUID, syntax).bad() ||
        DcmXfer(syntax.c_str()).getStreamCompression() != ESC_zlib)
        return -1;
    return stream.tell();
}

bool WriteAll(int descriptor, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = ::write(descriptor, data, size);
        if (count <= 0)
            return false;
        data += count;
        size -= std::size_t(count);
    }
    return true;
}

// The raw deflate stream the transfer syntax defines, inflated into the file as far as it goes: a
// damaged or cut stream leaves what inflated before the damage, as the toolkit's own inflater would.
// False when it inflates to more than the maximum or the file takes fewer bytes.
bool Inflate(const unsigned char* data, std::size_t size, int descriptor, std::uint64_t& inflated) {
    z_stream zip{};
    if (inflateInit2(&zip, -MAX_WBITS) != Z_OK)
        return false;
    std::vector<unsigned char> chunk(std::size_t(1) << 16);
    bool fits = true;
    inflated = 0;
    while (size > 0 && fits) {
        // zlib counts its input in 32 bits.
        const std::size_t piece = std::min<std::size_t>(size, std::size_t(1) << 30);
        zip.next_in = const_cast<Bytef*>(data);
        zip.avail_in = static_cast<uInt>(piece);
        int result = Z_OK;
        do {
            zip.next_out = chunk.data();
            zip.avail_out = static_cast<uInt>(chunk.size());
            result = inflate(&zip, Z_NO_FLUSH);
            const std::size_t produced = chunk.size() - zip.avail_out;
            inflated += produced;
            fits = inflated <= MaximumInflatedSize && WriteAll(descriptor, chunk.data(), produced);
        } while (fits && result == Z_OK && zip.avail_out == 0);
        if (result != Z_OK)
            break;
        data += piece - zip.avail_in;
        size -= piece - zip.avail_in;
        if (zip.avail_in != 0)
            break;
    }
    inflateEnd(&zip);
    return fits;
}

// Whether a value anywhere in the data set claims more bytes than `size`.
bool ClaimsMore(DcmObject& dataSet, std::uint64_t size) {
    DcmStack stack;
    while (dataSet.nextObject(stack, OFTrue).good()) {
        const DcmObject* object = stack.top();
        const Uint32 length = object->getLengthField();
        if (object->isLeaf() && length != DCM_UndefinedLength && length > size)
            return true;
    }
    return false;
}

} // namespace

InflatedFile::~InflatedFile() {
    if (!path.empty())
        unlink(path.c_str());
}

Deflated LoadDeflated(const std::string& path, DcmFileFormat& format, Uint32 maxReadLength,
                      std::unique_ptr<InflatedFile>& inflated, bool& read) {
    inflated.reset();
    read = false;
    const offile_off_t start = DeflatedDataSetStart(path);
    if (start < 0)
        return Deflated::No;
    std::vector<unsigned char> bytes;
    if (!Platform::Win32::ReadFileContents(path, bytes) || std::uint64_t(start) > bytes.size())
        return Deflated::Refused;
    auto file = std::make_unique<InflatedFile>();
    const int descriptor =
        Platform::Win32::TemporaryFile::Create(TemporaryFolder(), ".inflated.", ".dcm", file->path);
    if (descriptor < 0) {
        file->path.clear();
        return Deflated::Refused;
    }
    const bool fits =
        Inflate(bytes.data() + start, bytes.size() - std::size_t(start), descriptor, file->size);
    if (close(descriptor) != 0 || !fits)
        return Deflated::Refused;
    DcmInputFileStream meta(path.c_str());
    format.getMetaInfo()->transferInit();
    const OFCondition metaRead =
        format.getMetaInfo()->read(meta, EXS_Unknown, EGL_noChange, DCM_MaxReadLength);
    format.getMetaInfo()->transferEnd();
    read = metaRead.good() &&
           format.getDataset()
               ->loadFile(file->path.c_str(), EXS_LittleEndianExplicit, EGL_noChange, maxReadLength)
               .good();
    inflated = std::move(file);
    return Deflated::Loaded;
}

bool DeflatedValuesFit(const std::string& path) {
    DcmFileFormat format;
    std::unique_ptr<InflatedFile> inflated;
    bool read = false;
    // Every value left in the private file: nothing is allocated for what a value claims.
    switch (LoadDeflated(path, format, 0, inflated, read)) {
    case Deflated::No:
        return true;
    case Deflated::Refused:
        return false;
    case Deflated::Loaded:
        break;
    }
    return read && !ClaimsMore(*format.getDataset(), inflated->size);
}

} // namespace DicomVendor
