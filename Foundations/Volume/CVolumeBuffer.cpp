/*
 * Holds a volume of samples in one of two layouts and computes over it: linear, slice after slice,
 * or bricked, where each cube of 32 x 32 x 32 samples lies in one run of memory. A buffer either
 * owns its memory or describes a borrowed block, and m_OwnsMemory decides how clearing, copying
 * and destruction treat it. m_Layout records how the samples lie and must change together with
 * them. The heavy loops hand slabs or slices to VolumeParallel, with each thread writing to its
 * own part.
 */
#include "Volume/CVolumeBuffer.h"

#include "Volume/VolumeFileIo.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace {

// Process-wide switches, read at the moment of use. Changing the centring between loading a volume
// and rescaling it would shift the box that Rescale picks.
std::atomic<bool> padToBricks{false};
std::atomic<bool> centreInPadding{false};

constexpr int BrickSamples = 32 * 32 * 32;

// Needs a count of at least 1, as the first sample is read before the loop. T supplies the
// signedness: byte 0xFF counts as 255 with uint8_t and as -1 with int8_t.
template <typename T>
void SumAndRange(const unsigned char* block, int64_t count, int64_t& sum, int& minimum, int& maximum) {
    const T* p = reinterpret_cast<const T*>(block);
    int64_t s = 0;
    int lo = p[0], hi = p[0];
    for (int64_t i = 0; i < count; ++i) {
        const int v = p[i];
        s += v;
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
    sum = s;
    minimum = lo;
    maximum = hi;
}

// Moves one slab of 32 slices between the two layouts through `scratch`.
void MoveSlab(unsigned char* slab, unsigned char* scratch, int width, int height, int bytes, bool toBricked) {
    const size_t rowBytes = static_cast<size_t>(width) * bytes;
    const size_t slabBytes = rowBytes * static_cast<size_t>(height) * 32;
    const size_t run = 32 * static_cast<size_t>(bytes);
    // The slab is rewritten in place, so its old content is read from the copy; otherwise rows not
    // yet moved would be overwritten.
    std::memcpy(scratch, slab, slabBytes);
    unsigned char* brick = slab;
    const unsigned char* packed = scratch;
    for (int y0 = 0; y0 < height; y0 += 32)
        for (int x0 = 0; x0 < width; x0 += 32)
            for (int z = 0; z < 32; ++z)
                for (int y = 0; y < 32; ++y) {
                    // Byte offset of a 32-sample row in the linear slab. For width and height 64
                    // and one-byte samples, z = 1, y0 = 32, y = 2 and x0 = 32 give (64 + 32 + 2) *
                    // 64 + 32 = 6304. The bricked side needs no offset, as its rows follow one
                    // another in loop order.
                    const size_t linear = (static_cast<size_t>(z) * height + y0 + y) * rowBytes + x0 * bytes;
                    if (toBricked) {
                        std::memcpy(brick, scratch + linear, run);
                        brick += run;
                    } else {
                        std::memcpy(slab + linear, packed, run);
                        packed += run;
                    }
                }
}

} // namespace

CVolumeBuffer::CVolumeBuffer(const VolumeDimensions& dimensions, int bytesPerSample, int bits,
                             bool isSigned) {
    Initialize(dimensions, bytesPerSample, bits, isSigned, true);
    m_OwnsMemory = true;
}

CVolumeBuffer::CVolumeBuffer(const CVolumeBuffer& other) : NxVolume() {
    // With samples to copy, the only way the copy fails is its memory; an empty copy would pass for
    // one.
    if (!other.CopyInto(*this) && other.GetData() != nullptr)
        throw std::bad_alloc();
}

CVolumeBuffer::~CVolumeBuffer() {
    // A borrowed block belongs to the caller, so the pointer is dropped before the base class is
    // destroyed.
    if (!m_OwnsMemory)
        SetData(nullptr);
}

bool CVolumeBuffer::Initialize(const VolumeDimensions& dimensions, int bytesPerSample, int bitCount,
                               bool isSigned, bool allocate) {
    // Memory of its own is released; a borrowed block is only forgotten.
    if (m_OwnsMemory)
        Free();
    else
        Reset();
    width = dimensions.width;
    height = dimensions.height;
    depth = dimensions.depth;
    ResizeSliceTable(depth);
    channels = 1;
    bits = static_cast<unsigned>(bitCount);
    isUnsigned = !isSigned;
    if (!allocate) {
        rowPitch = bytesPerSample * width;
        return true;
    }
    // Zeroed by the allocator: a large volume's pages are then zeroed as they are first written, on
    // the threads that fill them, rather than all at once here.
    if (!Allocate(0, true, true))
        return false;
    m_OwnsMemory = true;
    return true;
}

bool CVolumeBuffer::WrapData(unsigned char* block, const VolumeDimensions& dimensions, int bytesPerSample,
                             int bitCount, bool isSigned) {
    if (!Initialize(dimensions, bytesPerSample, bitCount, isSigned, false))
        return false;
    // Initialize leaves this flag alone when it does not allocate, so a buffer that owned memory
    // before would go on treating the caller's block as its own. The block must stay alive as long
    // as this buffer uses it.
    m_OwnsMemory = false;
    SetData(block);
    return true;
}

bool CVolumeBuffer::InitializeFrom(const VolumeDimensions& dimensions, const NxPixelType& type,
                                   bool allocate) {
    return Initialize(dimensions, static_cast<int>(type.channels * type.GetStorageBytes()),
                      static_cast<int>(type.bits), !type.isUnsigned, allocate);
}

bool CVolumeBuffer::CopyInto(CVolumeBuffer& destination) const {
    if (&destination == this)
        return true;
    // A destination that borrows a block must let go of it first, so that the copy is not written
    // into memory of another owner.
    if (!destination.m_OwnsMemory) {
        destination.Reset();
        destination.m_OwnsMemory = true;
    }
    // The copy's memory is its own whatever this buffer's is.
    if (!CloneTo(destination, 0))
        return false;
    // The samples are copied as they lie, so a bricked source gives a bricked copy.
    destination.m_Layout = m_Layout;
    return true;
}

void CVolumeBuffer::Swap(CVolumeBuffer& other) noexcept {
    if (&other == this)
        return;
    // CopyInfo overwrites this buffer's description, so it is kept here for the other side.
    // Ownership, slice table and layout must move with the memory, or a buffer would free or read
    // the wrong block.
    const NxBuffer3DInfo description(*this);
    CopyInfo(other);
    other.CopyInfo(description);
    m_Memory.Swap(other.m_Memory);
    std::swap(m_Data, other.m_Data);
    std::swap(m_Slices, other.m_Slices);
    std::swap(rowPitch, other.rowPitch);
    std::swap(m_Contiguous, other.m_Contiguous);
    std::swap(m_Layout, other.m_Layout);
    std::swap(m_OwnsMemory, other.m_OwnsMemory);
}

// Gives out shared ownership of the memory block, which keeps the samples alive after this buffer
// lets go of them. That needs a single block of this buffer's own; a borrowed block, several
// blocks or a data pointer outside the block give null.
std::shared_ptr<const void> CVolumeBuffer::ShareSamples() const {
    if (!m_OwnsMemory || m_Memory.GetCount() != 1 || GetData() == nullptr)
        return nullptr;
    const unsigned char* first = m_Memory.GetBlock(0);
    if (GetData() < first || GetData() >= first + m_Memory.GetBlockSize())
        return nullptr;
    return m_Memory.ShareBlock(0);
}

void CVolumeBuffer::SetPadToBricks(bool on) {
    padToBricks = on;
}
bool CVolumeBuffer::GetPadToBricks() {
    return padToBricks;
}
void CVolumeBuffer::SetCentreInPadding(bool on) {
    centreInPadding = on;
}
bool CVolumeBuffer::GetCentreInPadding() {
    return centreInPadding;
}
int CVolumeBuffer::PadDimension(int n) {
    // Rounds up to a multiple of 32: 33 becomes 64, while 64 and 0 stay as they are.
    return padToBricks ? ((n + 31) & ~31) : n;
}

bool CVolumeBuffer::HasBrickDimensions() const {
    return width > 0 && height > 0 && depth > 0 && width % 32 == 0 && height % 32 == 0 && depth % 32 == 0;
}

void CVolumeBuffer::SetLayout(int target) {
    const int wanted = target == 1 ? 1 : 0;
    if (!HasBrickDimensions() || wanted == m_Layout)
        return;
    const int bytes = static_cast<int>(GetStorageBytes());
    // Moving in place relies on rows without gaps, so that a slab has the same size in both
    // layouts. If anything does not fit, the layout silently stays as it was.
    if ((bytes != 1 && bytes != 2) || !IsContiguous() || GetData() == nullptr || rowPitch != width * bytes)
        return;
    const int slabs = depth / 32;
    const size_t slabBytes = static_cast<size_t>(GetSliceBytes()) * 32;
    // Slabs are independent: each thread moves whole slabs through a scratch slab of its own.
    std::vector<std::vector<unsigned char>> scratch(static_cast<size_t>(VolumeParallel::WorkerCount(slabs)));
    unsigned char* block = GetData();
    VolumeParallel::For(slabs, [&](int k, int worker) {
        std::vector<unsigned char>& mine = scratch[static_cast<size_t>(worker)];
        if (mine.size() != slabBytes)
            mine.resize(slabBytes);
        MoveSlab(block + k * slabBytes, mine.data(), width, height, bytes, wanted == 1);
    });
    m_Layout = wanted;
}

void CVolumeBuffer::ToggleLayout() {
    SetLayout(m_Layout == 0 ? 1 : 0);
}

void CVolumeBuffer::EnsureLinear() {
    if (m_Layout == 1)
        ToggleLayout();
}

void CVolumeBuffer::EnsureBricked() {
    if (m_Layout == 0)
        ToggleLayout();
}

// Points view at the brick that contains sample p, without copying. The view is usable only as
// long as this buffer keeps its block and its bricked layout. If the volume is linear or p lies
// outside, view is left as it was.
void CVolumeBuffer::GetBrickView(CVolumeBuffer& view, const VolumePosition& p) const {
    if (m_Layout != 1 || p.x < 0 || p.y < 0 || p.z < 0 || p.x >= width || p.y >= height || p.z >= depth ||
        GetData() == nullptr || &view == this)
        return;
    const int bytes = static_cast<int>(GetStorageBytes());
    // Bricks are numbered along x first, then y, then z. In a volume 64 wide and 64 high, p = (40,
    // 10, 33) lies in brick (1 * 2 + 0) * 2 + 1 = 5, which starts at sample 5 * 32768 = 163840.
    const int64_t brickIndex =
        (static_cast<int64_t>(p.z / 32) * (height / 32) + p.y / 32) * (width / 32) + p.x / 32;
    view.Initialize({32, 32, 32}, bytes, static_cast<int>(bits), !isUnsigned, false);
    view.m_OwnsMemory = false;
    view.rowPitch = 32 * bytes;
    view.SetData(GetData() + brickIndex * BrickSamples * bytes);
}

// Fills destination with one sample per brick, so 512 x 512 x 64 samples become 16 x 16 x 2.
// Threads divide the work by layers of bricks, and each brick has its own output element, so no
// lock is needed.
void CVolumeBuffer::ComputeBrickMeans(CVolumeBuffer& destination) {
    const int bytes = static_cast<int>(GetStorageBytes());
    if ((bytes != 1 && bytes != 2) || !HasBrickDimensions() || !IsContiguous() || GetData() == nullptr ||
        &destination == this)
        return;
    const int bx = width / 32, by = height / 32, bz = depth / 32;
    if (!destination.Initialize({bx, by, bz}, bytes, static_cast<int>(bits), !isUnsigned, true))
        return;
    // The mean of a brick does not depend on the layout: a linear volume is read in place rather than
    // moved into bricks and back.
    const unsigned char* block = GetData();
    unsigned char* out = destination.GetData();
    const bool bricked = m_Layout == 1;
    const bool isSigned = !isUnsigned;
    const size_t pitch = static_cast<size_t>(rowPitch);
    VolumeParallel::For(bz, [&](int k, int) {
        for (int j = 0; j < by; ++j)
            for (int i = 0; i < bx; ++i) {
                int64_t sum = 0;
                const int64_t brick = (static_cast<int64_t>(k) * by + j) * bx + i;
                for (int z = 0; z < 32; ++z)
                    for (int y = 0; y < 32; ++y) {
                        // Start of a 32-sample row of the brick. Bricked, the row z = 1, y = 3 of
                        // brick 2 begins at sample 2 * 32768 + 35 * 32 = 66656; linear, it is
                        // found through slice, row and column of the whole volume.
                        const unsigned char* row =
                            bricked
                                ? block + (brick * BrickSamples + (z * 32 + y) * 32) * bytes
                                : block + ((static_cast<size_t>(k) * 32 + z) * height + j * 32 + y) * pitch +
                                      static_cast<size_t>(i) * 32 * bytes;
                        for (int x = 0; x < 32; ++x) {
                            if (bytes == 1)
                                sum += isSigned ? static_cast<int8_t>(row[x]) : row[x];
                            else
                                sum += isSigned ? reinterpret_cast<const int16_t*>(row)[x]
                                                : reinterpret_cast<const uint16_t*>(row)[x];
                        }
                    }
                // The division cuts towards zero. The unsigned casts below keep the bit pattern,
                // so a signed mean of -5 is stored in one byte as 251 and reads back as -5.
                const int64_t mean = sum / BrickSamples;
                if (bytes == 1)
                    out[brick] = static_cast<unsigned char>(mean);
                else
                    reinterpret_cast<uint16_t*>(out)[brick] = static_cast<uint16_t>(mean);
            }
    });
}

// Leaves both results untouched when it returns false.
bool CVolumeBuffer::GetMinMax(int& minimum, int& maximum) const {
    const int bytes = static_cast<int>(GetStorageBytes());
    if (!IsContiguous() || GetData() == nullptr || (bytes != 1 && bytes != 2))
        return false;
    const int64_t count = GetVolumeBytes() / bytes;
    if (count <= 0)
        return false;
    int64_t sum = 0;
    if (bytes == 1) {
        if (isUnsigned)
            SumAndRange<uint8_t>(GetData(), count, sum, minimum, maximum);
        else
            SumAndRange<int8_t>(GetData(), count, sum, minimum, maximum);
    } else if (isUnsigned) {
        SumAndRange<uint16_t>(GetData(), count, sum, minimum, maximum);
    } else {
        SumAndRange<int16_t>(GetData(), count, sum, minimum, maximum);
    }
    return true;
}

// The mean is cut towards zero, so -1.5 gives -1. A volume that is empty, not contiguous or of
// another sample width gives 0.
int CVolumeBuffer::GetMean() const {
    const int bytes = static_cast<int>(GetStorageBytes());
    if (!IsContiguous() || GetData() == nullptr || (bytes != 1 && bytes != 2))
        return 0;
    const int64_t count = GetVolumeBytes() / bytes;
    if (count <= 0)
        return 0;
    int64_t sum = 0;
    int lo = 0, hi = 0;
    if (bytes == 1) {
        if (isUnsigned)
            SumAndRange<uint8_t>(GetData(), count, sum, lo, hi);
        else
            SumAndRange<int8_t>(GetData(), count, sum, lo, hi);
    } else if (isUnsigned) {
        SumAndRange<uint16_t>(GetData(), count, sum, lo, hi);
    } else {
        SumAndRange<int16_t>(GetData(), count, sum, lo, hi);
    }
    return static_cast<int>(sum / count);
}

// Null result pointers are replaced by locals, whose values are then dropped.
void CVolumeBuffer::Rescale(const VolumeRescaleParameters& p) {
    int minimum = 0;
    double scale = 1;
    Rescale(p.linear, p.dimensions, p.bits, p.minimum != nullptr ? *p.minimum : minimum,
            p.scale != nullptr ? *p.scale : scale, p.progress);
}

// Works in two passes: the first finds the range lo to hi of the box, the second replaces its
// samples through a lookup table. When a check at the start fails, minimum, scale and the volume
// stay unchanged.
void CVolumeBuffer::Rescale(bool linear, const VolumeDimensions& box, int bitCount, int& minimum,
                            double& scale, const VolumeProgress& progress) {
    if (!IsContiguous() || GetData() == nullptr || GetStorageBytes() != 2 || bitCount < 1 || bitCount > 16)
        return;
    // The box of the given size lies at the start, or centred when the loaders centre their data. Both
    // passes read the same box, so the range is taken from the samples that are mapped.
    const int bw = std::min(box.width, width), bh = std::min(box.height, height),
              bd = std::min(box.depth, depth);
    if (bw < 1 || bh < 1 || bd < 1)
        return;
    const bool centred = centreInPadding;
    const int ox = centred ? (width - bw) / 2 : 0;
    const int oy = centred ? (height - bh) / 2 : 0;
    const int oz = centred ? (depth - bd) / 2 : 0;
    auto row = [&](int y, int z) {
        return reinterpret_cast<int16_t*>(GetSlicePointer(oz + z) + static_cast<size_t>(oy + y) * rowPitch) +
               ox;
    };
    // Slices run on all cores; the progress reaches the caller slice after slice, in order, and a cancel
    // ends a pass after the slice it was given for.
    bool cancel = false;
    auto report = [&](int index) {
        // Both passes share one scale of 2 * bd steps: with 10 slices the first reports 0 to 9 and
        // the second 10 to 19. Without a callback nothing can cancel.
        if (progress)
            progress(index, 2 * bd, &cancel);
        return !cancel;
    };
    // Each slice's range is kept apart and merged up to the slice a cancel stopped at, so that the
    // range is the one of the slices reported, whatever other threads read beyond them.
    std::vector<std::pair<int, int>> ranges(static_cast<size_t>(bd));
    const int measured = VolumeParallel::ForOrdered(
        bd,
        [&](int z, int) {
            int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
            for (int y = 0; y < bh; ++y) {
                const int16_t* r = row(y, z);
                for (int x = 0; x < bw; ++x) {
                    lo = r[x] < lo ? r[x] : lo;
                    hi = r[x] > hi ? r[x] : hi;
                }
            }
            ranges[static_cast<size_t>(z)] = {lo, hi};
        },
        report);
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (int z = 0; z < measured; ++z) {
        lo = std::min(lo, ranges[static_cast<size_t>(z)].first);
        hi = std::max(hi, ranges[static_cast<size_t>(z)].second);
    }
    const int64_t range = static_cast<int64_t>(hi) - lo + 1;
    const int64_t top = (int64_t(1) << bitCount) - 1;
    minimum = lo;
    scale = static_cast<double>(int64_t(1) << bitCount) / static_cast<double>(range);
    if (!cancel && std::fabs(scale - 1) > 2.220446049250313e-16) {
        // Every sample lies in lo .. hi: its mapped value is looked up rather than divided for.
        std::vector<uint16_t> mapped(static_cast<size_t>(range));
        for (int64_t v = lo; v <= hi; ++v) {
            // With lo = -100, hi = 99 and 8 bits, range is 200 and top is 255: the linear way maps
            // -100 to 0 and 99 to 199 * 255 / 200 = 253. The other way keeps a value and only
            // clamps it to 0 .. 255.
            const int64_t value = linear ? (v - lo) * top / range : std::clamp<int64_t>(v, 0, top);
            mapped[static_cast<size_t>(v - lo)] = static_cast<uint16_t>(value);
        }
        // A cancel leaves the slices after the one reported as they were, or some of them mapped by
        // threads that had started on them: a cancelled volume is partial either way.
        VolumeParallel::ForOrdered(
            bd,
            [&](int z, int) {
                for (int y = 0; y < bh; ++y) {
                    int16_t* r = row(y, z);
                    for (int x = 0; x < bw; ++x)
                        r[x] = static_cast<int16_t>(mapped[static_cast<size_t>(r[x] - lo)]);
                }
            },
            [&](int z) { return report(bd + z); });
    }
    // Ends the progress at 1 of 1, also when the second pass was left out or cancelled.
    if (progress)
        progress(1, 1, &cancel);
    bits = static_cast<unsigned>(bitCount);
    isUnsigned = true;
}
