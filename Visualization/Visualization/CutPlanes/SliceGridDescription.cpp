/*
 * Guards the parallel grid's parameters: both overloads test gridType on each call, so a
 * description must be marked Parallel before they are used.
 */
#include "Visualization/CutPlanes/SliceGridDescription.h"

#include "VisuCore/Base/VisuExceptions.h"

namespace Slicing {

OrientedGridParameters& SliceGridDescription::GetOrientedParameters() {
    if (!IsOrientedGrid())
        throw Visualization::CustomException("wrong GridType");
    return m_Oriented;
}

const OrientedGridParameters& SliceGridDescription::GetOrientedParameters() const {
    if (!IsOrientedGrid())
        throw Visualization::CustomException("wrong GridType");
    return m_Oriented;
}

} // namespace Slicing
