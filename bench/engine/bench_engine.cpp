// Formatting and parsing speed of the engine, reported as time per digit produced or read.
#include "base_engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

using corvane::ConvertFromBase10;
using corvane::ConvertToBase10;

void ReportPerDigit(benchmark::State& state, std::size_t digitsPerCall)
{
    state.counters["per_digit"] = benchmark::Counter(static_cast<double>(digitsPerCall),
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

// value, base, fraction digits; every produced digit counts, trimmed ones included.
void Format(benchmark::State& state, double value, std::int16_t base, std::int16_t digits)
{
    const std::size_t integerDigits = ConvertFromBase10(std::floor(value), base, 1).size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertFromBase10(value, base, digits));
    }
    ReportPerDigit(state, integerDigits + static_cast<std::size_t>(digits));
}

std::string RandomNumeral(std::size_t integerDigits, std::size_t fractionDigits, int base)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, base - 1);
    const auto character = [&] {
        const int v = digit(random);
        return static_cast<char>(v < 10 ? '0' + v : 'A' + v - 10);
    };
    std::string text(1, '1');
    for (std::size_t k = 1; k < integerDigits; ++k) text.push_back(character());
    if (fractionDigits > 0) {
        text.push_back('.');
        for (std::size_t k = 0; k < fractionDigits; ++k) text.push_back(character());
    }
    return text;
}

void Parse(benchmark::State& state, std::size_t integerDigits, std::size_t fractionDigits,
           std::int16_t base)
{
    const std::string numeral = RandomNumeral(integerDigits, fractionDigits, base);
    std::string text;
    for (auto _ : state) {
        text = numeral;
        benchmark::DoNotOptimize(ConvertToBase10(text, base));
    }
    ReportPerDigit(state, integerDigits + fractionDigits);
}

} // namespace

BENCHMARK_CAPTURE(Format, Decimal15, 123.456, 10, 15);
BENCHMARK_CAPTURE(Format, Hex15, 0.1, 16, 15);
BENCHMARK_CAPTURE(Format, Decimal32767, 0.1, 10, 32767);
BENCHMARK_CAPTURE(Format, Ternary32767, 0.1, 3, 32767);
BENCHMARK_CAPTURE(Format, LargestDoubleDecimal, 1.7976931348623157e308, 10, 15);
BENCHMARK_CAPTURE(Parse, Decimal60, 30, 30, 10);
BENCHMARK_CAPTURE(Parse, Base36Integer60, 60, 0, 36);
BENCHMARK_CAPTURE(Parse, Binary1024, 1024, 0, 2);
BENCHMARK_CAPTURE(Parse, DecimalFraction1024, 1, 1023, 10);

BENCHMARK_MAIN();
