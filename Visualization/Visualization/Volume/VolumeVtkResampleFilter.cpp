/*
 * Resamples a volume with the toolkit's cubic interpolation, or copies it when the factor is
 * practically 1. The reduction imports the source's samples without copying them, runs the toolkit
 * filter, then copies its output into the target. Progress is reported once, at the end, without a
 * cancel flag, so a run cannot be cancelled through it.
 */
#include "Visualization/Volume/VolumeVtkResampleFilter.h"

#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Geometry/Tolerances.h"
#include "Visualization/Volume/VolumeImport.h"

#include <vtkImageData.h>
#include <vtkImageImport.h>
#include <vtkImageResample.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <cstring>

VolumeVtkResampleFilter::VolumeVtkResampleFilter(const CVolumeBuffer& source, double factor)
    : m_Source(source), m_Factor(factor) {}

VolumeVtkResampleFilter::~VolumeVtkResampleFilter() = default;

int VolumeVtkResampleFilter::GetStepCount(const CVolumeBuffer&) const {
    return 1;
}

bool VolumeVtkResampleFilter::Apply(CVolumeBuffer& target, FilterProgress& progress) {
    // The copy bypasses MakeVolumeImport, so the layout that import demands is required only for a
    // real change of size.
    if (std::fabs(m_Factor - 1.0) <= Visualization::Epsilon) {
        if (!m_Source.CopyInto(target))
            return false;
    } else {
        if (&target == &m_Source)
            return false;
        vtkSmartPointer<vtkImageImport> import = Visualization::MakeVolumeImport(m_Source);
        if (import == nullptr)
            return false;
        auto resample = vtkSmartPointer<vtkImageResample>::New();
        resample->SetInputConnection(import->GetOutputPort());
        for (int axis = 0; axis < 3; ++axis)
            resample->SetAxisMagnificationFactor(axis, m_Factor);
        resample->SetInterpolationModeToCubic();
        resample->Update();
        vtkImageData* output = resample->GetOutput();
        int dimensions[3];
        // The target takes the size the toolkit really produced instead of one computed here from
        // the factor, so rounding cannot make the two differ.
        output->GetDimensions(dimensions);
        // The toolkit answers an output it could not allocate with an error message and no samples.
        if (output->GetScalarPointer() == nullptr ||
            !target.InitializeFrom({dimensions[0], dimensions[1], dimensions[2]}, m_Source, true) ||
            output->GetScalarSize() != static_cast<int>(target.GetStorageBytes()))
            return false;
        // The checks above gave both sides the same dimensions and sample size, which this single
        // block copy depends on.
        std::memcpy(target.GetData(), output->GetScalarPointer(), static_cast<size_t>(target.GetVolumeBytes()));
    }
    progress.OnProgress(1.0, nullptr);
    return true;
}
