/*
 * Runs image algorithms through the steps Init, Add and GetResult, and sums buffers in a float
 * image. Init fixes the pixel format and size that later buffers must fit, Add takes one buffer at
 * a time, and GetResult converts the sum back into the output's format. Algorithm::Run does all of
 * this for a single input. The stretching variant shares the accumulator and rescales it before
 * the same conversion.
 */
#include "Image/Algorithm.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/Algorithm_Sum.h"
#include "Image/BufferToolsBlocks.h"
#include "Image/NxPlaneAccess.h"
#include "Image/NxPlaneOperations.h"

#include <cmath>

Algorithm::Algorithm(BufferTools* tools) : m_Tools(tools ? tools : BufferToolsSingleton::GetInstance(3)) {}

// Once Init has succeeded, Finish runs even if Add or GetResult fails; if Init fails it does not
// run. A failed Add skips GetResult.
bool Algorithm::Run(const NxBuffer2D* input, NxBuffer2D* output) {
    if (!CanRunInPlace() && input == output)
        return false;
    if (!input || !Init(input))
        return false;
    const bool ok = Add(input) && GetResult(output);
    Finish();
    return ok;
}

namespace {

void CopyDescription(const NxBuffer2DInfo& from, NxBuffer2DInfo& to) {
    to.channels = from.channels;
    to.bits = from.bits;
    to.isUnsigned = from.isUnsigned;
    to.width = from.width;
    to.height = from.height;
}

// The format must match exactly but the size may be larger: for 100 x 80 a buffer of 128 x 80 fits
// and one of 99 x 80 does not.
bool FitsDescription(const NxBuffer2D* buffer, const NxBuffer2DInfo& description) {
    return buffer && buffer->channels == description.channels && buffer->bits == description.bits &&
           buffer->isUnsigned == description.isUnsigned && buffer->width >= description.width &&
           buffer->height >= description.height;
}

// A view of the top-left part of `buffer` with the description's size.
bool DescribedPart(const NxBuffer2D& buffer, const NxBuffer2DInfo& description, NxBuffer2D& part) {
    return buffer.SubBuffer(part, 0, 0, description.width, description.height);
}

} // namespace

bool AlgorithmSingleInput::Init(const NxBuffer2DInfo* description) {
    if (!description)
        return false;
    CopyDescription(*description, m_Description);
    return true;
}

bool AlgorithmSingleInput::Add(const NxBuffer2D* buffer) {
    if (!FitsDescription(buffer, m_Description))
        return false;
    // Only the pointer is kept, so the buffer must stay alive for as long as m_Input is used.
    m_Input = buffer;
    return true;
}

bool Algorithm_Sum::Init(const NxBuffer2DInfo* description) {
    if (!description)
        return false;
    CopyDescription(*description, m_Description);
    return CreateFloat32Image(&m_Accumulator, m_Description.width, m_Description.height, m_Description.channels);
}

bool Algorithm_Sum::Fits(const NxBuffer2D* buffer) const {
    return FitsDescription(buffer, m_Description);
}

bool Algorithm_Sum::Add(const NxBuffer2D* buffer) {
    if (!Fits(buffer) || !m_Accumulator.IsValid())
        return false;
    NxBuffer2D part;
    if (!DescribedPart(*buffer, m_Description, part))
        return false;
    // The first buffer is converted straight into the accumulator and overwrites what an earlier
    // sum left, so no clearing is needed.
    if (m_Count == 0) {
        if (!ConvertTo32fBuffer(m_Tools, &part, &m_Accumulator))
            return false;
    } else {
        NxImage temporary;
        if (!CreateFloat32Image(&temporary, m_Description.width, m_Description.height, m_Description.channels) ||
            !ConvertTo32fBuffer(m_Tools, &part, &temporary) ||
            !Add32fBuffer(m_Tools, &m_Accumulator, &temporary, &m_Accumulator))
            return false;
    }
    // Counted only after success, so a failed first Add leaves the next one to start the sum.
    ++m_Count;
    return true;
}

bool Algorithm_Sum::GetResult(NxBuffer2D* output) {
    if (!Fits(output) || !m_Accumulator.IsValid())
        return false;
    NxBuffer2D part;
    const bool clamp = false;
    if (!DescribedPart(*output, m_Description, part) || !ConvertFrom32fBuffer(m_Tools, &m_Accumulator, &part, clamp))
        return false;
    // Makes the next Add begin a new sum. A failed conversion returns earlier and keeps the count.
    m_Count = 0;
    return true;
}

bool Algorithm_SumStretch::GetResult(NxBuffer2D* output) {
    if (!Fits(output) || !m_Accumulator.IsValid())
        return false;
    float min = 0, max = 0;
    if (!MinMax32fBuffer(m_Tools, &m_Accumulator, &min, &max))
        return false;
    // A constant sum has no spread to stretch: it is written as summed (saturated), so the output
    // always holds the result when the call succeeds.
    if (min == max)
        return Algorithm_Sum::GetResult(output);
    const float M = static_cast<float>(output->GetMaxValue(true));
    float scale, offset;
    // With the minimum at zero, scaling is enough: for a maximum of 500 and M = 255 the scale is
    // 0.51.
    if (std::fabs(min) < 1.1920929e-7f) {
        scale = M / max;
        offset = 0.0f;
    } else {
        // Maps min to 0 and max to M. For 100 to 300 and M = 255 the scale is 1.275 and the offset
        // -127.5, so 100 gives 0 and 300 gives 255.
        scale = M / (max - min);
        offset = M - max * scale;
    }
    if (!MulAddC32fBuffer(m_Tools, &m_Accumulator, &m_Accumulator, scale, offset))
        return false;
    // The accumulator now holds stretched values, so the sum cannot be continued, even if the
    // conversion below fails.
    m_Count = 0;
    return Algorithm_Sum::GetResult(output);
}
