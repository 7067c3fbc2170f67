/*
 * Reduces a volume to one weighted axial projection and provides the cleaning steps that turn such
 * an image into a closed mask. The projection runs on several threads, each with its own buffers
 * and partial sum, and the partial sums are merged after the loop. The cleaning steps share one
 * pattern: the input is copied into toolkit memory, filters are connected without running, then
 * the last one is updated and its output copied back. Two of them update their chain part way,
 * because a later threshold depends on the mean of an intermediate image.
 */
#include "Visualization/Realist/ArchImagePreparation.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/Algorithm_Sum.h"
#include "Image/NxBuffer2DTools.h"
#include "Image/NxHistogram.h"
#include "Image/NxHistogramTools.h"
#include "Image/NxImage.h"
#include "Image/NxPlaneOperations.h"
#include "Image/Vtk/NxAttachVtkImage.h"
#include "Volume/NxBuffer3D.h"
#include "Volume/VolumeParallel.h"

#include <vtkDataArray.h>
#include <vtkImageCast.h>
#include <vtkImageContinuousDilate3D.h>
#include <vtkImageContinuousErode3D.h>
#include <vtkImageData.h>
#include <vtkImageEllipsoidSource.h>
#include <vtkImageGradientMagnitude.h>
#include <vtkImageIslandRemoval2D.h>
#include <vtkImageLaplacian.h>
#include <vtkImageMask.h>
#include <vtkImageThreshold.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkTrivialProducer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace AutoArch {

namespace {

constexpr unsigned ProjectionBits = 12;
constexpr int MedianSize = 5;
constexpr int HistogramWindow = 5;
constexpr uint32_t LeastBinCount = 15;

// The sum of the projection, which also takes the partial sums of other threads.
class ProjectionSum : public Algorithm_SumStretch {
public:
    using Algorithm_SumStretch::Algorithm_SumStretch;

    // The count tells whether a sum exists yet, so it is raised only after the pixels have
    // arrived. With parts of counts 10, 0 and 9 the first is copied, the second skipped and the
    // third added, leaving a count of 19.
    bool Merge(const Algorithm_Sum& part) {
        if (part.GetCount() == 0)
            return true;
        if (!m_Accumulator.IsValid() || !part.GetAccumulator().IsValid())
            return false;
        // An accumulator that was never added to holds no sum yet.
        const bool ok = m_Count == 0 ? part.GetAccumulator().CopyPixelsTo(m_Accumulator)
                                     : Add32fBuffer(m_Tools, &m_Accumulator, &part.GetAccumulator(), &m_Accumulator);
        if (ok)
            m_Count += part.GetCount();
        return ok;
    }
};

// What one thread of the projection works with.
struct ProjectionWorker {
    explicit ProjectionWorker(BufferTools* tools) : sum(tools) {}

    NxImage clamped;
    NxImage filtered;
    NxHistogram counts;
    NxHistogram smoothed;
    Algorithm_Sum sum;
};

// The slice's samples limited to 0 .. 4095 in `target` (unsigned, 12 bits).
bool ClampSigned(const NxBuffer2D& slice, NxBuffer2D& target) {
    // Each image steps by its own pitch, as the two may pad their rows differently. Without the
    // clamp the cast would turn -1 into 65535; with it -1000 becomes 0 and 5000 becomes 4095.
    // Nothing is checked here: the samples must be 16-bit and the target of the slice's size.
    for (int y = 0; y < slice.height; ++y) {
        const auto* from = reinterpret_cast<const int16_t*>(slice.GetPlane(0) + static_cast<size_t>(y) * slice.GetPitch());
        auto* to = reinterpret_cast<uint16_t*>(target.GetPlane(0) + static_cast<size_t>(y) * target.GetPitch());
        for (int x = 0; x < slice.width; ++x)
            to[x] = static_cast<uint16_t>(std::clamp<int>(from[x], 0, 4095));
    }
    return true;
}

// One visited slice (the i-th visit) binarised and added to the worker's sum.
bool ProjectSlice(BufferTools* tools, const NxBuffer3D& volume, int k, int i, ProjectionWorker& w) {
    NxBuffer2D slice;
    if (!volume.GetSlice(slice, k))
        return false;
    const NxBuffer2D* used = &slice;
    if (!slice.isUnsigned) {
        slice.bits = ProjectionBits;
        if (!ClampSigned(slice, w.clamped))
            return false;
        used = &w.clamped;
    } else if (slice.bits > ProjectionBits) {
        slice.bits = ProjectionBits;
        if (!ThresholdBuffer(tools, &slice, &w.clamped, 0, 4095, 0, 4095))
            return false;
        used = &w.clamped;
    } else {
        slice.bits = ProjectionBits;
    }
    // Each smoothing pass averages a bin with the four after it, which moves a symmetric peak two
    // bins down. After the three passes a peak at 1000 therefore shows near 994, and the
    // binarisation starts near 1504 rather than 1510.
    if (!FilterMedianBuffer(tools, used, &w.filtered, MedianSize) ||
        !ComputeHistogramBuffer(tools, &w.filtered, &w.counts) ||
        !SmoothHistogram(&w.counts, &w.smoothed, HistogramWindow) ||
        !SmoothHistogram(&w.smoothed, &w.smoothed, HistogramWindow) ||
        !SmoothHistogram(&w.smoothed, &w.smoothed, HistogramWindow) ||
        !NxHistogramTools::ZeroBelow(tools, LeastBinCount, &w.smoothed, 0))
        return false;
    uint32_t peak = 0;
    if (!w.smoothed.GetMaxBin(peak, 0))
        return false;
    // Taken before the binarisation, which replaces the samples of this same image by 0 and the
    // weight.
    const int high = static_cast<int>(w.filtered.GetMaxValue());
    return BinarizeBuffer(tools, &w.filtered, &w.filtered, BinarisationLow(peak, high), high, 0, i + 1) &&
           w.sum.Add(&w.filtered);
}

// The scalars of an image as doubles, first component, over its whole extent.
template <class Visit> bool ForEachScalar(vtkImageData* data, Visit visit) {
    vtkDataArray* scalars = data != nullptr ? data->GetPointData()->GetScalars() : nullptr;
    if (scalars == nullptr)
        return false;
    const vtkIdType n = scalars->GetNumberOfTuples();
    for (vtkIdType i = 0; i < n; ++i)
        visit(scalars->GetComponent(i, 0));
    return true;
}

double PixelCount(vtkImageData* data) {
    int dimensions[3] = {0, 0, 0};
    data->GetDimensions(dimensions);
    return static_cast<double>(dimensions[0]) * dimensions[1];
}

// Values at or above `threshold` become `in`, the others `out`; the output keeps the input's type unless
// `unsignedChar`.
vtkSmartPointer<vtkImageThreshold> Threshold(vtkAlgorithmOutput* input, double threshold, double in, double out,
                                             bool unsignedChar) {
    auto filter = vtkSmartPointer<vtkImageThreshold>::New();
    filter->SetInputConnection(input);
    filter->ThresholdByUpper(threshold);
    filter->SetInValue(in);
    filter->SetOutValue(out);
    // With both replacements on, no input value reaches the output: it is a two-valued image, as
    // the island removal needs.
    filter->ReplaceInOn();
    filter->ReplaceOutOn();
    if (unsignedChar)
        filter->SetOutputScalarTypeToUnsignedChar();
    return filter;
}

// Regions are found by the exact value `island`, so the input has to be a two-valued mask. Island
// 1 replaced by 0 drops specks; island 0 replaced by 1 fills holes.
vtkSmartPointer<vtkImageIslandRemoval2D> RemoveIslands(vtkAlgorithmOutput* input, double island, int area,
                                                       double replace) {
    auto filter = vtkSmartPointer<vtkImageIslandRemoval2D>::New();
    filter->SetInputConnection(input);
    filter->SetIslandValue(island);
    filter->SetAreaThreshold(area);
    filter->SetReplaceValue(replace);
    return filter;
}

// The toolkit's mask filter accepts only an unsigned char mask, while the island removal keeps the
// type of its input.
vtkSmartPointer<vtkImageCast> ToUnsignedChar(vtkAlgorithmOutput* input) {
    auto filter = vtkSmartPointer<vtkImageCast>::New();
    filter->SetInputConnection(input);
    filter->SetOutputScalarTypeToUnsignedChar();
    return filter;
}

// `image` where the unsigned char mask is set, else 0.
vtkSmartPointer<vtkImageMask> Mask(vtkAlgorithmOutput* image, vtkAlgorithmOutput* mask) {
    auto filter = vtkSmartPointer<vtkImageMask>::New();
    filter->SetInputConnection(0, image);
    filter->SetInputConnection(1, mask);
    filter->SetMaskedOutputValue(0.0);
    return filter;
}

// The toolkit's copy of the input, at the start of the chains.
struct Source {
    vtkNew<vtkImageData> data;
    vtkNew<vtkTrivialProducer> producer;

    bool Load(const NxBuffer2D& image) {
        if (!ImageToVtk(image, data))
            return false;
        producer->SetOutput(data);
        return true;
    }
    vtkAlgorithmOutput* Port() { return producer->GetOutputPort(); }
};

// Runs the chain ending in `last` and copies its output into the image.
bool Finish(vtkAlgorithm* last, NxImage& output) {
    // Filters run on demand: this call executes whatever upstream is not up to date. An output
    // that is missing or no image becomes null in the cast and is refused by the copy.
    last->Update();
    return VtkToImage(vtkImageData::SafeDownCast(last->GetOutputDataObject(0)), output);
}

} // namespace

int BinarisationLow(unsigned peak, int high) {
    // 64 bits keep a large peak from wrapping. A peak of 994 gives 1504; a peak of 3800 gives
    // 4310, which is cut to a `high` of 4095, so that the range low .. high is never empty.
    const int64_t low = peak == 0 ? 2510 : static_cast<int64_t>(peak) + 510;
    return static_cast<int>(std::min<int64_t>(low, high));
}

bool SmoothHistogram(const NxHistogram* source, NxHistogram* target, int window) {
    if (source == nullptr || target == nullptr || window < 1 || !source->IsValid() ||
        source->GetBinCount() != target->GetBinCount() || source->GetChannelCount() != target->GetChannelCount())
        return false;
    const int64_t n = source->GetBinCount();
    for (int c = 0; c < source->GetChannelCount(); ++c) {
        const uint32_t* from = source->GetBins(c);
        uint32_t* to = target->GetBins(c);
        // Bin i is written after bins i .. i + window - 1 are read: the same histogram may be both.
        for (int64_t i = 0; i + window <= n; ++i) {
            // 64 bits hold the sum of a window of large 32-bit counts. Bins 0, 10, 20, 30, 40, 50
            // with a window of 5 become 20, 30, 0, 0, 0, 0.
            uint64_t sum = 0;
            for (int64_t j = i; j < i + window; ++j)
                sum += from[j];
            to[i] = static_cast<uint32_t>(sum / static_cast<uint64_t>(window));
        }
        for (int64_t i = std::max<int64_t>(0, n - window + 1); i < n; ++i)
            to[i] = 0;
    }
    return true;
}

bool ProjectAxialSlices(const NxBuffer3D* volume, NxImage& projection) {
    if (volume == nullptr || volume->GetStorageBytes() != 2)
        return false;
    BufferTools* tools = BufferToolsSingleton::GetInstance(3, false);
    NxBuffer2D first;
    if (tools == nullptr || !volume->GetSlice(first, 0))
        return false;
    // Whatever the volume's bits and signedness, what is summed are 12-bit samples of 0 .. 4095.
    const NxBuffer2DInfo sliceType(first.width, first.height, 1, ProjectionBits, true);

    // Rounded up, so that an odd depth reaches slice 0: depth 5 visits slices 4, 2 and 0, depth 4
    // visits 3 and 1.
    const int visits = (volume->depth + 1) / 2;
    const int workerCount = VolumeParallel::WorkerCount(visits);
    std::vector<std::unique_ptr<ProjectionWorker>> workers;
    for (int w = 0; w < workerCount; ++w) {
        auto worker = std::make_unique<ProjectionWorker>(tools);
        if (!worker->clamped.Create(sliceType) || !worker->filtered.Create(sliceType) ||
            !worker->counts.Create(sliceType) || !worker->smoothed.Create(sliceType) || !worker->sum.Init(&sliceType))
            return false;
        workers.push_back(std::move(worker));
    }
    // Set by a thread whose slice fails; the others then skip the items still to come. Relaxed
    // reads do, since seeing the flag late costs only extra work.
    std::atomic<bool> failed{false};
    VolumeParallel::For(visits, [&](int item, int w) {
        if (failed.load(std::memory_order_relaxed))
            return;
        // i runs in steps of two, so the weights i + 1 are odd: for depth 5, slices 4, 2 and 0
        // count 1, 3 and 5.
        const int i = 2 * item;
        if (w >= workerCount || !ProjectSlice(tools, *volume, volume->depth - 1 - i, i, *workers[w]))
            failed = true;
    });
    if (failed)
        return false;

    ProjectionSum sum(tools);
    if (!sum.Init(&sliceType))
        return false;
    // The weights are whole numbers and their sums small enough to be exact in 32-bit floats: for
    // a depth of 600 the largest is 1 + 3 + .. + 599 = 90000. How the slices were split among the
    // workers therefore does not change the result.
    for (const auto& worker : workers)
        if (!sum.Merge(worker->sum))
            return false;
    return sum.GetCount() > 0 && sum.GetResult(&projection);
}

bool IsolateBrightStructures(const NxImage& input, NxImage& output) {
    Source source;
    if (!source.Load(input))
        return false;
    auto bright = Threshold(source.Port(), 20, 1, 0, false);
    auto large = RemoveIslands(bright->GetOutputPort(), 1, 2250, 0);
    auto largeMask = ToUnsignedChar(large->GetOutputPort());
    auto kept = Mask(source.Port(), largeMask->GetOutputPort());
    // Run here, since the scalars read next exist only after an update.
    kept->Update();

    double sum = 0.0;
    vtkImageData* keptData = kept->GetOutput();
    if (!ForEachScalar(keptData, [&sum](double v) { sum += v; }))
        return false;
    // The zeroed pixels count too, so the mean depends on how much of the image was kept: 100
    // pixels of 2000 in an image of 1000 pixels give 200, and the level below becomes 602.
    const double mean = sum / PixelCount(keptData);

    // Values at or above the level keep their value.
    vtkNew<vtkImageThreshold> above;
    above->SetInputConnection(kept->GetOutputPort());
    above->ThresholdByUpper(mean + 402);
    above->SetOutValue(0);
    above->ReplaceOutOn();
    above->ReplaceInOff();
    // What passed the level is at least 402, as the mean of the kept samples is not negative, so
    // the limit of 20 merely separates it from the zeros.
    auto dense = Threshold(above->GetOutputPort(), 20, 1, 0, false);
    auto denseLarge = RemoveIslands(dense->GetOutputPort(), 1, 250, 0);
    auto denseMask = ToUnsignedChar(denseLarge->GetOutputPort());
    auto result = Mask(source.Port(), denseMask->GetOutputPort());
    return Finish(result, output);
}

bool DetectArchEdges(const NxImage& input, NxImage& output) {
    Source source;
    if (!source.Load(input))
        return false;
    vtkNew<vtkImageGradientMagnitude> gradient;
    gradient->SetInputConnection(source.Port());
    gradient->SetDimensionality(2);
    vtkNew<vtkImageCast> toFloat;
    // The Laplacian filter computes in its input's type; in an unsigned type negative values would
    // wrap and pass the test against 0.
    toFloat->SetInputConnection(source.Port());
    toFloat->SetOutputScalarTypeToFloat();
    vtkNew<vtkImageLaplacian> laplacian;
    laplacian->SetInputConnection(toFloat->GetOutputPort());
    laplacian->SetDimensionality(2);
    // A positive Laplacian marks the darker side of an edge, so the brighter half of each gradient
    // ridge is masked away. Flat areas pass as well, but their gradient is about 0.
    auto convex = Threshold(laplacian->GetOutputPort(), 0, 1, 0, true);
    auto strong = Mask(gradient->GetOutputPort(), convex->GetOutputPort());
    auto dense = Threshold(source.Port(), 1297, 1, 0, true);
    auto edges = Mask(strong->GetOutputPort(), dense->GetOutputPort());
    edges->Update();

    vtkImageData* edgeData = edges->GetOutput();
    // Mean and deviation cover the whole image, masked zeros included. With 10 pixels of 50 among
    // 100 the mean is 5, the deviation 15 and the level 20.
    const double n = PixelCount(edgeData);
    double sum = 0.0;
    if (!ForEachScalar(edgeData, [&sum](double v) { sum += v; }))
        return false;
    const double mean = sum / n;
    double squares = 0.0;
    ForEachScalar(edgeData, [&squares, mean](double v) { squares += (v - mean) * (v - mean); });
    const double deviation = std::sqrt(squares / n);

    auto result = Threshold(edges->GetOutputPort(), mean + deviation, 1, 0, false);
    return Finish(result, output);
}

bool CloseArchMask(const NxImage& input, NxImage& output) {
    Source source;
    if (!source.Load(input))
        return false;
    int extent[6];
    source.data->GetExtent(extent);
    const int halfWidth = input.width / 2;
    const int halfHeight = input.height / 2;
    vtkNew<vtkImageEllipsoidSource> ellipse;
    ellipse->SetWholeExtent(extent);
    ellipse->SetCenter(halfWidth, halfHeight, 0);
    ellipse->SetRadius(halfWidth, halfHeight, 0);
    ellipse->SetInValue(1);
    ellipse->SetOutValue(0);
    ellipse->SetOutputScalarTypeToUnsignedChar();
    auto inside = Mask(source.Port(), ellipse->GetOutputPort());
    vtkNew<vtkImageContinuousDilate3D> dilate;
    // A kernel of 15 reaches 7 pixels to each side, so gaps of up to 14 pixels between set regions
    // close.
    dilate->SetInputConnection(inside->GetOutputPort());
    dilate->SetKernelSize(15, 15, 1);
    // Done while the mask is still dilated: narrow openings between a hole and the outside are
    // shut then, and the hole counts as a region of its own.
    auto filled = RemoveIslands(dilate->GetOutputPort(), 0, 2500, 1);
    vtkNew<vtkImageContinuousErode3D> erode;
    erode->SetInputConnection(filled->GetOutputPort());
    // The same kernel as the dilation, so that the outer contour returns to about where it was.
    erode->SetKernelSize(15, 15, 1);
    return Finish(erode, output);
}

bool ImageToVtk(const NxBuffer2D& image, vtkImageData* data) {
    if (data == nullptr || !image.IsValid() || image.width < 1 || image.height < 1 || image.channels > 4)
        return false;
    int type;
    switch ((image.bits + 7) / 8) {
    case 1:
        type = VTK_UNSIGNED_CHAR;
        break;
    case 2:
        type = image.isUnsigned ? VTK_UNSIGNED_SHORT : VTK_SHORT;
        break;
    case 4:
        type = VTK_INT;
        break;
    default:
        return false;
    }
    const int channels = static_cast<int>(image.channels);
    for (int c = 0; c < channels; ++c)
        if (image.GetPlane(c) == nullptr)
            return false;
    data->SetOrigin(0, 0, 0);
    data->SetSpacing(1, 1, 1);
    // The extent comes before the allocation, which takes its size from it.
    data->SetExtent(0, image.width - 1, 0, image.height - 1, 0, 0);
    data->AllocateScalars(type, channels);
    const size_t sample = image.GetStorageBytes();
    const size_t rowBytes = sample * static_cast<size_t>(image.width);
    auto* to = static_cast<unsigned char*>(data->GetScalarPointer());
    for (int y = 0; y < image.height; ++y) {
        // The toolkit's rows follow each other without padding, while the image's rows lie a pitch
        // apart, so the copy has to go row by row.
        unsigned char* row = to + static_cast<size_t>(y) * rowBytes * static_cast<size_t>(channels);
        if (channels == 1) {
            std::memcpy(row, image.GetPlane(0) + static_cast<size_t>(y) * image.GetPitch(), rowBytes);
            continue;
        }
        // Planes side by side become the components of each point.
        for (int c = 0; c < channels; ++c) {
            // With 3 channels of one byte, pixel 2 of channel 1 lands at byte (2 * 3 + 1) * 1 = 7
            // of the row.
            const unsigned char* from = image.GetPlane(c) + static_cast<size_t>(y) * image.GetPitch();
            for (int x = 0; x < image.width; ++x)
                std::memcpy(row + (static_cast<size_t>(x) * channels + c) * sample, from + x * sample, sample);
        }
    }
    // The samples were written through a raw pointer, which the toolkit does not notice; the new
    // time stamp makes the filters run on them.
    data->Modified();
    return true;
}

bool VtkToImage(vtkImageData* data, NxImage& image) {
    NxImage view;
    if (data == nullptr || !NxAttachVtkImage(data, &view))
        return false;
    const size_t components = static_cast<size_t>(data->GetNumberOfScalarComponents());
    if (!image.Create(view.width, view.height, 1, view.bits, 1))
        return false;
    const size_t sample = view.GetStorageBytes();
    const size_t rowBytes = sample * static_cast<size_t>(view.width);
    const unsigned char* from = view.GetPlane(0);
    for (int y = 0; y < view.height; ++y) {
        unsigned char* to = image.GetPlane(0) + static_cast<size_t>(y) * image.GetPitch();
        const unsigned char* row = from + static_cast<size_t>(y) * rowBytes * components;
        if (components == 1) {
            std::memcpy(to, row, rowBytes);
            continue;
        }
        // With 3 components of 2 bytes, pixel 4 is read from byte 24 of the row and written to
        // byte 8.
        for (int x = 0; x < view.width; ++x)
            std::memcpy(to + x * sample, row + x * components * sample, sample);
    }
    return true;
}

} // namespace AutoArch
