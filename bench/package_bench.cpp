// Speed of build-all and of a sweep of attribute requests over every item.
#include <benchmark/benchmark.h>

#include "package_library.h"
#include "session.h"

// The package is loaded once, outside the timed loop, so each iteration times only a new host, a
// new calculation object, one whole build-all, the detach and the deletion.
static void BM_BuildAll(benchmark::State& state)
{
    PackageLibrary lib;
    if (!lib.load(PackageLibrary::defaultPath())) {
        state.SkipWithError(lib.error().c_str());
        return;
    }
    for (auto _ : state) {
        ReferenceHost host;
        AttributeCalculationInterface* calc = lib.getAttributeCalculation();
        calc->attachHost(&host);
        calc->buildAllItems();
        calc->detachHost();
        delete calc;
    }
}
BENCHMARK(BM_BuildAll)->Unit(benchmark::kMillisecond);

static void BM_AttributeSweep(benchmark::State& state)
{
    PackageSession session;
    if (!session.open(PackageLibrary::defaultPath())) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    // The ids are read once before timing, so every iteration requests attributes for the same set
    // of items.
    const auto ids = session.host().store().ids();
    for (auto _ : state) {
        for (DDLong id : ids) benchmark::DoNotOptimize(session.attributes(id));
    }
    // Each attribute request counts as one item, so the report gives requests per second: 50
    // iterations over 3000 ids count 150000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ids.size()));
}
BENCHMARK(BM_AttributeSweep)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
