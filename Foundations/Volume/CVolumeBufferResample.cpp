// Mean and median resampling and the 3D median filter of CVolumeBuffer. Output slices are independent,
// so each runs on the machine's cores, with one histogram per thread where a median takes one; progress is reported in slice
// order on the caller's thread, and after a cancel every slice past the last reported one is zero.
#include "Volume/CVolumeBuffer.h"

#include "Volume/MedianHalving.h"
#include "Volume/MedianNetwork.h"
#include "Volume/MedianSortHistogram.h"
#include "Volume/VolumeParallel.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Reads 16-bit samples as histogram bins: signed ones offset by 32768.
struct Bins16 {
    const CVolumeBuffer& volume;
    unsigned offset;

    explicit Bins16(const CVolumeBuffer& v) : volume(v), offset(v.isUnsigned ? 0u : 32768u) {}
    unsigned At(int x, int y, int z) const {
        const unsigned char* row = volume.GetSlicePointer(z) + static_cast<size_t>(y) * volume.rowPitch;
        const uint16_t raw = reinterpret_cast<const uint16_t*>(row)[x];
        return offset == 0 ? raw : static_cast<unsigned>(static_cast<int16_t>(raw) + 32768);
    }
};

bool HasSlices16(const CVolumeBuffer& v) {
    if (v.GetStorageBytes() != 2 || v.channels != 1 || v.width < 1 || v.height < 1 || v.depth < 1)
        return false;
    for (int z = 0; z < v.depth; ++z)
        if (v.GetSlicePointer(z) == nullptr)
            return false;
    return true;
}

void Store(CVolumeBuffer& v, int x, int y, int z, unsigned bin, unsigned offset) {
    unsigned char* row = v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch;
    reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(bin - offset);
}

using Histograms = std::vector<std::unique_ptr<MedianSort::Histogram>>;

Histograms MakeHistograms(int items) {
    Histograms h(static_cast<size_t>(VolumeParallel::WorkerCount(items)));
    for (auto& one : h)
        one = std::make_unique<MedianSort::Histogram>(0xFFFF);
    return h;
}

// Runs the per-slice work with ordered progress (index, last, cancel); slices after a cancel are zeroed.
void RunSlices(CVolumeBuffer& destination, int slices, const VolumeProgress& progress,
               const std::function<void(int, int)>& work) {
    bool cancel = false;
    const int reported = VolumeParallel::ForOrdered(slices, work, [&](int k) {
        if (progress)
            progress(k, slices - 1, &cancel);
        return !cancel;
    });
    for (int k = reported; k < slices; ++k) {
        unsigned char* slice = destination.GetSlicePointer(k);
        if (slice != nullptr)
            std::memset(slice, 0, static_cast<size_t>(destination.GetSliceBytes()));
    }
}

int Nearest(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// The source index ranges [first, end) of each output index along one axis.
void AxisRanges(int outputs, int sourceSize, double factor, std::vector<int>& first, std::vector<int>& end) {
    first.resize(static_cast<size_t>(outputs));
    end.resize(static_cast<size_t>(outputs));
    for (int k = 0; k < outputs; ++k) {
        first[static_cast<size_t>(k)] = Nearest(k / factor);
        end[static_cast<size_t>(k)] = std::min(Nearest((k + 1) / factor), sourceSize);
    }
}

template <typename T>
void MeanOfEight(const CVolumeBuffer& source, CVolumeBuffer& destination, int rw, int rh, int rd, int ox,
                 int oy, int oz) {
    VolumeParallel::For(rd, [&](int z, int) {
        for (int y = 0; y < rh; ++y) {
            const T* a = reinterpret_cast<const T*>(source.GetSlicePointer(2 * z) +
                                                    static_cast<size_t>(2 * y) * source.rowPitch);
            const T* b =
                reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(a) + source.rowPitch);
            const T* c = reinterpret_cast<const T*>(source.GetSlicePointer(2 * z + 1) +
                                                    static_cast<size_t>(2 * y) * source.rowPitch);
            const T* d =
                reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(c) + source.rowPitch);
            T* out = reinterpret_cast<T*>(destination.GetSlicePointer(oz + z) +
                                          static_cast<size_t>(oy + y) * destination.rowPitch) +
                     ox;
            for (int x = 0; x < rw; ++x) {
                const int sum = a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + c[2 * x] + c[2 * x + 1] +
                                d[2 * x] + d[2 * x + 1];
                // An arithmetic shift: signed means round toward minus infinity.
                out[x] = static_cast<T>(sum >> 3);
            }
        }
    });
}

} // namespace

void CVolumeBuffer::DownsampleMean(const CVolumeBuffer& source, int factor) {
    const int bytes = static_cast<int>(source.GetStorageBytes());
    if (factor != 2 || &source == this || (bytes != 1 && bytes != 2) || source.channels != 1)
        return;
    for (int z = 0; z < source.depth; ++z)
        if (source.GetSlicePointer(z) == nullptr)
            return;
    const int rw = source.width / 2, rh = source.height / 2, rd = source.depth / 2;
    auto up = [](int n) { return (n + 31) & ~31; };
    const VolumeDimensions padded{up(rw), up(rh), up(rd)};
    if (!Initialize(padded, bytes, static_cast<int>(source.bits), !source.isUnsigned, true))
        return;
    const int ox = (padded.width - rw) / 2, oy = (padded.height - rh) / 2, oz = (padded.depth - rd) / 2;
    if (bytes == 1) {
        if (source.isUnsigned)
            MeanOfEight<uint8_t>(source, *this, rw, rh, rd, ox, oy, oz);
        else
            MeanOfEight<int8_t>(source, *this, rw, rh, rd, ox, oy, oz);
    } else if (source.isUnsigned) {
        MeanOfEight<uint16_t>(source, *this, rw, rh, rd, ox, oy, oz);
    } else {
        MeanOfEight<int16_t>(source, *this, rw, rh, rd, ox, oy, oz);
    }
}

// The result of an in-place form replaces the volume without a copy; the old samples go with the
// scratch buffer (or stay with the images that share them).
bool CVolumeBuffer::DownsampleMean(int factor) {
    if (factor != 2)
        return false;
    CVolumeBuffer scratch;
    scratch.DownsampleMean(*this, factor);
    if (scratch.GetData() == nullptr)
        return false;
    Swap(scratch);
    return true;
}

bool CVolumeBuffer::MedianResample_2x2(const CVolumeBuffer& source, double factor,
                                       const VolumeProgress& progress) {
    if (static_cast<int>(1 / factor) != 2)
        throw std::invalid_argument("CVolumeBuffer_MedianResample_2x2 factor!=0.5");
    if (&source == this || !HasSlices16(source))
        return false;
    const int ow = source.width / 2, oh = source.height / 2, od = source.depth / 2;
    if (!Initialize({ow, oh, od}, 2, static_cast<int>(source.bits), !source.isUnsigned, true))
        return false;
    // The histogram's median mean of each block, without the histogram (MedianHalving.h).
    RunSlices(*this, od, progress, [&](int z, int) {
        unsigned char* slice = GetSlicePointer(z);
        for (int y = 0; y < oh; ++y) {
            const unsigned char* const rows[4] = {
                source.GetSlicePointer(2 * z) + static_cast<size_t>(2 * y) * source.rowPitch,
                source.GetSlicePointer(2 * z) + static_cast<size_t>(2 * y + 1) * source.rowPitch,
                source.GetSlicePointer(2 * z + 1) + static_cast<size_t>(2 * y) * source.rowPitch,
                source.GetSlicePointer(2 * z + 1) + static_cast<size_t>(2 * y + 1) * source.rowPitch};
            MedianHalving::HalveRow(rows, slice + static_cast<size_t>(y) * rowPitch, ow, !source.isUnsigned);
        }
    });
    return true;
}

void CVolumeBuffer::MedianDownsample3(const CVolumeBuffer& source) {
    if (&source == this || !HasSlices16(source))
        return;
    const int ow = source.width / 2, oh = source.height / 2, od = source.depth / 2;
    if (!Initialize({ow, oh, od}, 2, static_cast<int>(source.bits), !source.isUnsigned, true))
        return;
    const Bins16 in(source);
    const int inner = od - 2;
    if (inner < 1)
        return;
    Histograms histograms = MakeHistograms(inner);
    VolumeParallel::For(inner, [&](int k, int worker) {
        const int z = k + 1;
        MedianSort::Histogram& h = *histograms[static_cast<size_t>(worker)];
        for (int y = 1; y <= oh - 2; ++y)
            for (int x = 1; x <= ow - 2; ++x) {
                for (int dz = -1; dz <= 1; ++dz)
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            h.Add(in.At(2 * x + dx, 2 * y + dy, 2 * z + dz));
                Store(*this, x, y, z, h.Median(27), in.offset);
                h.Reset();
            }
    });
}

bool CVolumeBuffer::MedianResample(const CVolumeBuffer& source, double factor,
                                   const VolumeProgress& progress) {
    return MedianResample(source, VolumeFactors{factor, factor, factor}, progress);
}

bool CVolumeBuffer::MedianResample(const CVolumeBuffer& source, const VolumeFactors& f,
                                   const VolumeProgress& progress) {
    if (&source == this || !HasSlices16(source) || !(f.x > 0) || !(f.y > 0) || !(f.z > 0))
        return false;
    const int ox = static_cast<int>(std::floor(source.width * f.x));
    const int oy = static_cast<int>(std::floor(source.height * f.y));
    const int oz = static_cast<int>(std::floor(source.depth * f.z));
    if (ox < 1 || oy < 1 || oz < 1 ||
        !Initialize({PadDimension(ox), PadDimension(oy), PadDimension(oz)}, 2, static_cast<int>(source.bits),
                    !source.isUnsigned, true))
        return false;
    std::vector<int> x0, x1, y0, y1, z0, z1;
    AxisRanges(ox, source.width, f.x, x0, x1);
    AxisRanges(oy, source.height, f.y, y0, y1);
    AxisRanges(oz, source.depth, f.z, z0, z1);
    const Bins16 in(source);
    Histograms histograms = MakeHistograms(oz);
    RunSlices(*this, oz, progress, [&](int k, int worker) {
        if (z0[static_cast<size_t>(k)] >= source.depth)
            return;
        MedianSort::Histogram& h = *histograms[static_cast<size_t>(worker)];
        for (int j = 0; j < oy; ++j) {
            if (y0[static_cast<size_t>(j)] >= source.height)
                continue;
            for (int i = 0; i < ox; ++i) {
                if (x0[static_cast<size_t>(i)] >= source.width)
                    continue;
                int n = 0;
                for (int z = z0[static_cast<size_t>(k)]; z < z1[static_cast<size_t>(k)]; ++z)
                    for (int y = y0[static_cast<size_t>(j)]; y < y1[static_cast<size_t>(j)]; ++y)
                        for (int x = x0[static_cast<size_t>(i)]; x < x1[static_cast<size_t>(i)]; ++x, ++n)
                            h.Add(in.At(x, y, z));
                Store(*this, i, j, k, h.Median(n), in.offset);
                h.Reset();
            }
        }
    });
    return true;
}

bool CVolumeBuffer::Resample(const CVolumeBuffer& source, double factor, const VolumeProgress& progress) {
    if (std::fabs(factor - 0.5) < 2.220446049250313e-16)
        return MedianResample_2x2(source, factor, progress);
    return MedianResample(source, factor, progress);
}

bool CVolumeBuffer::Resample(double factor, const VolumeProgress& progress) {
    CVolumeBuffer scratch;
    if (!scratch.Resample(*this, factor, progress))
        return false;
    Swap(scratch);
    return true;
}

void CVolumeBuffer::MedianFilter(const CVolumeBuffer& source, int r, const VolumeProgress& progress) {
    if (&source == this || r < 0 || !HasSlices16(source))
        return;
    if (r == 1 && source.width >= 3 && source.height >= 3 && source.depth >= 3) {
        MedianFilterRadius1(source, progress);
        return;
    }
    // The band of width r on every face keeps the source's values.
    if (!source.CopyInto(*this))
        return;
    const int w = source.width, hgt = source.height, d = source.depth;
    const int inner = d - 2 * r;
    if (w - 2 * r < 1 || hgt - 2 * r < 1 || inner < 1)
        return;
    const int n = (2 * r + 1) * (2 * r + 1) * (2 * r + 1);
    const Bins16 in(source);
    Histograms histograms = MakeHistograms(inner);
    auto work = [&](int k, int worker) {
        const int z = k + r;
        MedianSort::Histogram& h = *histograms[static_cast<size_t>(worker)];
        h.Reset();
        for (int y = r; y < hgt - r; ++y) {
            // The window at the start of a row is the one of the previous row moved down by one row.
            if (y == r) {
                for (int dz = -r; dz <= r; ++dz)
                    for (int dy = -r; dy <= r; ++dy)
                        for (int x = 0; x <= 2 * r; ++x)
                            h.Add(in.At(x, y + dy, z + dz));
            } else {
                h.Restore();
                for (int dz = -r; dz <= r; ++dz)
                    for (int x = 0; x <= 2 * r; ++x) {
                        h.Remove(in.At(x, y - r - 1, z + dz));
                        h.Add(in.At(x, y + r, z + dz));
                    }
            }
            h.Save();
            for (int x = r; x < w - r; ++x) {
                if (x > r)
                    for (int dz = -r; dz <= r; ++dz)
                        for (int dy = -r; dy <= r; ++dy) {
                            h.Remove(in.At(x - r - 1, y + dy, z + dz));
                            h.Add(in.At(x + r, y + dy, z + dz));
                        }
                Store(*this, x, y, z, h.Median(n), in.offset);
            }
        }
    };
    bool cancel = false;
    VolumeParallel::ForOrdered(inner, work, [&](int k) {
        if (progress)
            progress(k, inner - 1, &cancel);
        return !cancel;
    });
}

// The window of radius 1 goes through the exchange network, one slice per task; each task writes its
// whole slice (the frame from the source), so the destination is not copied first and its memory is
// kept when it already has the source's description. Slices that a cancel leaves unfiltered are copies.
void CVolumeBuffer::MedianFilterRadius1(const CVolumeBuffer& source, const VolumeProgress& progress) {
    if (!m_OwnsMemory) {
        Reset();
        m_OwnsMemory = true;
    }
    const bool keep = GetMemory().GetCount() == 1 && GetData() != nullptr && HasSameGeometry(source) &&
                      rowPitch == source.rowPitch;
    if (!keep) {
        Free();
        CopyInfo(source);
        if (!Allocate(0, true)) {
            Free();
            return;
        }
    } else {
        CopyInfo(source);
    }
    m_Layout = source.m_Layout;
    const size_t sliceBytes = static_cast<size_t>(source.rowPitch) * static_cast<size_t>(source.height);
    const auto copySlice = [&](int z) { std::memcpy(GetSlicePointer(z), source.GetSlicePointer(z), sliceBytes); };
    copySlice(0);
    copySlice(source.depth - 1);
    const int inner = source.depth - 2;
    bool cancel = false;
    const int reported = VolumeParallel::ForOrdered(
        inner,
        [&](int k, int) {
            const unsigned char* slices[3] = {source.GetSlicePointer(k), source.GetSlicePointer(k + 1),
                                              source.GetSlicePointer(k + 2)};
            MedianNetwork::FilterSlice(slices, GetSlicePointer(k + 1), source.width, source.height,
                                       static_cast<size_t>(source.rowPitch), !source.isUnsigned);
        },
        [&](int k) {
            if (progress)
                progress(k, inner - 1, &cancel);
            return !cancel;
        });
    for (int k = reported; k < inner; ++k)
        copySlice(k + 1);
}

bool CVolumeBuffer::MedianFilter(int radius, const VolumeProgress& progress) {
    if (radius < 0 || !HasSlices16(*this))
        return false;
    CVolumeBuffer scratch;
    scratch.MedianFilter(*this, radius, progress);
    if (scratch.GetData() == nullptr)
        return false;
    Swap(scratch);
    return true;
}
