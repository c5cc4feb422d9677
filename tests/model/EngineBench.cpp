#include "EngineTestInputs.h"
#include "model/Engine.h"
#include "model/ModelState.h"

#include <benchmark/benchmark.h>

using namespace engine_test;

// One Compute of Lake Ontario with lindane, as the Compute button runs it.
static void BM_ComputeModel(benchmark::State &state)
{
    setLindaneInLakeOntario(ModelState);
    for (auto _ : state) {
        ComputeModel();
        benchmark::DoNotOptimize(ModelState.ResidenceTimeSystemNoExchangeY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeModel);

BENCHMARK_MAIN();
