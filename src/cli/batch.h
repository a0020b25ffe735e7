#pragma once
// The batch mode: one conversion per input line, one answer line per input line, in the
// input's order, streaming with bounded memory.
#include "line_answer.h"

#include <exception>
#include <string>

namespace corvane::cli {

struct BatchSettings {
    std::string codeset;        // the locale encoding of input and output
    unsigned threads = 1;       // converting threads; 1 converts on the calling thread
    bool flushEachLine = false; // write every answer at once (output to a terminal)
};

struct BatchOutcome {
    int readError = 0;          // errno of a failed read, 0 if none
    int writeError = 0;         // errno of a failed write, 0 if none
    std::exception_ptr failure; // what else stopped the run (for example, memory ran out)
};

// Reads lines from inFd until its end (see LineReader) and writes to outFd, for each
// line, its answer line (LineAnswerer::AnswerLine). Output is written in large blocks, and
// always before the program waits for more input, so an interactive partner gets its
// answers. With several threads, blocks of lines are converted side by side and their
// answers written in input order. A line longer than the read buffer is converted piece by
// piece as it comes, after the lines before it are written. Memory stays bounded by a few
// blocks and the longest answer per thread, however long the lines. Converts on fewer
// threads than asked when no more can be had, and on the calling thread when none can.
// When a line cannot be answered (memory runs out), the run stops there: the answers of
// the lines before it are written, each whole, and nothing after them, and the failure
// ends in the outcome. Fails (Failure) where LocaleCodec does, before reading, and
// (std::bad_alloc) when there is no memory to begin.
BatchOutcome RunBatch(int inFd, int outFd, const ConverterFactory& makeConverter,
                      const BatchSettings& settings);

} // namespace corvane::cli
