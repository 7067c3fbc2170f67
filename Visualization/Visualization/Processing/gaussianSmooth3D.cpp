/*
 * Checks a pair of volumes and a sigma, then picks the Gaussian routine for the axes code and lets
 * it fill the output. Attaching an input clears the valid flag; Run attaches the output, validates
 * the pair and hands over to RunTools or RunPlain, depending on whether the object works with an
 * instance. The tools route is one call per code, while the plain route chains single-axis passes
 * and needs a temporary volume for two or three axes. The overrides at the end only forward to the
 * class's own methods.
 */
#include "Visualization/Processing/gaussianSmooth3D.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/Processing/GaussianVolumeSmoothing.h"
#include "Visualization/Processing/NxConvolutionKernel2D.h"
#include "Visualization/Processing/VolumeLayout.h"

#include <memory>

namespace Visualization::Processing {

gaussianSmooth3D::gaussianSmooth3D(BufferTools* tools) : algorithm3D(tools) {}

gaussianSmooth3D::~gaussianSmooth3D() = default;

bool gaussianSmooth3D::SetParameters(NxBuffer3D* input, float sigma, int axes) {
    m_ParametersValid = false;
    if (input == nullptr) {
        Processing3D::Log::Instance()->WriteText("mauvais pointeur en entrée");
        return false;
    }
    AttachInput(input);
    m_Sigma = sigma;
    m_Axes = axes;
    return true;
}

bool gaussianSmooth3D::Init(NxBuffer3D* input) {
    // Sigma 0 fails Validate, so Run answers false until a positive sigma and an axes code are
    // set.
    return SetParameters(input, 0.0f, 0);
}

bool gaussianSmooth3D::SetInputVolume(NxBuffer3D* input) {
    m_ParametersValid = false;
    if (input == nullptr)
        return false;
    AttachInput(input);
    return true;
}

void gaussianSmooth3D::SetSigma(float sigma) {
    m_Sigma = sigma;
}

void gaussianSmooth3D::SetAxesXY() {
    m_Axes = 12;
}

void gaussianSmooth3D::SetAxesYZ() {
    m_Axes = 23;
}

void gaussianSmooth3D::SetAxesXZ() {
    m_Axes = 13;
}

// Compares against the attached output, so it answers false while there is none. The axes code is
// not tested here: an unknown one passes and is refused by the switch of the route.
bool gaussianSmooth3D::Validate() {
    m_ParametersValid = false;
    if (m_Input == nullptr || m_Output == nullptr)
        return false;
    const NxBuffer3D &in = *m_Input, &out = *m_Output;
    m_ParametersValid = in.width == out.width && in.height == out.height && in.depth == out.depth &&
                        in.isUnsigned == out.isUnsigned && in.GetStorageBytes() == out.GetStorageBytes() &&
                        m_Sigma > 0.0f;
    // Testing the input is enough, since the line above has already matched the output's
    // signedness and storage size to it.
    if (m_ParametersValid && m_ToolsGiven)
        m_ParametersValid = in.isUnsigned && in.GetStorageBits() == 16;
    return m_ParametersValid;
}

bool gaussianSmooth3D::Run(NxBuffer3D* output) {
    if (output == nullptr)
        return false;
    // Must come before Validate, which compares the output's shape with the input's.
    SetOutput(output);
    if (!Validate())
        return false;
    return m_ToolsGiven ? RunTools(*output) : RunPlain(*output);
}

bool gaussianSmooth3D::RunTools(NxBuffer3D& output) {
    const NxBuffer3D& input = *m_Input;
    switch (m_Axes) {
    case 1:
        return SmoothAlongXTools(input, output, m_Sigma, m_Tools);
    case 2:
        return SmoothAlongYTools(input, output, m_Sigma, m_Tools);
    case 3:
        return SmoothAlongZTools(input, output, m_Sigma, m_Tools);
    case 12:
        return SmoothXYTools(input, output, m_Sigma, m_Tools);
    case 13:
        return SmoothXZTools(input, output, m_Sigma, m_Tools);
    case 23:
        return SmoothYZTools(input, output, m_Sigma, m_Tools);
    case 123:
        return SmoothXYZTools(input, output, m_Sigma, m_Tools);
    default:
        return false;
    }
}

bool gaussianSmooth3D::RunPlain(NxBuffer3D& output) {
    const NxBuffer3D& input = *m_Input;
    using Pass = bool (*)(const NxBuffer3D&, NxBuffer3D&, float);
    switch (m_Axes) {
    case 1:
        return SmoothAlongX(input, output, m_Sigma);
    case 2:
        return SmoothAlongY(input, output, m_Sigma);
    case 3:
        return SmoothAlongZ(input, output, m_Sigma);
    case 12:
    case 13:
    case 23:
    case 123:
        break;
    default:
        return false;
    }
    // Every axis of the code must take the kernel before the first pass writes.
    if (!HoldsSampleBlock(input) || !HoldsSampleBlock(output) || !(m_Sigma <= MaximumKernelSigma))
        return false;
    // A kernel of 7 samples has radius 3, so each axis to be smoothed needs at least 4 samples.
    // Codes 12, 13 and 123 include x, codes 12, 23 and 123 include y, and codes 13, 23 and 123
    // include z.
    const int radius = GaussianKernelSize(m_Sigma) / 2;
    const bool alongX = m_Axes != 23, alongY = m_Axes != 13, alongZ = m_Axes != 12;
    if ((alongX && input.width <= radius) || (alongY && input.height <= radius) ||
        (alongZ && input.depth <= radius))
        return false;
    // The temporary: the input's shape and samples, rows of width samples, one block of its own.
    NxBuffer3D temporary(input, input.depth, true);
    // Drops any row padding of the input: a 16-bit volume 512 samples wide gets a pitch of 1024
    // bytes.
    temporary.rowPitch = input.width * static_cast<int>(input.GetStorageBytes());
    std::unique_ptr<unsigned char[]> block(
        new unsigned char[static_cast<size_t>(temporary.GetVolumeBytes())]);
    temporary.SetData(block.get());
    // Code 13 runs x into the temporary, then z into the output; code 23 starts with y, and code
    // 12 ends with y.
    const Pass first = m_Axes == 23 ? SmoothAlongY : SmoothAlongX;
    const Pass second = m_Axes == 12 ? SmoothAlongY : SmoothAlongZ;
    if (m_Axes != 123)
        return first(input, temporary, m_Sigma) && second(temporary, output, m_Sigma);
    // With three passes the output doubles as the first intermediate, so one temporary suffices
    // and no pass reads the volume it writes.
    return SmoothAlongX(input, output, m_Sigma) && SmoothAlongY(output, temporary, m_Sigma) &&
           SmoothAlongZ(temporary, output, m_Sigma);
}

bool gaussianSmooth3D::SetInputWithDefaults(NxBuffer3D* volume) {
    return Init(volume);
}

bool gaussianSmooth3D::SetInput(NxBuffer3D* volume) {
    return SetInputVolume(volume);
}

bool gaussianSmooth3D::Run(NxBuffer3D* output, const VolumeProgress&) {
    return Run(output);
}

bool gaussianSmooth3D::CheckParameters() {
    return Validate();
}

} // namespace Visualization::Processing
