/*
 * Resamples a volume on a grid turned to the normals of three planes and puts the result in the
 * caller's buffer. Run chooses the output region, from the crop box or the whole volume, drives
 * the reslicer slab by slab into ResultSlices and only then replaces the buffer's samples. It ends
 * by appending slice positions and orientations and by folding the turn into the caller's matrix.
 * A failure before the replacement leaves buffer, lists and matrix as they were.
 */
#include "Visualization/Processing/Reformat.h"

#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Geometry/GeometryUtils.h"
#include "Visualization/Processing/ReformatProgress.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Volume/CVolumeBuffer.h"

#include <vtkCommand.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkMatrix4x4.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace {

// Bytes the reslicer computes per pass: large enough for its threads, small beside a volume.
constexpr int64_t SlabBytes = int64_t(32) << 20;

// 3 x 3, row-major.
using Matrix3 = std::array<double, 9>;

Vector3d Apply(const Matrix3& m, const Vector3d& v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

bool IsSignedType(int scalarType) {
    // Floating-point types answer false too, so the caller gives them a background of 0.
    return scalarType == VTK_SIGNED_CHAR || scalarType == VTK_CHAR || scalarType == VTK_SHORT || scalarType == VTK_INT;
}

// The region of the output: its last index per axis, the centre the axes turn about and the output
// origin, all in voxel units of the volume.
struct Region {
    int last[3];
    Vector3d centre;
    Vector3d origin;
};

Region CropRegion(const ReformatPlanes& planes, double s) {
    const auto& c = planes.cropCorners;
    // The corners are read as three pairs, each spanning one edge of the box. The length over the
    // step, cut to an integer, is the last index: an edge of 100 at step 0.5 gives 200, so 201
    // samples.
    const double edges[3] = {Visualization::Distance(c[0], c[1]), Visualization::Distance(c[2], c[3]),
                             Visualization::Distance(c[4], c[5])};
    Region region;
    for (int axis = 0; axis < 3; ++axis)
        region.last[axis] = static_cast<int>(edges[axis] / s);
    region.centre = 0.5 * (c[0] + c[1]);
    // The box is laid out along the axes around its centre; its tilt comes from the turn applied
    // while reslicing.
    region.origin = region.centre - 0.5 * Vector3d(edges[0], edges[1], edges[2]);
    return region;
}

Region WholeRegion(const int dimensions[3], const double imageOrigin[3], double s) {
    Region region;
    // n voxels span n - 1 steps: 512 voxels at step 2 give 255.5, so last index 255 and 256
    // samples.
    for (int axis = 0; axis < 3; ++axis)
        region.last[axis] = static_cast<int>((dimensions[axis] - 1) / s);
    region.centre = {(dimensions[0] - 1) / 2.0, (dimensions[1] - 1) / 2.0, (dimensions[2] - 1) / 2.0};
    region.origin = {imageOrigin[0], imageOrigin[1], imageOrigin[2]};
    return region;
}

// Where the reslicer's slices go: one block, or one block per slice when a whole block cannot be had.
class ResultSlices {
public:
    ResultSlices(const CVolumeBuffer& like, int nx, int ny, int nz, int64_t maximumBlockBytes)
        : m_SliceBytes(int64_t(nx) * ny * like.GetStorageBytes()), m_Dimensions{nx, ny, nz} {
        // The size is tested first, so a block above the limit is not even tried.
        if (m_SliceBytes * nz <= maximumBlockBytes &&
            m_Block.InitializeFrom(m_Dimensions, like, true))
            return;
        // Emptied on purpose: whether the block has data decides between block and slices in the
        // methods below.
        m_Block.Initialize({0, 0, 0}, 2, 16, false, false);
        m_Slices.resize(static_cast<size_t>(nz));
        for (auto& slice : m_Slices) {
            slice.reset(new (std::nothrow) unsigned char[static_cast<size_t>(m_SliceBytes)]);
            // One failed slice gives up all the others, and IsReady then answers false.
            if (slice == nullptr) {
                m_Slices.clear();
                return;
            }
        }
    }

    bool IsReady() const { return m_Block.GetData() != nullptr || !m_Slices.empty(); }
    int64_t GetSliceBytes() const { return m_SliceBytes; }
    unsigned char* Slice(int z) {
        return m_Block.GetData() != nullptr ? m_Block.GetSlicePointer(z) : m_Slices[static_cast<size_t>(z)].get();
    }

    // The buffer takes the result: the block by exchange (its old samples go with this object), the
    // slices by a copy into a new allocation of the buffer.
    bool MoveInto(CVolumeBuffer& buffer) {
        if (m_Block.GetData() != nullptr) {
            buffer.Swap(m_Block);
            return true;
        }
        // The pixel type is taken as a separate object before the buffer is set up anew.
        if (!buffer.InitializeFrom(m_Dimensions, NxPixelType(buffer), true))
            return false;
        for (int z = 0; z < m_Dimensions.depth; ++z)
            std::memcpy(buffer.GetSlicePointer(z), m_Slices[static_cast<size_t>(z)].get(),
                        static_cast<size_t>(m_SliceBytes));
        return true;
    }

private:
    int64_t m_SliceBytes;
    VolumeDimensions m_Dimensions;
    CVolumeBuffer m_Block;
    std::vector<std::unique_ptr<unsigned char[]>> m_Slices;
};

} // namespace

Reformat::Reformat(CVisuVolume& volume, const ReformatPlanes& planes, FilterProgress* progress)
    : m_Volume(volume), m_Planes(planes), m_Progress(progress),
      m_MaximumBlockBytes(std::numeric_limits<int64_t>::max()) {}

Reformat::~Reformat() = default;

// A result larger than this is kept slice by slice; the constructor's default sets no limit, and 0
// forces slices.
void Reformat::SetMaximumBlockBytes(int64_t bytes) {
    m_MaximumBlockBytes = bytes;
}

bool Reformat::Run(CVolumeBuffer& buffer, double spacing, double matrix[16], std::vector<CVisuPoint>& positions,
                   std::vector<std::array<double, 6>>& orientations) {
    // Written as a negation so that NaN is refused along with zero and negative spacings.
    if (!(spacing > 0.0))
        return false;
    if (m_Progress != nullptr)
        m_Progress->OnProgress(0.0, nullptr);

    double volumeSpacing[3];
    m_Volume.GetSpacing(volumeSpacing);
    // The output step in voxels, measured by the volume's x spacing: 0.5 over voxels of 0.25 gives
    // 2. Without a valid spacing the given value is used as it is.
    const double s = m_Volume.IsSpacingValid() && volumeSpacing[0] > 0.0 ? spacing / volumeSpacing[0] : spacing;

    // The axes are the planes' normals; the second axis is flipped.
    Matrix3 axes{};
    // Column i of axes is the third column of plane matrix i, elements 2, 6 and 10 of its
    // row-major 4 x 4.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            axes[static_cast<size_t>(row * 3 + column)] =
                m_Planes.matrices[static_cast<size_t>(column)][static_cast<size_t>(row * 4 + 2)];
    Matrix3 turn = axes;
    // Negating the second column reverses the output's y axis and with it the handedness of the
    // axes.
    for (int row = 0; row < 3; ++row)
        turn[static_cast<size_t>(row * 3 + 1)] = -turn[static_cast<size_t>(row * 3 + 1)];

    auto image = vtkSmartPointer<vtkImageData>::New();
    // The types must agree, because the reslicer's samples are later copied as raw bytes into
    // slices sized by the buffer's type.
    if (!m_Volume.CopyImageTo(image) || Visualization::VolumeScalarType(buffer) != image->GetScalarType())
        return false;
    int dimensions[3];
    image->GetDimensions(dimensions);
    double imageOrigin[3];
    image->GetOrigin(imageOrigin);
    const Region region = m_Planes.cropBoxActive ? CropRegion(m_Planes, s) : WholeRegion(dimensions, imageOrigin, s);
    for (int axis = 0; axis < 3; ++axis)
        if (region.last[axis] < 0 || region.last[axis] + 1 > dimensions[axis])
            return false;
    const int nx = region.last[0] + 1, ny = region.last[1] + 1, nz = region.last[2] + 1;

    // Output point p samples the volume at centre + turn (p - centre).
    const Vector3d shift = region.centre - Apply(turn, region.centre);
    auto resliceAxes = vtkSmartPointer<vtkMatrix4x4>::New();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            resliceAxes->SetElement(row, column, turn[static_cast<size_t>(row * 3 + column)]);
        resliceAxes->SetElement(row, 3, shift[row]);
    }
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(image);
    reslice->SetResliceAxes(resliceAxes);
    reslice->SetInterpolationModeToLinear();
    reslice->SetOutputSpacing(s, s, s);
    reslice->SetOutputOrigin(region.origin.x, region.origin.y, region.origin.z);
    // Samples that fall outside the volume get the lowest value of a signed type, -32768 for
    // short, and 0 otherwise.
    reslice->SetBackgroundLevel(IsSignedType(image->GetScalarType()) ? image->GetScalarTypeMin() : 0.0);
    reslice->SetEnableSMP(true);
    ReformatProgress observer(m_Progress);
    observer.Observe(reslice, vtkCommand::ProgressEvent);

    ResultSlices result(buffer, nx, ny, nz, m_MaximumBlockBytes);
    if (!result.IsReady())
        return false;
    // Slices of 512 x 512 at 2 bytes take 512 KiB, so a slab holds 64. The inner maximum prevents
    // a division by zero, the outer one keeps at least one slice per pass.
    const int slab = static_cast<int>(std::max<int64_t>(1, SlabBytes / std::max<int64_t>(1, result.GetSliceBytes())));
    for (int z0 = 0; z0 < nz; z0 += slab) {
        const int z1 = std::min(nz - 1, z0 + slab - 1);
        // Start and share of the whole: 100 slices in slabs of 64 report as 0 with 0.64, then 0.64
        // with 0.36.
        observer.SetRange(static_cast<double>(z0) / nz, static_cast<double>(z1 - z0 + 1) / nz);
        reslice->SetOutputExtent(0, nx - 1, 0, ny - 1, z0, z1);
        reslice->Update();
        vtkImageData* output = reslice->GetOutput();
        int produced[3];
        output->GetDimensions(produced);
        // The copies below trust this size and type; a different output would be read beyond its
        // end.
        if (output->GetScalarType() != image->GetScalarType() || produced[0] != nx || produced[1] != ny ||
            produced[2] != z1 - z0 + 1)
            return false;
        const auto* samples = static_cast<const unsigned char*>(output->GetScalarPointer());
        for (int z = z0; z <= z1; ++z)
            std::memcpy(result.Slice(z), samples + (z - z0) * result.GetSliceBytes(),
                        static_cast<size_t>(result.GetSliceBytes()));
    }
    observer.Unobserve(reslice);
    // The reslicer read the volume's samples through the image until here.
    reslice = nullptr;
    image = nullptr;
    // The last step that can fail: the lists and the matrix change only once the buffer holds the
    // new samples.
    if (!result.MoveInto(buffer))
        return false;

    if (m_Volume.IsOrientationValid()) {
        double frame[9], origin[3];
        m_Volume.GetOrientation(frame);
        m_Volume.GetOrigin(origin);
        // The new first voxel in the volume's voxels, then in millimetres of the patient.
        const Vector3d first = region.centre + Apply(turn, region.origin - region.centre);
        const Vector3d scaled(first.x * volumeSpacing[0], first.y * volumeSpacing[1], first.z * volumeSpacing[2]);
        // The frame holds the row direction in elements 0 to 2, the column direction in 3 to 5 and
        // the slice direction in 6 to 8.
        const Vector3d position(origin[0] + frame[0] * scaled.x + frame[3] * scaled.y + frame[6] * scaled.z,
                                origin[1] + frame[1] * scaled.x + frame[4] * scaled.y + frame[7] * scaled.z,
                                origin[2] + frame[2] * scaled.x + frame[5] * scaled.y + frame[8] * scaled.z);
        // The slices follow one another along the volume's slice direction (the normal of its rows and
        // columns), as a series' reader stacks them: along the patient's z axis the positions of a tilted
        // volume's slices were sheared against their orientation.
        for (int z = 0; z < nz; ++z) {
            // Entries are appended, so whatever the lists already hold stays in front. At spacing
            // 0.5 slice 3 lies 1.5 along the slice direction from the first.
            positions.emplace_back(position.x + z * spacing * frame[6], position.y + z * spacing * frame[7],
                                   position.z + z * spacing * frame[8]);
            orientations.push_back({frame[0], frame[1], frame[2], frame[3], frame[4], frame[5]});
        }
    }

    // The given matrix accumulates every reformat.
    double product[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                // The turn widened to 4 x 4 with an identity border; the shift is not included. It
                // multiplies from the right, so on column vectors it acts before the earlier
                // reformats.
                const double a = k < 3 && column < 3 ? turn[static_cast<size_t>(k * 3 + column)]
                                                     : (k == 3 && column == 3 ? 1.0 : 0.0);
                sum += matrix[row * 4 + k] * a;
            }
            product[row * 4 + column] = sum;
        }
    // Copied back only when complete, as every sum reads the old matrix.
    std::copy(product, product + 16, matrix);
    if (m_Progress != nullptr)
        m_Progress->OnProgress(1.0, nullptr);
    return true;
}
