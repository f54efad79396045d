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
  const auto parsed = ParseHistoryCsv(text, FixedDate);
  if (!parsed.Ok()) {
    if (parsed.Error().empty()) std::abort();
    return 0;
  }
  if (parsed->size() < 208 || parsed->size() > static_cast<std::size_t>(HistoryCapacity))
    std::abort();
  for (const DrawRow& row : *parsed)
    if (!IsValidDraw(row)) std::abort();
  const auto again = ParseHistoryCsv(FormatHistoryCsv(*parsed, FixedDate), FixedDate);
  if (!again.Ok() || *again != *parsed) std::abort();
  return 0;
}
