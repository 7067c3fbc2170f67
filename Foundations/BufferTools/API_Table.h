#pragma once

#include "API_IPPCC.h"
#include "API_IPPCV.h"
#include "API_IPPI.h"
#include "API_IPPJ.h"
#include "API_IPPS.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

// The process-wide state of one table: a pointer that starts at the not-yet-made marker (all bits
// set) before any code runs, becomes the table or none at the first access and none at exit.
template <class Table> struct API_TableState {
    static constexpr uintptr_t NotMade = ~uintptr_t(0);
    static inline std::atomic<uintptr_t> pointer{NotMade};
    static inline std::mutex creation;
    static inline bool failCreation = false;
};

// Deletes its table when the program's static objects go; a later access finds none.
template <class Table> class API_Singleton {
public:
    ~API_Singleton() {
        using State = API_TableState<Table>;
        const uintptr_t made = State::pointer.exchange(0);
        if (made != State::NotMade && made != 0)
            delete reinterpret_cast<Table*>(made);
    }
};

namespace API_Table {

// The table, made on first use, or none when it could not be made; a failed table stays none.
template <class Table> Table* Instance() {
    using State = API_TableState<Table>;
    uintptr_t current = State::pointer.load(std::memory_order_acquire);
    if (current == State::NotMade) {
        std::lock_guard<std::mutex> guard(State::creation);
        current = State::pointer.load(std::memory_order_acquire);
        if (current == State::NotMade) {
            Table* table = State::failCreation ? nullptr : new (std::nothrow) Table;
            if (table && !table->Init()) {
                delete table;
                table = nullptr;
            }
            current = reinterpret_cast<uintptr_t>(table);
            State::pointer.store(current, std::memory_order_release);
        }
    }
    return reinterpret_cast<Table*>(current);
}

// For tests: deletes the table and lets the next access make it again, or fail to.
template <class Table> void ResetForTesting(bool failCreation) {
    using State = API_TableState<Table>;
    std::lock_guard<std::mutex> guard(State::creation);
    const uintptr_t made = State::pointer.exchange(State::NotMade);
    if (made != State::NotMade && made != 0)
        delete reinterpret_cast<Table*>(made);
    State::failCreation = failCreation;
}

} // namespace API_Table
