#include "PhantomVolume.h"

#include "VolumeLoading/VolumeDataSet.h"

#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"

#include <algorithm>
#include <cmath>
#include <thread>

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;

namespace {

constexpr int Air = 0;
constexpr int SoftTissue = 1064;
constexpr int Bone = 2200;
constexpr int Enamel = 3500;
constexpr int MaxSample = 4095;
// A scan's noise, in CT numbers, in the head and in the air around it.
constexpr double ScanNoise = 17.0;
constexpr double ScanAirNoise = 7.0;

// A small, fast generator per slice: the noise of a slice does not depend on the thread computing it.
uint32_t NextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Roughly normal noise of standard deviation about `sigma` (sum of four uniforms).
int Noise(uint32_t& state, double sigma) {
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += (NextRandom(state) & 0xFFFF) / 65535.0;
    return static_cast<int>(std::lround((sum - 2.0) * sigma * 1.7320508));
}

// The material at a point given in units of the head's half sizes (x left-right, y front-back, z
// bottom-top, all -1..1).
int Material(double x, double y, double z) {
    const double head = x * x / 0.81 + y * y / 0.90 + z * z / 0.92;
    if (head > 1.0)
        return Air;
    int value = SoftTissue;
    // The skull: a shell near the surface of the head above the jaw.
    if (head > 0.82 && z > -0.35)
        value = Bone;
    // The jaw arch: a parabola opening backwards in the lower third, a bar of bone along it.
    if (z > -0.75 && z < -0.30) {
        const double arch = -0.55 + 1.1 * x * x;    // y of the arch's centre line at x
        const double distance = std::fabs(y - arch); // across the arch, roughly
        if (std::fabs(x) < 0.62 && distance < 0.09)
            value = Bone;
        // Teeth: sixteen columns along the upper part of the arch.
        if (z > -0.52 && std::fabs(x) < 0.60 && distance < 0.06) {
            const double step = 1.2 / 16;
            const double inTooth = std::fmod(x + 0.60, step) / step;
            if (inTooth > 0.2 && inTooth < 0.75)
                value = Enamel;
        }
    }
    return value;
}

} // namespace

PhantomVolume::PhantomVolume(int columns, int rows, int slices, uint32_t seed, Samples samples)
    : m_Columns(std::max(columns, 1)), m_Rows(std::max(rows, 1)), m_Slices(std::max(slices, 1)),
      m_Voxels(static_cast<std::size_t>(m_Columns) * m_Rows * m_Slices),
      m_Buffer(m_Columns, m_Rows, m_Slices, samples == Samples::Scan16 ? 16 : 12, samples != Samples::Scan16, true) {
    const bool scan = samples == Samples::Scan16;
    m_Buffer.rowPitch = m_Columns * 2;
    m_Buffer.SetData(reinterpret_cast<unsigned char*>(m_Voxels.data()));
    const unsigned workers = std::max(1u, std::min(std::thread::hardware_concurrency(), 64u));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([this, w, workers, seed, scan] {
            for (int z = static_cast<int>(w); z < m_Slices; z += static_cast<int>(workers)) {
                uint32_t state = seed * 2654435761u + static_cast<uint32_t>(z) * 40503u + 1u;
                uint16_t* slice = m_Voxels.data() + static_cast<std::size_t>(z) * m_Columns * m_Rows;
                const double zn = 2.0 * (z + 0.5) / m_Slices - 1.0;
                for (int y = 0; y < m_Rows; ++y) {
                    const double yn = 2.0 * (y + 0.5) / m_Rows - 1.0;
                    for (int x = 0; x < m_Columns; ++x) {
                        const double xn = 2.0 * (x + 0.5) / m_Columns - 1.0;
                        const int material = Material(xn, yn, zn);
                        uint16_t& voxel = slice[static_cast<std::size_t>(y) * m_Columns + x];
                        if (scan) {
                            const int value = material - 1024 + Noise(state, material == Air ? ScanAirNoise : ScanNoise);
                            voxel = static_cast<uint16_t>(static_cast<int16_t>(std::clamp(value, -32768, 32767)));
                        } else {
                            const int value = material == Air ? 0 : material + Noise(state, 20.0);
                            voxel = static_cast<uint16_t>(std::clamp(value, 0, MaxSample));
                        }
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

namespace {

// What every phantom file says of itself and of its geometry.
void Describe(VolumeDataSetHelper& helper, const PhantomVolume::Device& device = PhantomVolume::Device()) {
    PatientDataRow* patient = nullptr;
    if (helper.GetPatientRow(patient) && patient != nullptr) {
        patient->m_PatientName.FromCharSetString(MultiCharSetDataType(), "Phantom^Head");
        patient->m_PatientID.SetValue(std::string("PHANTOM"));
    }
    SeriesDataRow* series = nullptr;
    if (helper.GetSeriesRow(series) && series != nullptr)
        series->m_SeriesDescription.SetValue(std::string("Synthetic head"));
    EquipmentDataRow* equipment = nullptr;
    if (helper.GetEquipmentRow(equipment) && equipment != nullptr)
        equipment->m_Manufacturer.SetValue(device.manufacturer);
    helper.SetDeviceInfo(WStringDataType(device.model), WStringDataType(std::string("1")));
    VolumeDataSetHelper::SpacingList spacing;
    for (unsigned i = 0; i < 3; ++i)
        spacing[i].SetValue(PhantomVolume::VoxelSize);
    helper.SetVoxelSpacing(spacing);
    VolumeDataSetHelper::OrientationList orientation;
    orientation.FromString("1\\0\\0\\0\\1\\0", "\\");
    helper.SetImageOrientation(orientation);
    if (device.windowWidth > 0.0) {
        VOILUTDataType window;
        window.m_Windows[0].m_Center.SetValue(device.windowCentre);
        window.m_Windows[0].m_Width.SetValue(device.windowWidth);
        helper.SetVoiLut(window);
    }
}

} // namespace

std::vector<std::string> PhantomVolume::WriteCtSeries(const std::string& base, const TransferSyntax::Enum* syntax,
                                                      const Device& device) const {
    VeloCore::Dicom::VolumeDataSet helper(SOPClass::CTImageStorage);
    if (!helper.SetVolume(m_Buffer))
        return {};
    Describe(helper, device);
    // The slices are placed around the volume's centre.
    VolumeDataSetHelper::PositionList centre;
    centre.FromString("0\\0\\0", "\\");
    helper.SetImagePosition(centre);
    if (!helper.SimpleVolumeDataSetHelper::Save(base, ".dcm", syntax, nullptr))
        return {};
    std::vector<std::string> files;
    for (int z = 0; z < m_Slices; ++z)
        files.push_back(base + std::to_string(z + 1) + ".dcm");
    return files;
}

bool PhantomVolume::WriteXRay3D(const std::string& path, const TransferSyntax::Enum* syntax) const {
    VeloCore::Dicom::VolumeDataSet helper(SOPClass::XRay3DCraniofacialImageStorage);
    if (!helper.SetVolume(m_Buffer))
        return false;
    Describe(helper);
    // A computed volume, not an acquisition: no acquisition times per frame to state.
    ImageDataRow* image = nullptr;
    if (!helper.GetImageRow(image, -1) || image == nullptr)
        return false;
    auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(*image);
    volume.m_ImageType.FromString("DERIVED\\PRIMARY\\VOLUME\\NONE", "\\");
    volume.m_SharedFunctionalGroupsSequence.Item().m_XRay3DFrameType.Item().m_FrameType = volume.m_ImageType;
    for (int z = 0; z < m_Slices; ++z) {
        VolumeDataSetHelper::PositionList position;
        const double first = -VoxelSize * (m_Slices - 1) * 0.5;
        position[PositionCoordinates::X].SetValue(-VoxelSize * (m_Columns - 1) * 0.5);
        position[PositionCoordinates::Y].SetValue(-VoxelSize * (m_Rows - 1) * 0.5);
        position[PositionCoordinates::Z].SetValue(first + VoxelSize * z);
        helper.SetFramePosition(position, static_cast<unsigned int>(z));
    }
    // The helper saves at base + suffix: the whole path as base, no suffix.
    return helper.SimpleVolumeDataSetHelper::Save(path, "", syntax, nullptr);
}
