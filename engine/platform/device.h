// The device that the app runs on, and the other apps on it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the internet can be reached in any way.
bool IsOnline();

std::string DeviceModel();
std::string OperatingSystem();

/// From now on the screen does not go to sleep for lack of input.
void KeepScreenAwake();
/// Asks the device to lock its screen. It may decline.
void LockScreen();

/// False if no app with that package name is installed.
bool LaunchApp(std::string_view package);

}  // namespace engine
