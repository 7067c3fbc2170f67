// A DICOM file of unknown origin as a volume: read whole as the viewer opens it, its description
// alone, and as the source of an X-ray 3D export.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DicomFile/VantelFileDataAdapter.h"
#include "FuzzWorkFolder.h"
#include "Volume/NxBuffer3D.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/DCMWriter.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VeloVolumeDescription.h"

namespace {

// Keeps the slices of a volume of a bounded size, as a 3D object of the viewer keeps them.
class BoundedVolume : public VeloMedicalObject3DCallback {
public:
    bool AllocateVolume(int width, int height, int depth, int bits, bool) override {
        // Bits are rounded up to whole bytes, so 12 bits take 2 bytes a voxel: 512 x 512 x 100
        // voxels come to 52,428,800 bytes, under the limit of 67,108,864 tested next.
        const int64_t bytes = int64_t(width) * height * depth * ((bits + 7) / 8);
        if (width <= 0 || height <= 0 || depth <= 0 || bytes > (int64_t(64) << 20))
            return false;
        // Assigning zeros also drops the voxels of an earlier volume, so a slice that is never
        // delivered reads as zero.
        m_Voxels.assign(static_cast<std::size_t>(bytes), 0);
        return true;
    }
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        // Slices lie one after another at a stride of their own byte count, which holds as long as
        // the slices of a volume are equally long: slice 3 of 32 bytes starts at byte 96. A
        // negative index is turned down below before the offset is used.
        const std::size_t offset = static_cast<std::size_t>(index) * static_cast<std::size_t>(byteCount);
        if (index < 0 || byteCount < 0 || offset + static_cast<std::size_t>(byteCount) > m_Voxels.size())
            return false;
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::copy(bytes, bytes + byteCount, m_Voxels.begin() + static_cast<std::ptrdiff_t>(offset));
        return true;
    }
    bool SetDescription(const VeloVolumeDescription& description) override {
        m_Description = description;
        return true;
    }
    // With the voxels gone, a slice that comes after a reset no longer fits and is refused until a
    // volume is allocated again.
    bool Reset() override {
        m_Voxels.clear();
        return true;
    }

private:
    std::vector<uint8_t> m_Voxels;
    VeloVolumeDescription m_Description;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the adapter is registered once per process and not for each input; the work
    // folder below is shared in the same way, and each input overwrites input.dcm in it.
    static const bool registered =
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    static OrvaneTest::FuzzWorkFolder folder;
    if (!registered || folder.Path().empty() || !folder.Write("input.dcm", data, size))
        return 0;
    const std::vector<std::string> files = {folder.File("input.dcm")};
    BoundedVolume volume;
    VeloCore::DCMReader reader;
    reader.Load(&volume, files);
    BoundedVolume header;
    const bool filter = true;
    // A second reader and a second object, so that the filtered read starts without anything left
    // by the full one.
    VeloCore::DCMReader headerReader;
    headerReader.LoadDicomInto(&header, files, &filter);

    // 32 samples of 100, one for each voxel of the 4 x 4 x 2 buffer. Being static, they outlive
    // the buffer that is given their address.
    static std::vector<uint16_t> voxels(4 * 4 * 2, 100);
    NxBuffer3D buffer(4, 4, 2, 12, true, true);
    // In bytes: 4 columns of 2 bytes make 8.
    buffer.rowPitch = 4 * 2;
    buffer.SetData(reinterpret_cast<unsigned char*>(voxels.data()));
    VeloCore::Dicom::DerivedVolumeRequest request;
    request.sourceFile = files.front();
    request.targetPath = folder.File("x3d.dcm");
    request.sopClassChoice = 0;
    request.derivationKind = 1;
    request.spacing = {0.3, 0.3, 0.3};
    // One orientation and one position for each of the two slices. The positions lie 0.3 apart
    // along z, in step with the spacing.
    request.orientations = std::vector<std::array<double, 6>>(2, {1, 0, 0, 0, 1, 0});
    request.positions = {{0, 0, 0}, {0, 0, 0.3}};
    // The outcome is ignored, as are those of the reads above: a refused input is a normal result
    // here, and what counts is that the calls return.
    VeloCore::Dicom::DCMWriter::ExportVolume(buffer, request);
    return 0;
}
