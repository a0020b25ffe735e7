"""The closing lines of the accessibility tests: each failure, then the count ctest logs."""


def verdict(failures):
    """Prints the failures and the closing line; the exit status: 0 when none, 1 else."""
    for failure in failures:
        print("FAIL:", failure)
    print(f"{1 if not failures else 0} passed, {1 if failures else 0} failed")
    return 1 if failures else 0
