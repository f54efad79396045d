#pragma once

#include <string_view>
#include <vector>

#include "model/draw_history.h"

// The history the program is delivered with (820 draws), compiled in from
// resources/history.csv.
const std::vector<DrawRow>& DeliveredHistory();

// The CSV text itself, one draw per line, five numbers separated by commas.
std::string_view DeliveredHistoryCsv();

// Loads the delivered history into `history`.
void LoadDeliveredHistory(DrawHistory& history);
