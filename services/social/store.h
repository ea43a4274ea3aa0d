// This app's page in the store.
#pragma once

#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "services/common.h"

namespace services {

inline std::string StorePageAddress() {
    return Setting("storePage") + "?id=" + EscapeForAddress(Setting("applicationId"));
}

inline void OpenStorePage() {
    OpenLink(StorePageAddress());
}

}  // namespace services
