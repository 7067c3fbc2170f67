/*
 * Maps windows to message handlers in one process-wide table guarded by a mutex. Registration
 * fills it, delivery looks the window up, and a handler's destructor takes out its own entries.
 * The table holds plain pointers and owns nothing.
 */
#include "VisuCore/Events/WindowMessageHandler.h"

#include <map>
#include <mutex>

namespace VisuUtils {
namespace {

struct Registry {
    std::mutex lock;
    std::map<WindowHandle, WindowMessageHandler*> handlers;
};

Registry& TheRegistry() {
    // Built on first use, so code that registers during static initialisation finds it ready.
    static Registry registry;
    return registry;
}

} // namespace

WindowMessageHandler::~WindowMessageHandler() {
    Registry& registry = TheRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    // The table is keyed by window and one handler may serve several, so every entry is looked at.
    for (auto entry = registry.handlers.begin(); entry != registry.handlers.end();) {
        if (entry->second == this)
            entry = registry.handlers.erase(entry);
        else
            ++entry;
    }
}

void RegisterWindowHandler(WindowHandle window, WindowMessageHandler* handler) {
    if (window == nullptr || handler == nullptr)
        return;
    Registry& registry = TheRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    registry.handlers[window] = handler;
}

// A null window finds no entry, since registration refuses null keys.
void UnregisterWindowHandler(WindowHandle window) {
    Registry& registry = TheRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    registry.handlers.erase(window);
}

WindowMessageHandler* GetWindowHandler(WindowHandle window) {
    Registry& registry = TheRegistry();
    const std::lock_guard<std::mutex> guard(registry.lock);
    const auto found = registry.handlers.find(window);
    return found == registry.handlers.end() ? nullptr : found->second;
}

bool DeliverWindowMessage(const WindowMessage& message) {
    // Looked up at delivery, not at posting: the handler may have gone meanwhile. Called without the
    // lock, so that the handler may register or unregister windows.
    WindowMessageHandler* handler = GetWindowHandler(message.window);
    return handler != nullptr && handler->HandleWindowMessage(message);
}

} // namespace VisuUtils
