/*
 * Runs the arch extraction as one chain in which each step works on what earlier steps made:
 * projection, edge mask, outline, hull matches, band centres, fitted curve, polyline. A report
 * stands before each step in the same condition, so a cancel keeps that step from starting and a
 * failed step ends the chain. The projection is also read again by the hull, matching, band and
 * circle steps, so it must stay alive and unchanged after the filtering.
 */
#include "Visualization/Realist/ExtractArch.h"

#include "Image/NxImage.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Realist/ArchCurveFitting.h"
#include "Visualization/Realist/ArchImagePreparation.h"
#include "Visualization/Realist/ArchOutlineTracing.h"
#include "Volume/NxBuffer3D.h"

namespace AutoArch {

namespace {

// Hands the sink its report and answers whether to go on.
class Reporter {
public:
    explicit Reporter(FilterProgress* progress) : m_Progress(progress) {}

    bool operator()(double value) {
        if (m_Progress != nullptr)
            m_Progress->OnProgress(value, &m_Cancel);
        return !m_Cancel;
    }

private:
    FilterProgress* m_Progress;
    // Lives across reports and is never set back here, so a sink that sets it once need not set it
    // again.
    bool m_Cancel = false;
};

} // namespace

bool ExtractArch(const NxBuffer3D* volume, ArchPoints& out, FilterProgress* progress) {
    Reporter report(progress);
    // The null test comes first: a missing volume gets no report, not even 0.0.
    if (volume == nullptr || !report(0.0))
        return false;
    NxBuffer2D first;
    // Slice 0 is fetched only for its width and height, which size the projection.
    if (volume->GetStorageBytes() != 2 || !volume->GetSlice(first, 0))
        return false;
    // The projection holds 12-bit samples of the slice's size, rows back to back, and starts empty:
    // a projection of nothing stays 0.
    NxImage projection;
    if (!projection.Create(NxBuffer2DInfo(first.width, first.height, 1, 12, true), 1))
        return false;
    projection.Zero();

    if (!report(0.05) || !ProjectAxialSlices(volume, projection))
        return false;
    // Source and target are the same image, so all later steps see the filtered projection.
    if (!report(0.25) || !IsolateBrightStructures(projection, projection))
        return false;
    NxImage mask;
    if (!report(0.35) || !DetectArchEdges(projection, mask))
        return false;
    if (!report(0.45) || !CloseArchMask(mask, mask))
        return false;
    ArchPoints outline, samples, hull, matches, centres, curve, fitted, inside;
    if (!report(0.55) || !ArchOutline(mask, outline))
        return false;
    if (!report(0.6) || !ResampleOutline(outline, mask.width, mask.height, samples))
        return false;
    if (!report(0.65) || !HullPoints(projection, hull))
        return false;
    if (!report(0.7) || !MatchToHull(hull, projection, samples, matches))
        return false;
    if (!report(0.75) || !TraceBandCentres(matches, projection, centres))
        return false;
    if (!report(0.8) || !ResampleCurve(centres, curve))
        return false;
    int axis = 1;
    if (!report(0.83) || !ChooseFitAxis(curve, axis))
        return false;
    if (!report(0.85) || !FitPolynomialCurve(curve, 2, axis, 0, 0, 1, projection.width,
                                             static_cast<int>(curve.size()), projection.width,
                                             projection.height, fitted))
        return false;
    if (!report(0.9) || !KeepInsideCircle(projection, fitted, inside))
        return false;
    // `out` is first touched here, so every earlier exit leaves it as the caller passed it.
    if (!report(0.95) || !SimplifyPolyline(inside, 0.5, out))
        return false;
    return report(1.0);
}

} // namespace AutoArch
