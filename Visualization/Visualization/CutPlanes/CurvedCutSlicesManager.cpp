/*
 * Cuts a volume along the offset curve of a curved surface and converts positions between the
 * volume and the unrolled image. Both image requests take their points from the shared geometry
 * object and hand them to BuildCurvedCutImage, but they keep separate state. The thin image has a
 * dirty flag that the geometry's signals set, together with the volume and time it was built from.
 * The slab compares its inputs one by one at a request and rebuilds when one differs. The
 * conversions work straight from the curve's samples and normals and need no image.
 */
#include "Visualization/CutPlanes/CurvedCutSlicesManager.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ProgressType.h"
#include "Visualization/Context/VisuFilterProgress.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/VolumeRendering/CurvedCutImage.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkTransform.h>

#include <cmath>
#include <limits>

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;

namespace {

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. A plain cast would truncate
// toward zero instead.
int Nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

// What the next slab is cut from and how; any change makes the slab out of date.
struct SlabBuilder {
    // Held without ownership. The time is kept beside the address because VTK draws modification
    // times from one global counter, so another object at a reused address still counts as a
    // change.
    vtkImageData* volume = nullptr;
    vtkMTimeType volumeTime = 0;
    vtkPoints* curve = nullptr;
    vtkMTimeType curveTime = 0;
    vtkPoints* reference = nullptr;
    int position = 0;
    int sampleCount = 1;
    int parameter = 0;
    double quality[2] = {1.0, 1.0};
    bool fullQuality = true;
    int startRow = 0;
    int rowCount = 0;
    bool upToDate = false;
    std::vector<double> weights;
    // One image object refilled by successive builds, so a pointer returned earlier shows the new
    // pixels after the next Compute.
    vtkSmartPointer<vtkImageData> output = vtkSmartPointer<vtkImageData>::New();

    // Storing an equal value leaves the slab up to date, so repeating a request with the same
    // settings costs no new build.
    template <class T>
    void Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            upToDate = false;
        }
    }

    // A null image is refused and leaves the previous state as it was.
    bool SetVolume(vtkImageData* image) {
        if (image == nullptr)
            return false;
        if (image != volume || image->GetMTime() != volumeTime) {
            volume = image;
            volumeTime = image->GetMTime();
            // The weights follow the volume's range.
            weights.clear();
            upToDate = false;
        }
        return true;
    }

    // The curve's points with their modification time; fewer than two releases the curve.
    bool SetCurve(vtkPoints* points, vtkPoints* controlPoints) {
        const vtkIdType count = points != nullptr ? points->GetNumberOfPoints() : 0;
        if (count < 2) {
            Set(curve, static_cast<vtkPoints*>(nullptr));
            return false;
        }
        if (points != curve || points->GetMTime() != curveTime) {
            curve = points;
            curveTime = points->GetMTime();
            upToDate = false;
        }
        Set(reference, controlPoints);
        return true;
    }

    // Both values are tested before either is stored, so a refused call changes nothing.
    bool SetRows(int start, int count) {
        if (start < 0 || count < 0)
            return false;
        Set(startRow, start);
        Set(rowCount, count);
        return true;
    }

    // Returns the kept image while nothing has changed. A failed build leaves upToDate false, so
    // the next request tries again.
    vtkImageData* Compute() {
        if (volume == nullptr || curve == nullptr)
            return nullptr;
        if (upToDate)
            return output;
        // The ramp depends on the volume alone and survives changes of curve, rows or quality. For
        // a range of -1000 to 3000, r is 4001, and the 4001 weights run from 0 to 4000/4001.
        if (weights.empty()) {
            // A ramp over the volume's range: the brighter a sample, the more it weighs.
            double range[2];
            volume->GetScalarRange(range);
            const double r = range[1] - range[0] + 1.0;
            // A volume with one constant value gives r = 1 and has no ramp, hence no slab. The
            // negated comparison also turns away a range that is not a number.
            if (!(r > 1.0))
                return nullptr;
            const auto count = static_cast<std::size_t>(r);
            weights.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                weights[i] = double(i) / r;
        }
        VtkExtensionsAPI::CurvedCutImageParameters parameters;
        parameters.ZStart = startRow;
        parameters.RowCount = static_cast<std::uint32_t>(rowCount);
        parameters.Thickness = static_cast<std::uint32_t>(sampleCount);
        parameters.Interpolate = true;
        parameters.ProjectionMode = static_cast<std::uint32_t>(parameter);
        parameters.CurveStep = static_cast<float>(quality[0]);
        parameters.ThicknessStep = static_cast<float>(quality[1]);
        VisuFilterProgress progress(ProgressType::PROGRESS_2DRENDERING);
        if (!VtkExtensionsAPI::BuildCurvedCutImage(output, volume, reference, curve, position, weights, parameters,
                                                   &progress))
            return nullptr;
        upToDate = true;
        return output;
    }
};

} // namespace

// Holds the shared handles, which keep the surface and its geometry alive as long as the manager,
// and the state of the two images.
class CurvedCutSlicesManager::Pimpl {
public:
    Pimpl(const Visualization::Core::CurvedSurfaceRef& surface,
          const Visualization::Core::CurvedSurfaceToVtkRef& geometry)
        : surface(surface), geometry(geometry) {}

    Visualization::Core::CurvedSurfaceRef surface;
    Visualization::Core::CurvedSurfaceToVtkRef geometry;
    vtkSmartPointer<vtkImageData> panoramic = vtkSmartPointer<vtkImageData>::New();
    bool panoramicDirty = true;
    // The volume and time of the last successful thin build; they are compared with the current
    // volume and not used to reach it.
    vtkImageData* panoramicVolume = nullptr;
    vtkMTimeType panoramicVolumeTime = 0;
    SlabBuilder slab;

    const CurvedSurface& Surface() const { return surface.Get(); }
    const CurvedCut& Curve() const { return surface.Get().GetOffsetCurve(); }
    // Two samples are the least the conversions can work with, since they interpolate between a
    // sample and its successor.
    bool HasSamples() const { return Surface().IsValid() && Curve().GetNumberOfSamples() >= 2; }
};

// The band signal is needed although no band is used here: a change of extent or elevation emits
// only the band signals, and both values decide the rows of the image. One curve change arrives
// through all three connections, which is cheap because the slot just marks.
CurvedCutSlicesManager::CurvedCutSlicesManager(const Visualization::Core::CurvedSurfaceRef& surface,
                                               const Visualization::Core::CurvedSurfaceToVtkRef& geometry)
    : m_Pimpl(std::make_unique<Pimpl>(surface, geometry)) {
    Visualization::Core::CurvedSurfaceToVtk& observed = geometry.Get();
    observed.OffsetBandChanged.Connect(this, &CurvedCutSlicesManager::OnGeometryChanged);
    observed.OffsetPointsChanged.Connect(this, &CurvedCutSlicesManager::OnGeometryChanged);
    observed.OffsetSecondOutputChanged.Connect(this, &CurvedCutSlicesManager::OnGeometryChanged);
}

// Defined here, where Pimpl is complete, as the unique_ptr needs the full type to delete it.
CurvedCutSlicesManager::~CurvedCutSlicesManager() = default;

// The slab needs no mark, because GetSlabImage compares points, offset and rows itself.
void CurvedCutSlicesManager::OnGeometryChanged() {
    m_Pimpl->panoramicDirty = true;
    Modified();
}

bool CurvedCutSlicesManager::IsValid(int mode, bool) const {
    return mode == 0 && m_Pimpl->Surface().IsValid();
}

int CurvedCutSlicesManager::GetImageWidth() {
    return m_Pimpl->Curve().GetNumberOfSamples();
}

int CurvedCutSlicesManager::GetImageHeight() {
    return m_Pimpl->Surface().GetExtent();
}

vtkImageData* CurvedCutSlicesManager::GetPanoramicImage(int mode, bool flag) {
    Pimpl& p = *m_Pimpl;
    vtkImageData* volume = GetVolume();
    if (!IsValid(mode, flag) || volume == nullptr)
        return nullptr;
    // The volume is checked by address and time as well, since no signal connected here reports a
    // change of its pixels.
    if (!p.panoramicDirty && p.panoramicVolume == volume && p.panoramicVolumeTime == volume->GetMTime())
        return p.panoramic;
    Visualization::Core::CurvedSurfaceToVtk& geometry = p.geometry.Get();
    VtkExtensionsAPI::CurvedCutImageParameters parameters;
    parameters.ZStart = Nearest(p.Surface().GetElevation());
    // An extent of 10 at elevation 20 gives the 11 rows 20 to 30. The lower bound of 0 keeps a
    // negative extent from wrapping to a huge unsigned count.
    parameters.RowCount = static_cast<std::uint32_t>(std::max(p.Surface().GetExtent() + 1, 0));
    parameters.Thickness = 1;
    parameters.Interpolate = true;
    if (!VtkExtensionsAPI::BuildCurvedCutImage(p.panoramic, volume, geometry.GetOffsetSecondOutput(),
                                               geometry.GetOffsetPoints(), Nearest(p.Surface().GetOffset()), {},
                                               parameters, nullptr))
        return nullptr;
    // Reached only after a successful build, so a failure leaves the old marks and the next
    // request builds again.
    p.panoramicDirty = false;
    p.panoramicVolume = volume;
    p.panoramicVolumeTime = volume->GetMTime();
    return p.panoramic;
}

vtkImageData* CurvedCutSlicesManager::GetSlabImage(int mode, int count, int parameter) {
    Pimpl& p = *m_Pimpl;
    if (!IsValid(0, mode != 0))
        return nullptr;
    if (count >= 3) {
        Visualization::Core::CurvedSurfaceToVtk& geometry = p.geometry.Get();
        SlabBuilder& slab = p.slab;
        if (!slab.SetVolume(GetVolume()))
            return nullptr;
        // An odd count has a middle sample with equally many on either side: 4 becomes 5, and 5
        // stays 5.
        slab.Set(slab.sampleCount, count % 2 == 0 ? count + 1 : count);
        slab.Set(slab.parameter, parameter);
        slab.Set(slab.position, Nearest(p.Surface().GetOffset()));
        if (!slab.SetCurve(geometry.GetOffsetPoints(), geometry.GetOffsetSecondOutput()))
            return nullptr;
        // Elevation 20.4 with extent 10 gives start row 20 and 11 rows. A start that rounds below
        // 0 is refused and yields no image.
        if (!slab.SetRows(Nearest(p.Surface().GetElevation()), p.Surface().GetExtent() + 1))
            return nullptr;
    }
    return p.slab.Compute();
}

vtkSmartPointer<vtkTransform> CurvedCutSlicesManager::GetCurveTransform(const Vector3d& point) {
    if (m_Pimpl->HasSamples()) {
        try {
            return m_Pimpl->Surface().GetFlatteningTransform(point);
        } catch (const Visualization::Exception&) {
            // Coincident samples have no normal: no transform either.
        }
    }
    // A new vtkTransform is the identity, which serves both a curve with too few samples and the
    // caught exception.
    return vtkSmartPointer<vtkTransform>::New();
}

vtkSmartPointer<vtkTransform> CurvedCutSlicesManager::GetSliceTransform(int offset) {
    return GetPointTransform(offset, 0.0, 0.0, 0.0);
}

vtkSmartPointer<vtkTransform> CurvedCutSlicesManager::GetPointTransform(int, double x, double y, double z) {
    return GetCurveTransformAt(Vector3d(x, y, z));
}

void CurvedCutSlicesManager::SliceToVolume(int, double& x, double& y, double& z) {
    // CurveToVolume clears its output before it reads its input, so the coordinates have to be
    // copied out of the in-out parameters first.
    const double in[3] = {x, y, z};
    double out[3];
    CurveToVolume(in, out);
    x = out[0];
    y = out[1];
    z = out[2];
}

// Projects the point onto the curve in the axial plane and measures from there. With the
// projection at sample 12, fraction 0.25, curve point (10, 5), normal (0, 1) and elevation 20, the
// point (10, 8, 30) becomes (12.25, 10, 3).
void CurvedCutSlicesManager::VolumeToCurve(const double in[3], double out[3]) {
    Pimpl& p = *m_Pimpl;
    std::copy(in, in + 3, out);
    if (!p.HasSamples())
        return;
    const CurvedCut& curve = p.Curve();
    double fraction = 0.0;
    const int i = curve.ProjectPoint(Vector2d(in[0], in[1]), fraction);
    // A fraction at or beyond either end of the segment is dropped, and the position is then the
    // whole sample index.
    const double x = fraction > 0.0 && fraction < 1.0 ? i + fraction : i;
    try {
        const Vector2d q = curve.GetPointAt(x);
        const Vector2d n = curve.GetNormalAt(x);
        const Vector2d v(in[0] - q.x, in[1] - q.y);
        out[0] = x;
        out[1] = in[2] - p.Surface().GetElevation();
        // The length comes from the offset vector and the normal gives just the sign, so the
        // normal's own length has no influence. With the numbers above, y = 2 instead of 8 gives
        // -3.
        out[2] = std::sqrt(SquaredNorm(v)) * (Dot(v, n) > 0.0 ? 1.0 : -1.0);
    } catch (const Visualization::Exception&) {
        // Restores the input, so that a caller gets an unchanged point when the curve has no
        // normal there.
        std::copy(in, in + 3, out);
    }
}

// The arrays in and out must not overlap, because out is zeroed before in is read.
void CurvedCutSlicesManager::CurveToVolume(const double in[3], double out[3]) {
    Pimpl& p = *m_Pimpl;
    std::fill(out, out + 3, 0.0);
    if (!p.HasSamples())
        return;
    const CurvedCut& curve = p.Curve();
    const int count = curve.GetNumberOfSamples();
    int a = static_cast<int>(in[0]);
    double t = 0.0;
    // Testing in[0] itself matters for values such as -0.5, which the cast turns into 0 and which
    // would otherwise give t = -0.5. With 100 samples, 12.25 gives a = 12 and t = 0.25, while 99
    // gives a = 98 and t = 0, so that a + 1 remains a valid sample.
    if (!(in[0] >= 0.0) || a < 0)
        a = 0;
    else if (a < count - 1)
        t = in[0] - a;
    else
        a = count - 2;
    try {
        const Vector2d sa = curve.GetSample(a), sb = curve.GetSample(a + 1);
        const Vector2d na = curve.GetNormal(a), nb = curve.GetNormal(a + 1);
        // Both ends are moved along their own normals before blending, so neighbouring segments
        // still meet at their common sample when the depth is not 0. Samples (0, 0) and (1, 0)
        // with normals (0, 1), depth 2 and t = 0.25 give (0.25, 2).
        const Vector2d pa = sa + in[2] * na, pb = sb + in[2] * nb;
        out[0] = pa.x + t * (pb.x - pa.x);
        out[1] = pa.y + t * (pb.y - pa.y);
        out[2] = p.Surface().GetElevation() + in[1];
    } catch (const Visualization::Exception&) {
        std::fill(out, out + 3, 0.0);
    }
}

bool CurvedCutSlicesManager::PixelToPatient(int, const CVisuVolume& volume, const int pixel[2], double point[3],
                                            double rowDirection[3], double columnDirection[3]) {
    // The column is taken as the position along the curve and the row as the height above the
    // bottom, at depth 0. Negative pixels count as 0.
    const double at[3] = {static_cast<double>(std::max(pixel[0], 0)), static_cast<double>(std::max(pixel[1], 0)), 0.0};
    double p[3];
    CurveToVolume(at, p);
    double spacing[3], origin[3];
    volume.GetSpacing(spacing);
    volume.GetOrigin(origin);
    for (int a = 0; a < 3; ++a)
        point[a] = spacing[a] * p[a] + origin[a];
    std::fill(rowDirection, rowDirection + 3, 0.0);
    std::fill(columnDirection, columnDirection + 3, 0.0);
    // Without an orientation the directions stay zero and the point alone is the answer.
    if (!volume.IsOrientationValid())
        return true;
    const CurvedCut& curve = m_Pimpl->Surface().GetBaseCurve();
    if (curve.GetNumberOfSamples() < 2 || curve.GetNumberOfPoints() < 2)
        return false;
    double orientation[9];
    volume.GetOrientation(orientation);
    const double z = m_Pimpl->Surface().GetElevation();
    // The x component of the turned point. Both curve ends get the same z, so its term shifts them
    // equally and does not affect their comparison.
    const auto turnedX = [&](const Vector2d& v) {
        return orientation[0] * v.x + orientation[3] * v.y + orientation[6] * z;
    };
    const double first = turnedX(curve.GetPoint(0)), last = turnedX(curve.GetPoint(curve.GetNumberOfPoints() - 1));
    // With an identity orientation, a curve running from x = 50 to x = 200 gives +1, and the
    // reverse gives -1.
    rowDirection[0] = first <= last ? 1.0 : -1.0;
    columnDirection[2] = 1.0;
    return true;
}

// An unchanged first factor neither outdates the slab nor signals. The thin image is unaffected,
// since its parameters do not use these factors.
void CurvedCutSlicesManager::RefreshQuality() {
    SlabBuilder& slab = m_Pimpl->slab;
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    if (std::fabs(slab.quality[0] - preferences.GetViewListFactor(0)) < std::numeric_limits<double>::epsilon())
        return;
    slab.quality[0] = preferences.GetViewListFactor(0);
    slab.quality[1] = preferences.GetViewListFactor(1);
    slab.fullQuality = false;
    slab.upToDate = false;
    Modified();
}

// The exact comparison works because full quality is stored as exactly 1.0. The slab itself is
// rebuilt at the next GetSlabImage.
void CurvedCutSlicesManager::SetFullQuality() {
    SlabBuilder& slab = m_Pimpl->slab;
    if (slab.quality[0] == 1.0)
        return;
    slab.quality[0] = slab.quality[1] = 1.0;
    slab.fullQuality = true;
    slab.upToDate = false;
    Modified();
}

bool CurvedCutSlicesManager::IsFullQuality() const {
    return m_Pimpl->slab.fullQuality;
}
