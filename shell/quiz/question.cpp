/*
 * Turns JSON text into questions through two tables that pair each key with a member; loops over
 * them read a record, and a second pass over the texts checks it. A single question passes its
 * fault to the caller as an exception. A whole file catches faults at two levels: one outside the
 * records leaves the list empty, while one in a record costs that record alone.
 */
#include "shell/quiz/question.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "shell/json_fields.h"

namespace shell {

using engine::LogError;
using engine::Trim;

namespace {

using nlohmann::json;

constexpr std::pair<const char*, int Question::*> numbers[] = {
    {"id", &Question::id},
    {"right_answer", &Question::right_answer},
    {"difficulty_level", &Question::difficulty_level},
    {"total_questions", &Question::total_questions},
};

struct TextField {
    const char* key;
    std::string Question::*field;
    bool shown = false;  // on the question screen, where a blank one cannot be played
};

constexpr TextField texts[] = {
    {"question", &Question::question, true},
    {"answer1", &Question::answer1, true},
    {"answer2", &Question::answer2, true},
    {"answer3", &Question::answer3, true},
    {"answer4", &Question::answer4, true},
    {"explain", &Question::explain},
    {"author", &Question::author},
    {"type", &Question::type},
    {"image", &Question::image},
};

Question ReadQuestion(const json& record) {
    Question question;
    for (const auto& [key, field] : numbers) ReadField(record, key, question.*field);
    for (const auto& [key, field, shown] : texts) ReadField(record, key, question.*field);
    // A right_answer left at its default 0 stops here; the answer buttons send 1 to 4.
    if (question.right_answer < 1 || question.right_answer > 4) throw std::runtime_error("right_answer is not 1 to 4");
    for (const auto& [key, field, shown] : texts) {
        // An answer3 of two spaces trims to nothing and throws "it has no answer3".
        if (shown && Trim(question.*field).empty()) throw std::runtime_error(fmt::format("it has no {}", key));
    }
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
    // With a bad second record out of three, the log names record 2 and data holds the first and
    // third, so positions in data can differ from the file's.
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
