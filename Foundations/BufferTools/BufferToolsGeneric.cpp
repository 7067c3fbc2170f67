/*
 * Gives the plain back end its identity texts and kind 0, reports it as available in every case,
 * and leaves the image operations to the base class.
 */
#include "BufferToolsGeneric.h"

BufferToolsGeneric::BufferToolsGeneric(bool buildColourTables) : BufferTools(buildColourTables) {}

const char* BufferToolsGeneric::GetDescription() const {
    return "Generic C BufferTools library 0.1";
}

const char* BufferToolsGeneric::GetName() const {
    return "Generic C";
}

BufferToolsKind BufferToolsGeneric::GetKind() const {
    return 0;
}

const char* BufferToolsGeneric::GetLinkage() const {
    return "Static Lib";
}

bool BufferToolsGeneric::IsAvailable() const {
    return true;
}
