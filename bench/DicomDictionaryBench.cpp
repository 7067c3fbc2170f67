// Every element of every file read goes through a lookup by tag and one by identifier; the
// baseline is a plain ordered map from tag to entry index.
#include "Dictionary/DicomDictionary.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// Tags come out in identifier order, 0 to Count() - 1, and both tag benchmarks ask for them in
// that same order, so their access patterns match.
std::vector<std::uint32_t> AllTags() {
    std::vector<std::uint32_t> tags;
    for (std::int32_t id = 0; id < static_cast<std::int32_t>(DicomDictionary::Count()); ++id)
        tags.push_back(DicomDictionary::Find(id).Tag());
    return tags;
}

void LookupByTag(benchmark::State& state) {
    const std::vector<std::uint32_t> tags = AllTags();
    // One iteration walks the whole dictionary. The tags were gathered before this loop, so the
    // identifier lookups that produced them stay out of the measured time.
    for (auto _ : state) {
        for (std::uint32_t tag : tags)
            benchmark::DoNotOptimize(&DicomDictionary::FindByTag(tag));
    }
    // Counting single lookups instead of passes makes the reported rate comparable between the
    // three rows.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tags.size()));
}
BENCHMARK(LookupByTag)->Apply(ShortRun);

void LookupByTagInOrderedMapBaseline(benchmark::State& state) {
    const std::vector<std::uint32_t> tags = AllTags();
    // Filled before the timed loop, so only finds are measured. Should a tag repeat, emplace keeps
    // the index stored first.
    std::map<std::uint32_t, std::size_t> index;
    for (std::size_t i = 0; i < tags.size(); ++i)
        index.emplace(tags[i], i);
    for (auto _ : state) {
        for (std::uint32_t tag : tags)
            benchmark::DoNotOptimize(index.find(tag));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tags.size()));
}
BENCHMARK(LookupByTagInOrderedMapBaseline)->Apply(ShortRun);

void LookupById(benchmark::State& state) {
    // Read once and kept signed to match the identifiers, so the loop below pays for nothing but
    // Find.
    const auto count = static_cast<std::int32_t>(DicomDictionary::Count());
    for (auto _ : state) {
        for (std::int32_t id = 0; id < count; ++id)
            benchmark::DoNotOptimize(&DicomDictionary::Find(id));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(LookupById)->Apply(ShortRun);

} // namespace
