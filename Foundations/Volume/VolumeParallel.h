#pragma once

#include <functional>

// Runs independent per-slice work of a volume operation on the processors the process may use: on the process's one
// pool of worker threads (VolumeWorkerPool, started on first use) and on the caller's thread, which
// works in the loop too. No work of a loop runs after its call returned. An exception thrown by the
// work (out of memory, say) stops the loop and reaches the caller once no other thread is inside it.
// A loop may run inside the work or the hand-over of another (nested): it always ends, since its
// caller's thread works what no pool thread is free for.
namespace VolumeParallel {

// Threads a run over `items` items uses, the caller's included (at least 1, at most one per allowed
// processor and the limit below).
int WorkerCount(int items);

// The most threads a run started from now on uses, process-wide; 0 (the start value) for one per
// core. For measurements, and for a program that leaves cores to others.
void SetWorkerLimit(int limit);
int GetWorkerLimit();

// The threads of the pool: every thread that works in a loop is one of them or the loop's caller.
int PoolThreadCount();

// Called, when given, on each thread that worked in a loop as `worker`, once it takes no further item
// of the loop (none is left, the loop stopped or an item failed): for what a thread keeps from one
// item to the next of the same loop. It must not throw.
using Leave = std::function<void(int worker)>;

// work(item, worker) for every item, worker in 0 .. WorkerCount(items) - 1; no two threads work as
// the same worker at once. Worker 0 is the caller's thread.
void For(int items, const std::function<void(int item, int worker)>& work, const Leave& leave = {});

// As For, but done(item) is called on the caller's thread for items in ascending order as soon as each
// item and all before it are finished; when done answers false no further item is started. Returns the
// number of items handed to done. Items after that may or may not have been worked on. The caller's
// thread works an item only when it is the next to hand over and no pool thread has taken it, so a
// work that waits for the hand-over of earlier items (a bounded look-ahead) never waits for itself.
int ForOrdered(int items, const std::function<void(int item, int worker)>& work,
               const std::function<bool(int item)>& done, const Leave& leave = {});

// As ForOrdered, for a work that never waits for the hand-over: the caller's thread works items as
// the pool's threads do, and between its own items and once the loop ended it hands over, in
// ascending order, the items finished by then. Nobody waits for a hand-over or is woken for one, and
// the caller adds its core to the loop; done(item) still runs on the caller's thread, in order, and
// when it answers false no further item is started.
int ForOrderedByCaller(int items, const std::function<void(int item, int worker)>& work,
                       const std::function<bool(int item)>& done, const Leave& leave = {});

} // namespace VolumeParallel
