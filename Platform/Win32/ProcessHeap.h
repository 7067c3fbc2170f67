#pragma once

namespace Platform::Win32 {

// Has the process heap serve the repeated allocations of worker threads the way the Windows process
// heap does, without a call to the kernel for each: glibc grows each thread's heap a page at a time
// and gives a freed top back at once, and with many threads decoding the frames of a volume those
// calls queue on the process's one address-space lock (a JPEG lossless volume loaded in twice the
// time). Each thread's heap now grows, and keeps when freed, 4 MB beyond what it needs. Under a limit of
// the address space (ulimit -v), what the threads reserve is kept to what their work needs: their heaps
// to an eighth of the limit, the stack of a thread made without a size of its own to the 1 MB a Windows
// thread has. Called once, first thing in a program's main (before any thread is made), and by benchmarks
// that measure what the programs run.
void ConfigureProcessHeap();

} // namespace Platform::Win32
