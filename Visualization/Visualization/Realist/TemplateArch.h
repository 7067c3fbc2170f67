#pragma once

#include "Visualization/Realist/ArchPoints.h"

#include <cstdint>
#include <vector>

class FilterProgress;
class NxBuffer3D;

namespace AutoArch {

// The three landmarks of the arch in a volume, in pixels: the front of the arch (apex) and its two ends,
// which share the band row.
struct ArchLandmarks {
    int apexX = 0;
    int apexRow = 0;
    int leftX = 0;
    int rightX = 0;
    int bandRow = 0;
};

// The arch from a fixed template of 13 points (half an arch mirrored about its front point) bent onto
// three landmarks found in thresholded sum projections of the volume, by a thin-plate spline. The
// landmarks assume the usual axial orientation: slice 0 at the bottom, the front of the jaw towards row
// 0. Made on the caller's stack for one Compute. Reports 0.1, 0.25, 0.55, 0.85 and 1.0 to the sink and
// does not stop when it asks to.
class TemplateArch {
public:
    // The sink is not owned and may be null.
    explicit TemplateArch(FilterProgress* progress);
    ~TemplateArch();
    TemplateArch(const TemplateArch&) = delete;
    TemplateArch& operator=(const TemplateArch&) = delete;

    // Appends the 13 bent points of the template. False for a missing volume, a volume in which no sample
    // above 0 can be counted, or memory that cannot be had; the output is then untouched.
    bool Compute(const NxBuffer3D* volume, ArchPoints& out);

    // The half template (x to the patient's side, y to the front): 7 points, the first the middle of the
    // front. False when its arrays cannot be had.
    bool BuildTemplate();
    const std::vector<double>& GetTemplateX() const { return m_TemplateX; }
    const std::vector<double>& GetTemplateY() const { return m_TemplateY; }

    // The landmarks from the samples above `threshold`. False for a missing volume or arrays that cannot
    // be had.
    bool FindLandmarks(const NxBuffer3D* volume, int threshold);
    const ArchLandmarks& GetLandmarks() const { return m_Landmarks; }

    void ReportProgress(double value);

private:
    std::vector<double> m_TemplateX;
    std::vector<double> m_TemplateY;
    ArchLandmarks m_Landmarks;
    FilterProgress* m_Progress;
};

// The sample value of a volume below which 95 % of its samples above 0 lie: the first k from 1 on at
// which the share of the counts 1 .. k in all counts above 0 exceeds 0.95. Negative samples and samples
// beyond the pixel type's largest value are not counted. False for a missing volume, samples other than
// 8 or 16 bits, and a volume without a sample above 0.
bool IntensityPercentile(const NxBuffer3D* volume, int& threshold);

// Every value of the rows x columns array becomes 4098 / maximum times itself; nothing changes for a
// maximum that is not above 0 (an empty projection stays empty).
void ScaleToMax(std::vector<double>& values, int columns, int rows, double maximum);

} // namespace AutoArch
