#pragma once

#include <filesystem>

class Session;

// Points the Wheels screen at wheels.sqlite beside the run's draws `storeFile` (in the
// data folder of this run), so the program and the renderer find what pentivo-data
// kept too.
void KeepWheelsBeside(Session& session, const std::filesystem::path& storeFile);
