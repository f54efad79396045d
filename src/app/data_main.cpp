// pentivo-data: export, import, backups, the change log and undo of the user's draws
// beside the program, which itself takes no command line. Runs without a display.

#include <iostream>
#include <string_view>
#include <vector>

#include "app/data_commands.h"
#include "app/version.h"
#include "app/wheel_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << DataUsage() << "\n" << WheelUsage();
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") return PrintVersion("pentivo-data");
  if (!args.empty() && args[0] == "wheel") return RunWheelCommand(args, std::cout, std::cerr);
  return RunDataCommand(args, std::cout, std::cerr);
}
