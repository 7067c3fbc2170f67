#pragma once

#include "Core/Config/VeloParameter.h"

// The split of a view into rows and columns of slices (notification 21; parameter-set code 10).
class VeloParamViewSplit : public VeloParameter {
public:
    VeloParamViewSplit();
    VeloParamViewSplit(int viewType, int rows, int columns, int pipelineStep);
    // The section name of the other; its values when it is a split, else 0, 1, 1, 1.
    explicit VeloParamViewSplit(const VeloParameter& other);

    int m_ViewType = 0;
    int m_Rows = 1;
    int m_Columns = 1;
    int m_PipelineStep = 1;
};
