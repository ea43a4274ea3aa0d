/*
 * Edits the label's own string, which is the only copy of the text. While the widget is selected,
 * OnFrame passes the frame's typed characters to Type, which rebuilds the text and hands it to
 * SetText; that refreshes the count and raises changed if anything differs.
 */
#include "engine/ui/text_input.h"

#include "engine/animation/motions.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/palette.h"
#include "engine/ui/ui.h"

namespace engine {

void TextInput::SetText(std::string text) {
    if (text == label->text) return;
    label->text = std::move(text);
    ShowCount();
    changed.Raise();
}

void TextInput::OnFrame() {
    const bool hasFocus = Ui::Selected() == object();
    caret->SetActive(hasFocus && std::fmod(Time::FrameClock(), 1) < 0.6);
    if (!hasFocus) return;

    if (!Input::Typed().empty()) Type(Input::Typed());
    caret->SetLocalPosition(Vec2{label->object().localPosition().x + label->layout().extent.x + 3, 0});
    // Comes after Type, so that a listener finds the characters typed in this same frame.
    if (Input::Pressed("Return")) submitted.Raise();
}

void TextInput::Type(std::string_view typed) {
    std::u32string characters;
    // Decoded to whole characters, so that a backspace never leaves part of a UTF-8 sequence and
    // the limit counts characters, not bytes.
    for (std::string_view old = text(); !old.empty();) characters += TakeCharacter(old);
    bool isRefused = false;
    while (!typed.empty()) {
        const char32_t character = TakeCharacter(typed);
        if (character == '\b' && !characters.empty()) characters.pop_back();
        if (character < ' ') continue;
        // Checked for each character in turn: with limit 3 and "abc", a backspace then "de" gives
        // "abd", and the refused e makes the count pulse.
        const bool fits = std::ssize(characters) < limit;
        if (fits) characters += character;
        isRefused |= !fits;
    }

    std::string edited;
    for (const char32_t character : characters) edited += EncodeUtf8(character);
    SetText(std::move(edited));
    if (isRefused && count) Pulse(count->object());
}

void TextInput::ShowCount() {
    if (!count || !label) return;
    int characters = 0;
    for (std::string_view rest = text(); !rest.empty(); ++characters) TakeCharacter(rest);
    count->text = std::to_string(characters) + "/" + std::to_string(limit);
    count->style.fill = characters < limit ? palette::slate.dark : palette::coral.dark;
}

}  // namespace engine
