#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Orvane {

// The base of the arguments an event hands to its handlers.
class EventArgs {
public:
    virtual ~EventArgs() = default;
};

// A notification with any number of handlers, which the event owns. Handlers are called in the
// order of their addresses, so the order carries no meaning.
//
// A handler may add or remove handlers (itself included) while the event is being raised:
// handlers added then are first called by the next raise, handlers removed then are no longer
// called, and a removed handler is deleted once the raise is over.
template <typename ArgsT> class event {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void Invoke(ArgsT* args) = 0;
    };

    event() = default;
    event(const event&) = delete;
    event& operator=(const event&) = delete;
    virtual ~event() { ClearHandlers(); }

    // Takes ownership; answers the handler, which identifies it for RemoveHandler. Null gives null.
    Handler* AddHandler(std::unique_ptr<Handler> handler) {
        Handler* added = handler.release();
        if (added != nullptr) {
            m_Handlers.insert(added);
        }
        return added;
    }
    // A handler that calls the function.
    Handler* AddHandler(std::function<void(ArgsT*)> function) {
        return function ? AddHandler(std::make_unique<FunctionHandler>(std::move(function))) : nullptr;
    }
    // Deletes the handler; false when the event does not hold it.
    bool RemoveHandler(Handler* handler) {
        if (m_Handlers.erase(handler) == 0) {
            return false;
        }
        Retire(handler);
        return true;
    }
    bool HasHandlers() const { return !m_Handlers.empty(); }
    std::size_t GetHandlerCount() const { return m_Handlers.size(); }

    // Calls every handler with the same argument object.
    void Raise(ArgsT* args) {
        const std::vector<Handler*> handlers(m_Handlers.begin(), m_Handlers.end());
        ++m_Raising;
        for (Handler* handler : handlers) {
            if (m_Handlers.count(handler) != 0) {
                handler->Invoke(args);
            }
        }
        if (--m_Raising == 0) {
            DeleteRetired();
        }
    }

    // Deletes every handler.
    void ClearHandlers() {
        std::set<Handler*> handlers;
        handlers.swap(m_Handlers);
        for (Handler* handler : handlers) {
            Retire(handler);
        }
    }

private:
    class FunctionHandler : public Handler {
    public:
        explicit FunctionHandler(std::function<void(ArgsT*)> function) : m_Function(std::move(function)) {}
        void Invoke(ArgsT* args) override { m_Function(args); }

    private:
        std::function<void(ArgsT*)> m_Function;
    };

    // A handler removed during a raise may be the one running: it is deleted afterwards.
    void Retire(Handler* handler) {
        if (m_Raising > 0) {
            m_Retired.push_back(handler);
        } else {
            delete handler;
        }
    }
    void DeleteRetired() {
        std::vector<Handler*> retired;
        retired.swap(m_Retired);
        for (Handler* handler : retired) {
            delete handler;
        }
    }

    std::set<Handler*> m_Handlers;
    std::vector<Handler*> m_Retired;
    int m_Raising = 0;
};

} // namespace Orvane
