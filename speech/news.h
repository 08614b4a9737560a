// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after a click, and where the keyboard focus
// goes when the click hid or locked the control that had it. Every shell
// tells the same news and moves the focus the same way.
#pragma once

#include "window/window_state.h"

#include <optional>
#include <string>

namespace quiz::speech {

using window::WindowState;

// The news of one click, from the window before and after it: the verdict
// a progress mark has just taken, the question that has come up with its
// number (its units said as words, spokenText), and the picture that has
// come on top with its description: "Вопрос 1: верно. Вопрос 2: <question>.
// Рисунок: <description>". Empty when nothing a student must hear has
// changed.
std::string newsAfterClick(const WindowState &before, const WindowState &after);

// What a picture says when it comes on top: its description, after its
// name where the description does not begin with it.
std::string pictureNews(int number);

// A button whose caption changed under the focus is not announced again by
// every screen reader: «Кнопка «начать» теперь «ввод». », for each shown
// button renamed; empty when none was.
std::string renamedButtonNews(const WindowState &before, const WindowState &after);

// Where the focus must go because the click hid or disabled `focused` (or
// the focus is nowhere): the level choice first, the level already chosen
// (selected in `state`) before the others, then whichever button can be
// pressed. Nothing where the focus can stay or no control can take it.
std::optional<Control> focusAfterClick(const WindowState &state, std::optional<Control> focused);

} // namespace quiz::speech
