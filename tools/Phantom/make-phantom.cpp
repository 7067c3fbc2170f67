// Writes a synthetic head as a CT series and as one X-ray 3D craniofacial file:
//   make-phantom <folder> <columns> <rows> <slices> [--ct | --x3d] [--jpeg-lossless] [--seed <n>]
// The series goes to <folder>/ct/slice1.dcm, slice2.dcm, ...; the multi-frame file to <folder>/head.dcm.
#include "PhantomVolume.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/ProcessHeap.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace Orvane::DataModule;

namespace {

// Prints the usage and hands back the exit code, so callers can return it directly. 2 stands for
// wrong arguments, 1 for a failure while writing.
int Usage() {
    std::fprintf(stderr, "usage: make-phantom <folder> <columns> <rows> <slices> [--ct | --x3d] "
                         "[--jpeg-lossless] [--seed <n>]\n");
    return 2;
}

// The whole text as a decimal number (digits only, no sign, no trailing characters) within [low, high].
template <typename Number> bool ParseNumber(const char* text, Number low, Number high, Number& value) {
    const std::string digits = text;
    // from_chars would accept a leading minus for a signed type, so the characters are checked
    // first; this also refuses an empty text.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // A number too large for the type sets ec: 99999999999 fails here for an int. 4097 is read and
    // stored, then refused by the range, so value may be used only when the result is true.
    const std::from_chars_result read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return read.ec == std::errc() && read.ptr == digits.data() + digits.size() && value >= low &&
           value <= high;
}

} // namespace

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    if (argc < 5)
        return Usage();
    const std::string folder = argv[1];
    int columns = 0, rows = 0, slices = 0;
    // All three sizes are checked before any folder is created, so a refused command leaves
    // nothing on disk.
    if (!ParseNumber(argv[2], 1, 4096, columns) || !ParseNumber(argv[3], 1, 4096, rows) ||
        !ParseNumber(argv[4], 1, 4096, slices))
        return Usage();
    bool ct = true, x3d = true, jpeg = false;
    uint32_t seed = 1;
    // Options may come in any order. The seed's number is consumed with its option; if it is
    // missing or malformed, the condition fails and the chain ends in the usage. The 0u makes the
    // template read an unsigned 32-bit number.
    for (int i = 5; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--ct")
            x3d = false;
        else if (option == "--x3d")
            ct = false;
        else if (option == "--jpeg-lossless")
            jpeg = true;
        else if (option == "--seed" && i + 1 < argc && ParseNumber(argv[i + 1], 0u, UINT32_MAX, seed))
            ++i;
        else
            return Usage();
    }
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    std::error_code error;
    // Creates the target folder along with its ct subfolder, so it runs for the multi-frame file
    // too. A folder that already exists is no error.
    std::filesystem::create_directories(folder + "/ct", error);
    if (error) {
        std::fprintf(stderr, "make-phantom: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    const TransferSyntax::Enum lossless = TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
    // Null selects the writer's default, uncompressed syntax. The pointer refers to the local
    // above, which outlives both writes.
    const TransferSyntax::Enum* syntax = jpeg ? &lossless : nullptr;
    // Both outputs are written from this one volume, so they hold the same voxels.
    const PhantomVolume phantom(columns, rows, slices, seed);
    if (ct) {
        const std::vector<std::string> files = phantom.WriteCtSeries(folder + "/ct/slice", syntax);
        // At least one slice was asked for, so an empty list can only mean failure.
        if (files.empty()) {
            std::fprintf(stderr, "make-phantom: the CT series could not be written\n");
            return 1;
        }
        std::printf("%s/ct: %zu CT slices of %d x %d, %.1f mm voxels\n", folder.c_str(), files.size(), columns, rows,
                    PhantomVolume::VoxelSize);
    }
    if (x3d) {
        const std::string path = folder + "/head.dcm";
        // A failure here leaves a CT series written before it in place.
        if (!phantom.WriteXRay3D(path, syntax)) {
            std::fprintf(stderr, "make-phantom: the X-ray 3D file could not be written\n");
            return 1;
        }
        std::printf("%s: X-ray 3D volume of %d x %d x %d\n", path.c_str(), columns, rows, slices);
    }
    return 0;
}
