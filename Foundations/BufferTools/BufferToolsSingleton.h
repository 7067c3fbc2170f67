#pragma once

#include "BufferTools.h"

#include <functional>
#include <string>

// Owns the BufferTools instances of the process. Callers ask for any kind (3) when they need the
// instance and never delete it. Asking for another kind makes a new current instance; the ones
// handed out before stay alive until the program's static objects go, since callers may hold them.
class BufferToolsSingleton {
public:
    // The current instance, or for kind 0..2 one of that kind (falling back IPP, SIMD, plain).
    // Null only when no back end could be made; the user has then been told.
    static BufferTools* GetInstance(BufferToolsKind kind, const bool& buildColourTables = true);

    // A new back end of kind 0..2 when it can run here, else null.
    static BufferTools* NewInstance(BufferToolsKind kind, bool buildColourTables);

    // For tests: forget the current instance (it stays alive), watch the debug notes of the
    // factory, and make every back end fail to be created.
    static void RetireCurrentForTesting();
    static void SetNoteObserverForTesting(std::function<void(const std::string&)> observer);
    static void FailCreationForTesting(bool fail);

private:
    static BufferTools* CreateInstance(BufferToolsKind kind, bool buildColourTables);
};
