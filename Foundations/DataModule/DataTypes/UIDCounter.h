#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// The process-wide UID counter: starts at 1 in every process; each call returns the current value
// and then adds one, so no two calls of one process get the same value until it wraps after 2^32
// calls. Safe from any thread.
int32_t NextUIDCounter();

// Sets the value the next call returns. Only for tests that must reach the wrap.
void SetNextUIDCounterForTesting(int32_t next);

} // namespace Orvane::DataModule
