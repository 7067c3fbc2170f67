// A signal emission to eight receivers against eight direct virtual calls of the same work, and the
// emission of a signal nobody listens to.
#include "VisuCore/Events/VisuSignal.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int Receivers = 8;

class Counter : public VisuObject {
public:
    // Virtual so that the direct-call baseline goes through dynamic dispatch for the same work.
    virtual void Add(int value, double weight) { total += double(value) * weight; }
    // Grows with every call: after three calls with values 1, 2, 3 and weight 0.5 it holds 0.5 +
    // 1.0 + 1.5 = 3.0.
    double total = 0.0;
};

void EmitToEightReceivers(benchmark::State& state) {
    VisuSignal<int, double> signal;
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < Receivers; ++i) {
        // Each counter has its own heap allocation, so the raw pointer given to Connect stays
        // valid when the vector reallocates.
        counters.push_back(std::make_unique<Counter>());
        signal.Connect(counters.back().get(), &Counter::Add);
    }
    int value = 0;
    for (auto _ : state)
        signal.Emit(nullptr, ++value, 0.5);
    benchmark::DoNotOptimize(counters.front()->total);
    // Counts deliveries, not emissions: 1000 iterations report 8000 items, which makes the rate
    // comparable with the baseline's.
    state.SetItemsProcessed(state.iterations() * Receivers);
}
BENCHMARK(EmitToEightReceivers)->Apply(ShortRun);

void DirectVirtualCallsBaseline(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> counters;
    for (int i = 0; i < Receivers; ++i)
        counters.push_back(std::make_unique<Counter>());
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& counter : counters) {
            Counter* target = counter.get();
            // Makes the pointer opaque to the optimizer, which could otherwise deduce the concrete
            // type and inline Add, leaving no virtual call to measure.
            benchmark::DoNotOptimize(target);
            target->Add(value, 0.5);
        }
    }
    benchmark::DoNotOptimize(counters.front()->total);
    state.SetItemsProcessed(state.iterations() * Receivers);
}
BENCHMARK(DirectVirtualCallsBaseline)->Apply(ShortRun);

void EmitUnconnected(benchmark::State& state) {
    VisuSignal<int, double> signal;
    VisuSignal<int, double>* target = &signal;
    for (auto _ : state) {
        // Hides which signal is used, so the emission cannot be folded away as a call on a known,
        // empty local.
        benchmark::DoNotOptimize(target);
        target->Emit(nullptr, 1, 0.5);
    }
}
BENCHMARK(EmitUnconnected)->Apply(ShortRun);

} // namespace
