#pragma once

#include "Volume/NxVolume.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct VolumeDimensions {
    int width = 0;
    int height = 0;
    int depth = 0;
};

struct VolumePosition {
    int x = 0;
    int y = 0;
    int z = 0;
};

struct VolumeFactors {
    double x = 1;
    double y = 1;
    double z = 1;
};

// Progress of a volume operation: (index, last index or total, cancel flag). Setting the flag stops the
// operation after the present slice. Called on the caller's thread.
using VolumeProgress = std::function<void(int index, int last, bool* cancel)>;

struct VolumeRescaleParameters {
    bool linear = true;
    VolumeDimensions dimensions;
    int bits = 12;
    int* minimum = nullptr;
    double* scale = nullptr;
    VolumeProgress progress;
};

// The volume the rest of the system hands around: an NxVolume whose memory is its own or borrowed, with
// samples laid out slice by slice (linear, 0) or in 32 x 32 x 32 bricks (bricked, 1). In a bricked
// volume each brick is 32768 consecutive samples (x fastest, then y, then z), bricks in the order brick
// column, brick row, brick slab.
//
// Memory of its own is owned jointly with the shares the buffer hands out (ShareSamples): whoever
// points into the samples beyond the buffer's next reallocation (a toolkit image over them) holds a
// share, and the old samples go with the last share. Operations that work in place build their result
// beside the volume and exchange it in (Swap): the volume's old samples go with the scratch buffer, or
// stay with their shares.
class CVolumeBuffer : public NxVolume {
public:
    static constexpr int Brick = 32;

    CVolumeBuffer() = default;
    CVolumeBuffer(const VolumeDimensions& dimensions, int bytesPerSample, int bits, bool isSigned);
    // A copy of the other's samples in memory of its own. Throws std::bad_alloc when the other holds
    // samples and that memory cannot be had (rather than making an empty volume).
    CVolumeBuffer(const CVolumeBuffer& other);
    CVolumeBuffer& operator=(const CVolumeBuffer&) = delete;
    ~CVolumeBuffer() override;

    // Frees owned memory, takes the description; with `allocate` the memory is contiguous and zeroed,
    // without it only the row pitch is set.
    bool Initialize(const VolumeDimensions& dimensions, int bytesPerSample, int bits, bool isSigned,
                    bool allocate);
    // A borrowed view of the caller's block, which stays the caller's.
    bool WrapData(unsigned char* block, const VolumeDimensions& dimensions, int bytesPerSample, int bits,
                  bool isSigned);
    bool InitializeFrom(const VolumeDimensions& dimensions, const NxPixelType& type, bool allocate);
    // False, the destination then empty, when the copy's memory cannot be had.
    bool CopyInto(CVolumeBuffer& destination) const;
    // Exchanges description, layout and memory with `other` without copying a sample: a result built
    // beside a volume replaces it with no second full-size allocation, and the old samples go with
    // `other`.
    void Swap(CVolumeBuffer& other) noexcept;
    // A share of the block the samples lie in: it keeps GetData() and every slice readable for as long as
    // it lives, whatever this buffer does meanwhile (free, reallocate, swap, go). Null for a buffer whose
    // samples are not one block of its own (borrowed by WrapData or a brick view, one block per slice,
    // none at all): their owner keeps them alive.
    std::shared_ptr<const void> ShareSamples() const;

    bool IsLinear() const { return m_Layout == 0; }
    bool IsBricked() const { return m_Layout == 1; }
    int GetLayout() const { return m_Layout; }
    void SetLayoutValue(int layout) { m_Layout = layout; }
    bool OwnsMemory() const { return m_OwnsMemory; }
    bool IsUnsigned() const { return isUnsigned; }
    bool IsSigned() const { return !isUnsigned; }
    VolumeDimensions GetSize() const { return {width, height, depth}; }

    // Process-wide settings of the loaders, both off at start.
    static void SetPadToBricks(bool on);
    static bool GetPadToBricks();
    static void SetCentreInPadding(bool on);
    static bool GetCentreInPadding();
    static int PadDimension(int n);

    bool HasBrickDimensions() const;
    void SetLayout(int target);
    void ToggleLayout();
    void EnsureLinear();
    void EnsureBricked();
    void GetBrickView(CVolumeBuffer& view, const VolumePosition& position) const;
    void ComputeBrickMeans(CVolumeBuffer& destination);

    bool GetMinMax(int& minimum, int& maximum) const;
    int GetMean() const;
    void Rescale(bool linear, const VolumeDimensions& dimensions, int bits, int& minimum, double& scale,
                 const VolumeProgress& progress);
    void Rescale(const VolumeRescaleParameters& parameters);

    // ".vol" files: three 32-bit dimensions, then 16-bit samples, slices last to first, either byte order.
    static bool ReadVolHeader(const std::string& path, VolumeDimensions& dimensions, bool& swapBytes);
    bool LoadVol(const std::string& path, int bytesPerSample, bool isSigned, bool initialise);
    bool LoadVol(const std::string& path, int bytesPerSample, bool isSigned, bool initialise,
                 VolumeDimensions& fileDimensions);
    bool SaveVol(const std::string& path) const;
    bool WriteStream(std::ostream& out) const;
    bool ReadStream(std::istream& in);
    // One image file per slice; every image must have the first one's size and pixel type.
    bool LoadImageStack(const std::vector<std::string>& paths);

    // Resampling and filtering; `source` is another volume of 16-bit storage. The resampling forms answer
    // whether the result was made: false for a source or factor they refuse, and when the result's
    // memory cannot be had (this buffer is then empty: its old samples were freed first). A cancel
    // still makes a result. The in-place forms answer false, the volume as it was, when the scratch
    // result cannot be made, and exchange it in otherwise.
    void DownsampleMean(const CVolumeBuffer& source, int factor);
    bool DownsampleMean(int factor);
    // Throws std::invalid_argument with the text "CVolumeBuffer_MedianResample_2x2 factor!=0.5" unless
    // 1 / factor truncates to 2.
    bool MedianResample_2x2(const CVolumeBuffer& source, double factor, const VolumeProgress& progress);
    void MedianDownsample3(const CVolumeBuffer& source);
    bool MedianResample(const CVolumeBuffer& source, double factor, const VolumeProgress& progress);
    bool MedianResample(const CVolumeBuffer& source, const VolumeFactors& factors,
                        const VolumeProgress& progress);
    bool Resample(const CVolumeBuffer& source, double factor, const VolumeProgress& progress);
    bool Resample(double factor, const VolumeProgress& progress);
    void MedianFilter(const CVolumeBuffer& source, int radius, const VolumeProgress& progress = nullptr);
    bool MedianFilter(int radius, const VolumeProgress& progress = nullptr);

private:
    void MedianFilterRadius1(const CVolumeBuffer& source, const VolumeProgress& progress);

    int m_Layout = 0;
    bool m_OwnsMemory = true;
};
