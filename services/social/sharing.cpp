/*
 * Fills in the texts for sharing the app or a score and for a feedback mail, and hands them to the
 * platform's share and link functions.
 */
#include "services/social/sharing.h"

#include <fmt/core.h>

#include "engine/platform/address.h"
#include "engine/platform/device.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "services/social/store.h"

namespace services {

using engine::DeviceModel;
using engine::EscapeForAddress;
using engine::OpenLink;
using engine::OperatingSystem;
using engine::Setting;
using engine::Share;

void ShareIntent::shareApp() {
    // The language is appended with "&" because the store address already ends in a query.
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
    // Subject and body are escaped, since their spaces, line breaks and slash would otherwise not
    // survive in a mail address.
    OpenLink(fmt::format("mailto:{}?subject={}&body={}", Setting("feedbackAddress"),
                         EscapeForAddress("FEEDBACK/SUGGESTION"), EscapeForAddress(body)));
}

}  // namespace services
