#include "dates/date_selection.h"

std::int16_t SelectedDraw = 0;
std::int16_t ArchiveLimit = 0;
std::int16_t EntryRow = 209;
std::int16_t EntryDrawCount = 0;
