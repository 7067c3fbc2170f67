#pragma once

#include <cstddef>

// The large work blocks that a decoder makes for each frame and frees when the frame is done (a
// table, a tile's samples). From the C library's heap, a worker's freed block stays resident in that
// worker's heap until its next frame: with a volume's workers on every core, tens of megabytes beside
// the volume for blocks in use only while a frame decodes. Each thread keeps one mapping for such a
// block instead, reused frame after frame (a mapping made and removed per frame takes the process's
// map lock for writing, which stalls every other worker's page faults), whose pages go back to the
// system as the block is given back, or, while the thread keeps them (from one frame of a load to the
// next: giving them back at every frame made a 16-bit JPEG load a sixth slower), once its thread takes
// no further frame. A block may be given back on any thread.
namespace NxWorkMemory {

// The smallest block taken from the thread's mapping: a smaller one comes from the heap.
constexpr size_t Large = size_t(256) << 10;

// The thread's mapping, grown to `size`; null when `size` is below Large, when the thread's block is
// already taken (a second large block of the frame) or when no mapping can be made: the caller then
// takes the heap's.
void* Take(size_t size);

// True when `block` is a taken block of some thread's mapping, whose pages then go back to the system
// (unless its own thread gives it back while it keeps them); false for any other pointer (null
// included), which the caller frees as its own.
bool GiveBack(void* block);

// From now on, a block the calling thread gives back keeps its pages for the thread's next frame.
void Keep();

// The calling thread's kept pages go back to the system, and its blocks go at their give back again.
void Release();

// The whole pages within [data, data + size) of a block the caller keeps but whose bytes it needs no
// more go back to the system; they read as zero bytes when next touched. The partial pages at either
// end stay, so a heap block's bookkeeping around it is never touched.
void ReleasePages(void* data, size_t size);

// The size of the calling thread's mapping; 0 before its first large block.
size_t ThreadMappingSize();

// The bytes of every thread's mapping that are resident now.
size_t ResidentBytes();

} // namespace NxWorkMemory
