// Feeds arbitrary bytes to the import parser: it must never crash, and whatever it
// accepts must be a valid history that survives an export and a second import.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/csv_history.h"

namespace {
std::string FixedDate(int index) {
  return "1991-10-" + std::to_string(index);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CsvParseResult parsed = ParseHistoryCsv(text, FixedDate);
  if (!parsed.Ok()) {
    if (!parsed.Rows.empty()) std::abort();
    return 0;
  }
  if (parsed.Rows.size() < 208 || parsed.Rows.size() > static_cast<std::size_t>(HistoryCapacity))
    std::abort();
  for (const DrawRow& row : parsed.Rows)
    if (!IsValidDraw(row)) std::abort();
  const CsvParseResult again = ParseHistoryCsv(FormatHistoryCsv(parsed.Rows, FixedDate), FixedDate);
  if (!again.Ok() || again.Rows != parsed.Rows) std::abort();
  return 0;
}
