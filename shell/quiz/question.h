// Questions, and the JSON files that hold them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// The fields' names are the JSON keys.
struct Question {
    int id = 0;
    std::string question;
    std::string answer1, answer2, answer3, answer4;
    int right_answer = 0;  // 1 to 4
    std::string explain;
    std::string author;

    // Carried, and not used.
    int difficulty_level = 0;
    std::string type;
    std::string image;
    int total_questions = 0;

    /// Throws if the text is not a question that can be played.
    static Question CreateFromJSON(std::string_view text);
};

/// A whole question file.
struct DataResult {
    int error = 0;
    std::vector<Question> data;

    /// Keeps the questions that are sound. Whatever is not is logged as a fault of `source`.
    static DataResult CreateFromJSON(std::string_view text, std::string_view source);
};

}  // namespace shell
