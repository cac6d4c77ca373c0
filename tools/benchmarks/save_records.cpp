// What reading and writing the save costs as one object in it grows. Both should grow in step with the keys.

#include <benchmark/benchmark.h>

#include "engine/content/fields.h"
#include "engine/content/json.h"

namespace cinder {
namespace {

std::string SaveWithKeys(int64_t keys) {
  Value records = Value::Map({{"Init", true}});
  Value::Members many;
  for (int64_t i = 0; i < keys; ++i) many.push_back({fmt::format("key{}", i), i});
  records.Set("many", Value::Map(std::move(many)));
  return ToJson(records, 1);
}

void ReadSave(benchmark::State& state) {
  const std::string text = SaveWithKeys(state.range(0));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ParseJson(text));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadSave)->RangeMultiplier(4)->Range(25'000, 800'000)->Complexity()->Unit(benchmark::kMillisecond);

void WriteSave(benchmark::State& state) {
  const Value records = ParseJson(SaveWithKeys(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ToJson(records, 1));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(WriteSave)->RangeMultiplier(4)->Range(25'000, 800'000)->Complexity()->Unit(benchmark::kMillisecond);

/// A saved map of that many entries, written as its record and read back.
void RecordOfManyEntries(benchmark::State& state) {
  std::map<std::string, int> entries;
  for (int64_t i = 0; i < state.range(0); ++i) entries[fmt::format("key{}", i)] = static_cast<int>(i);
  for ([[maybe_unused]] auto iteration : state)
    benchmark::DoNotOptimize(FromValue<std::map<std::string, int>>(ToValue(entries)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(RecordOfManyEntries)->RangeMultiplier(4)->Range(25'000, 800'000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cinder
