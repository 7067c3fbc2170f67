/*
 * Renders a slab of an image volume, placed by a cut matrix, into a ray-cast image. RenderSlab
 * sizes the image, refreshes the colour and opacity tables, and, when the matrices are dirty,
 * recomputes the slab-to-voxel mapping, the row bounds and the cropping box. RenderSubVolume then
 * starts the parts, and CastRays hands each to the helper that the projection mode selects. The
 * helpers call back for tiles, tables and rays, so the matrix, tables and bounds must stay
 * unchanged until the parts have returned. Rays are set up in float and handed over in 15-bit
 * fixed point.
 */
#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"

#include "Visualization/VolumeRendering/CRayCastAverageHelperOrtho.h"
#include "Visualization/VolumeRendering/CRayCastMIPHelper.h"
#include "Visualization/VolumeRendering/RayCastVector.h"

#include <vtkColorTransferFunction.h>
#include <vtkCommand.h>
#include <vtkDataArray.h>
#include <vtkFixedPointRayCastImage.h>
#include <vtkImageData.h>
#include <vtkMatrix4x4.h>
#include <vtkMultiThreader.h>
#include <vtkObjectFactory.h>
#include <vtkPiecewiseFunction.h>
#include <vtkPointData.h>
#include <vtkSMPTools.h>
#include <vtkTimerLog.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

vtkObjectFactoryNewMacro(CRayCastMapperOrtho);

namespace {

// A position in 15-bit fixed point with the one-voxel offset: (v + 1) x 32767, rounded, low 32 bits.
inline unsigned int ToFixedPointPosition(double v) {
    // For 2.5 this gives 3.5 x 32767 + 0.5 = 114685. The detour through a signed 64-bit integer
    // lets a negative result wrap to 32 bits, where casting a negative double straight to unsigned
    // would be undefined.
    return static_cast<unsigned int>(static_cast<std::int64_t>((v + 1.0) * 32767.0 + 0.5));
}

// Encodes a step as sign and magnitude, not two's complement: the top bit is set for steps of zero
// or more, and the low 31 bits hold the rounded size times 32767. So 0.5 becomes 0x80004000 and
// -0.5 becomes 0x00004000. Readers must split off the top bit before they add the step to a
// position.
inline unsigned int FixedPointDirection(float step) {
    if (step < 0.0f)
        return static_cast<unsigned int>(0.5 - 32767.0 * step) & 0x7fffffffu;
    return (static_cast<unsigned int>(32767.0 * step + 0.5) & 0x7fffffffu) | 0x80000000u;
}

// The bounds are inclusive: a point lying exactly on a face counts as inside.
inline bool IsOutside(const float point[3], const double bounds[6]) {
    for (int a = 0; a < 3; ++a)
        if (point[a] < bounds[2 * a] || point[a] > bounds[2 * a + 1])
            return true;
    return false;
}

// Moves an end of the segment onto the box along the ray: forward for the start, backward for the end.
void ClipEnd(float point[3], const float ray[3], const double bounds[6], bool forward) {
    // The target lies slightly inside the face, so that rounding in the additions below does not
    // leave the point just outside when the caller tests it again.
    constexpr float Inset = 0.001f;
    // The axes are handled in turn, each starting from the point as the earlier ones moved it. A
    // start at x = -2 on a ray with x = 10 and a lower bound of 0 gets t = 2.001 / 10 = 0.2001,
    // and all three coordinates advance by that share of the ray.
    for (int a = 0; a < 3; ++a) {
        float target;
        if (point[a] < bounds[2 * a])
            target = static_cast<float>(bounds[2 * a]) + Inset;
        else if (point[a] > bounds[2 * a + 1])
            target = static_cast<float>(bounds[2 * a + 1]) - Inset;
        else
            continue;
        float t = target - point[a];
        if (t != 0.0f && ray[a] != 0.0f) {
            t /= ray[a];
            // A move the other way would lengthen the segment instead of cutting it. The point
            // then stays outside, as it does when the ray does not move along this axis, and
            // ClipRayAgainstVolume rejects the ray.
            if (forward ? t > 0.0f : t < 0.0f)
                for (int b = 0; b < 3; ++b)
                    point[b] += t * ray[b];
        }
    }
}

// The raw-value table of one 8- or 16-bit type: entry k is the table index of the value whose bits,
// taken as unsigned, are k.
template <class T>
void FillSampleIndexTable(std::vector<unsigned short>& table, float shift, float scale, int lastIndex) {
    using Bits = std::make_unsigned_t<T>;
    // 256 entries for 8-bit types and 65536 for 16-bit types, one for every bit pattern, so that a
    // lookup needs no range check.
    constexpr std::size_t Count = std::size_t(1) << (8 * sizeof(T));
    table.resize(Count);
    const bool direct = scale == 1.0f && shift == 0.0f;
    for (std::size_t k = 0; k < Count; ++k) {
        // Going through the unsigned type restores the sign: for signed char, entry 255 stands for
        // -1.
        const T value = static_cast<T>(static_cast<Bits>(k));
        double index = direct ? static_cast<double>(value)
                              : std::trunc((static_cast<double>(value) + shift) * static_cast<double>(scale));
        // The limit must come before the narrowing cast. With shift 100 and scale 1, the value -1
        // gives index 99, while -128 gives -28 and is raised to 0.
        index = std::clamp(index, 0.0, double(lastIndex));
        table[k] = static_cast<unsigned short>(index);
    }
}

} // namespace

CRayCastMapperOrtho::CRayCastMapperOrtho()
    : AverageHelper(vtkSmartPointer<CRayCastAverageHelperOrtho>::New()),
      MIPHelper(vtkSmartPointer<CRayCastMIPHelper>::New()),
      Threader(vtkSmartPointer<vtkMultiThreader>::New()),
      RayCastImage(vtkSmartPointer<vtkFixedPointRayCastImage>::New()) {}

CRayCastMapperOrtho::~CRayCastMapperOrtho() = default;

// The toolkit's usual render call draws nothing here; a slab is drawn through RenderSlab.
void CRayCastMapperOrtho::Render(vtkRenderer*, vtkVolume*) {}

CRayCastAverageHelperOrtho* CRayCastMapperOrtho::GetAverageHelper() {
    return AverageHelper;
}

CRayCastMIPHelper* CRayCastMapperOrtho::GetMIPHelper() {
    return MIPHelper;
}

// The modification time moves on a real change only. The distance sets the spacing of the samples
// along a ray and also enters the opacity correction, which is why UpdateColorTable compares it
// with the value of the last build.
void CRayCastMapperOrtho::SetSampleDistance(float distance) {
    if (SampleDistance != distance) {
        SampleDistance = distance;
        Modified();
    }
}

float CRayCastMapperOrtho::GetSampleDistance() const {
    return SampleDistance;
}

void CRayCastMapperOrtho::SetImageSampleDistance(float distance) {
    // Limited before the comparison, so that repeating an out-of-range request does not count as a
    // change.
    const float clamped =
        std::clamp(distance, GetImageSampleDistanceMinValue(), GetImageSampleDistanceMaxValue());
    if (ImageSampleDistance != clamped) {
        ImageSampleDistance = clamped;
        Modified();
    }
}

float CRayCastMapperOrtho::GetImageSampleDistance() const {
    return ImageSampleDistance;
}

void CRayCastMapperOrtho::SetIntermixIntersectingGeometry(int value) {
    const int clamped = std::clamp(value, 0, 1);
    if (IntermixIntersectingGeometry != clamped) {
        IntermixIntersectingGeometry = clamped;
        Modified();
    }
}

int CRayCastMapperOrtho::GetIntermixIntersectingGeometry() const {
    return IntermixIntersectingGeometry;
}

void CRayCastMapperOrtho::IntermixIntersectingGeometryOn() {
    SetIntermixIntersectingGeometry(1);
}

void CRayCastMapperOrtho::IntermixIntersectingGeometryOff() {
    SetIntermixIntersectingGeometry(0);
}

vtkRenderWindow* CRayCastMapperOrtho::GetRenderWindow() const {
    return RenderWindow;
}

void CRayCastMapperOrtho::GetTableShift(float shift[4]) const {
    std::copy(TableShift, TableShift + 4, shift);
}

const float* CRayCastMapperOrtho::GetTableShift() const {
    return TableShift;
}

void CRayCastMapperOrtho::GetTableScale(float scale[4]) const {
    std::copy(TableScale, TableScale + 4, scale);
}

const float* CRayCastMapperOrtho::GetTableScale() const {
    return TableScale;
}

int CRayCastMapperOrtho::GetShadingRequired() const {
    return ShadingRequired;
}

int CRayCastMapperOrtho::GetGradientOpacityRequired() const {
    return GradientOpacityRequired;
}

vtkFixedPointRayCastImage* CRayCastMapperOrtho::GetRayCastImage() const {
    return RayCastImage;
}

vtkMultiThreader* CRayCastMapperOrtho::GetThreader() const {
    return Threader;
}

const int* CRayCastMapperOrtho::GetRowBounds() const {
    return RowBounds.data();
}

// The component is used as an index unchecked and must lie in 0 .. 3.
const unsigned short* CRayCastMapperOrtho::GetColorTable(int component) const {
    return ColorTable[component];
}

const unsigned short* CRayCastMapperOrtho::GetScalarOpacityTable(int component) const {
    return ScalarOpacityTable[component];
}

int CRayCastMapperOrtho::GetTableSize(int component) const {
    return TableSize[component];
}

// Null for scalar types wider than 16 bits, for which the index has to be computed from shift and
// scale. The pointer holds until UpdateSampleIndexTable next refills or clears the table.
const unsigned short* CRayCastMapperOrtho::GetSampleIndexTable() const {
    return SampleIndexTable.empty() ? nullptr : SampleIndexTable.data();
}

// Set by RenderSubVolume before the parts start and reset to null after they have finished; the
// helpers draw nothing when it is null.
vtkImageData* CRayCastMapperOrtho::GetCastInput() const {
    return CastInput;
}

// Gives every caller a different number, counted from 0 in each render. Relaxed order is enough,
// because the number itself is all that passes between the threads. The counter runs on past the
// last tile, so the caller has to compare the result with its tile count.
int CRayCastMapperOrtho::TakeTile() {
    return NextTile.fetch_add(1, std::memory_order_relaxed);
}

const double* CRayCastMapperOrtho::GetCroppingBounds() const {
    return CroppingBounds;
}

bool CRayCastMapperOrtho::SetCutMatrix(vtkMatrix4x4* matrix) {
    CutMatrix = matrix;
    // Passing the same matrix again also counts as a change, so that elements edited in place are
    // picked up by the next RenderSlab. A null matrix leaves the flag as it was.
    if (matrix != nullptr)
        MatricesDirty = true;
    return true;
}

vtkMatrix4x4* CRayCastMapperOrtho::GetCutMatrix() const {
    return CutMatrix;
}

// Without a volume the answer is false, which selects trilinear sampling.
bool CRayCastMapperOrtho::ShouldUseNearestNeighborInterpolation(vtkVolume* volume) const {
    return volume != nullptr && volume->GetProperty()->GetInterpolationType() == VTK_NEAREST_INTERPOLATION;
}

// Null both when there is no input and when the input is not image data.
vtkImageData* CRayCastMapperOrtho::GetImageInput() {
    return vtkImageData::SafeDownCast(GetInput());
}

void CRayCastMapperOrtho::RenderSlab(vtkVolume* volume, int width, int height, bool updateTables) {
    Timer->StartTimer();
    // Comes first, because ComputeRowBounds below reads the viewport size that is set here.
    PrepareImageSampling(width, height);
    vtkImageData* input = GetImageInput();
    if (input != nullptr && input->GetNumberOfScalarComponents() > 4) {
        // The tables hold four components.
        vtkErrorMacro(<< "Supports at most four components, the input has "
                      << input->GetNumberOfScalarComponents() << "!");
        Timer->StopTimer();
        return;
    }
    // Without tables or a recorded volume the helpers have nothing to read: the first render builds
    // them whatever the caller says.
    if (updateTables || Volume == nullptr || LastTables.input == nullptr)
        PerVolumeInitialization(volume);
    if (MatricesDirty) {
        // Fetched again, since PerVolumeInitialization may have run the pipeline in the meantime.
        // If the input or the matrix is missing, the flag stays set and the next render tries
        // again.
        input = GetImageInput();
        if (input == nullptr || CutMatrix == nullptr) {
            if (input != nullptr)
                vtkErrorMacro(<< "No cut matrix!");
            Timer->StopTimer();
            return;
        }
        double spacing[3], origin[3];
        int extent[6];
        input->GetSpacing(spacing);
        input->GetOrigin(origin);
        input->GetExtent(extent);
        ComputeMatrices(origin, spacing, extent);
        ComputeRowBounds(true, true);
        RayCastImage->SetUseZBuffer(0);
        // Besides the box, this stores the voxel spacing that Direction needs to measure rays.
        UpdateCroppingBounds();
        MatricesDirty = false;
    }
    // PerVolumeInitialization may have returned early, for example without an input or a volume;
    // with no recorded volume or tables there is nothing to cast.
    if (Volume != nullptr && LastTables.input != nullptr)
        RenderSubVolume();
    Timer->StopTimer();
    // The early returns above leave the time of the previous render in place.
    TimeToDraw = Timer->GetElapsedTime();
}

void CRayCastMapperOrtho::PrepareImageSampling(int width, int height) {
    RayCastImage->SetImageSampleDistance(ImageSampleDistance);
    // The size is cut to whole pixels: a width of 501 at a distance of 2 gives 250.
    RayCastImage->SetImageViewportSize(static_cast<int>(width / ImageSampleDistance),
                                       static_cast<int>(height / ImageSampleDistance));
}

void CRayCastMapperOrtho::PerVolumeInitialization(vtkVolume* volume) {
    if (GetInput() == nullptr) {
        vtkErrorMacro(<< "No Input!");
        return;
    }
    // Brings the input up to date before UpdateColorTable reads its scalars and their range.
    if (vtkAlgorithm* producer = GetInputAlgorithm())
        producer->UpdateWholeExtent();
    if (volume == nullptr)
        return;
    // Recorded for CastRays, which passes it on to the helpers. A null volume has returned above,
    // so an earlier one stays in use.
    Volume = volume;
    UpdateColorTable(volume);
}

// Derives the matrix that ComputeRayInfo applies to slab coordinates. Voxels go to world space by
// spacing and origin, and the inverse of the cut matrix takes world space to the slab; the inverse
// of that product leads from the slab back to voxels. It is stored row by row, so element (r, c)
// is at 4 * r + c.
void CRayCastMapperOrtho::ComputeMatrices(const double origin[3], const double spacing[3], const int extent[6]) {
    auto voxelsToWorld = vtkSmartPointer<vtkMatrix4x4>::New();
    for (int a = 0; a < 3; ++a) {
        voxelsToWorld->SetElement(a, a, spacing[a]);
        // Voxels are counted from the start of the extent, matching the cropping bounds, which
        // begin at 0. With origin 10, spacing 2 and a first index of 5 the offset is 20, so world
        // position 24 is voxel 2.
        voxelsToWorld->SetElement(a, 3, origin[a] + extent[2 * a] * spacing[a]);
    }
    auto worldToSlab = vtkSmartPointer<vtkMatrix4x4>::New();
    vtkMatrix4x4::Invert(CutMatrix, worldToSlab);
    auto voxelsToSlab = vtkSmartPointer<vtkMatrix4x4>::New();
    vtkMatrix4x4::Multiply4x4(worldToSlab, voxelsToWorld, voxelsToSlab);
    auto slabToVoxels = vtkSmartPointer<vtkMatrix4x4>::New();
    vtkMatrix4x4::Invert(voxelsToSlab, slabToVoxels);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            ViewToVoxelsMatrix[4 * r + c] = static_cast<float>(slabToVoxels->GetElement(r, c));
}

void CRayCastMapperOrtho::UpdateCroppingBounds() {
    vtkImageData* input = GetImageInput();
    int dimensions[3];
    input->GetDimensions(dimensions);
    for (int a = 0; a < 3; ++a) {
        CroppingBounds[2 * a] = 0.0;
        CroppingBounds[2 * a + 1] = dimensions[a] - 1;
    }
    // Only this flag value makes the six planes a box to cast within; with any other the whole
    // volume is cast.
    if (Cropping && CroppingRegionFlags == 0x2000) {
        ConvertCroppingRegionPlanesToVoxels();
        std::copy(VoxelCroppingRegionPlanes, VoxelCroppingRegionPlanes + 6, CroppingBounds);
    }
    // Planes may lie beyond the volume. Rays are clipped to these bounds and to nothing else, so
    // without this limit they could run past the voxels.
    for (int a = 0; a < 3; ++a)
        for (int e = 0; e < 2; ++e)
            CroppingBounds[2 * a + e] = std::clamp(CroppingBounds[2 * a + e], 0.0, double(dimensions[a] - 1));
    input->GetSpacing(SavedSpacing);
}

// Rebuilds the shift, scale, colour and opacity tables of the components, but only if something
// they depend on has changed since the last build. LastTables keeps the objects, settings and time
// of that build. With no scalars, no property or more than four components the old tables stay.
void CRayCastMapperOrtho::UpdateColorTable(vtkVolume* volume) {
    vtkImageData* input = GetImageInput();
    vtkVolumeProperty* property = volume->GetProperty();
    vtkDataArray* scalars = input != nullptr ? input->GetPointData()->GetScalars() : nullptr;
    if (scalars == nullptr || property == nullptr)
        return;
    const int components = scalars->GetNumberOfComponents();
    if (components > 4)
        return;
    const bool independent = property->GetIndependentComponents() != 0;
    // Independent components have a table each, while dependent ones share table 0.
    const int tableComponents = independent ? components : 1;

    bool rebuild = input != LastTables.input || input->GetMTime() > LastTables.built.GetMTime() ||
                   GetBlendMode() != LastTables.blendMode || SampleDistance != LastTables.sampleDistance;
    for (int c = 0; c < tableComponents && !rebuild; ++c) {
        const int channels = property->GetColorChannels(c);
        // Three channels mean the RGB function and anything else the gray one. Only the function
        // in use is compared, so a change to the other does not cause a rebuild.
        vtkObject* color = channels == 3 ? static_cast<vtkObject*>(property->GetRGBTransferFunction(c))
                                         : static_cast<vtkObject*>(property->GetGrayTransferFunction(c));
        vtkObject* lastColor = channels == 3 ? static_cast<vtkObject*>(LastTables.rgb[c])
                                             : static_cast<vtkObject*>(LastTables.gray[c]);
        vtkPiecewiseFunction* opacity = property->GetScalarOpacity(c);
        rebuild = channels != LastTables.colorChannels[c] || color != lastColor ||
                  color->GetMTime() > LastTables.built.GetMTime() || opacity != LastTables.opacity[c] ||
                  opacity->GetMTime() > LastTables.built.GetMTime() ||
                  static_cast<float>(property->GetScalarOpacityUnitDistance(c)) != LastTables.unitDistance[c];
    }
    if (!rebuild)
        return;

    for (int c = 0; c < tableComponents; ++c) {
        LastTables.colorChannels[c] = property->GetColorChannels(c);
        LastTables.rgb[c] = LastTables.colorChannels[c] == 3 ? property->GetRGBTransferFunction(c) : nullptr;
        LastTables.gray[c] = LastTables.colorChannels[c] == 3 ? nullptr : property->GetGrayTransferFunction(c);
        LastTables.opacity[c] = property->GetScalarOpacity(c);
        LastTables.unitDistance[c] = static_cast<float>(property->GetScalarOpacityUnitDistance(c));
    }
    LastTables.blendMode = GetBlendMode();
    LastTables.input = input;
    LastTables.sampleDistance = SampleDistance;
    // Stamps the build, so that a later change to the input or a function compares as newer.
    LastTables.built.Modified();

    const bool floating = scalars->GetDataType() == VTK_FLOAT || scalars->GetDataType() == VTK_DOUBLE;
    double ranges[4][2];
    for (int c = 0; c < components; ++c) {
        scalars->GetRange(ranges[c], c);
        const double low = ranges[c][0], high = ranges[c][1];
        // Moves the lowest value to entry 0. Integer data from -1000 to 3000 gets shift 1000, and
        // if the range fits the table, scale 1 and 4001 entries, one for each value.
        TableShift[c] = static_cast<float>(-low);
        // Floating data and ranges too wide for one entry per value are scaled onto the full
        // table, with the highest value on the last entry.
        if (floating || high - low > TableEntries - 1) {
            TableSize[c] = TableEntries;
            // A constant component has no range to divide by; scale 1 then keeps its single value
            // on entry 0.
            TableScale[c] = high > low ? static_cast<float>((TableEntries - 1) / (high - low)) : 1.0f;
        } else {
            TableSize[c] = static_cast<int>(high - low + 1);
            TableScale[c] = 1.0f;
        }
    }

    // Scratch space for both fill functions, resized at each use.
    std::vector<float> samples;
    const auto fillColor = [&](int c, const double range[2], int size) {
        samples.resize(static_cast<std::size_t>(3 * size));
        if (property->GetColorChannels(c) == 3) {
            property->GetRGBTransferFunction(c)->GetTable(range[0], range[1], size, samples.data());
        } else {
            std::vector<float> gray(static_cast<std::size_t>(size));
            property->GetGrayTransferFunction(c)->GetTable(range[0], range[1], size, gray.data());
            // A gray function fills all three channels alike, so readers find the same layout for
            // either kind.
            for (int i = 0; i < size; ++i)
                samples[3 * i] = samples[3 * i + 1] = samples[3 * i + 2] = gray[i];
        }
        // Functions may run outside 0 .. 1: entries stay within 15 bits.
        for (int i = 0; i < 3 * size; ++i)
            ColorTable[c][i] = static_cast<unsigned short>(0.5 + 32767.0 * std::clamp(double(samples[i]), 0.0, 1.0));
    };
    const auto fillOpacity = [&](int c, int function, const double range[2], int size, float unitDistance) {
        samples.resize(static_cast<std::size_t>(size));
        property->GetScalarOpacity(function)->GetTable(range[0], range[1], size, samples.data());
        // Only composite blending accumulates opacity from sample to sample, so other modes keep
        // the function's values as they are.
        const bool correct = GetBlendMode() == vtkVolumeMapper::COMPOSITE_BLEND && unitDistance != 0.0f;
        const double exponent = correct ? SampleDistance / unitDistance : 1.0;
        for (int i = 0; i < size; ++i) {
            double a = samples[i];
            // Opacity is given per unit distance and converted to one sample step: 0.5 at a sample
            // distance of 2 and a unit distance of 1 becomes 1 - 0.5^2 = 0.75. Nearly transparent
            // entries skip the power and stay unchanged.
            if (correct && a > 0.0001)
                a = 1.0 - std::pow(1.0 - a, exponent);
            ScalarOpacityTable[c][i] = static_cast<unsigned short>(0.5 + 32767.0 * std::clamp(a, 0.0, 1.0));
        }
    };
    if (independent) {
        for (int c = 0; c < tableComponents; ++c) {
            fillColor(c, ranges[c], TableSize[c]);
            fillOpacity(c, c, ranges[c], TableSize[c], LastTables.unitDistance[c]);
        }
    } else {
        if (components == 2)
            fillColor(0, ranges[0], TableSize[0]);
        const int last = components - 1;
        // The single opacity function is sampled over the range and table size of the last
        // component, not of the first.
        fillOpacity(0, 0, ranges[last], TableSize[last], LastTables.unitDistance[0]);
    }
}

// Prepares the direct lookup from raw value to table index for 8- and 16-bit scalars. It has to
// run after the tables are current, since it is built from the shift, scale and size of component
// 0.
void CRayCastMapperOrtho::UpdateSampleIndexTable() {
    vtkImageData* input = GetImageInput();
    const int type = input != nullptr ? input->GetScalarType() : -1;
    const bool small = type == VTK_CHAR || type == VTK_SIGNED_CHAR || type == VTK_UNSIGNED_CHAR ||
                       type == VTK_SHORT || type == VTK_UNSIGNED_SHORT;
    if (!small) {
        // An empty table makes GetSampleIndexTable return null, and the type -1 forces a refill
        // when a small type comes back.
        SampleIndexTable.clear();
        SampleIndexType = -1;
        return;
    }
    const int lastIndex = std::clamp(TableSize[0] - 1, 0, TableEntries - 1);
    // These four values determine the whole content, so an equal set saves filling up to 65536
    // entries again.
    if (type == SampleIndexType && TableShift[0] == SampleIndexShift && TableScale[0] == SampleIndexScale &&
        lastIndex == SampleIndexLast)
        return;
    switch (type) {
    case VTK_CHAR:
        FillSampleIndexTable<char>(SampleIndexTable, TableShift[0], TableScale[0], lastIndex);
        break;
    case VTK_SIGNED_CHAR:
        FillSampleIndexTable<signed char>(SampleIndexTable, TableShift[0], TableScale[0], lastIndex);
        break;
    case VTK_UNSIGNED_CHAR:
        FillSampleIndexTable<unsigned char>(SampleIndexTable, TableShift[0], TableScale[0], lastIndex);
        break;
    case VTK_SHORT:
        FillSampleIndexTable<short>(SampleIndexTable, TableShift[0], TableScale[0], lastIndex);
        break;
    // Only unsigned short gets here, as the test above has let no other type through.
    default:
        FillSampleIndexTable<unsigned short>(SampleIndexTable, TableShift[0], TableScale[0], lastIndex);
        break;
    }
    SampleIndexType = type;
    SampleIndexShift = TableShift[0];
    SampleIndexScale = TableScale[0];
    SampleIndexLast = lastIndex;
}

void CRayCastMapperOrtho::RenderSubVolume() {
    // Must be finished before the parts start, as they read the table without a lock.
    UpdateSampleIndexTable();
    InvokeEvent(vtkCommand::VolumeMapperRenderStartEvent, nullptr);
    // Read once here: the parts do not walk the pipeline.
    CastInput = GetImageInput();
    // The counters are reset before any part runs, since the parts take their tiles from them.
    NextTile = 0;
    TilesDone = 0;
    // Lets TileDone recognise this thread, the only one that raises progress events.
    Caller = std::this_thread::get_id();
    // Below any real progress, so that the closing event is sent even if this thread casts no
    // tile.
    LastProgress = -1.0;
    // The toolkit's pool keeps its threads from one render to the next, where starting and joining
    // threads for every render would cost more than casting a thin slab.
    const int parts = std::max(Threader->GetNumberOfThreads(), 1);
    // A single part runs right here, without the pool.
    if (parts == 1)
        CastRays(0, 1);
    else
        vtkSMPTools::For(0, parts, 1, [this, parts](vtkIdType begin, vtkIdType end) {
            // The pool may hand over several parts in one range. Which thread runs a part does not
            // matter, as the parts share the tiles through TakeTile.
            for (vtkIdType part = begin; part < end; ++part)
                CastRays(static_cast<int>(part), parts);
        });
    CastInput = nullptr;
    // Another thread may have finished the last tile, in which case this one has not yet reported
    // the end. Observers thus receive 1.0 once, whoever cast last.
    if (LastProgress < 1.0) {
        double done = 1.0;
        InvokeEvent(vtkCommand::VolumeMapperRenderProgressEvent, &done);
    }
    InvokeEvent(vtkCommand::VolumeMapperRenderEndEvent, nullptr);
}

void CRayCastMapperOrtho::TileDone(int tiles, int firstRow, int lastRow, int firstColumn, int lastColumn) {
    // Runs on whichever thread cast the tile, so the callback has to bear calls from several
    // threads at once.
    if (TileCast)
        TileCast(firstRow, lastRow, firstColumn, lastColumn);
    // Counts the tiles of all threads, so a report covers the whole image and not just the
    // caller's share.
    const int done = TilesDone.fetch_add(1, std::memory_order_relaxed) + 1;
    // Observers are reached on the rendering thread only, and LastProgress, written past this
    // point, needs no lock for the same reason.
    if (std::this_thread::get_id() != Caller)
        return;
    // 12 of 16 tiles give 0.75; an image without tiles counts as complete.
    double progress = tiles > 0 ? double(done) / double(tiles) : 1.0;
    LastProgress = progress;
    InvokeEvent(vtkCommand::VolumeMapperRenderProgressEvent, &progress);
}

void CRayCastMapperOrtho::CastRays(int threadId, int threadCount) {
    // Mode 1 is the maximum projection, and every other value falls to the average.
    if (ProjectionMode == 1)
        MIPHelper->GenerateImage(threadId, threadCount, Volume, this);
    else
        AverageHelper->GenerateImage(threadId, threadCount, Volume, this);
}

unsigned int CRayCastMapperOrtho::ToFixedPointDirection(float step) {
    return FixedPointDirection(step);
}

void CRayCastMapperOrtho::ComputeRayInfo(int x, int y, unsigned int position[3], unsigned int direction[3],
                                         unsigned int* numSteps) const {
    // A fresh memo holds nothing, so the direction is computed anew; callers with many rays pass a
    // memo of their own to reuse it.
    RayMemo memo;
    ComputeRayInfo(x, y, position, direction, numSteps, memo);
}

// Turns pixel (x, y) into a ray. The pixel is placed in the slab plane, both ends lie h in front
// of and behind it, and the matrix takes them to voxels, where they are clipped, converted and
// counted. A count of 0 means there is nothing to cast, and position and direction then carry no
// meaning. The memo belongs to the caller, so threads may work at once as long as each has its
// own.
void CRayCastMapperOrtho::ComputeRayInfo(int x, int y, unsigned int position[3], unsigned int direction[3],
                                         unsigned int* numSteps, RayMemo& memo) const {
    *numSteps = 0;
    // Half the thickness in whole steps: 11 gives 5 and 10 gives 4. Thicknesses 1 and 2 give 0, a
    // segment without length, and no ray is cast.
    const float h = static_cast<float>(static_cast<unsigned int>(SlabThickness - 1) >> 1);
    if (h == 0.0f)
        return;
    const float px = x * ImageSampleDistance, py = y * ImageSampleDistance;
    const float* m = ViewToVoxelsMatrix;
    float start[3], end[3];
    // The two ends differ only in the sign of the slab's third coordinate, so each has its own
    // homogeneous divisor.
    float w0 = m[12] * px + m[13] * py - m[14] * h + m[15];
    float w1 = m[12] * px + m[13] * py + m[14] * h + m[15];
    for (int a = 0; a < 3; ++a) {
        const float base = m[4 * a] * px + m[4 * a + 1] * py + m[4 * a + 3];
        start[a] = base - m[4 * a + 2] * h;
        end[a] = base + m[4 * a + 2] * h;
    }
    // For an affine matrix the divisor is 1 and the division is skipped.
    if (w0 != 1.0f)
        for (float& v : start)
            v /= w0;
    if (w1 != 1.0f)
        for (float& v : end)
            v /= w1;
    float ray[3] = {end[0] - start[0], end[1] - start[1], end[2] - start[2]};
    // One end outside is enough to clip; the call then rewrites both ends and the vector to the
    // part within the box.
    if (IsOutside(start, CroppingBounds) || IsOutside(end, CroppingBounds)) {
        if (ClipRayAgainstVolume(start, end, ray, CroppingBounds) == 0)
            return;
    } else if (w0 == 1.0f && w1 == 1.0f) {
        // A whole segment inside the box: its vector is the matrix's third column times 2h, the same
        // for every such ray (end - start would differ in its last bits from ray to ray).
        for (int a = 0; a < 3; ++a)
            ray[a] = 2.0f * h * m[4 * a + 2];
    }
    // Direction reduces the vector to the length of one sample, so it does not matter here that
    // clipping has shortened it.
    Direction(ray, memo, direction);
    unsigned int last[3];
    for (int a = 0; a < 3; ++a) {
        position[a] = ToFixedPointPosition(start[a]);
        last[a] = ToFixedPointPosition(end[a]);
    }
    *numSteps = StepCount(position, direction, last);
}

void CRayCastMapperOrtho::Direction(const float ray[3], RayMemo& memo, unsigned int direction[3]) const {
    // The match is exact, bit differences included, so a reused direction equals a computed one.
    // The memo does not record the spacing or the sample distance, and so must not be kept across
    // a change of either.
    if (memo.valid && memo.ray[0] == ray[0] && memo.ray[1] == ray[1] && memo.ray[2] == ray[2]) {
        std::copy(memo.direction, memo.direction + 3, direction);
        return;
    }
    std::copy(ray, ray + 3, memo.ray);
    // The vector is in voxels; the spacing turns it into a world length, so that samples are
    // evenly spaced even where voxels are not cubes.
    const double length = std::sqrt(double(ray[0] * SavedSpacing[0]) * (ray[0] * SavedSpacing[0]) +
                                    double(ray[1] * SavedSpacing[1]) * (ray[1] * SavedSpacing[1]) +
                                    double(ray[2] * SavedSpacing[2]) * (ray[2] * SavedSpacing[2]));
    // The number of samples along the vector. A ray of 10 voxels along z with spacing 2 is 20
    // long; at a distance of 0.5 that makes 40 samples, a step of 0.25 voxels, stored as magnitude
    // 8192.
    const float n = static_cast<float>(length / SampleDistance);
    float step[3] = {ray[0], ray[1], ray[2]};
    // A vector of zero length keeps its zero step, and StepCount then finds no moving axis and
    // returns 0.
    if (n != 0.0f)
        for (float& v : step)
            v /= n;
    for (int a = 0; a < 3; ++a)
        direction[a] = memo.direction[a] = FixedPointDirection(step[a]);
    memo.valid = true;
}

unsigned int CRayCastMapperOrtho::StepCount(const unsigned int position[3], const unsigned int direction[3],
                                            const unsigned int last[3]) {
    // The count is the smallest of (e - p) / magnitude + 1 over the moving axes (0 for an axis that
    // cannot move forward): the smallest quotient is found by comparing cross products, so that only
    // one division is made.
    std::uint64_t bestNumerator = 0, bestDenominator = 0;
    bool found = false;
    for (int a = 0; a < 3; ++a) {
        const unsigned int magnitude = direction[a] & 0x7fffffffu;
        if (magnitude == 0)
            continue;
        const unsigned int e = last[a];
        const bool forward = (direction[a] & 0x80000000u) != 0;
        // Also catches an end equal to the start: a moving axis with no distance left gives a
        // count of 0, not 1.
        if (forward ? e <= position[a] : position[a] <= e)
            return 0;
        const std::uint64_t numerator = forward ? e - position[a] : position[a] - e;
        // Distances 300 at step 100 and 500 at step 200 compare as 500 x 100 < 300 x 200, so the
        // second axis ends first and the count is 500 / 200 + 1 = 3. Products of two 32-bit values
        // fit 64 bits.
        if (!found || numerator * bestDenominator < bestNumerator * magnitude) {
            bestNumerator = numerator;
            bestDenominator = magnitude;
            found = true;
        }
    }
    // Both values came from 32 bits, so the casts lose nothing. The 1 added is the sample at the
    // start.
    return found ? static_cast<unsigned int>(bestNumerator) / static_cast<unsigned int>(bestDenominator) + 1
                 : 0;
}

namespace {

// A ray in the walks' form: the sign of each axis's step from the top bit of its direction.
void ToRay(const unsigned int position[3], const unsigned int direction[3], unsigned int count,
           RayCastLoop::Ray& ray) {
    ray.count = count;
    for (int a = 0; a < 3; ++a) {
        ray.position[a] = position[a];
        // 31 bits fit a signed int, so the negation below cannot overflow.
        const int magnitude = static_cast<int>(direction[a] & 0x7fffffffu);
        ray.step[a] = (direction[a] & 0x80000000u) != 0 ? magnitude : -magnitude;
    }
}

} // namespace

// Fills a group with n neighbouring rays starting at pixel (x, y). If all of them lie whole inside
// the box, they share one direction and their ends are computed together; otherwise each goes
// through ComputeRayInfo.
void CRayCastMapperOrtho::ComputeRays(int x, int y, int n, RayCastLoop::RayGroup& group, RayMemo& memo) const {
    group.n = n;
    group.row = false;
    const float h = static_cast<float>(static_cast<unsigned int>(SlabThickness - 1) >> 1);
    // Room for eight rays, aligned for a 256-bit register.
    alignas(32) unsigned int first[3][8], last[3][8];
    // The test of n comes first, as RowEnds would otherwise write past the eight places.
    if (n > 8 || h == 0.0f ||
        !RayCastVector::RowEnds(ViewToVoxelsMatrix, ImageSampleDistance, h, CroppingBounds, x, y, n, first,
                                last)) {
        for (int k = 0; k < n; ++k) {
            unsigned int position[3], direction[3], count;
            ComputeRayInfo(x + k, y, position, direction, &count, memo);
            ToRay(position, direction, count, group.rays[k]);
        }
        return;
    }
    // Every ray whole inside the box: the vector of each is the matrix's third column times 2h.
    const float* m = ViewToVoxelsMatrix;
    // The same expression as in ComputeRayInfo, so that both ways give a ray the same direction to
    // the last bit.
    const float ray[3] = {2.0f * h * m[2], 2.0f * h * m[6], 2.0f * h * m[10]};
    unsigned int shared[3];
    Direction(ray, memo, shared);
    // The count rests on the ends along the axes the rays move on only: neighbouring rays that share
    // those (rays along an axis of the volume) share it, and eight rays along y or z that share them
    // and stand on neighbouring cells along x are a row of the volume.
    group.row = n == 8 && RayCastVector::RowLanes(first, last, shared);
    int step[3];
    bool moving[3];
    for (int a = 0; a < 3; ++a) {
        // Unpacks the sign and magnitude once for the whole group.
        const int magnitude = static_cast<int>(shared[a] & 0x7fffffffu);
        step[a] = (shared[a] & 0x80000000u) != 0 ? magnitude : -magnitude;
        moving[a] = magnitude != 0;
    }
    for (int k = 0; k < n; ++k) {
        RayCastLoop::Ray& r = group.rays[k];
        for (int a = 0; a < 3; ++a) {
            r.position[a] = first[a][k];
            r.step[a] = step[a];
        }
        // The first ray needs its own count. Later ones take their neighbour's if the group is a
        // row, or if both ends agree with it on every moving axis; axes at rest are left out
        // because StepCount ignores them too.
        bool same = k > 0;
        for (int a = 0; a < 3 && same && !group.row; ++a)
            same = !moving[a] || (first[a][k] == first[a][k - 1] && last[a][k] == last[a][k - 1]);
        if (same) {
            r.count = group.rays[k - 1].count;
        } else {
            const unsigned int end[3] = {last[0][k], last[1][k], last[2][k]};
            r.count = StepCount(r.position, shared, end);
        }
    }
}

// Derives the group of the next row from the one before it, replacing the x positions and copying
// steps, counts and the other coordinates. It works only from a full row of eight. On false the
// group is untouched and the caller has to use ComputeRays.
bool CRayCastMapperOrtho::ComputeFollowingRow(int x, int y, const RayCastLoop::RayGroup& previous,
                                              RayCastLoop::RayGroup& group) const {
    if (!previous.row || previous.n != 8)
        return false;
    const float h = static_cast<float>(static_cast<unsigned int>(SlabThickness - 1) >> 1);
    unsigned int position[8];
    if (h == 0.0f || !RayCastVector::NextRowPositions(ViewToVoxelsMatrix, ImageSampleDistance, h,
                                                      CroppingBounds, x, y, position))
        return false;
    group.n = 8;
    group.row = true;
    for (int k = 0; k < 8; ++k) {
        group.rays[k] = previous.rays[k];
        group.rays[k].position[0] = position[k];
    }
    return true;
}

// Cuts the segment to the box and returns 1, or 0 if nothing of it lies inside. After a 0 the ends
// may already have been moved and are not to be used.
int CRayCastMapperOrtho::ClipRayAgainstVolume(float start[3], float end[3], float ray[3], const double bounds[6]) {
    if (IsOutside(start, bounds)) {
        ClipEnd(start, ray, bounds, true);
        if (IsOutside(start, bounds))
            return 0;
    }
    if (IsOutside(end, bounds)) {
        ClipEnd(end, ray, bounds, false);
        if (IsOutside(end, bounds))
            return 0;
    }
    // Ends that have passed each other leave no segment: a start moved to 5 and an end moved back
    // to 3 on a ray with x = 10 give -2 x 10, which is below 0.
    for (int a = 0; a < 3; ++a)
        if ((end[a] - start[a]) * ray[a] < 0.0f)
            return 0;
    // Replaced only now, because clipping either end relied on the original vector.
    for (int a = 0; a < 3; ++a)
        ray[a] = end[a] - start[a];
    return 1;
}

// Sizes the image memory, sets the pixel range to be drawn in each row and clears what the last
// image left outside it. The flags choose between the memory and the rows. Bounds are stored as
// pairs, the first and last column of a row, both inclusive.
int CRayCastMapperOrtho::ComputeRowBounds(bool imageFlag, bool rowBoundsFlag) {
    int viewport[2], memory[2];
    RayCastImage->GetImageViewportSize(viewport);
    RayCastImage->GetImageMemorySize(memory);
    const int vw = viewport[0], vh = viewport[1];
    int ow = memory[0];
    const int oh = memory[1];
    int mw = 32, mh = 32;
    // Memory grows in powers of two from 32, so that small changes of size need no new allocation:
    // a viewport of 500 x 300 takes 512 x 512.
    while (mw < vw)
        mw *= 2;
    while (mh < vh)
        mh *= 2;
    // Memory more than four times too large in either direction is given up; a width of 0 forces
    // the allocation below. For a 500-wide viewport the limit is 2048.
    if (ow > 4 * mw || oh > 4 * mh)
        ow = 0;
    // Memory that is large enough is kept at its size, and the row stride stays the same.
    if (ow >= mw && oh >= mh) {
        mw = ow;
        mh = oh;
    }
    // An empty row has its first column past its last, which the clearing below takes as no
    // pixels.
    const auto emptyBounds = [](int rows, int width) {
        std::vector<int> bounds(static_cast<std::size_t>(2 * rows));
        for (int j = 0; j < rows; ++j) {
            bounds[2 * j] = width;
            bounds[2 * j + 1] = -1;
        }
        return bounds;
    };
    if (imageFlag) {
        RayCastImage->SetImageOrigin(0, 0);
        RayCastImage->SetImageMemorySize(mw, mh);
        RayCastImage->SetImageInUseSize(vw, vh);
        // The new image is cleared as a whole, so nothing drawn earlier remains and both lists
        // start empty.
        if (mw > ow || mh > oh) {
            RayCastImage->AllocateImage();
            RayCastImage->ClearImage();
            RowBounds.clear();
            OldRowBounds.clear();
            if (rowBoundsFlag) {
                RowBounds = emptyBounds(mh, mw);
                OldRowBounds = emptyBounds(mh, mw);
            }
        }
    }
    if (!rowBoundsFlag)
        return 1;
    // The rows drawn last time become the old ones. This must come before the new bounds are
    // written, or the record of what to clear would be lost.
    std::swap(RowBounds, OldRowBounds);
    if (static_cast<int>(RowBounds.size()) != 2 * mh)
        RowBounds = emptyBounds(mh, mw);
    if (static_cast<int>(OldRowBounds.size()) != 2 * mh)
        OldRowBounds = emptyBounds(mh, mw);
    for (int j = 0; j < mh; ++j) {
        // Rows within the viewport are drawn at full width, and the rest of the memory is marked
        // empty.
        RowBounds[2 * j] = j < vh ? 0 : mw;
        RowBounds[2 * j + 1] = j < vh ? vw - 1 : -1;
    }
    unsigned short* image = RayCastImage->GetImage();
    if (image == nullptr)
        return 1;
    // Sets an inclusive span of a row to zero, four values to a pixel. The limits turn an empty
    // row's bounds into a span with from above to, which is skipped.
    const auto clear = [&](int j, int from, int to) {
        from = std::max(from, 0);
        to = std::min(to, mw - 1);
        if (from <= to)
            std::fill(image + 4 * (std::size_t(j) * mw + from), image + 4 * (std::size_t(j) * mw + to + 1),
                      static_cast<unsigned short>(0));
    };
    for (int j = 0; j < mh; ++j) {
        const int nf = RowBounds[2 * j], nl = RowBounds[2 * j + 1];
        const int of = OldRowBounds[2 * j], ol = OldRowBounds[2 * j + 1];
        // Where old and new spans overlap, only the parts sticking out are cleared, since the rest
        // is drawn over. Old 0 .. 499 and new 0 .. 299 clear 300 .. 499.
        if (nl >= of && nf <= ol) {
            clear(j, of, nf - 1);
            clear(j, nl + 1, ol);
        } else {
            clear(j, of, ol);
        }
    }
    return 1;
}

void CRayCastMapperOrtho::PrintSelf(ostream& os, vtkIndent indent) {
    Superclass::PrintSelf(os, indent);
    os << indent << "Sample Distance: " << SampleDistance << "\n";
    os << indent << "Image Sample Distance: " << ImageSampleDistance << "\n";
    os << indent << "Intermix Intersecting Geometry: " << (IntermixIntersectingGeometry ? "On\n" : "Off\n");
    os << indent << "ShadingRequired: " << ShadingRequired << "\n";
    os << indent << "GradientOpacityRequired: " << GradientOpacityRequired << "\n";
    if (RayCastImage != nullptr) {
        os << indent << "Ray Cast Image:\n";
        RayCastImage->PrintSelf(os, indent.GetNextIndent());
    } else {
        os << indent << "Ray Cast Image: (none)\n";
    }
    os << indent << "RenderWindow: " << RenderWindow << "\n";
    // Prints only the helper that CastRays would use in the current mode.
    if (ProjectionMode == 1)
        os << indent << "MIPHelper: " << static_cast<void*>(MIPHelper.GetPointer()) << "\n";
    else
        os << indent << "AverageHelper: " << static_cast<void*>(AverageHelper.GetPointer()) << "\n";
    os << indent << "TableShift: " << TableShift[0] << " " << TableShift[1] << " " << TableShift[2] << " "
       << TableShift[3] << "\n";
    os << indent << "TableScale: " << TableScale[0] << " " << TableScale[1] << " " << TableScale[2] << " "
       << TableScale[3] << "\n";
}
