// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "speech/descriptions.h"

#include <QWidget>

namespace quiz::ui {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void describePicture(QWidget *picture, int number)
{
    picture->setAccessibleName(fromUtf8(speech::pictureName(number)));
    picture->setAccessibleDescription(fromUtf8(speech::pictureDescription(number)));
}

void describeProgressMark(QWidget *mark, int number, Color backColor)
{
    const QString text = fromUtf8(speech::progressMarkText(number, backColor));
    mark->setAccessibleName(text);
    mark->setToolTip(text);
}

void describeAnswerOption(QWidget *option, char letter, std::string_view answer)
{
    option->setAccessibleName(fromUtf8(speech::answerOptionName(letter, answer)));
}

} // namespace quiz::ui
