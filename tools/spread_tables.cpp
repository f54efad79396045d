// Writes the spread tallies of the Chance Check's span lengths as C++ source: the
// same SimulateSpreads the program runs, with its seed, so the built tables are what
// the program would simulate (tests/stats checks them against it). Run by the build:
//   spread_tables OUT.cpp

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "stats/spread_simulation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: spread_tables OUT.cpp\n";
    return 2;
  }
  std::string text =
      "// Made by tools/spread_tables.cpp when the program is built; do not edit.\n"
      "#include \"stats/spread_simulation.h\"\n\nnamespace {\n";
  std::string rows;
  for (int draws : BuiltSpreadDraws) {
    const std::vector<int> tally = SimulateSpreads(draws, SpreadHistories, SpreadSeed);
    const std::string name = "Tally" + std::to_string(draws);
    text += "constexpr int " + name + "[] = {";
    for (std::size_t s = 0; s < tally.size(); ++s)
      text += (s % 16 == 0 ? "\n    " : " ") + std::to_string(tally[s]) + ",";
    text += "\n};\n";
    rows += "    {" + std::to_string(draws) + ", " + name + "},\n";
  }
  text +=
      "}  // namespace\n\nconst BuiltSpreadTable BuiltSpreadTables[std::size(BuiltSpreadDraws)] = "
      "{\n" +
      rows + "};\n";
  const std::string temporary = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      std::cerr << "spread_tables: cannot write " << temporary << "\n";
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[1]) != 0) {
    std::cerr << "spread_tables: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
