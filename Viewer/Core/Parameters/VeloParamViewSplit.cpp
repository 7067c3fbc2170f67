/*
 * Carries a view's split as plain data; a section of another type given to the converting
 * constructor leaves the header's initial values in place.
 */
#include "Core/Parameters/VeloParamViewSplit.h"

VeloParamViewSplit::VeloParamViewSplit() : VeloParameter(wxS("ViewSplit")) {}

VeloParamViewSplit::VeloParamViewSplit(int viewType, int rows, int columns, int pipelineStep)
    : VeloParameter(wxS("ViewSplit")), m_ViewType(viewType), m_Rows(rows), m_Columns(columns),
      m_PipelineStep(pipelineStep) {}

VeloParamViewSplit::VeloParamViewSplit(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamViewSplit*>(&other)) {
        *this = *same;
    }
}
