#pragma once

#include <cstdint>
#include <vector>

class BufferTools;

namespace Visualization::Processing {

// Three grey levels found by the analysis.
struct GreyLevelRange {
    double low = 0;
    double middle = 0;
    double high = 0;
};

// The histogram analysis of an image or volume (one channel, samples contiguous, rows of width samples)
// from which the realistic renderer derives the grey-level range of its automatic windowing. The samples
// are the caller's; the analysis reads them and Stretch rewrites them in place. Sample type codes: 1
// 8-bit, 2 unsigned 16-bit, 3 signed 16-bit, 4 32-bit (signed). Runs on the caller's thread, spreading
// the samples over the cores with results equal to a run on one. With its debug flag it writes its
// diagnostics and a plotting script of the histogram and the found range to the diagnostic log.
class imageAnalyse {
public:
    static constexpr int HistogramBins = 4096;

    explicit imageAnalyse(BufferTools* tools = nullptr);
    imageAnalyse(const imageAnalyse&) = delete;
    imageAnalyse& operator=(const imageAnalyse&) = delete;
    virtual ~imageAnalyse();

    // Keeps the size (width, height, depth), the row length (the width) and the type code and, when data
    // is not null, the samples and their count. False for null data (the samples stay as they were).
    bool Setup(void* data, const int size[3], int typeCode);

    // Maps min .. max onto 0 .. 4095 in place: trunc((sample - min) x 4095 / (max - min)), max the
    // largest sample and at least 0, min the smallest and at most 4095. 8-bit samples keep at most 255.
    // False, nothing changed, when max equals min, for no samples and for an unknown type code.
    bool Stretch();
    // A histogram of 4096 bins: every sample of value 0 .. 4095 counts in its bin, the bins divided by
    // their sum (all 0 when no sample counts). With notch > 0 each bin i is then multiplied by 1 -
    // exp(-(i - 1)^2 / (2 notch^2)), which suppresses the levels near 1, and the bins divided by their new
    // sum unless it is 0. False only for an unknown type code.
    bool BuildHistogram(std::vector<double>& histogram, double notch) const;
    // Low, middle and high grey levels from the smoothed histogram: the peak, the knee between the
    // falling slope after the steepest descent and the flat top end, and the end of the bulk of the
    // samples. False, all three 0, without samples or for a dimension that is not positive; false when
    // a step fails. When no top end is found, `range.high` keeps what it held.
    bool AnalyseRange(double notch, GreyLevelRange& range) const;

    void SetDebug(bool on) { m_Debug = on; }
    bool IsDebug() const { return m_Debug; }
    BufferTools* GetTools() const { return m_Tools; }

private:
    bool m_Debug = false;
    BufferTools* m_Tools;
    void* m_Data = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    int m_RowLength = 0;
    int64_t m_Count = 0;
    int m_TypeCode = 0;
};

} // namespace Visualization::Processing
