#include "shell/quiz/question.h"

#include "shell/common.h"
#include "shell/json_fields.h"

namespace shell {
namespace {

using nlohmann::json;

constexpr std::pair<const char*, int Question::*> numbers[] = {
    {"id", &Question::id},
    {"right_answer", &Question::right_answer},
    {"difficulty_level", &Question::difficulty_level},
    {"total_questions", &Question::total_questions},
};

constexpr std::pair<const char*, std::string Question::*> texts[] = {
    {"question", &Question::question}, {"answer1", &Question::answer1}, {"answer2", &Question::answer2},
    {"answer3", &Question::answer3},   {"answer4", &Question::answer4}, {"explain", &Question::explain},
    {"author", &Question::author},     {"type", &Question::type},       {"image", &Question::image},
};

Question ReadQuestion(const json& record) {
    Question question;
    for (const auto& [key, field] : numbers) ReadField(record, key, question.*field);
    for (const auto& [key, field] : texts) ReadField(record, key, question.*field);
    if (question.right_answer < 1 || question.right_answer > 4) throw std::runtime_error("right_answer is not 1 to 4");
    return question;
}

}  // namespace

Question Question::CreateFromJSON(std::string_view text) {
    return ReadQuestion(json::parse(text));
}

DataResult DataResult::CreateFromJSON(std::string_view text, std::string_view source) {
    DataResult result;
    json file;
    try {
        file = json::parse(text);
        if (!file.contains("data") || !file["data"].is_array()) throw std::runtime_error("it has no list \"data\"");
        ReadField(file, "error", result.error);
    } catch (const std::exception& fault) {
        LogError("{} is malformed: {}", source, fault.what());
        return result;
    }

    const json& records = file["data"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        try {
            result.data.push_back(ReadQuestion(records[i]));
        } catch (const std::exception& fault) {
            LogError("{}: leaving out record {}: {}", source, i + 1, fault.what());
        }
    }
    return result;
}

}  // namespace shell
