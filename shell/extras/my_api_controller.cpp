/*
 * Reads the app's server record from JSON and keeps a single controller alive across scenes. The
 * static calls go through that instance and do nothing, or answer false, while there is none.
 */
#include "shell/extras/my_api_controller.h"

#include "engine/core/object.h"
#include "engine/platform/settings.h"
#include "shell/json_fields.h"
#include "shell/m_settings.h"

namespace shell {

using engine::Setting;

ApiDataModel ApiDataModel::CreateFromJSON(std::string_view text) {
    // Text that is not valid JSON makes the parse throw, so no half-filled record is returned.
    const nlohmann::json record = nlohmann::json::parse(text);
    ApiDataModel data;
    ReadField(record, "redirectCode", data.redirectCode);
    ReadField(record, "currentVersionCode", data.currentVersionCode);
    ReadField(record, "redirectUrl", data.redirectUrl);
    ReadField(record, "redirectDesc", data.redirectDesc);
    ReadField(record, "useAdmob", data.useAdmob);
    return data;
}

std::string MyAPIController::GET_DATA_URL() {
    return Setting("appDataServer") + "/zabel/appdata";
}

void MyAPIController::OnCreate() {
    // A later controller destroys its own object and leaves the first in charge.
    if (instance) return object().Destroy();
    instance = this;
    object().Persist();
}

// Needs both a positive redirect code and an older app: version 12 is redirected when the record
// says 13, but not when it says 12.
bool MyAPIController::IsRedirect() {
    return instance && instance->apiData.redirectCode > 0 &&
           MSettings::VERSION_CODE < instance->apiData.currentVersionCode;
}

void MyAPIController::ShowBanner() {
    if (instance) instance->ShowBannerAds();
}

void MyAPIController::HideBanner() {
    if (instance) instance->HideBannerAds();
}

void MyAPIController::ShowFullByCount() {
    if (instance) instance->ShowFullAdsByCount();
}

void MyAPIController::ShowFullAdsByCount() {
    if (apiData.useAdmob >= 0 && playCount <= 4) ++playCount;
}

}  // namespace shell
