// The game services: signing in, and the boards of best scores.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Leaderboards {
public:
    /// Called in a later frame, perhaps in another scene: what it holds of a scene must be a Ref.
    using Callback = std::function<void(bool succeeded)>;

    static bool SignedIn();
    /// Fails while the device is offline.
    static void SignIn(Callback done);

    // These need the player to be signed in.
    static void ReportScore(const std::string& boardId, int score, Callback done);
    static void Show(const std::string& boardId);
    static void ShowAll();
};

}  // namespace engine
