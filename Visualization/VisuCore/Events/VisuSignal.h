#pragma once

#include "VisuCore/Events/VisuObject.h"

#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

// What every signal shares, whatever its argument types: the ordered connections and the emission loop.
// A signal costs one pointer until the first connection and allocates nothing to emit when unconnected.
// Slots may disconnect, connect, destroy receivers, destroy the emitter or emit the same signal again
// while an emission runs (see Deliver). No locks: a signal and its receivers belong to one thread, the
// thread of its first connection, which checked builds hold it to (VisuObject).
class VisuSignalBase {
public:
    VisuSignalBase() = default;
    VisuSignalBase(const VisuSignalBase&) = delete;
    VisuSignalBase& operator=(const VisuSignalBase&) = delete;
    // Detaches every receiver; a running emission of this signal stops after its current slot.
    ~VisuSignalBase();

    // Whether at least one live connection exists.
    bool HasConnections() const;

protected:
    // Room for any member-function address (two words in the Itanium ABI), compared byte for byte.
    struct SlotAddress {
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };
    // Calls the slot at `slot` on `receiver` with the leading emission arguments it takes.
    using Invoker = void (*)(VisuObject* receiver, const SlotAddress& slot, const void* arguments);

    void Add(VisuObject* receiver, const SlotAddress& slot, Invoker invoker, unsigned arity, bool unique);
    void Remove(VisuObject* receiver, const SlotAddress& slot, unsigned arity);
    bool IsUnconnected() const { return m_List == nullptr; }
    // Calls the connected slots in connection order; `arguments` points at the emission's tuple.
    void Deliver(VisuObject* sender, const void* arguments);

private:
    friend class VisuObject;
    struct Connection;
    struct ConnectionList;
    class EmissionGuard;

    // Entries of that receiver go: erased, or made dead while an emission runs.
    void RemoveReceiver(VisuObject* receiver);

    ConnectionList* m_List = nullptr;
};

namespace VisuSignalDetail {

// A slot parameter takes a signal argument when it is that type, by value or by const reference.
template <class Parameter, class Argument>
inline constexpr bool Takes = std::is_same_v<std::remove_cv_t<std::remove_reference_t<Parameter>>, Argument> &&
                              !std::is_rvalue_reference_v<Parameter> &&
                              (!std::is_lvalue_reference_v<Parameter> ||
                               std::is_const_v<std::remove_reference_t<Parameter>>);

template <class Parameters, class Arguments, std::size_t... I>
constexpr bool TakesLeading(std::index_sequence<I...>) {
    return (Takes<std::tuple_element_t<I, Parameters>, std::tuple_element_t<I, Arguments>> && ...);
}

} // namespace VisuSignalDetail

// A signal of up to six arguments, a member of the object that emits it. A slot is a member function
// of a VisuObject that takes the signal's leading arguments (none up to all), in order and of the same
// types; its arity is its parameter count. Arguments are passed by value: each slot gets its own copies.
template <class... Args>
class VisuSignal : public VisuSignalBase {
    static_assert(sizeof...(Args) <= 6, "a signal carries at most six arguments");
    static_assert((!std::is_reference_v<Args> && ...), "signal arguments are passed by value");

public:
    // Appends a connection; connecting the same receiver and slot twice runs the slot twice.
    template <class Receiver, class Owner, class Result, class... Parameters>
    void Connect(Receiver* receiver, Result (Owner::*slot)(Parameters...)) {
        Attach(receiver, slot, false);
    }

    // As Connect, unless a live connection of that receiver and slot exists.
    template <class Receiver, class Owner, class Result, class... Parameters>
    void ConnectUnique(Receiver* receiver, Result (Owner::*slot)(Parameters...)) {
        Attach(receiver, slot, true);
    }

    // Removes every connection of that receiver, slot and arity.
    template <class Receiver, class Owner, class Result, class... Parameters>
    void Disconnect(Receiver* receiver, Result (Owner::*slot)(Parameters...)) {
        static_assert(std::is_base_of_v<VisuObject, Receiver>, "receivers are VisuObjects");
        if (receiver == nullptr || slot == nullptr)
            return;
        Remove(static_cast<VisuObject*>(receiver), Address(slot), sizeof...(Parameters));
    }

    void Emit(VisuObject* sender, Args... arguments) {
        if (IsUnconnected())
            return;
        const std::tuple<Args...> values(std::move(arguments)...);
        Deliver(sender, &values);
    }

private:
    template <class Receiver, class Owner, class Result, class... Parameters>
    void Attach(Receiver* receiver, Result (Owner::*slot)(Parameters...), bool unique) {
        static_assert(std::is_base_of_v<VisuObject, Receiver>, "receivers are VisuObjects");
        static_assert(std::is_base_of_v<Owner, Receiver>, "the slot is a member of the receiver's class");
        static_assert(sizeof...(Parameters) <= sizeof...(Args), "the slot takes more arguments than the signal has");
        static_assert(VisuSignalDetail::TakesLeading<std::tuple<Parameters...>, std::tuple<Args...>>(
                          std::index_sequence_for<Parameters...>{}),
                      "the slot's parameters are not the signal's leading argument types");
        if (receiver == nullptr || slot == nullptr)
            return;
        Add(static_cast<VisuObject*>(receiver), Address(slot), &Invoke<Receiver, Owner, Result, Parameters...>,
            sizeof...(Parameters), unique);
    }

    template <class Slot>
    static SlotAddress Address(Slot slot) {
        static_assert(sizeof(Slot) <= sizeof(SlotAddress::bytes), "member-function address too large");
        SlotAddress address{};
        std::memcpy(address.bytes, &slot, sizeof slot);
        return address;
    }

    template <class Receiver, class Owner, class Result, class... Parameters>
    static void Invoke(VisuObject* receiver, const SlotAddress& address, const void* arguments) {
        using Slot = Result (Owner::*)(Parameters...);
        Slot slot;
        std::memcpy(&slot, address.bytes, sizeof slot);
        const auto& values = *static_cast<const std::tuple<Args...>*>(arguments);
        Call(static_cast<Receiver*>(receiver), slot, values, std::index_sequence_for<Parameters...>{});
    }

    template <class Target, class Slot, std::size_t... I>
    static void Call(Target* target, Slot slot, const std::tuple<Args...>& values, std::index_sequence<I...>) {
        (target->*slot)(std::get<I>(values)...);
    }
};
