// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the controls whose meaning a sighted
// student takes from colour or from a picture.
#pragma once

#include "controls/controls.h"

#include <QString>

class QWidget;

namespace quiz::ui {

// "Вопрос 3: верно", "Вопрос 3: неверно" or "Вопрос 3: ещё не проверен",
// told by the mark's back colour.
QString progressMarkText(int number, Color backColor);

// A short name and a full description of picture `number` (1..39): the
// description holds every number, letter and label its question needs.
QString pictureName(int number);
QString pictureDescription(int number);

// Gives a progress mark its accessible name and tooltip for its colour.
void describeProgressMark(QWidget *mark, int number, Color backColor);

// An answer option reads as its letter and answer text: "A: диффузией".
void describeAnswerOption(QWidget *option, const QString &letter, const QString &answer);

} // namespace quiz::ui
