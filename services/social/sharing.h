// Telling friends about the app, and writing to its maker.
#pragma once

#include <string>

namespace services {

class ShareIntent {
public:
    static void shareApp();
    static void ShareScore(const std::string& score);
};

class SendMail {
public:
    /// Opens a feedback mail that names the device.
    static void EmailUs();
};

}  // namespace services
