#include "BufferToolsIPP.h"

#include "ProcessorFeatures.h"

// The colour tables are built on the first conversion, not here.
BufferToolsIPP::BufferToolsIPP() : BufferTools(false) {
    IsMMXSupported();
}

const char* BufferToolsIPP::GetDescription() const {
    return "";
}

const char* BufferToolsIPP::GetName() const {
    return "IPP";
}

BufferToolsKind BufferToolsIPP::GetKind() const {
    return 2;
}

const char* BufferToolsIPP::GetLinkage() const {
    return "Static Lib";
}

bool BufferToolsIPP::IsAvailable() const {
    return false;
}
