#pragma once

#include "BufferTools.h"

// The back end over the IPP functions (kind 2). It answers unavailable while no IPP library is
// linked, so the factory falls back to the SIMD or plain kind.
class BufferToolsIPP : public BufferTools {
public:
    BufferToolsIPP();

    const char* GetDescription() const override;
    const char* GetName() const override;
    BufferToolsKind GetKind() const override;
    const char* GetLinkage() const override;
    bool IsAvailable() const override;
};
