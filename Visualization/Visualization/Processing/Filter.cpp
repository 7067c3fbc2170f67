/*
 * Holds what the image filters have in common: sole ownership of their parameters, which may be
 * null, and a voxel spacing per axis.
 */
#include "Visualization/Processing/Filter.h"

#include "Visualization/Processing/FilterParameters.h"

#include <utility>

namespace Visualization::Processing {

Filter::Filter(std::unique_ptr<FilterParameters> parameters) : m_Parameters(std::move(parameters)) {}

Filter::~Filter() = default;

std::string Filter::GetParametersText() const {
    std::string text;
    // Without parameters, or when the writing fails and leaves the text alone, the result is
    // empty.
    if (m_Parameters != nullptr)
        m_Parameters->Write(text);
    return text;
}

FilterParameters* Filter::GetParameters() const {
    return m_Parameters.get();
}

void Filter::SetSpacing(float x, float y, float z) {
    m_Spacing[0] = x;
    m_Spacing[1] = y;
    m_Spacing[2] = z;
}

float Filter::GetSpacing(int axis) const {
    // An axis outside 0 to 2 yields 0.
    return axis >= 0 && axis < 3 ? m_Spacing[axis] : 0.0f;
}

} // namespace Visualization::Processing
