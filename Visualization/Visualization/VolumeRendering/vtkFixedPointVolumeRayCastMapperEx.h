#pragma once

#include <vtkFixedPointVolumeRayCastMapper.h>

#include <memory>

namespace Visualization {
class RayCastGradients;
}

// The toolkit's fixed-point ray caster, which can be handed the gradient tables of its input made
// ahead of its first render (RayCastGradients): before a render that would make them itself, it takes
// tables that fit its input (the same samples, sizes, spacing and thread count) and the render goes
// on as if it had made them, so it only casts rays. Tables that do not fit are left aside and the
// toolkit makes its own. Rendering thread (the GUI thread).
class vtkFixedPointVolumeRayCastMapperEx : public vtkFixedPointVolumeRayCastMapper {
public:
    static vtkFixedPointVolumeRayCastMapperEx* New();
    vtkTypeMacro(vtkFixedPointVolumeRayCastMapperEx, vtkFixedPointVolumeRayCastMapper);

    // The tables to take at the next render (null for none).
    void SetPrecomputedGradients(std::shared_ptr<const Visualization::RayCastGradients> gradients);
    // Whether the tables it renders with are ones it was handed (false when they did not fit, and once
    // the toolkit made its own).
    bool TookPrecomputedGradients() const;

    void Render(vtkRenderer* renderer, vtkVolume* volume) override;

    vtkFixedPointVolumeRayCastMapperEx(const vtkFixedPointVolumeRayCastMapperEx&) = delete;
    vtkFixedPointVolumeRayCastMapperEx& operator=(const vtkFixedPointVolumeRayCastMapperEx&) = delete;

protected:
    vtkFixedPointVolumeRayCastMapperEx();
    ~vtkFixedPointVolumeRayCastMapperEx() override;

private:
    // The tables become the toolkit's own, in the blocks it frees itself.
    bool Install(vtkImageData* input, vtkDataArray* scalars);
    void FreeGradients();

    std::shared_ptr<const Visualization::RayCastGradients> m_Pending;
    // The input and the time of the tables it took.
    vtkImageData* m_TookFor = nullptr;
    vtkMTimeType m_TookAt = 0;
    // Whether the space-leaping blocks of the last render were built with a gradient opacity in.
    bool m_BlocksWeighed = false;
};
