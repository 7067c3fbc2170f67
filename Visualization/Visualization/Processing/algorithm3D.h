#pragma once

#include "Volume/CVolumeBuffer.h"

class BufferTools;

namespace Visualization::Processing {

// The frame of the 3D volume algorithms: an input and an output volume (one channel, not owned), the
// input's size copied when it is attached, and a BufferTools instance. An algorithm made with an
// instance runs its forms for that instance (offset samples, unsigned 16-bit volumes); one made without
// takes the process-wide instance and runs its plain forms. Runs on the caller's thread; an algorithm
// may spread its slices over the cores, with results equal to a run on one.
class algorithm3D {
public:
    explicit algorithm3D(BufferTools* tools = nullptr);
    algorithm3D(const algorithm3D&) = delete;
    algorithm3D& operator=(const algorithm3D&) = delete;
    virtual ~algorithm3D();

    // Attaches the input and sets the algorithm's default parameters.
    virtual bool SetInputWithDefaults(NxBuffer3D* volume) = 0;
    // Attaches the input and keeps the parameters; false for a null volume.
    virtual bool SetInput(NxBuffer3D* volume) = 0;
    // Runs the algorithm into `output`, reporting to `progress` (index, count, cancel flag) when the
    // algorithm reports at all; true on success.
    virtual bool Run(NxBuffer3D* output, const VolumeProgress& progress) = 0;
    virtual bool IsAvailable() const;
    virtual bool IsInPlace() const;
    // Stores the volume and, when it is not null, its width, height, depth and row pitch.
    virtual void AttachInput(NxBuffer3D* volume);
    virtual void SetOutput(NxBuffer3D* volume);
    // Whether the parameters and volumes let the algorithm run; the answer is also kept.
    virtual bool CheckParameters() = 0;

    BufferTools* GetTools() const { return m_Tools; }
    bool AreToolsGiven() const { return m_ToolsGiven; }
    NxBuffer3D* GetInput() const { return m_Input; }
    NxBuffer3D* GetOutput() const { return m_Output; }
    bool AreParametersValid() const { return m_ParametersValid; }

protected:
    BufferTools* m_Tools;
    NxBuffer3D* m_Input = nullptr;
    NxBuffer3D* m_Output = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    int m_Depth = 0;
    int m_RowPitch = 0;
    bool m_ParametersValid = false;
    bool m_ToolsGiven;
};

} // namespace Visualization::Processing
