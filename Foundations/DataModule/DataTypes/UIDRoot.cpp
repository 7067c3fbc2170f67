#include "DataTypes/UIDRoot.h"

#include <atomic>
#include <forward_list>
#include <mutex>

#include "DataTypes/UIDText.h"

namespace Orvane::DataModule::UIDRoot {

namespace {

// Every root ever set stays alive until exit, so a reader may keep using the text it loaded while
// another thread sets a new one. Roots are set a handful of times per process at most.
struct RootTexts {
    std::mutex writeMutex;
    std::forward_list<std::string> texts{std::string(BuiltInRoot())};
    std::atomic<const std::string*> current{&texts.front()};
};

RootTexts& Shared() {
    static RootTexts shared;
    return shared;
}

} // namespace

const char* BuiltInRoot() {
    return "1.2.999.1";
}

std::string Get() {
    return *Shared().current.load(std::memory_order_acquire);
}

bool IsUnder(const std::string& uid) {
    const std::string& root = *Shared().current.load(std::memory_order_acquire);
    return !root.empty() && uid.size() > root.size() && uid.compare(0, root.size(), root) == 0 &&
           uid[root.size()] == '.';
}

bool Set(const std::string& root) {
    if (root.size() > MaxLength || !UIDText::IsWellFormed(root)) {
        return false;
    }
    RootTexts& shared = Shared();
    std::lock_guard<std::mutex> lock(shared.writeMutex);
    if (*shared.current.load(std::memory_order_relaxed) != root) {
        shared.texts.push_front(root);
        shared.current.store(&shared.texts.front(), std::memory_order_release);
    }
    return true;
}

} // namespace Orvane::DataModule::UIDRoot
