// main() of quillet-cli: the arguments handed to the command line (cli_run.h).
#include <string>
#include <vector>

#include "app/cli/cli_run.h"

int main(int argc, char** argv) {
  return quillet::cli::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
