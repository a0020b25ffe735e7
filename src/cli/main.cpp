/*
 * Hands the arguments to corvane::cli::Main, whose result becomes the exit status.
 */
#include "run.h"

int main(int argc, char** argv) { return corvane::cli::Main(argc, argv); }
