#pragma once

#include <filesystem>
#include <string>

// Where the user's draws are kept: draws.sqlite in the application's data folder
// (XDG_DATA_HOME moves it). The program, the renderer and the data tool all use the
// same application name, so all three read the same file.
std::filesystem::path UserStoreFile();
