#pragma once

#include "Image/NxBuffer2DInfo.h"

class BufferTools;
class NxBuffer2D;

// An operation on 2D buffers: told the description of its inputs, handed inputs one after another,
// and asked for its result in an output buffer.
class Algorithm {
public:
    // A null instance means the process-wide one.
    explicit Algorithm(BufferTools* tools);
    virtual ~Algorithm() = default;

    virtual bool Init(const NxBuffer2DInfo* description) = 0;
    virtual bool Add(const NxBuffer2D* buffer) = 0;
    virtual bool GetResult(NxBuffer2D* output) = 0;
    virtual bool Finish() { return true; }
    virtual bool CanRunInPlace() const { return false; }

    bool Run(const NxBuffer2D* input, NxBuffer2D* output);

protected:
    BufferTools* m_Tools;
};

// Keeps the description and a pointer to the one input it was given.
class AlgorithmSingleInput : public Algorithm {
public:
    using Algorithm::Algorithm;
    bool Init(const NxBuffer2DInfo* description) override;
    bool Add(const NxBuffer2D* buffer) override;

protected:
    NxBuffer2DInfo m_Description{0, 0, 1, 8, true};
    const NxBuffer2D* m_Input = nullptr;
};
