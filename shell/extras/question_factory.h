// The reader of an older question format, which the quiz no longer uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct QuestionModel {
    int id = 0;
    std::string question, a, b, c, d, answer, plainA, plainB, plainC, plainD, author;
};

class QuestionFactory {
public:
    static std::vector<QuestionModel>& questionList();

    /// Appends each element of a JSON array that is itself an array of the twelve fields, in their order.
    static void Init(std::string_view text);
    static void Shuffle();
};

}  // namespace shell
