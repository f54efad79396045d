#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// pentivo-data's commands on the player's tickets and the prize table: "tickets add",
// "list", "remove", "import", "export", "check" and "prizes set", "show". Each runs
// under the store's lock as the draw commands do, prints on `out` and returns 0, or 2
// with the reason on `err`; a refused command changes nothing.
bool IsTicketCommand(std::string_view command);
int RunTicketCommand(const std::vector<std::string_view>& args, std::ostream& out,
                     std::ostream& err);

// Their part of --help.
std::string TicketUsage();
