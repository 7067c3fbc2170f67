#include "DataTypes/UIDRoot.h"

#include <mutex>

namespace Orvane::DataModule::UIDRoot {

namespace {
struct RootText {
    std::mutex mutex;
    std::string root = BuiltInRoot();
};
RootText& Shared() {
    static RootText shared;
    return shared;
}
} // namespace

const char* BuiltInRoot() {
    return "1.2.999.1";
}

std::string Get() {
    RootText& shared = Shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.root;
}

void Set(const std::string& root) {
    RootText& shared = Shared();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.root = root;
}

} // namespace Orvane::DataModule::UIDRoot
