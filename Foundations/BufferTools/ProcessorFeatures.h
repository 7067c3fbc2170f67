#pragma once

// Processor features that choose the SIMD back end and its kernels, probed once per process.
bool IsMMXSupported();
// The integer extensions that came with SSE (unsigned byte minimum and maximum among them).
bool IsSSESupported();

// Tests force the answers of the probes: 1 present, 0 absent, -1 asks the processor again.
void ForceProcessorFeatures(int mmx, int sse);
