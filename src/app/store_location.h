#pragma once

#include <filesystem>
#include <string>

#include "base/result.h"

// Where the user's draws are kept: draws.sqlite in the application's data folder
// (XDG_DATA_HOME moves it). The program, the renderer and the data tool all use the
// same application name, so all three read the same file.
std::filesystem::path UserStoreFile();

// Keeps the draws in `folder` instead, for this run (`pentivo --data-dir`); set once at
// start-up, before anything opens the store. An empty path goes back to the default.
void UseDataFolder(const std::filesystem::path& folder);
// Whether a folder was set so.
bool DataFolderChosen();

// Where an output named `path` is written (the end of its links with `follow`), or
// why it may not be (it is a folder, or the user's draws or one of the files beside
// them).
Result<std::filesystem::path> OutputPlace(const std::string& path, bool follow = false);
