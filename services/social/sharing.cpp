#include "services/social/sharing.h"

#include "engine/platform/device.h"
#include "services/social/store.h"

namespace services {

void ShareIntent::shareApp() {
    Share(fmt::format("Download {} from {}&hl=en", Setting("productName"), StorePageAddress()));
}

void ShareIntent::ShareScore(const std::string& score) {
    Share(fmt::format("I got score {}. Beat me at {}&hl=en", score, StorePageAddress()));
}

void SendMail::EmailUs() {
    const std::string body = fmt::format(
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: {}\n\nOS: "
        "{}\n\n________",
        DeviceModel(), OperatingSystem());
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", Setting("feedbackAddress"),
                         EscapeForAddress("FEEDBACK/SUGGESTION"), EscapeForAddress(body)));
}

}  // namespace services
