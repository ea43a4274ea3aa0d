// Running the sound tools.
#include "tools/bake/process.h"

#include <glib.h>

namespace bake {

// Starts programs directly from a word list, failing with their joined output and error text on a
// nonzero wait status, and gives each Scratch its own fresh folder, deleted with its contents on
// destruction.
std::string Run(const Words& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    g_autofree char* out = nullptr;
    g_autofree char* err = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                      &error)) {
        Fail("{}", error->message);
    }
    const std::string printed = std::string(out) + err;
    if (status != 0) Fail("{} failed: {}", command[0], printed);
    return printed;
}

Scratch::Scratch() {
    g_autoptr(GError) error = nullptr;
    g_autofree char* folder = g_dir_make_tmp("bake-XXXXXX", &error);
    if (!folder) Fail("{}", error->message);
    folder_ = folder;
}

Scratch::~Scratch() {
    // The overload that takes an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace bake
