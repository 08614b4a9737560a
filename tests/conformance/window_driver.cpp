// SPDX-License-Identifier: GPL-3.0-or-later
// The real desktop window, driven from outside one request at a time, so
// that the shell tests play the same rows on it as on the page. Runs
// ui::Form1 in Qt's offscreen platform; reads one JSON object a line on
// standard input and answers each with one JSON line on standard output:
//
//   {"do": "click", "control": "Command3"}  a mouse click at the control's middle
//   {"do": "key", "key": "Tab", "shift": false}  Tab, Space, Enter, Up, Down, Left, Right
//   {"do": "read"}                          nothing done, only read
//   {"do": "restart"}                       a window just opened, in place of this one
//
// Every answer is {"seen": …, "heard": …} after the request, or
// {"error": "…"} where it could not be carried out. "seen" is what a student
// sees (every control shown, enabled, its caption, colours, selection; the
// picture at the picture box's middle); "heard" is what a screen reader is
// given, read through the same QAccessible objects AT-SPI serves: the tree,
// the news last told, the focus.
#include "tests/support/requirements/requirements.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

using quiz::ui::Form1;

QString rgb(const QColor &c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString captionOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return {};
}

QJsonObject seenControl(const QWidget *widget)
{
    // The colours the widget is drawn in now: a locked one in its greys.
    const QPalette &palette = widget->palette();
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    QJsonObject seen{{"shown", widget->isVisible()},
                     {"enabled", widget->isEnabled()},
                     {"caption", captionOf(widget)},
                     {"back", rgb(palette.color(group, widget->backgroundRole()))},
                     {"fore", rgb(palette.color(group, widget->foregroundRole()))}};
    if (auto *button = qobject_cast<const QAbstractButton *>(widget);
        button && button->isCheckable())
        seen["selected"] = button->isChecked();
    return seen;
}

QString roleWord(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Grouping:
        return "group";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::Button:
        return "button";
    case QAccessible::Graphic:
        return "image";
    case QAccessible::StaticText:
        return "text";
    case QAccessible::Window:
        return "window";
    default:
        return QStringLiteral("role %1").arg(int(role));
    }
}

// The tree below `face`, depth first, as a screen reader walks it: every
// object with its control's name, role, name, description and state.
void walk(QAccessibleInterface *face, QJsonArray &nodes)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        const QAccessible::State state = child->state();
        nodes.append(QJsonObject{
            {"control", child->object() ? child->object()->objectName() : QString()},
            {"role", roleWord(child->role())},
            {"name", child->text(QAccessible::Name)},
            {"description", child->text(QAccessible::Description)},
            {"invisible", bool(state.invisible)},
            {"disabled", bool(state.disabled)},
            {"checked", bool(state.checked)},
        });
        walk(child, nodes);
    }
}

class Driver {
public:
    Driver() { restart(); }

    void restart()
    {
        form_ = std::make_unique<Form1>();
        form_->show();
        if (!QTest::qWaitForWindowActive(form_.get()))
            qFatal("the window did not become active");
        news_.clear();
    }

    // An error message, or nothing where the request was carried out.
    QString carryOut(const QJsonObject &request)
    {
        const QString what = request["do"].toString();
        if (what == "click")
            return click(request["control"].toString());
        if (what == "key")
            return key(request["key"].toString(), request["shift"].toBool());
        if (what == "restart")
            restart();
        else if (what != "read")
            return QStringLiteral("no such request: \"%1\"").arg(what);
        return {};
    }

    QJsonObject read() const
    {
        QJsonObject controls;
        for (QWidget *widget : form_->findChildren<QWidget *>()) {
            if (!widget->objectName().isEmpty())
                controls[widget->objectName()] = seenControl(widget);
        }
        const QWidget *top = form_->childAt(quiz::test::requirements::kPictureCentre);
        const QWidget *focus = QApplication::focusWidget();
        QJsonArray tree;
        walk(QAccessible::queryAccessibleInterface(form_.get()), tree);
        return QJsonObject{
            {"seen", QJsonObject{{"controls", controls},
                                 {"top", top ? top->objectName() : QString("nothing")}}},
            {"heard", QJsonObject{{"tree", tree},
                                  {"news", news_},
                                  {"focus", focus ? focus->objectName() : QString("nothing")}}},
        };
    }

private:
    QString click(const QString &name)
    {
        auto *target = form_->findChild<QWidget *>(name);
        if (!target)
            return QStringLiteral("the window has no control named \"%1\"").arg(name);
        if (!target->isVisible())
            return QStringLiteral("%1 is not shown, so it cannot be clicked").arg(name);
        const QPoint middle = target->mapTo(form_.get(), target->rect().center());
        const QWidget *hit = form_->childAt(middle);
        if (hit != target && !target->isAncestorOf(hit))
            return QStringLiteral("the middle of %1 is covered by %2")
                .arg(name, hit ? hit->objectName() : QString("nothing"));
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, middle);
        afterInput();
        return {};
    }

    QString key(const QString &name, bool shift)
    {
        static const QHash<QString, Qt::Key> keys{
            {"Tab", Qt::Key_Tab},    {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return},
            {"Up", Qt::Key_Up},      {"Down", Qt::Key_Down},   {"Left", Qt::Key_Left},
            {"Right", Qt::Key_Right}};
        if (!keys.contains(name))
            return QStringLiteral("no such key: \"%1\"").arg(name);
        QTest::keyClick(form_->windowHandle(), keys[name],
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
        afterInput();
        return {};
    }

    // A click that tells nothing leaves the news a screen reader last heard.
    void afterInput()
    {
        QCoreApplication::processEvents();
        if (!form_->screenReaderNews().isEmpty())
            news_ = form_->screenReaderNews();
    }

    std::unique_ptr<Form1> form_;
    QString news_;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quiz::ui::applyAppearance();
    Driver driver;
    std::string line;
    while (std::getline(std::cin, line)) {
        QJsonParseError problem{};
        const QJsonDocument request =
            QJsonDocument::fromJson(QByteArray::fromStdString(line), &problem);
        QJsonObject answer;
        if (!request.isObject())
            answer["error"] = "not a JSON object: " + problem.errorString();
        else if (const QString error = driver.carryOut(request.object()); !error.isEmpty())
            answer["error"] = error;
        else
            answer = driver.read();
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString()
                  << std::endl;
    }
    return 0;
}
