// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the controls whose meaning a sighted
// student takes from colour or from a picture. All texts are UTF-8.
#pragma once

#include "controls/controls.h"

#include <string>
#include <string_view>

namespace quiz::speech {

// "Вопрос 3: верно", "Вопрос 3: неверно" or "Вопрос 3: ещё не проверен",
// told by the mark's back colour.
std::string progressMarkText(int number, Color backColor);

// A short name and a full description of picture `number` (1..kPictureCount): the
// description holds every number, letter and label its question needs.
std::string pictureName(int number);
std::string_view pictureDescription(int number);

// A question's or an answer's text as it must be heard: a unit sign after a
// number is said as its word, in the form the number takes ("2500 Дж":
// "2500 джоулей", "температура 270 К": "температура 270 кельвинов", "22 %":
// "22 процента", "4,2 Дж": "4,2 джоуля", "массой 1 кг": "массой 1
// килограмм"). A speech engine reads a lone "К" as the preposition and "Дж"
// or "кг" letter by letter. The shown text itself stays as it is.
std::string spokenText(std::string_view shown);

// An answer as it must be heard: as spokenText, and a segment of a graph,
// which the answer names by its two end points ("AB"), as «участок AB», the
// words the picture's description names it by. Alone, a speech engine takes
// the two letters for an English word (espeak-ng's Russian voice says "ab"
// and "də" for "AB" and "DE"); after a Russian word it spells them.
std::string spokenAnswer(std::string_view shown);

// An answer option reads as its letter and its answer as heard:
// "A: диффузией", "B: 2500 джоулей", "D: участок DE"; with no answer shown, as its letter
// alone.
std::string answerOptionName(char letter, std::string_view answer);

} // namespace quiz::speech
