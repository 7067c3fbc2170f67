/*
 * Computes one derivative of a volume by checking the attached volumes against the chosen route
 * and then calling a single gradient routine. SetParameters or SetInput attaches the input, and
 * Run attaches the output before the check, which compares the two. The route follows from whether
 * a BufferTools instance is in use.
 */
#include "Visualization/Processing/gradient3D.h"

#include "Visualization/Processing/Volume3DRoutines.h"
#include "Visualization/Processing/VolumeGradients.h"

namespace Visualization::Processing {

gradient3D::gradient3D(BufferTools* tools) : algorithm3D(tools) {}

gradient3D::~gradient3D() = default;

bool gradient3D::SetParameters(NxBuffer3D* volume, float sigma, int axis) {
    m_ParametersValid = false;
    if (volume == nullptr)
        return false;
    AttachInput(volume);
    m_Sigma = sigma;
    m_Axis = axis;
    return true;
}

bool gradient3D::SetParameters(NxBuffer3D* volume, int axis) {
    // Sigma -1 passes the check only on the tools route; the plain route demands a positive sigma.
    return SetParameters(volume, -1.0f, axis);
}

bool gradient3D::SetInputWithDefaults(NxBuffer3D* volume) {
    return SetParameters(volume, 0);
}

bool gradient3D::SetInput(NxBuffer3D* volume) {
    m_ParametersValid = false;
    if (volume == nullptr)
        return false;
    AttachInput(volume);
    return true;
}

bool gradient3D::CheckParameters() {
    m_ParametersValid = false;
    if (m_Input == nullptr || m_Output == nullptr || m_Axis < 1 || m_Axis > 3 ||
        m_Output->width != m_Input->width || m_Output->height != m_Input->height ||
        m_Output->depth != m_Input->depth)
        return false;
    // The tools branch leaves sigma untested because GradientTools also works unsmoothed. The
    // plain branch needs a signed output, as a derivative can be negative.
    if (m_ToolsGiven)
        m_ParametersValid = SampleKind(*m_Input) == 2 && SampleKind(*m_Output) == 2;
    else
        m_ParametersValid = m_Sigma > 0.0f && !m_Output->isUnsigned &&
                            m_Output->GetStorageBytes() == m_Input->GetStorageBytes();
    return m_ParametersValid;
}

bool gradient3D::Run(NxBuffer3D* output, const VolumeProgress&) {
    if (output == nullptr)
        return false;
    SetOutput(output);
    if (!CheckParameters())
        return false;
    if (m_ToolsGiven)
        return GradientTools(*m_Input, *m_Output, m_Sigma, m_DifferenceMode, m_Axis, m_Tools);
    switch (m_Axis) {
    case 1:
        return SmoothedGradientX(*m_Input, *m_Output, m_Sigma);
    case 2:
        return SmoothedGradientY(*m_Input, *m_Output, m_Sigma);
    // Only axis 3 arrives here, CheckParameters having refused everything outside 1 to 3.
    default:
        return SmoothedGradientZ(*m_Input, *m_Output, m_Sigma);
    }
}

} // namespace Visualization::Processing
