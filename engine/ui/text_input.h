// One line of text that the player types while it is selected.
#pragma once

#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace engine {

class TextInput : public Widget {
public:
    Ref<Text> label;  // aligned left; it holds the text
    Ref<Object> caret;
    Ref<Text> count;  // "n/limit", when there is one; it pulses when a character meets the limit
    int limit = 24;   // characters
    Event<> changed;
    /// The player pressed Return.
    Event<> submitted;

    using Widget::Widget;

    const std::string& text() const { return label->text; }
    void SetText(std::string text);

    bool IsControl() const override { return true; }

private:
    bool TakesKeys() const override { return true; }
    void OnEnable() override { ShowCount(); }
    void OnFrame() override;
    void Type(std::string_view typed);
    void ShowCount();
};

}  // namespace engine
