#include "NxWorkMemory.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/mman.h>

namespace {

struct Block {
    void* base = nullptr;
    size_t capacity = 0;
    bool taken = false;
    // Given back by its thread while the thread kept its pages: they are still the process's.
    bool resident = false;
    // Its thread ended while it was taken: it goes when it is given back.
    bool orphaned = false;
};

// Every thread's block, for a block given back on another thread than its own. Never destroyed: the
// pool's threads end during the static objects' destruction.
struct Registry {
    std::mutex mutex;
    std::vector<Block*> blocks;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

class ThreadBlock {
public:
    ~ThreadBlock() {
        if (m_Block == nullptr)
            return;
        Registry& registry = TheRegistry();
        {
            std::lock_guard<std::mutex> lock(registry.mutex);
            if (m_Block->taken) {
                m_Block->orphaned = true;
                m_Block = nullptr;
                return;
            }
            registry.blocks.erase(std::find(registry.blocks.begin(), registry.blocks.end(), m_Block));
        }
        if (m_Block->base != nullptr)
            munmap(m_Block->base, m_Block->capacity);
        delete m_Block;
        m_Block = nullptr;
    }
    Block* Find() const { return m_Block; }
    Block* Get() {
        if (m_Block == nullptr) {
            auto block = std::make_unique<Block>();
            Registry& registry = TheRegistry();
            std::lock_guard<std::mutex> lock(registry.mutex);
            registry.blocks.push_back(block.get());
            m_Block = block.release();
        }
        return m_Block;
    }

private:
    Block* m_Block = nullptr;
};

thread_local ThreadBlock t_Block;
thread_local bool t_Keep = false;

} // namespace

namespace NxWorkMemory {

void* Take(size_t size) {
    if (size < Large)
        return nullptr;
    Block* block = t_Block.Get();
    Registry& registry = TheRegistry();
    void* old = nullptr;
    size_t oldCapacity = 0;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        if (block->taken)
            return nullptr;
        block->taken = true;
        if (size <= block->capacity)
            return block->base;
        block->resident = false;
        // Taken while it grows: no other thread matches a pointer against it meanwhile.
        old = block->base;
        oldCapacity = block->capacity;
        block->base = nullptr;
        block->capacity = 0;
    }
    if (old != nullptr)
        munmap(old, oldCapacity);
    const size_t page = 4096;
    const size_t capacity = (size + page - 1) / page * page;
    void* base = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (base == MAP_FAILED) {
        block->taken = false;
        return nullptr;
    }
    block->base = base;
    block->capacity = capacity;
    return base;
}

bool GiveBack(void* given) {
    if (given == nullptr)
        return false;
    Registry& registry = TheRegistry();
    Block* block = nullptr;
    bool orphaned = false;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        // The thread's own block, while the thread keeps its pages for its next frame.
        Block* own = t_Block.Find();
        if (t_Keep && own != nullptr && own->taken && own->base == given) {
            own->taken = false;
            own->resident = true;
            return true;
        }
        for (Block* candidate : registry.blocks)
            if (candidate->taken && candidate->base == given) {
                block = candidate;
                break;
            }
        if (block == nullptr)
            return false;
        orphaned = block->orphaned;
        if (orphaned)
            registry.blocks.erase(std::find(registry.blocks.begin(), registry.blocks.end(), block));
    }
    if (!orphaned) {
        // The block stays taken while its pages go: its thread cannot take it again before.
        madvise(block->base, block->capacity, MADV_DONTNEED);
        std::lock_guard<std::mutex> lock(registry.mutex);
        block->taken = false;
        block->resident = false;
        // Its thread may have ended meanwhile.
        if (!block->orphaned)
            return true;
        registry.blocks.erase(std::find(registry.blocks.begin(), registry.blocks.end(), block));
    }
    munmap(block->base, block->capacity);
    delete block;
    return true;
}

void Keep() {
    t_Keep = true;
}

void Release() {
    t_Keep = false;
    Block* block = t_Block.Find();
    if (block == nullptr)
        return;
    Registry& registry = TheRegistry();
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        // A taken block goes at its give back, as the thread keeps nothing any more.
        if (block->taken || !block->resident)
            return;
        // Only this thread takes its block, and no other gives back a block that is not taken.
        block->resident = false;
    }
    madvise(block->base, block->capacity, MADV_DONTNEED);
}

void ReleasePages(void* data, size_t size) {
    const uintptr_t page = 4096;
    const uintptr_t start = (reinterpret_cast<uintptr_t>(data) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) / page * page;
    if (data != nullptr && end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

size_t ThreadMappingSize() {
    const Block* block = t_Block.Find();
    if (block == nullptr)
        return 0;
    std::lock_guard<std::mutex> lock(TheRegistry().mutex);
    return block->capacity;
}

size_t ResidentBytes() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    size_t resident = 0;
    std::vector<unsigned char> pages;
    for (const Block* block : registry.blocks) {
        if (block->base == nullptr)
            continue;
        pages.resize((block->capacity + 4095) / 4096);
        if (mincore(block->base, block->capacity, pages.data()) != 0)
            continue;
        for (unsigned char page : pages)
            resident += (page & 1) != 0 ? 4096 : 0;
    }
    return resident;
}

} // namespace NxWorkMemory
