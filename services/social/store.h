// This app's page in the store.
#pragma once

#include <string>

#include "engine/platform/address.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"

namespace services {

inline std::string StorePageAddress() {
    return engine::Setting("storePage") + "?id=" + engine::EscapeForAddress(engine::Setting("applicationId"));
}

inline void OpenStorePage() {
    engine::OpenLink(StorePageAddress());
}

}  // namespace services
