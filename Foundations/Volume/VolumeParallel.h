#pragma once

#include <functional>

// Runs independent per-slice work of a volume operation on the machine's cores. Every thread is joined
// before a call returns; callbacks to the caller run on the caller's thread. An exception thrown by the
// work (out of memory, say) stops the other threads and reaches the caller after all are joined.
namespace VolumeParallel {

// Threads a run over `items` items uses (at least 1, at most one per core and the limit below).
int WorkerCount(int items);

// The most threads a run started from now on uses, process-wide; 0 (the start value) for one per
// core. For measurements, and for a program that leaves cores to others.
void SetWorkerLimit(int limit);
int GetWorkerLimit();

// work(item, worker) for every item, worker in 0 .. WorkerCount(items) - 1.
void For(int items, const std::function<void(int item, int worker)>& work);

// As For, but done(item) is called on the caller's thread for items in ascending order as soon as each
// item and all before it are finished; when done answers false no further item is started. Returns the
// number of items handed to done. Items after that may or may not have been worked on.
int ForOrdered(int items, const std::function<void(int item, int worker)>& work,
               const std::function<bool(int item)>& done);

} // namespace VolumeParallel
