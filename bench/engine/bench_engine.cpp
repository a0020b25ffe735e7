// Formatting and parsing speed of the engine, reported as time per digit produced or read,
// and the convert command as the batch of corvane-cli runs it, per input.
#include "base_command.h"
#include "base_engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using corvane::ConvertFromBase10;
using corvane::ConvertToBase10;

// The rate flag multiplies the digits by the iterations and divides by the time, and kInvert turns
// that digits per second into seconds per digit: 1,000 iterations of 18 digits in 36 µs show as 2
// ns.
void ReportPerDigit(benchmark::State& state, std::size_t digitsPerCall)
{
    state.counters["per_digit"] = benchmark::Counter(static_cast<double>(digitsPerCall),
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

// value, base, fraction digits; every produced digit counts, trimmed ones included.
void Format(benchmark::State& state, double value, std::int16_t base, std::int16_t digits)
{
    // Measured once, outside the timed loop. The floor leaves no fraction, so the text's length
    // stands for the count of integer digits: 3 for 123.456, which with 15 fraction digits makes
    // 18 per call.
    const std::size_t integerDigits = ConvertFromBase10(std::floor(value), base, 1).size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertFromBase10(value, base, digits));
    }
    ReportPerDigit(state, integerDigits + static_cast<std::size_t>(digits));
}

// The numeral starts with 1, so no leading zero shortens the number; the rest is random. An
// integerDigits of 0 still gives that one digit. Bases up to 36 fit the characters: 35 becomes 'A'
// + 25, which is Z.
std::string RandomNumeral(std::size_t integerDigits, std::size_t fractionDigits, int base)
{
    // The fixed seed repeats the same numeral on each run, so timings stay comparable.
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
        // Each iteration starts from a fresh copy, so nothing the call does to text can reach the
        // next one. The copy is timed with the call.
        text = numeral;
        benchmark::DoNotOptimize(ConvertToBase10(text, base));
    }
    ReportPerDigit(state, integerDigits + fractionDigits);
}

// Inputs as a batch brings them: random whole numbers below 2^53 in base from, or numerals
// with a fraction.
std::vector<std::string> CommandInputs(int from, bool fraction)
{
    std::mt19937_64 random(53);
    std::vector<std::string> inputs;
    for (int k = 0; k < 1024; ++k) {
        // Dropping 11 of 64 bits leaves 53, which a double holds exactly.
        const auto value = static_cast<double>(random() >> 11);
        // Dividing by 4096 is exact and leaves at most 12 fraction bits, so 15 places suffice in
        // base 10: 4097 / 4096 is 1.000244140625, 12 places.
        inputs.push_back(ConvertFromBase10(fraction ? value / 4096.0 : value,
                                           static_cast<std::int16_t>(from), 15));
    }
    return inputs;
}

// The command line's form: the lists read once, the output appended to a buffer.
void CommandAppendOutput(benchmark::State& state, int from, int to, bool fraction)
{
    const std::vector<std::string> inputs = CommandInputs(from, fraction);
    corvane::BaseConvertCommand command(std::to_string(from), std::to_string(to), 15);
    std::string out;
    std::size_t k = 0;
    for (auto _ : state) {
        // Clearing keeps the string's capacity, so later iterations append without growing the
        // buffer.
        out.clear();
        benchmark::DoNotOptimize(command.AppendOutput(inputs[k++ % inputs.size()], true, out));
    }
}

// The window's form: one whole command per input.
void CommandRunBaseConvert(benchmark::State& state, int from, int to, bool fraction)
{
    const std::vector<std::string> inputs = CommandInputs(from, fraction);
    const std::string fromText = std::to_string(from);
    const std::string toText = std::to_string(to);
    std::size_t k = 0;
    for (auto _ : state) {
        // The bases go in as text on every call, so any work on them is timed per input, unlike in
        // CommandAppendOutput.
        benchmark::DoNotOptimize(
            corvane::RunBaseConvert(inputs[k++ % inputs.size()], fromText, toText, 15));
    }
}

} // namespace

BENCHMARK_CAPTURE(CommandAppendOutput, WholeDecimalToHex, 10, 16, false);
BENCHMARK_CAPTURE(CommandAppendOutput, WholeHexToDecimal, 16, 10, false);
BENCHMARK_CAPTURE(CommandAppendOutput, FractionDecimalToHex, 10, 16, true);
BENCHMARK_CAPTURE(CommandRunBaseConvert, WholeDecimalToHex, 10, 16, false);
BENCHMARK_CAPTURE(Format, Decimal15, 123.456, 10, 15);
BENCHMARK_CAPTURE(Format, Hex15, 0.1, 16, 15);
// 32767 is the largest value the std::int16_t digits parameter can hold.
BENCHMARK_CAPTURE(Format, Decimal32767, 0.1, 10, 32767);
BENCHMARK_CAPTURE(Format, Ternary32767, 0.1, 3, 32767);
// The largest double has 309 integer digits, so a call counts as 324.
BENCHMARK_CAPTURE(Format, LargestDoubleDecimal, 1.7976931348623157e308, 10, 15);
BENCHMARK_CAPTURE(Parse, Decimal60, 30, 30, 10);
BENCHMARK_CAPTURE(Parse, Base36Integer60, 60, 0, 36);
// With its leading 1 this numeral lies between 2^1023 and 2^1024, the top of a double's range.
BENCHMARK_CAPTURE(Parse, Binary1024, 1024, 0, 2);
BENCHMARK_CAPTURE(Parse, DecimalFraction1024, 1, 1023, 10);

BENCHMARK_MAIN();
