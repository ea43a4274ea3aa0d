// The phone's services as the frame loop sees them. They end with the run.
#pragma once

namespace engine {

struct RunOptions;

/// Reads the settings and the preferences, ahead of the first scene.
void StartPlatform(const RunOptions& options);

/// Once a frame, also while the app is covered: moves downloads on and delivers the services' answers.
void UpdatePlatform();

/// Gives the system back the memory that the scenes just closed have freed, which would otherwise stay with the app.
void ReturnFreedMemory();

/// After the last scene has closed: saves what could not be saved before, if it can be done in a moment.
void StopPlatform();

}  // namespace engine
