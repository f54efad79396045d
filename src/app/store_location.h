#pragma once

#include <filesystem>
#include <string>

#include "base/result.h"

// Where the user's draws are kept: draws.sqlite in the application's data folder
// (XDG_DATA_HOME moves it). The program, the renderer and the data tool all use the
// same application name, so all three read the same file. A run on another folder
// (`pentivo --data-dir DIR`) passes it as `dataFolder`; it is made absolute, so the
// lock and the backups name it whatever the working folder. Empty: the user's own.
std::filesystem::path UserStoreFile(const std::filesystem::path& dataFolder = {});

// Where an output named `path` is written (the end of its links with `follow`), or
// why it may not be (it is a folder, or the draws `storeFile` or one of the files
// beside them).
Result<std::filesystem::path> OutputPlace(const std::string& path,
                                          const std::filesystem::path& storeFile,
                                          bool follow = false);
