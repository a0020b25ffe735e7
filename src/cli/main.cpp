/*
 * Passes the arguments prepared by StartUp to Run and returns its exit status.
 */
#include "run.h"
#include "system.h"

int main(int argc, char** argv) { return corvane::cli::Run(corvane::cli::os::StartUp(argc, argv)); }
