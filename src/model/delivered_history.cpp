/*
 * Parses the compiled-in CSV text into draws on the first call and hands out the same vector from
 * then on; loading copies it into a history.
 */
#include "model/delivered_history.h"

#include <cstdlib>

std::string_view DeliveredHistoryCsvText();

std::string_view DeliveredHistoryCsv() {
  return DeliveredHistoryCsvText();
}

const std::vector<DrawRow>& DeliveredHistory() {
  // The compiled-in text was checked when it was generated; parse it once.
  static const std::vector<DrawRow> rows = [] {
    std::vector<DrawRow> out;
    std::string_view text = DeliveredHistoryCsvText();
    DrawRow row{};
    std::size_t field = 0;
    int value = 0;
    bool inNumber = false;
    for (char c : text) {
      if (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        inNumber = true;
      } else if (c == ',' || c == '\n') {
        // inNumber tells an empty field from a number; values after the fifth are dropped.
        if (inNumber && field < row.size()) row[field++] = static_cast<std::uint8_t>(value);
        value = 0;
        inNumber = false;
        if (c == '\n' && field == row.size()) {
          out.push_back(row);
          field = 0;
        } else if (c == '\n') {
          // A line with fewer than five numbers is dropped.
          field = 0;
        }
      }
    }
    // Takes in a last line without a newline; after a newline field is 0 and nothing is added.
    if (inNumber && field < row.size()) row[field++] = static_cast<std::uint8_t>(value);
    if (field == row.size()) out.push_back(row);
    return out;
  }();
  return rows;
}

void LoadDeliveredHistory(DrawHistory& history) {
  history.Load(DeliveredHistory());
}
