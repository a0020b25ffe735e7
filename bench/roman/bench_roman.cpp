// Speed of the Roman numeral routines on the largest argument and its numeral of
// 2,147,490 characters, alone and inside the window's command.
#include "roman.h"
#include "roman_command.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

void ToRomanLargest(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(corvane::ToRoman(kLargest));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2'147'490);
}
BENCHMARK(ToRomanLargest)->Unit(benchmark::kMillisecond);

void ToRomanSmall(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(corvane::ToRoman(3888));
}
BENCHMARK(ToRomanSmall);

void ToArabicLargest(benchmark::State& state)
{
    const std::string numeral = corvane::ToRoman(kLargest);
    for (auto _ : state) benchmark::DoNotOptimize(corvane::ToArabic(numeral));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * numeral.size()));
}
BENCHMARK(ToArabicLargest)->Unit(benchmark::kMillisecond);

void ToArabicLowerCaseLargest(benchmark::State& state)
{
    const std::string numeral = std::string(2'147'483, 'm') + "dcxlvii";
    for (auto _ : state) benchmark::DoNotOptimize(corvane::ToArabic(numeral));
}
BENCHMARK(ToArabicLowerCaseLargest)->Unit(benchmark::kMillisecond);

// The command as the window runs it: copy, upper case, convert.
// A text of the same length without long runs: every character takes the letter path.
void ToArabicShortNumerals(benchmark::State& state)
{
    std::string numerals;
    while (numerals.size() < 2'147'490) numerals += "MCMXCIX ";
    for (auto _ : state) benchmark::DoNotOptimize(corvane::ToArabic(numerals));
}
BENCHMARK(ToArabicShortNumerals)->Unit(benchmark::kMillisecond);

void CommandArabicToRomanLargest(benchmark::State& state)
{
    const std::string input = "2147483647";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            corvane::RunRomanConvert(input, corvane::kNotationArabic, corvane::kNotationRoman));
}
BENCHMARK(CommandArabicToRomanLargest)->Unit(benchmark::kMillisecond);

void CommandRomanToArabicLargest(benchmark::State& state)
{
    const std::string input = corvane::ToRoman(kLargest);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            corvane::RunRomanConvert(input, corvane::kNotationRoman, corvane::kNotationArabic));
}
BENCHMARK(CommandRomanToArabicLargest)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
