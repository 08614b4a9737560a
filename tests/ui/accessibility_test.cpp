// SPDX-License-Identifier: GPL-3.0-or-later
// What a student who cannot see colours or pictures, or has no mouse, gets
// from the real window: accessible names, descriptions and tooltips, and a
// complete run taken with the keyboard alone.
#include "speech/descriptions.h"
#include "tests/support/requirements/requirements.h"
#include "tests/support/shell/window_controls.h"
#include "ui/appearance.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

using quiz::ui::Form1;

namespace {

using quiz::test::nameOf;
using quiz::test::requirements::kKey;
using quiz::test::requirements::kPictureCentre;

// A widget without an accessible interface yields an empty string, indistinguishable here from an
// empty name.
QString accessible(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString();
}

// The speech module's description is read as UTF-8 so that it compares directly with the
// accessible interface's text.
QString description(int picture)
{
    return QString::fromUtf8(quiz::speech::pictureDescription(picture));
}

} // namespace

// QtTest runs init before and cleanup after every test function and every data row, so each test
// starts from a newly built, shown and active window.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressMarksSayTheirVerdict();
    void everyControlHasAName();
    void answerOptionsReadTheirAnswer();
    void picturesDescribeTheirData_data();
    void picturesDescribeTheirData();
    void wholeRunByKeyboard_data();
    void wholeRunByKeyboard();
    void windowReadsTopToBottom();
    void onePictureObjectTellsThePictureOnTop_data();
    void onePictureObjectTellsThePictureOnTop();
    void hiddenControlsAreNotShowing();
    void markTooltipIsNotReadTwice();
    void focusLeavesControlsThatHideOrLock_data();
    void focusLeavesControlsThatHideOrLock();
    void eachClickTellsWhatChanged();

private:
    QWidget *widget(const QString &name) const { return quiz::test::controlNamed(*form_, name); }
    QString text(quiz::Control label) const
    {
        return static_cast<QLabel *>(form_->control(label))->text();
    }
    // The click is sent to the window at the target's centre in form coordinates, so it lands on
    // whatever widget lies there, as a user's click would, rather than being delivered to the
    // target directly.
    void click(const QString &name)
    {
        QWidget *target = widget(name);
        QVERIFY2(target, qPrintable(name));
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(form_.get(), target->rect().center()));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form_->windowHandle(), key, modifiers);
    }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Presses Tab until the focus is on a control `wanted` accepts.
    bool tabTo(const std::function<bool(const QString &)> &wanted)
    {
        // Twelve presses bound the search, so a control the focus never reaches ends in one last
        // check instead of an endless loop.
        for (int presses = 0; presses < 12; ++presses) {
            if (wanted(focused()))
                return true;
            key(Qt::Key_Tab);
        }
        return wanted(focused());
    }

    std::unique_ptr<Form1> form_;
};

// Keys are sent to the window handle, so the window must be active before any test types.
void AccessibilityTest::init()
{
    quiz::ui::applyAppearance();
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void AccessibilityTest::cleanup() { form_.reset(); }

// "Ok", level 1, then "начать" shows question 1; the next two presses judge questions 1 and 2 with
// answer A still selected, leaving mark 3 shown but unjudged.
void AccessibilityTest::progressMarksSayTheirVerdict()
{
    click("Command3");
    click("Option1");
    click("Command2");
    click("Option4"); // A: right for question 1
    click("Command2");
    click("Command2"); // A again: wrong for question 2

    const QStringList expected{"Вопрос 1: верно", "Вопрос 2: неверно", "Вопрос 3: ещё не проверен"};
    for (int k = 1; k <= 3; ++k) {
        QWidget *mark = widget(nameOf(quiz::progressMark(k)));
        QCOMPARE(accessible(mark, QAccessible::Name), expected[k - 1]);
        QCOMPARE(mark->toolTip(), expected[k - 1]);
    }
    // The captions and colours stay what they were.
    QCOMPARE(qobject_cast<QLabel *>(widget("Label6"))->text(), QString("1"));

    // Eight more presses make eleven in all, which ends the run and unlocks "оценка"; grading
    // resets the marks, so mark 1 reads unjudged again.
    for (int k = 3; k <= 10; ++k)
        click("Command2");
    click("Command1");
    QCOMPARE(widget("Label6")->toolTip(), QString("Вопрос 1: ещё не проверен"));
}

void AccessibilityTest::everyControlHasAName()
{
    click("Command3");
    click("Option2");
    click("Command2");
    // Unnamed widgets, Label16 and anything hidden within the window are skipped; every other
    // control must have a non-empty accessible name, checked after a level-2 run has started so
    // the question controls carry their captions.
    for (QWidget *control : form_->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName() == "Label16" ||
            !control->isVisibleTo(form_.get()))
            continue;
        const QString name = accessible(control, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(accessible(widget("Command2"), QAccessible::Name), QString("ввод"));
    QCOMPARE(accessible(widget("Option2"), QAccessible::Name), QString("средний"));
    // Image15 is the picture of level 2, question 1.
    QCOMPARE(accessible(widget("Image15"), QAccessible::Name), QString("Рисунок к вопросу 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(widget("Image15"))->role(),
             QAccessible::Graphic);
}

void AccessibilityTest::answerOptionsReadTheirAnswer()
{
    // Before any question an answer option reads its bare letter; once texts are loaded it reads
    // the letter, a colon and its answer label's text.
    QCOMPARE(accessible(widget("Option4"), QAccessible::Name), QString("A"));
    click("Command3");
    click("Option3");
    click("Command2");
    for (int letter = 0; letter < 4; ++letter) {
        const QString answer =
            qobject_cast<QLabel *>(widget(QString("Label%1").arg(2 + letter)))->text();
        QCOMPARE(accessible(widget(QString("Option%1").arg(4 + letter)), QAccessible::Name),
                 QString(QChar('A' + letter)) + ": " + answer);
    }
    // Question 8 answers in kilojoules: the window shows the sign, a screen
    // reader hears the word.
    for (int question = 2; question <= 8; ++question)
        click("Command2");
    // Seven presses after question 1 bring level 3 to question 8.
    const QStringList shown{"5 кДж", "9 кДж", "13 кДж", "17 кДж"};
    const QStringList heard{"A: 5 килоджоулей", "B: 9 килоджоулей", "C: 13 килоджоулей",
                            "D: 17 килоджоулей"};
    for (int letter = 0; letter < 4; ++letter) {
        QCOMPARE(qobject_cast<QLabel *>(widget(QString("Label%1").arg(2 + letter)))->text(),
                 shown[letter]);
        QCOMPARE(accessible(widget(QString("Option%1").arg(4 + letter)), QAccessible::Name),
                 heard[letter]);
    }
}

// Each row's tag is the name of the picture widget, which the test looks up; every mention must
// appear in that picture's name or description.
void AccessibilityTest::picturesDescribeTheirData_data()
{
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("Image2") << QStringList{"Простой уровень", "три балла",
                                           "от восьми до десяти — оценка 3"};
    QTest::newRow("Image4") << QStringList{"пять баллов", "девять или десять — оценка 5"};
    // Units and signs as they are said, since a speech engine reads the written ones wrongly.
    QTest::newRow("Image9") << QStringList{"500 джоулей на килограмм-градус Цельсия",
                                           "т1, — 20 градусов Цельсия",
                                           "т2, — 25 градусов Цельсия"};
    QTest::newRow("Image12") << QStringList{"Q = ΔU + A", "ку равно дельта у плюс а"};
    QTest::newRow("Image14") << QStringList{"от надписи вверху: Т1 = 200 кельвинов",
                                            "Т2 = 20 кельвинов"};
    QTest::newRow("Image19") << QStringList{"чугуна — 540 джоулей на килограмм-градус Цельсия",
                                            "стали — 500 джоулей на килограмм-градус Цельсия",
                                            "m₁ = m₂: массы шаров равны"};
    QTest::newRow("Image20") << QStringList{"деления: минус 50, 0, 50, 100", "Участок AB",
                                            "Участок BC", "Участок CD",
                                            "Участок DE: температура не меняется, 100 градусов"};
    QTest::newRow("Image24") << QStringList{"17,2 мегаджоуля", "2 килограмма",
                                            "43 мегаджоуля на килограмм"};
    QTest::newRow("Image26") << QStringList{"стакан 1 — 100 градусов Цельсия",
                                            "стакан 2 — 373 кельвина",
                                            "стакан 3 — 212 градусов Фаренгейта"};
    QTest::newRow("Image29") << QStringList{"0,5 килокалории", "2100 джоулей"};
    QTest::newRow("Image30") << QStringList{"точки 1 до точки 2", "в точке 3", "до точки 4"};
    QTest::newRow("Image31") << QStringList{"Прямая 1", "самая пологая",
                                            "4, фиолетовая, самая крутая"};
    QTest::newRow("Image32") << QStringList{"при давлении 3 килопаскаля",
                                            "точки А, где объём 1 кубический метр",
                                            "точки В, где объём 4 кубических метра"};
    QTest::newRow("Image33") << QStringList{"впуск воздуха", "адиабатное сжатие (впрыск топлива)",
                                            "рабочий ход", "выпуск"};
    QTest::newRow("Image34") << QStringList{"20 литров бензина за 1 час",
                                            "46 мегаджоулей на килограмм",
                                            "700 килограммов на кубический метр", "36 киловатт"};
    QTest::newRow("Image37") << QStringList{"оценка — 4"};
}

void AccessibilityTest::picturesDescribeTheirData()
{
    QFETCH(QStringList, mentions);
    QWidget *picture = widget(QTest::currentDataTag());
    QVERIFY(picture);
    // Name and description are joined with a space, so a mention may come from either one.
    const QString text = accessible(picture, QAccessible::Name) + " " +
                         accessible(picture, QAccessible::Description);
    for (const QString &mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention + " not in: " + text));
}

void AccessibilityTest::wholeRunByKeyboard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("grade");
    QTest::newRow("level 1, all right") << 1 << "Image36";
    QTest::newRow("level 3, all right") << 3 << "Image38";
}

void AccessibilityTest::wholeRunByKeyboard()
{
    QFETCH(int, level);
    QFETCH(QString, grade);
    // is(name) matches a single focused control; inGroup(first, last) matches options by the
    // number after "Option", and any other focus parses to 0, outside both groups.
    auto is = [](const QString &name) {
        return [name](const QString &focus) { return focus == name; };
    };
    auto inGroup = [](int first, int last) {
        return [first, last](const QString &focus) {
            const int n = focus.startsWith("Option") ? focus.mid(6).toInt() : 0;
            return n >= first && n <= last;
        };
    };
    // Selects option `wanted` of a group: Space takes the focused one, then
    // the arrow keys move the selection along the group (the levels stand in
    // a row, the answers in a column).
    auto select = [&](int wanted) {
        // Example: focus on Option4 and wanted 6: Space checks Option4, two Down presses move
        // focus and selection to Option6, and the loop stops. The bound of four exceeds the
        // longest move, three steps from Option4 to Option7.
        const bool row = wanted <= 3;
        key(Qt::Key_Space);
        for (int presses = 0; presses < 4 && focused() != QString("Option%1").arg(wanted);
             ++presses) {
            const bool forward = focused().mid(6).toInt() < wanted;
            key(row ? (forward ? Qt::Key_Right : Qt::Key_Left)
                    : (forward ? Qt::Key_Down : Qt::Key_Up));
        }
        return qobject_cast<QAbstractButton *>(widget(QString("Option%1").arg(wanted)))
            ->isChecked();
    };

    // Space on "Ok" must act as its click and hide it.
    QVERIFY(tabTo(is("Command3")));
    key(Qt::Key_Space);
    QVERIFY(!widget("Command3")->isVisible());

    QVERIFY(tabTo(inGroup(1, 3)));
    QVERIFY(select(level));
    // The picture at the picture box's centre names the chosen level: level 3 shows Image4.
    QCOMPARE(form_->childAt(kPictureCentre)->objectName(), QString("Image%1").arg(1 + level));
    QVERIFY(tabTo(is("Command2")));
    key(Qt::Key_Space);

    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(form_->childAt(kPictureCentre)->objectName(),
                 nameOf(quiz::questionPicture(level, k)));
        // Shift+Tab steps back from "ввод", where the last Space left the focus, before tabTo
        // walks forward to the answer group.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(tabTo(inGroup(4, 7)));
        // The key letter picks the option to select: 'C' would be Option6.
        QVERIFY(select(4 + (kKey[level - 1][k - 1] - 'A')));
        QVERIFY(tabTo(is("Command2")));
        key(Qt::Key_Space);
        QCOMPARE(widget(nameOf(quiz::progressMark(k)))->toolTip(),
                 QString("Вопрос %1: верно").arg(k));
    }

    QCOMPARE(form_->childAt(kPictureCentre)->objectName(), QString("Image39"));
    QVERIFY(tabTo(is("Command1")));
    key(Qt::Key_Space);
    // With every answer right, level 1 still expects Image36 and level 3 Image38; in the model's
    // threshold table level 1 never reaches mark 4.
    QCOMPARE(form_->childAt(kPictureCentre)->objectName(), grade);
    QVERIFY(widget("Command3")->isVisible());
}

// The window's objects as a screen reader lists them, depth first. Each
// child must also name its place and its parent, as screen readers ask.
static QStringList readingOrder(QAccessibleInterface *face)
{
    // Each child is followed by its own subtree. A child whose parent does not give back index i,
    // or whose parent is a different object, gets " (misplaced)", so the comparison fails and
    // shows where; null children are skipped and a child without an object shows "?".
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        QString name = child->object() ? child->object()->objectName() : QString("?");
        if (face->indexOfChild(child) != i || child->parent()->object() != face->object())
            name += " (misplaced)";
        names << name << readingOrder(child);
    }
    return names;
}

void AccessibilityTest::windowReadsTopToBottom()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Тепловые явления"));
    // Level choice, question, picture, answers A to D, buttons, marks 1 to 10;
    // the answer texts are read with their letters, and of the 39 picture
    // views only the picture object is listed.
    const QStringList expected{"Frame1",   "Option1",  "Option2",  "Option3", "Frame2",  "Label1",
                               "Image1",   "Frame3",   "Option4",  "Option5", "Option6", "Option7",
                               "Command1", "Command3", "Command2", "Label6",  "Label7",  "Label8",
                               "Label9",   "Label10",  "Label11",  "Label12", "Label13", "Label14",
                               "Label15",  "Label16"};
    // Joined into one string, a mismatch shows the whole order in one message.
    QCOMPARE(readingOrder(window).join(' '), expected.join(' '));
    QCOMPARE(accessible(widget("Frame3"), QAccessible::Name), QString("варианты ответов"));
}

void AccessibilityTest::onePictureObjectTellsThePictureOnTop_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::newRow("start: the title") << QStringList{};
    QTest::newRow("level 2 chosen") << QStringList{"Command3", "Option2"};
    QTest::newRow("level 1, question 3")
        << QStringList{"Command3", "Option1", "Command2", "Command2", "Command2"};
    QStringList toTheEnd{"Command3", "Option3"};
    for (int press = 0; press < 11; ++press)
        toTheEnd << "Command2";
    QTest::newRow("level 3 answered") << toTheEnd;
    // The append changes toTheEnd after the previous row took its copy, so that row keeps 13
    // clicks and this one has 14, ending with the grading.
    QTest::newRow("level 3 graded") << (toTheEnd << "Command1");
}

void AccessibilityTest::onePictureObjectTellsThePictureOnTop()
{
    QFETCH(QStringList, clicks);
    for (const QString &name : clicks)
        click(name);
    QWidget *top = form_->childAt(kPictureCentre);
    QVERIFY(top);
    // mid(5) drops "Image": "Image39" gives 39.
    const int number = top->objectName().mid(5).toInt();

    // Image1 is the one picture object a screen reader meets: it must carry the name, description
    // and size of whichever image is on top, while Image2 to Image39 all report invisible.
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(widget("Image1"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(!picture->state().invisible);
    QCOMPARE(picture->text(QAccessible::Name),
             QString::fromStdString(quiz::speech::pictureName(number)));
    QCOMPARE(picture->text(QAccessible::Description), description(number));
    QCOMPARE(picture->rect().size(), top->size());
    for (int n = 2; n <= 39; ++n) {
        QAccessibleInterface *view =
            QAccessible::queryAccessibleInterface(widget(QString("Image%1").arg(n)));
        QVERIFY2(view->state().invisible, qPrintable(QString("Image%1").arg(n)));
    }
}

void AccessibilityTest::hiddenControlsAreNotShowing()
{
    // The state is read from the accessible interface, not from the widget's own visibility.
    auto invisible = [this](const QString &name) {
        return QAccessible::queryAccessibleInterface(widget(name))->state().invisible;
    };
    QVERIFY(invisible("Command1"));
    QVERIFY(!invisible("Command3"));
    click("Command3");
    click("Option1");
    click("Command2");
    QVERIFY(invisible("Command3"));
    // The marks, which appear one by one, always show but a hidden one has
    // nothing to say: screen readers keep the showing state they first read.
    QVERIFY(!invisible("Label6"));
    QVERIFY(!invisible("Label7"));
    // Label7 is not shown yet: it reports showing but has an empty name until its question
    // arrives, and then reads as unjudged.
    QCOMPARE(accessible(widget("Label6"), QAccessible::Name), QString("Вопрос 1: ещё не проверен"));
    QCOMPARE(accessible(widget("Label7"), QAccessible::Name), QString());
    click("Command2");
    QCOMPARE(accessible(widget("Label7"), QAccessible::Name), QString("Вопрос 2: ещё не проверен"));
}

void AccessibilityTest::markTooltipIsNotReadTwice()
{
    click("Command3");
    click("Option1");
    click("Command2");
    QWidget *mark = widget("Label6");
    QCOMPARE(mark->toolTip(), QString("Вопрос 1: ещё не проверен"));
    // Name and tooltip carry the same verdict, and the description stays empty so the reader does
    // not say it twice.
    QCOMPARE(accessible(mark, QAccessible::Name), mark->toolTip());
    QCOMPARE(accessible(mark, QAccessible::Description), QString());
}

void AccessibilityTest::focusLeavesControlsThatHideOrLock_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("простой") << 1;
    QTest::newRow("средний") << 2;
    QTest::newRow("сложный") << 3;
}

void AccessibilityTest::focusLeavesControlsThatHideOrLock()
{
    QFETCH(int, level);
    const QString chosen = QString("Option%1").arg(level);
    QVERIFY(tabTo([](const QString &focus) { return focus == "Command3"; }));
    key(Qt::Key_Space); // "Ok" hides: on to the level choice
    // Once "Ok" hides, the focus must move to the first level option rather than be lost.
    QCOMPARE(focused(), QString("Option1"));
    key(Qt::Key_Space);
    // At most two Right presses reach level 3 from Option1; level 1 needs none.
    for (int presses = 0; presses < 2 && focused() != chosen; ++presses)
        key(Qt::Key_Right); // the arrow selects the level it moves to
    QCOMPARE(focused(), chosen);
    QVERIFY(qobject_cast<QAbstractButton *>(widget(chosen))->isChecked());
    QVERIFY(tabTo([](const QString &focus) { return focus == "Command2"; }));
    // The first press starts question 1 and the next nine judge questions 1 to 9; the focus stays
    // on "ввод" all along.
    for (int press = 1; press <= 10; ++press) {
        key(Qt::Key_Space);
        QCOMPARE(focused(), QString("Command2"));
    }
    key(Qt::Key_Space); // the tenth answer locks "ввод": on to "оценка"
    QCOMPARE(focused(), QString("Command1"));
    key(Qt::Key_Space); // "оценка" hides: on to "Ok"
    QCOMPARE(focused(), QString("Command3"));
    key(Qt::Key_Space); // and the level chosen last time is where the focus goes
    QCOMPARE(focused(), chosen);
}

void AccessibilityTest::eachClickTellsWhatChanged()
{
    click("Command3");
    // Pressing "Ok" alone announces nothing.
    QCOMPARE(form_->screenReaderNews(), QString());
    click("Option1");
    // Choosing level 1 announces its level picture, Image2.
    QVERIFY(form_->screenReaderNews().contains(description(2)));
    click("Command2"); // "начать": question 1 with its picture
    QVERIFY(form_->screenReaderNews().startsWith("Вопрос 1: " + text(quiz::kQuestionLabel)));
    QVERIFY(form_->screenReaderNews().contains("Рисунок: " + description(5)));
    click("Option4"); // A: right for question 1
    click("Command2");
    QVERIFY(form_->screenReaderNews().startsWith("Вопрос 1: верно. Вопрос 2: " +
                                                 text(quiz::kQuestionLabel)));
    QVERIFY(form_->screenReaderNews().contains("Рисунок: " + description(6)));
    // Only the new question's picture is described; question 1's is dropped.
    QVERIFY(!form_->screenReaderNews().contains(description(5)));
    click("Command2"); // A again: wrong for question 2
    QVERIFY(form_->screenReaderNews().startsWith("Вопрос 2: неверно."));
    // Nine more presses make eleven, which ends the run with question 10 judged and the end
    // picture, Image39, described.
    for (int press = 3; press <= 11; ++press)
        click("Command2");
    QVERIFY(form_->screenReaderNews().startsWith("Вопрос 10: верно."));
    QVERIFY(form_->screenReaderNews().contains(description(39)));
    // The news goes with the focus to "оценка".
    QCOMPARE(accessible(widget("Command1"), QAccessible::Description), form_->screenReaderNews());
    click("Command1");
    QCOMPARE(form_->screenReaderNews(), description(35)); // A right 2 of 10: mark 2
    QCOMPARE(accessible(widget("Command3"), QAccessible::Description), form_->screenReaderNews());
    // After grading the news moves to "Ok", and "оценка" no longer carries the old news.
    QCOMPARE(accessible(widget("Command1"), QAccessible::Description), QString());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
