#pragma once

#include <filesystem>

// Run as root in a folder that another user owns (sudo in the user's own folder), gives
// `path` that folder's owner and group, so that the user's own later runs can still
// replace and remove it. Does nothing otherwise.
void MatchFolderOwner(const std::filesystem::path& path);
