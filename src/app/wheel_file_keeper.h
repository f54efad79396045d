#pragma once

class Session;

// Points the Wheels screen at wheels.sqlite beside the user's draws (the data folder
// of this run), so the program and the renderer find what pentivo-data kept too.
void KeepWheelsInUserFolder(Session& session);
