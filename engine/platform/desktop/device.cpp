#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/core/time.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

/// Whether an interface other than the loopback is connected and has an address. It sends nothing.
bool HasConnection() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        found = connected && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

/// Spares the system a question in every frame.
class ConnectionWatch {
public:
    bool Connected() {
        if (Time::FrameClock() >= nextLook_) {
            connected_ = HasConnection();
            nextLook_ = Time::FrameClock() + secondsBetweenLooks;
        }
        return connected_;
    }

private:
    static constexpr double secondsBetweenLooks = 2;

    double nextLook_ = 0;
    bool connected_ = false;
};

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

bool IsOnline() {
    const std::string network = Setting("network");
    return network == "detect" ? RunState<ConnectionWatch>().Connected() : network == "online";
}

std::string DeviceModel() {
    return fmt::format("PC ({})", SystemNames().machine);
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

void KeepScreenAwake() {
    if (!desktop::Options().headless) SDL_DisableScreenSaver();
}

void LockScreen() {}  // a desktop's session is not a game's to lock

bool LaunchApp(std::string_view /*package*/) {
    return false;  // no phone app is installed on a desktop
}

}  // namespace engine
