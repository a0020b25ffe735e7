#include "run.h"

#include <clocale>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    return corvane::cli::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
