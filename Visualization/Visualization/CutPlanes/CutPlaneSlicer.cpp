/*
 * Computes the image of a cut plane through a volume, either as a thin reslice or as a ray-cast
 * slab, and reports the frame it lies in. The setters store a value and mark the slicer modified;
 * the getters call Update, whose work is done in DoUpdate. That method gathers everything the
 * image depends on in a SliceKey, returns early if the key is unchanged, looks in the shared image
 * cache and computes as a last step. The stored key also answers the geometry getters, so frame
 * and pixels belong together. Plane and surface are borrowed, while the input is held by a smart
 * pointer.
 */
#include "Visualization/CutPlanes/CutPlaneSlicer.h"

#include "VisuCore/CutPlanes/CurvedSurface.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/CutPlanes/CutPlaneGeometry.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/CutPlanes/SliceKey.h"
#include "Visualization/CutPlanes/VoxelGridSlice.h"
#include "Visualization/Rendering/VisuCallback.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"
#include "Visualization/VolumeRendering/ImageArrayPool.h"

#include <vtkColorTransferFunction.h>
#include <vtkCommand.h>
#include <vtkDataArray.h>
#include <vtkExecutive.h>
#include <vtkFixedPointRayCastImage.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkMatrix4x4.h>
#include <vtkPiecewiseFunction.h>
#include <vtkPointData.h>
#include <vtkTransform.h>
#include <vtkVolume.h>
#include <vtkVolumeProperty.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

using Visualization::Core::CurvedCut;
using Visualization::Core::CurvedSurface;
using Visualization::Core::CutPlane;

namespace {

// The mapper's render events as the slicer's progress: start 0, the events' value, end 1.
class SlabProgress : public VisuCallback {
public:
    // The pixel size is held by reference, so the callback sees later changes without being told.
    // The variable it refers to must therefore outlive this object.
    SlabProgress(CutPlaneSlicer& slicer, const double& pixelSize) : m_Slicer(slicer), m_PixelSize(pixelSize) {}

protected:
    void OnEvent(unsigned long eventId) override {
        // Fine slabs take long enough to be worth a progress bar; coarse (interactive) ones do not.
        if (m_PixelSize > 1.0)
            return;
        double fraction = 0.0;
        // The call data is read as a number for the progress event alone. The start event falls
        // through with fraction 0.
        if (eventId == vtkCommand::VolumeMapperRenderProgressEvent) {
            const auto* value = static_cast<const double*>(GetCallData());
            fraction = value != nullptr ? *value : 0.0;
        } else if (eventId == vtkCommand::VolumeMapperRenderEndEvent) {
            fraction = 1.0;
        }
        m_Slicer.Progress.Emit(&m_Slicer, fraction);
    }

private:
    CutPlaneSlicer& m_Slicer;
    const double& m_PixelSize;
};

// Boxes are stored as min and max per axis. The intervals are closed, so touching counts: [0, 10]
// meets [10, 10]. TouchesVolume relies on this, since its faces have no thickness.
bool Overlap(const double a[6], const double b[6]) {
    for (int axis = 0; axis < 3; ++axis)
        if (a[2 * axis] > b[2 * axis + 1] || b[2 * axis] > a[2 * axis + 1])
            return false;
    return true;
}

// The slice rectangle's box lies in the volume: its centre inside, or the box meeting a face of it.
bool TouchesVolume(const double box[6], const double bounds[6]) {
    bool centreInside = true;
    for (int axis = 0; axis < 3; ++axis) {
        const double centre = (box[2 * axis] + box[2 * axis + 1]) / 2.0;
        centreInside = centreInside && centre >= bounds[2 * axis] && centre <= bounds[2 * axis + 1];
    }
    if (centreInside)
        return true;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            double face[6];
            std::copy(bounds, bounds + 6, face);
            // Collapsing one axis to a single bound turns the copy of the volume's box into one of
            // its six faces.
            face[2 * axis] = face[2 * axis + 1] = bounds[2 * axis + side];
            if (Overlap(box, face))
                return true;
        }
    return false;
}

// The values of the input that the 32768 reds of the ray-cast image stand for: the tables map the input's
// range [low, high] onto 0 .. 32767, so red r stands for low + r (high - low) / 32767 (rounded for
// integer types). The table of the last range asked for is kept: every slab of a volume asks for the
// same one, and filling it would take longer than reading back a small slab. GUI thread only.
template <class T>
const std::vector<T>& RedValues(double low, double high) {
    static std::vector<T> values;
    static double lastLow = 0.0, lastHigh = 0.0;
    if (values.empty() || low != lastLow || high != lastHigh) {
        values.resize(32768);
        const double scale = (high - low) / 32767.0;
        const double lowest = std::max(low, double(std::numeric_limits<T>::lowest()));
        const double highest = std::min(high, double(std::numeric_limits<T>::max()));
        for (int red = 0; red < 32768; ++red) {
            double value = low + red * scale;
            if constexpr (std::is_integral_v<T>)
                value = std::floor(value + 0.5);
            // Converting a floating-point value outside the range of T is undefined in C++, so the
            // value is limited to what T can hold before the cast.
            values[red] = static_cast<T>(std::clamp(value, lowest, highest));
        }
        lastLow = low;
        lastHigh = high;
    }
    return values;
}

// Reads the red channel of the ray-cast image back as values of the input (RedValues). The caster hands
// each tile over as soon as it is cast, on the thread that cast it, while its pixels are still in that
// processor's cache (Tile); what no tile covered, or the whole image when the render cast nothing, is
// read after it (Finish).
template <class T>
class ReadBack {
public:
    // The output's scalars must already be allocated with type T, because the pointer is taken
    // here and written through later. The range has to be the one the volume's color ramp was
    // built for, or the reds would be translated wrongly.
    ReadBack(vtkFixedPointRayCastImage* cast, vtkImageData* output, double low, double high)
        : m_Cast(cast), m_Out(static_cast<T*>(output->GetScalarPointer())), m_Values(RedValues<T>(low, high)) {
        output->GetDimensions(m_Dimensions);
    }

    // The pixels of rows firstRow .. lastRow and columns firstColumn .. lastColumn of the image in use.
    void Tile(int firstRow, int lastRow, int firstColumn, int lastColumn) {
        int inUse[2], memory[2];
        m_Cast->GetImageInUseSize(inUse);
        m_Cast->GetImageMemorySize(memory);
        // The last row and column are inclusive, hence the + 1. The limits keep the loops inside
        // the part in use, the allocated memory and the output, whichever is smallest.
        const int rows = std::min({lastRow + 1, inUse[1], memory[1], m_Dimensions[1]});
        const int columns = std::min({lastColumn + 1, inUse[0], memory[0], m_Dimensions[0]});
        const unsigned short* pixels = m_Cast->GetImage();
        if (pixels == nullptr || firstRow >= rows || firstColumn >= columns)
            return;
        for (int j = std::max(firstRow, 0); j < rows; ++j) {
            // A row begins at a multiple of the memory width, which may exceed the width in use. A
            // pixel has four 16-bit channels, and index 4 * i is its red.
            const unsigned short* row = pixels + 4 * std::size_t(j) * memory[0];
            T* to = m_Out + std::size_t(j) * m_Dimensions[0];
            // The mask keeps the index within the 32768 entries of the table.
            for (int i = std::max(firstColumn, 0); i < columns; ++i)
                to[i] = m_Values[row[4 * i] & 0x7fff];
        }
        // Tiles may arrive on several threads, so the count is atomic. Relaxed order is enough for
        // a sum; the pixels themselves are not guarded by it. Finish compares the sum with the
        // whole area, which is meaningful as long as tiles do not overlap: 64 tiles of 64 by 64
        // pixels cover a 512 by 512 image.
        m_Covered.fetch_add(std::int64_t(rows - std::max(firstRow, 0)) * (columns - std::max(firstColumn, 0)),
                            std::memory_order_relaxed);
    }

    // After the render: the pixels outside the image in use take the lowest value; the rest are read
    // here unless the tiles covered them all.
    void Finish() {
        int inUse[2], memory[2];
        m_Cast->GetImageInUseSize(inUse);
        m_Cast->GetImageMemorySize(memory);
        const unsigned short* pixels = m_Cast->GetImage();
        const int castWidth = pixels != nullptr ? std::min({inUse[0], memory[0], m_Dimensions[0]}) : 0;
        const int castHeight = pixels != nullptr ? std::min({inUse[1], memory[1], m_Dimensions[1]}) : 0;
        // With no cast image both sizes are 0, the sum matches, and the loop below fills the
        // output with the lowest value.
        const bool covered =
            m_Covered.load() == std::int64_t(std::max(castWidth, 0)) * std::max(castHeight, 0);
        for (int j = 0; j < m_Dimensions[1]; ++j) {
            T* to = m_Out + std::size_t(j) * m_Dimensions[0];
            const bool inside = j < castHeight;
            const unsigned short* row = inside ? pixels + 4 * std::size_t(j) * memory[0] : nullptr;
            // When the tiles covered everything, an inside row starts at castWidth and just its
            // right margin is filled. Otherwise the row is read from column 0, which repeats
            // pixels already delivered but gives the same values.
            for (int i = inside && covered ? std::max(castWidth, 0) : 0; i < m_Dimensions[0]; ++i)
                to[i] = inside && i < castWidth ? m_Values[row[4 * i] & 0x7fff] : m_Values[0];
        }
    }

private:
    vtkFixedPointRayCastImage* m_Cast;
    T* m_Out;
    int m_Dimensions[3] = {0, 0, 0};
    // Refers to the static table of RedValues, so no other range of the same type may be requested
    // while this reader is in use.
    const std::vector<T>& m_Values;
    std::atomic<std::int64_t> m_Covered{0};
};

// The bytes of output a thread takes at a time when a thin slice is resliced. Pieces of a few rows (four
// of a 512-pixel slice of 16-bit samples): the pool's threads share them out as they come free, so a
// thread held up by the rest of the machine delays the slice by a few rows, not by its eighth of it; the
// pixels do not depend on the cut, each row being placed from the matrix alone. A slice along the
// volume's axes is cut by the filter's permuting path, which weighs every column of a piece anew: it
// takes the filter's own piece size, about one piece a thread.
constexpr vtkIdType SlicePieceBytes = 4096;
// The larger size is chosen in ComputeThin when AlongVolumeAxes holds for the key.
constexpr vtkIdType AxisSlicePieceBytes = 65536;

// Whether both axes of the slice run along axes of the volume.
bool AlongVolumeAxes(const SliceKey& key) {
    // An axis qualifies when exactly two of its components are zero: (0, 1, 0) does, (0.0001, 1,
    // 0) does not. The test is exact on purpose of the comparison with 0.0, so a slight tilt takes
    // the small pieces, which changes speed and not pixels.
    const auto alongAnAxis = [](const Vector3d& v) {
        int zero = 0;
        for (int a = 0; a < 3; ++a)
            zero += v[a] == 0.0 ? 1 : 0;
        return zero == 2;
    };
    return alongAnAxis(key.axis1) && alongAnAxis(key.axis2);
}

// The extent to render so that the mapper's viewport, extent / sample distance truncated, holds
// `pixels` pixels.
int RenderExtent(int pixels, double plane, float sampleDistance) {
    // For 101 pixels, a plane of 50.0 and a distance of 0.5, both candidates are 51, and 51 / 0.5
    // = 102 holds the 101 pixels. The loop corrects cases where float rounding leaves the quotient
    // just below the wanted count.
    int extent = std::max(static_cast<int>(plane) + 1, static_cast<int>(std::ceil(pixels * double(sampleDistance))));
    while (static_cast<int>(extent / sampleDistance) < pixels)
        ++extent;
    return extent;
}

} // namespace

class CutPlaneSlicer::Pimpl {
public:
    explicit Pimpl(CutPlaneSlicer& owner) : owner(owner) {}

    CutPlaneSlicer& owner;
    // Plane and surface are borrowed pointers. Whoever sets them must replace them or pass null
    // before they are destroyed if the slicer is still to be used.
    CutPlane* plane = nullptr;
    CurvedSurface* surface = nullptr;
    int sliceOffset = 0;
    double sliceSpacing = 0.0;
    int blendMode = 0;
    int slabSliceCount = 1;
    bool interpolate = true;
    double pixelSize = 1.0;
    double sampleDistance = 1.0;
    Vector3d viewDirection;
    bool checkInsideVolume = false;
    vtkSmartPointer<vtkImageData> input;

    vtkSmartPointer<vtkImageReslice> reslice;
    vtkSmartPointer<CRayCastMapperOrtho> mapper;
    vtkSmartPointer<vtkVolume> volume;
    std::unique_ptr<SlabProgress> progress;
    // The input's modification time and scalar range the volume's property ramps were built for.
    vtkMTimeType propertyTime = 0;
    double range[2] = {0.0, 0.0};

    // The key of the current output. It is reset together with the output in ClearOutput, so the
    // geometry getters do not report a frame whose image was dropped.
    SliceKey currentKey;
    vtkSmartPointer<vtkImageData> output;

    void ReleaseThin() { reslice = nullptr; }

    // The observer is taken off the mapper before the mapper is let go. The progress object itself
    // stays and is attached again by ComputeThick. The volume goes too, since it refers to the
    // mapper.
    void ReleaseThick() {
        if (mapper != nullptr && progress != nullptr)
            progress->Unobserve(mapper);
        mapper = nullptr;
        volume = nullptr;
    }

    void ClearOutput() {
        ReleaseThin();
        ReleaseThick();
        currentKey = SliceKey();
        // The signal is sent just when there was an output, so repeated updates without a valid
        // slice stay silent.
        if (output != nullptr) {
            output = nullptr;
            owner.OutputChanged.Emit(&owner, nullptr);
        }
    }

    // Finds the corner, the two axes and the normal of the slice at sliceOffset. Without a surface
    // the plane is shifted along its normal; with one it walks along the base curve and turns with
    // it. False means there is no such slice, and the caller clears the output.
    bool SliceFrame(Vector3d& origin, Vector3d& axis1, Vector3d& axis2, Vector3d& normal) const {
        const Vector3d o = plane->GetOrigin(), a1 = plane->GetAxis1(), a2 = plane->GetAxis2();
        const Vector3d n = Cross(a1, a2);
        if (surface == nullptr) {
            origin = o;
            axis1 = a1;
            axis2 = a2;
            normal = n;
            if (sliceOffset != 0) {
                double spacing[3];
                input->GetSpacing(spacing);
                // The step is the normal scaled by the voxel spacing per axis, times sliceSpacing.
                // A normal (0, 0, 1) with z spacing 0.5 and sliceSpacing 2 gives the step (0, 0,
                // 1), so offset 3 moves the origin by 3 in z.
                Vector3d d = Vector3d(n.x * spacing[0], n.y * spacing[1], n.z * spacing[2]) * sliceSpacing;
                // Cross(a1, a2) may point either way, so the step is flipped to follow the view
                // direction. Positive offsets then lead in the direction of view whatever the
                // order of the plane's axes.
                if (Dot(d, viewDirection) < 0.0)
                    d = -d;
                origin = o + static_cast<double>(sliceOffset) * d;
            }
            return true;
        }
        const CurvedCut& curve = surface->GetBaseCurve();
        if (curve.GetNumberOfPoints() < 2 || curve.GetNumberOfSamples() < 2)
            return false;
        if (sliceOffset == 0) {
            origin = o;
            axis1 = a1;
            axis2 = a2;
            normal = n;
            return true;
        }
        const double w = plane->GetWidth(), h = plane->GetHeight();
        // The centre of the plane, not its corner, is what gets projected onto the curve and moved
        // along it.
        const Vector3d c = o + 0.5 * (w * a1 + h * a2);
        int k = sliceOffset;
        // Positive offsets are to follow the view, but sample indices follow the curve. When the
        // two run in opposite directions the sign is turned.
        if ((viewDirection.x > 0.0) != surface->IsLeftToRight())
            k = -k;
        double fraction = 0.0;
        const int i = curve.ProjectPoint(Vector2d(c.x, c.y), fraction);
        // With the centre at sample 40, k = -3 and sliceSpacing 2.5, the target is 32.5, which
        // rounds up to sample 33.
        const double at = std::floor(i + k * sliceSpacing + 0.5);
        // Stepping off either end of the curve gives no slice rather than the end sample again.
        // The range is tested on the double, before the cast to int.
        if (!(at >= 0.0 && at < curve.GetNumberOfSamples()))
            return false;
        const int j = static_cast<int>(at);
        const Vector2d p = curve.GetSample(j);
        const Vector2d curveNormal = curve.GetNormal(j);
        const Vector3d d = Normalized(Vector3d(curveNormal.x, curveNormal.y, 0.0));
        // The turn about the vertical that takes axis 1 onto d.
        const double cosine = a1.x * d.x + a1.y * d.y, sine = a1.x * d.y - a1.y * d.x;
        axis1 = d;
        axis2 = Vector3d(cosine * a2.x - sine * a2.y, sine * a2.x + cosine * a2.y, a2.z);
        normal = Cross(axis1, axis2);
        // Going back half the width and height from the sample puts the image centre on the curve,
        // at the height the plane's centre had.
        origin = Vector3d(p.x, p.y, c.z) - 0.5 * (w * axis1 + h * axis2);
        return true;
    }

    void ComputeThin(const SliceKey& key) {
        ReleaseThick();
        // A new output object for every slice: the images handed out before (and cached) keep their
        // pixels, whatever the filter does with the arrays of its output.
        auto image = vtkSmartPointer<vtkImageData>::New();
        // The extra column and row come from extents that include both ends. The pool may have no
        // array to give, in which case the image goes on without one.
        if (vtkSmartPointer<vtkDataArray> array =
                ImageArrayPool::Take(input->GetScalarType(), vtkIdType(key.columns + 1) * (key.rows + 1)))
            image->GetPointData()->SetScalars(array);
        // A slice that VoxelGridSlice can copy is finished here, without running the reslice
        // filter.
        if (VoxelGridSlice::Copy(input, key, image)) {
            output = image;
            return;
        }
        // The filter is kept between thin slices, and these settings hold for its whole life. What
        // differs from slice to slice is set further down.
        if (reslice == nullptr) {
            reslice = vtkSmartPointer<vtkImageReslice>::New();
            reslice->TransformInputSamplingOff();
            reslice->SetOutputDimensionality(2);
            reslice->SetInterpolationModeToLinear();
            reslice->SetOutputOrigin(0.0, 0.0, 0.0);
            reslice->SetEnableSMP(true);
        }
        // The comparison avoids setting the same input again, which would make VTK treat the input
        // connection as new.
        if (reslice->GetInput() != input)
            reslice->SetInputData(input);
        reslice->SetOutputExtent(0, key.columns, 0, key.rows, 0, 0);
        reslice->SetOutputSpacing(key.spacingX, key.spacingY, 1.0);
        reslice->SetResliceAxesOrigin(key.origin.x, key.origin.y, key.origin.z);
        reslice->SetResliceAxesDirectionCosines(key.axis1.x, key.axis1.y, key.axis1.z, key.axis2.x, key.axis2.y,
                                                key.axis2.z, key.normal.x, key.normal.y, key.normal.z);
        reslice->SetDesiredBytesPerPiece(AlongVolumeAxes(key) ? AxisSlicePieceBytes : SlicePieceBytes);
        // Puts the new image in place as the filter's output before it runs, so that the result
        // lands there and not in the image of the previous slice.
        reslice->GetExecutive()->SetOutputData(0, image);
        reslice->Update();
        output = image;
    }

    // Casts the slab with grey ramps over the input's range and translates the red channel back
    // into values of the input's scalar type. The mapper, the volume and its property are kept
    // between slabs.
    void ComputeThick(const SliceKey& key) {
        ReleaseThin();
        output = nullptr;
        if (mapper == nullptr) {
            mapper = vtkSmartPointer<CRayCastMapperOrtho>::New();
            // The callback survives ReleaseThick, so it is created once and then observes
            // whichever mapper is current.
            if (progress == nullptr)
                progress = std::make_unique<SlabProgress>(owner, pixelSize);
            progress->Observe(mapper, vtkCommand::VolumeMapperRenderStartEvent);
            progress->Observe(mapper, vtkCommand::VolumeMapperRenderProgressEvent);
            progress->Observe(mapper, vtkCommand::VolumeMapperRenderEndEvent);
        }
        double matrix[16];
        Visualization::Core::BuildMatrix(key.origin, key.axis1, key.axis2, key.normal, matrix);
        auto cutMatrix = vtkSmartPointer<vtkMatrix4x4>::New();
        cutMatrix->DeepCopy(matrix);
        mapper->SetCutMatrix(cutMatrix);
        mapper->SlabThickness = key.slabSliceCount;
        mapper->ProjectionMode = key.blendMode;
        if (volume == nullptr) {
            volume = vtkSmartPointer<vtkVolume>::New();
            volume->SetMapper(mapper);
        }
        bool inputChanged = false;
        // A mapper made anew has no input yet, so this branch also runs after ReleaseThick and
        // gives the new volume its property. The modification time catches an input whose pixels
        // changed in place.
        if (mapper->GetInput() != input || propertyTime != input->GetMTime()) {
            input->GetScalarRange(range);
            mapper->SetInputData(input);
            auto color = vtkSmartPointer<vtkColorTransferFunction>::New();
            // The linear ramp from black to white makes red proportional to the value within the
            // range. This is the mapping that RedValues inverts, so both have to use the same two
            // numbers.
            color->AddRGBPoint(range[0], 0.0, 0.0, 0.0);
            color->AddRGBPoint(range[1], 1.0, 1.0, 1.0);
            auto opacity = vtkSmartPointer<vtkPiecewiseFunction>::New();
            opacity->AddPoint(range[0], 0.0);
            opacity->AddPoint(range[1], 1.0);
            auto property = vtkSmartPointer<vtkVolumeProperty>::New();
            property->SetColor(0, color);
            property->SetScalarOpacity(0, opacity);
            volume->SetProperty(property);
            propertyTime = input->GetMTime();
            inputChanged = true;
        }
        mapper->SetSampleDistance(static_cast<float>(key.spacingZ));
        mapper->SetImageSampleDistance(static_cast<float>(key.spacingX));
        volume->GetProperty()->SetInterpolationType(key.interpolate ? VTK_LINEAR_INTERPOLATION
                                                                    : VTK_NEAREST_INTERPOLATION);
        // Read back from the mapper, because the extents must fit the float value it holds, not
        // the double that was asked for.
        const float sampleDistance = mapper->GetImageSampleDistance();
        const int width = RenderExtent(key.columns + 1, plane->GetWidth(), sampleDistance);
        const int height = RenderExtent(key.rows + 1, plane->GetHeight(), sampleDistance);

        auto image = vtkSmartPointer<vtkImageData>::New();
        image->SetOrigin(0.0, 0.0, 0.0);
        image->SetDimensions(key.columns + 1, key.rows + 1, 1);
        image->SetSpacing(key.spacingX, key.spacingY, 1.0);
        ImageArrayPool::AllocateScalars(image, input->GetScalarType());
        vtkFixedPointRayCastImage* cast = mapper->GetRayCastImage();
        // The argument is a null pointer that carries the scalar type and is not dereferenced. The
        // macro below calls this once, with the type of the input.
        const auto render = [&](auto* tag) {
            using T = std::remove_pointer_t<decltype(tag)>;
            ReadBack<T> reader(cast, image, range[0], range[1]);
            // The function refers to the local reader, so it has to be removed from the mapper
            // before the reader goes out of scope.
            mapper->TileCast = [&reader](int firstRow, int lastRow, int firstColumn, int lastColumn) {
                reader.Tile(firstRow, lastRow, firstColumn, lastColumn);
            };
            mapper->RenderSlab(volume, width, height, inputChanged);
            mapper->TileCast = nullptr;
            // Must come after the render, when the sizes in use and the covered count are final.
            reader.Finish();
        };
        switch (input->GetScalarType()) {
            vtkTemplateMacro(render(static_cast<VTK_TT*>(nullptr)));
        default:
            mapper->RenderSlab(volume, width, height, inputChanged);
            break;
        }
        // The pixels were written through a raw pointer, which VTK cannot notice, so the change is
        // announced by hand.
        image->Modified();
        output = image;
    }
};

CutPlaneSlicer::CutPlaneSlicer() : m_Pimpl(std::make_unique<Pimpl>(*this)) {}

// The connections to the plane and the surface go with this object (a receiver's destruction cuts
// them), so neither is touched here: either may be gone already.
CutPlaneSlicer::~CutPlaneSlicer() {
    // Detaches the progress callback from the mapper while both still exist.
    m_Pimpl->ReleaseThick();
}

void CutPlaneSlicer::OnGeometryChanged() {
    Modified();
}

// The old plane is disconnected first, so its later changes do not mark this slicer. It is
// accessed for that, and so must still exist when it is replaced. Passing null leads to a cleared
// output at the next update.
void CutPlaneSlicer::SetPlane(CutPlane* plane) {
    Pimpl& p = *m_Pimpl;
    if (p.plane == plane)
        return;
    if (p.plane != nullptr) {
        p.plane->OriginChanged.Disconnect(this, &CutPlaneSlicer::OnGeometryChanged);
        p.plane->AxesChanged.Disconnect(this, &CutPlaneSlicer::OnGeometryChanged);
        p.plane->SizeChanged.Disconnect(this, &CutPlaneSlicer::OnGeometryChanged);
    }
    p.plane = plane;
    if (plane != nullptr) {
        plane->OriginChanged.Connect(this, &CutPlaneSlicer::OnGeometryChanged);
        plane->AxesChanged.Connect(this, &CutPlaneSlicer::OnGeometryChanged);
        plane->SizeChanged.Connect(this, &CutPlaneSlicer::OnGeometryChanged);
    }
    Modified();
}

// Null returns the slicer to stepping along the plane's normal. As in SetPlane, the old surface
// must still exist at this call.
void CutPlaneSlicer::SetCurvedSurface(CurvedSurface* surface) {
    Pimpl& p = *m_Pimpl;
    if (p.surface == surface)
        return;
    if (p.surface != nullptr) {
        p.surface->CurveChanged.Disconnect(this, &CutPlaneSlicer::OnGeometryChanged);
        p.surface->OffsetChanged.Disconnect(this, &CutPlaneSlicer::OnGeometryChanged);
    }
    p.surface = surface;
    if (surface != nullptr) {
        surface->CurveChanged.Connect(this, &CutPlaneSlicer::OnGeometryChanged);
        surface->OffsetChanged.Connect(this, &CutPlaneSlicer::OnGeometryChanged);
    }
    Modified();
}

void CutPlaneSlicer::SetInput(vtkImageData* image) {
    if (m_Pimpl->input != image) {
        m_Pimpl->input = image;
        Modified();
    }
}

namespace {

// An equal value does not mark the slicer modified, so setting the same state again causes no
// update.
template <class T>
void Store(T& field, const T& value, VisuUtils::Updatable& owner) {
    if (field != value) {
        field = value;
        owner.Modified();
    }
}

} // namespace

void CutPlaneSlicer::SetSliceOffset(int offset) {
    Store(m_Pimpl->sliceOffset, offset, *this);
}

void CutPlaneSlicer::SetSliceSpacing(double spacing) {
    Store(m_Pimpl->sliceSpacing, spacing, *this);
}

void CutPlaneSlicer::SetBlendMode(int mode) {
    Store(m_Pimpl->blendMode, mode, *this);
}

void CutPlaneSlicer::SetSlabSliceCount(int count) {
    Store(m_Pimpl->slabSliceCount, count, *this);
}

void CutPlaneSlicer::SetInterpolate(bool interpolate) {
    Store(m_Pimpl->interpolate, interpolate, *this);
}

void CutPlaneSlicer::SetPixelSize(double size) {
    Store(m_Pimpl->pixelSize, size, *this);
}

void CutPlaneSlicer::SetSampleDistance(double distance) {
    Store(m_Pimpl->sampleDistance, distance, *this);
}

void CutPlaneSlicer::SetViewDirection(const Vector3d& direction) {
    Vector3d& stored = m_Pimpl->viewDirection;
    if (stored.x != direction.x || stored.y != direction.y || stored.z != direction.z) {
        stored = direction;
        Modified();
    }
}

void CutPlaneSlicer::SetCheckInsideVolume(bool check) {
    Store(m_Pimpl->checkInsideVolume, check, *this);
}

int CutPlaneSlicer::GetSliceOffset() const {
    return m_Pimpl->sliceOffset;
}

vtkImageData* CutPlaneSlicer::GetOutput() {
    Update();
    return m_Pimpl->output;
}

Vector3d CutPlaneSlicer::GetOrigin() {
    Update();
    return m_Pimpl->currentKey.origin;
}

Vector3d CutPlaneSlicer::GetAxis1() {
    Update();
    return m_Pimpl->currentKey.axis1;
}

Vector3d CutPlaneSlicer::GetAxis2() {
    Update();
    return m_Pimpl->currentKey.axis2;
}

Vector3d CutPlaneSlicer::GetNormal() {
    Update();
    return m_Pimpl->currentKey.normal;
}

int CutPlaneSlicer::GetImageWidth() {
    Update();
    // Columns counts the intervals between pixels, so there is one pixel more.
    return m_Pimpl->currentKey.columns + 1;
}

int CutPlaneSlicer::GetImageHeight() {
    Update();
    return m_Pimpl->currentKey.rows + 1;
}

Vector2d CutPlaneSlicer::GetImageExtent() {
    Update();
    const SliceKey& key = m_Pimpl->currentKey;
    // A key with negative counts describes no image and has no extent.
    if (key.columns < 0 || key.rows < 0)
        return Vector2d(0.0, 0.0);
    // Larger than the plane by one pixel each way: a plane 50 wide with 100 columns has spacing
    // 0.5, and its 101 pixels measure 50.5.
    return Vector2d((key.columns + 1) * key.spacingX, (key.rows + 1) * key.spacingY);
}

vtkSmartPointer<vtkTransform> CutPlaneSlicer::GetSliceTransform(int offset) {
    auto transform = vtkSmartPointer<vtkTransform>::New();
    // The frame is known for the slicer's own offset alone. For another one the transform stays
    // the identity, and SliceToVolume likewise leaves its point unchanged.
    if (offset != m_Pimpl->sliceOffset)
        return transform;
    Update();
    const SliceKey& key = m_Pimpl->currentKey;
    double matrix[16];
    Visualization::Core::BuildMatrix(key.origin, key.axis1, key.axis2, key.normal, matrix);
    transform->SetMatrix(matrix);
    return transform;
}

void CutPlaneSlicer::SliceToVolume(int offset, double& x, double& y, double& z) {
    if (offset != m_Pimpl->sliceOffset)
        return;
    Update();
    const SliceKey& key = m_Pimpl->currentKey;
    // The coordinates are distances along the axes from the slice's corner. They are replaced
    // after the sum is complete, since they are inputs to it.
    const Vector3d p = key.origin + x * key.axis1 + y * key.axis2 + z * key.normal;
    x = p.x;
    y = p.y;
    z = p.z;
}

bool CutPlaneSlicer::PixelToPatient(int, const CVisuVolume& volume, const int pixel[2], double point[3],
                                    double rowDirection[3], double columnDirection[3]) {
    Update();
    const SliceKey& key = m_Pimpl->currentKey;
    const Vector3d p = key.origin + double(pixel[0]) * key.axis1 + double(pixel[1]) * key.axis2;
    double spacing[3], origin[3];
    volume.GetSpacing(spacing);
    volume.GetOrigin(origin);
    for (int a = 0; a < 3; ++a)
        point[a] = spacing[a] * p[a] + origin[a];
    std::fill(rowDirection, rowDirection + 3, 0.0);
    std::fill(columnDirection, columnDirection + 3, 0.0);
    if (!volume.IsOrientationValid())
        return true;
    double orientation[9];
    volume.GetOrientation(orientation);
    // Three consecutive entries of the orientation are the image of one volume axis, so v = (1, 0,
    // 0) gives entries 0 to 2. The result is scaled to unit length unless it is practically zero,
    // where a division would blow up.
    const auto turn = [&](const Vector3d& v, double out[3]) {
        for (int a = 0; a < 3; ++a)
            out[a] = orientation[a] * v.x + orientation[3 + a] * v.y + orientation[6 + a] * v.z;
        const double length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        if (length > std::numeric_limits<double>::epsilon())
            for (int a = 0; a < 3; ++a)
                out[a] /= length;
    };
    turn(key.axis1, rowDirection);
    turn(key.axis2, columnDirection);
    return true;
}

void CutPlaneSlicer::DoUpdate() {
    Pimpl& p = *m_Pimpl;
    const bool noDirection = p.viewDirection.x == 0.0 && p.viewDirection.y == 0.0 && p.viewDirection.z == 0.0;
    // A non-zero offset needs a view direction to decide which way to step; at offset 0 the plane
    // itself is the slice and no direction is required.
    if ((p.sliceOffset != 0 && noDirection) || p.input == nullptr || p.plane == nullptr) {
        p.ClearOutput();
        return;
    }
    SliceKey key;
    if (!p.SliceFrame(key.origin, key.axis1, key.axis2, key.normal)) {
        p.ClearOutput();
        return;
    }
    const double w = p.plane->GetWidth(), h = p.plane->GetHeight();
    key.image = p.input;
    key.imageTime = p.input->GetMTime();
    // Truncated to whole intervals, and the spacing is then stretched to fit. A width of 100 at
    // pixel size 0.3 gives 333 columns spaced 100 / 333, about 0.3003, so the first and last pixel
    // lie on the plane's edges.
    key.columns = static_cast<int>(w / p.pixelSize);
    key.rows = static_cast<int>(h / p.pixelSize);
    if (!(key.columns >= 1 && key.rows >= 1)) {
        p.ClearOutput();
        return;
    }
    key.spacingX = w / key.columns;
    key.spacingY = h / key.rows;
    key.spacingZ = p.sampleDistance;
    key.slabSliceCount = p.slabSliceCount;
    key.interpolate = p.interpolate;
    key.blendMode = p.blendMode;
    key.checkInsideVolume = p.checkInsideVolume;
    // The slicer may be marked modified without a change that matters to the image, for instance
    // when a value was set and set back. The output then stays and no signal is sent.
    if (p.output != nullptr && key == p.currentKey)
        return;
    p.currentKey = key;

    if (p.checkInsideVolume) {
        // The corner opposite the origin. The box tested against the volume is the one spanned by
        // these two corners.
        const Vector3d far = key.origin + (key.columns * key.spacingX) * key.axis1 + (key.rows * key.spacingY) * key.axis2;
        double box[6], bounds[6];
        for (int a = 0; a < 3; ++a) {
            box[2 * a] = std::min(key.origin[a], far[a]);
            box[2 * a + 1] = std::max(key.origin[a], far[a]);
        }
        p.input->GetBounds(bounds);
        if (!TouchesVolume(box, bounds)) {
            p.ClearOutput();
            return;
        }
    }

    SliceImageCache& cache = SliceImageCache::Instance();
    // The key carries the input's address and modification time, so an edited volume asks under a
    // different key. A hit leaves the filter or mapper in place for the next slice that has to be
    // computed.
    if (vtkSmartPointer<vtkImageData> cached = cache.Find(key)) {
        p.output = cached;
        OutputChanged.Emit(this, p.output.GetPointer());
        return;
    }
    // A count of exactly 1 is a thin slice; other counts go to the ray caster.
    if (key.slabSliceCount == 1)
        p.ComputeThin(key);
    else
        p.ComputeThick(key);
    cache.Insert(key, p.output);
    OutputChanged.Emit(this, p.output.GetPointer());
}
