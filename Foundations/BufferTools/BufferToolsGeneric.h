#pragma once

#include "BufferTools.h"

// The plain back end (kind 0): every operation is the one of BufferTools.
class BufferToolsGeneric : public BufferTools {
public:
    explicit BufferToolsGeneric(bool buildColourTables);

    const char* GetDescription() const override;
    const char* GetName() const override;
    BufferToolsKind GetKind() const override;
    const char* GetLinkage() const override;
    bool IsAvailable() const override;
};
