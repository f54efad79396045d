#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The commands of pentivo-data on the user's store. Each runs under the store's lock,
// prints its report on `out` and returns the exit code: 0 done, 2 refused or failed
// (the reason, one line, on `err`, prefixed "pentivo-data: ").

int RunDataCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

// The text of --help.
std::string DataUsage();

// Why a writing command cannot take the lock `lock` that `holder` holds.
std::string StoreHeldMessage(const std::string& holder, const std::filesystem::path& lock);
