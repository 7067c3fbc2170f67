/*
 * Turns a filter's own fraction into a share of the whole run. SetRange must come before a slab's
 * events, since each event uses the values last set.
 */
#include "Visualization/Processing/ReformatProgress.h"

#include "VisuCore/Events/FilterProgress.h"

#include <vtkCommand.h>

ReformatProgress::ReformatProgress(FilterProgress* target) : m_Target(target) {}

ReformatProgress::~ReformatProgress() = default;

void ReformatProgress::SetRange(double offset, double scale) {
    m_Offset = offset;
    m_Scale = scale;
}

void ReformatProgress::OnEvent(unsigned long eventId) {
    if (eventId != vtkCommand::ProgressEvent || m_Target == nullptr)
        return;
    const auto* value = static_cast<const double*>(GetCallData());
    // With offset 0.5 and scale 0.25, a fraction of 0.4 is reported as 0.6.
    m_Target->OnProgress(m_Offset + (value != nullptr ? *value : 0.0) * m_Scale, nullptr);
}
