/*
 * Counts overlapping holds, raising pressed at the first and released once, when the last ends or
 * disabling cuts them all short.
 */
#include "engine/ui/widget.h"

namespace engine {

void Widget::OnDisable() {
    if (std::exchange(holds_, 0) > 0) released.Raise();
}

void Widget::Hold() {
    if (holds_++ == 0) pressed.Raise();
}

void Widget::LetGo() {
    if (holds_ > 0 && --holds_ == 0) released.Raise();
}

}  // namespace engine
