#pragma once

// What the tests of the volume kernels share: volumes of any sample type, filled from lists or at
// random, the three BufferTools back ends, runs on one worker, and the slice-kernel operations done the
// long way, slice by slice through a BufferTools instance with the axes exchanged into the slices, as the
// reference the direct computations must equal.

#include "Visualization/Processing/NxConvolutionKernel2D.h"
#include "Visualization/Processing/VolumeGradients.h"
#include "Visualization/Processing/VolumeLayout.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxBuffer2D.h"
#include "Image/NxBuffer2DTools.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeParallel.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace KernelTestSupport {

using namespace Visualization::Processing;

template <class T> CVolumeBuffer MakeVolume(VolumeDimensions size) {
    const bool isSigned = std::is_signed_v<T>;
    return CVolumeBuffer(size, static_cast<int>(sizeof(T)), static_cast<int>(8 * sizeof(T)), isSigned);
}

template <class T> T* Data(NxBuffer3D& volume) {
    return reinterpret_cast<T*>(volume.GetData());
}

template <class T> T& At(NxBuffer3D& volume, int x, int y, int z) {
    return Data<T>(
        volume)[x + static_cast<size_t>(volume.width) * (y + static_cast<size_t>(volume.height) * z)];
}

template <class T> std::vector<int> Values(NxBuffer3D& volume) {
    const T* p = Data<T>(volume);
    return std::vector<int>(p, p + static_cast<size_t>(volume.width) * volume.height * volume.depth);
}

// A volume whose samples, x fastest, are the given values.
template <class T> CVolumeBuffer FromValues(VolumeDimensions size, const std::vector<int>& values) {
    CVolumeBuffer volume = MakeVolume<T>(size);
    for (size_t i = 0; i < values.size(); ++i)
        Data<T>(volume)[i] = static_cast<T>(values[i]);
    return volume;
}

template <class T> CVolumeBuffer Random(VolumeDimensions size, int low, int high, unsigned seed) {
    CVolumeBuffer volume = MakeVolume<T>(size);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(low, high);
    for (size_t i = 0; i < static_cast<size_t>(size.width) * size.height * size.depth; ++i)
        Data<T>(volume)[i] = static_cast<T>(pick(random));
    return volume;
}

template <class T> void Fill(NxBuffer3D& volume, int value) {
    T* p = Data<T>(volume);
    for (size_t i = 0; i < static_cast<size_t>(volume.width) * volume.height * volume.depth; ++i)
        p[i] = static_cast<T>(value);
}

// The three back ends, each made for the test.
struct BackEnd {
    std::string name;
    std::unique_ptr<BufferTools> tools;
};

inline std::vector<BackEnd> BackEnds() {
    std::vector<BackEnd> ends;
    const char* names[] = {"plain", "MMX", "IPP"};
    for (int kind = 0; kind < 3; ++kind)
        ends.push_back(
            {names[kind], std::unique_ptr<BufferTools>(BufferToolsSingleton::NewInstance(kind, false))});
    return ends;
}

// The work on one worker, the limit restored after.
template <class Work> auto OnOneWorker(Work&& work) {
    const int limit = VolumeParallel::GetWorkerLimit();
    VolumeParallel::SetWorkerLimit(1);
    auto result = work();
    VolumeParallel::SetWorkerLimit(limit);
    return result;
}

// An unsigned 16-bit view of the width x height x depth samples starting at `block`.
inline NxBuffer3D View(unsigned char* block, int width, int height, int depth) {
    NxBuffer3D view(width, height, depth, 16, true, true);
    view.rowPitch = 2 * width;
    view.SetData(block);
    return view;
}

// Unsigned 16-bit samples of their own, viewed as a volume.
struct Scratch {
    Scratch(int width, int height, int depth)
        : samples(static_cast<size_t>(width) * height * depth),
          volume(View(reinterpret_cast<unsigned char*>(samples.data()), width, height, depth)) {}
    std::vector<uint16_t> samples;
    NxBuffer3D volume;
};

// ---- The slice-kernel route the long way ----

enum class Kernel { Row, Column, Square };

inline bool MakeKernel(NxConvolutionKernel2D& kernel, Kernel shape, float sigma) {
    return shape == Kernel::Row      ? kernel.MakeGaussianRow(sigma)
           : shape == Kernel::Column ? kernel.MakeGaussianColumn(sigma)
                                     : kernel.MakeGaussian2D(sigma);
}

// Every slice convolved through the instance.
inline bool SliceBySlice(const NxBuffer3D& in, NxBuffer3D& out, Kernel shape, float sigma,
                         BufferTools* tools) {
    NxConvolutionKernel2D kernel;
    if (!MakeKernel(kernel, shape, sigma))
        return false;
    for (int z = 0; z < in.depth; ++z) {
        NxBuffer2D source, destination;
        if (!in.GetSlice(source, z) || !out.GetSlice(destination, z) ||
            !ConvolveSlice(tools, source, destination, kernel))
            return false;
    }
    return true;
}

// The slices of the input with two axes exchanged (exchange twice gives the input back) smoothed
// slice by slice, exchanged back into the output.
template <class Exchange>
bool Exchanged(const NxBuffer3D& in, NxBuffer3D& out, int width, int height, int depth, Exchange exchange,
               Kernel shape, float sigma, BufferTools* tools) {
    NxBuffer3D view = View(out.GetData(), width, height, depth);
    Scratch smoothed(width, height, depth);
    return exchange(in, view) && SliceBySlice(view, smoothed.volume, shape, sigma, tools) &&
           exchange(smoothed.volume, out);
}

// axes: 1 x, 2 y, 3 z, 12, 13, 23, 123 as gaussianSmooth3D takes them.
inline bool LongSmoothing(const NxBuffer3D& in, NxBuffer3D& out, int axes, float sigma, BufferTools* tools) {
    const int w = in.width, h = in.height, d = in.depth;
    switch (axes) {
    case 1:
        return SliceBySlice(in, out, Kernel::Row, sigma, tools);
    case 2:
        return SliceBySlice(in, out, Kernel::Column, sigma, tools);
    case 12:
        return SliceBySlice(in, out, Kernel::Square, sigma, tools);
    case 3:
        return Exchanged(in, out, w, d, h, TransposeYZVolume, Kernel::Column, sigma, tools);
    case 13:
        return Exchanged(in, out, w, d, h, TransposeYZVolume, Kernel::Square, sigma, tools);
    case 23:
        return Exchanged(in, out, d, h, w, TransposeXZVolume, Kernel::Square, sigma, tools);
    case 123: {
        Scratch smoothed(w, h, d);
        return SliceBySlice(in, smoothed.volume, Kernel::Square, sigma, tools) &&
               LongSmoothing(smoothed.volume, out, 3, sigma, tools);
    }
    default:
        return false;
    }
}

// The biased difference along x of every slice: a subtraction of two column-shifted views through the
// instance, the margins mirrored, and mode 0 halved.
inline bool LongDifferenceX(const NxBuffer3D& in, NxBuffer3D& out, int mode, BufferTools* tools) {
    struct Shape {
        int first, second, destination, kernelWidth, anchor;
    };
    const Shape shape = mode == -1  ? Shape{0, 1, 1, 2, 1}
                        : mode == 0 ? Shape{2, 0, 1, 3, 1}
                                    : Shape{1, 0, 0, 2, 0};
    const int n = mode == 0 ? in.width - 2 : in.width - 1;
    for (int z = 0; z < in.depth; ++z) {
        NxBuffer2D source, destination, a, b, target;
        if (!in.GetSlice(source, z) || !out.GetSlice(destination, z) ||
            !source.SubBuffer(a, shape.first, 0, n, in.height) ||
            !source.SubBuffer(b, shape.second, 0, n, in.height) ||
            !destination.SubBuffer(target, shape.destination, 0, n, in.height) ||
            !SubtractBuffer(tools, &a, &b, &target, 32767) ||
            !MirrorMargins(reinterpret_cast<uint16_t*>(destination.GetPlane(0)), in.width, in.height,
                           shape.kernelWidth, 1, shape.anchor, 0))
            return false;
    }
    if (mode == 0) {
        uint16_t* p = Data<uint16_t>(out);
        for (size_t i = 0; i < static_cast<size_t>(out.width) * out.height * out.depth; ++i)
            p[i] = static_cast<uint16_t>((p[i] + 32767) >> 1);
    }
    return true;
}

// axis 1 x, 2 y, 3 z.
inline bool LongDifference(const NxBuffer3D& in, NxBuffer3D& out, int mode, int axis, BufferTools* tools) {
    const int w = in.width, h = in.height, d = in.depth;
    if (axis == 1)
        return LongDifferenceX(in, out, mode, tools);
    const bool alongY = axis == 2;
    const int vw = alongY ? h : d, vh = alongY ? w : h, vd = alongY ? d : w;
    auto exchange = alongY ? TransposeXYVolume : TransposeXZVolume;
    NxBuffer3D view = View(out.GetData(), vw, vh, vd);
    Scratch differences(vw, vh, vd);
    return exchange(in, view) && LongDifferenceX(view, differences.volume, mode, tools) &&
           exchange(differences.volume, out);
}

// Biased additions slice by slice through the instance.
inline bool LongAdd(const NxBuffer3D& a, const NxBuffer3D& b, NxBuffer3D& out, int offset,
                    BufferTools* tools) {
    for (int z = 0; z < out.depth; ++z) {
        NxBuffer2D first, second, target;
        if (!a.GetSlice(first, z) || !b.GetSlice(second, z) || !out.GetSlice(target, z) ||
            !AddBuffer(tools, &first, &second, &target, offset))
            return false;
    }
    return true;
}

} // namespace KernelTestSupport
