#pragma once

#include "DataTypes/TransferSyntax.h"
#include "Volume/NxBuffer3D.h"

#include <cstdint>
#include <string>
#include <vector>

// The scanner a phantom's files name: by default one no table of the suite knows, so that no
// device-specific behaviour applies. With a window width above 0 the files carry that display window
// (centre and width in stored values), as a scanner's series does; without, they carry none.
struct PhantomDevice {
    std::string manufacturer = "Bellmoor Health";
    std::string model = "Phantom";
    double windowCentre = 0.0;
    double windowWidth = 0.0;
};

// A synthetic head for demonstrations, tests and benchmarks: soft tissue in an ellipsoid, a skull
// shell, a jaw arch of bone with teeth of enamel along it, and noise. Samples are CT numbers + 1024
// in 12 bits (air 0, soft tissue about 1064, bone about 2200, enamel about 3500); voxels are 0.2 mm.
// A scan's samples are CT numbers themselves, signed in 16 bits stored (air about -1000), with the
// noise of a real scan in the air as in the head: some 40 % of its native size as JPEG lossless, where
// the phantom's noiseless air makes a quarter.
class PhantomVolume {
public:
    static constexpr double VoxelSize = 0.2;

    enum class Samples { Phantom12, Scan16 };

    // The voxels are computed on all cores; the same size, seed and samples give the same voxels.
    PhantomVolume(int columns, int rows, int slices, uint32_t seed = 1, Samples samples = Samples::Phantom12);
    PhantomVolume(const PhantomVolume&) = delete;
    PhantomVolume& operator=(const PhantomVolume&) = delete;

    using Device = PhantomDevice;

    const NxBuffer3D& GetBuffer() const { return m_Buffer; }
    // The words of the samples, a scan's signed ones in two's complement.
    const std::vector<uint16_t>& GetVoxels() const { return m_Voxels; }
    uint16_t At(int x, int y, int z) const {
        return m_Voxels[(static_cast<std::size_t>(z) * m_Rows + y) * m_Columns + x];
    }

    // A CT series "<base>1.dcm", "<base>2.dcm", ... written by the suite's own volume writer; null
    // syntax: explicit VR little endian. The file names in slice order; empty on failure.
    std::vector<std::string> WriteCtSeries(const std::string& base,
                                           const Orvane::DataModule::TransferSyntax::Enum* syntax,
                                           const Device& device = Device()) const;
    // One X-ray 3D craniofacial file holding every slice.
    bool WriteXRay3D(const std::string& path, const Orvane::DataModule::TransferSyntax::Enum* syntax) const;

private:
    int m_Columns;
    int m_Rows;
    int m_Slices;
    std::vector<uint16_t> m_Voxels;
    NxBuffer3D m_Buffer;
};
