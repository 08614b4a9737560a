// What a student who cannot see colours or pictures, or has no mouse, gets
// from the real window: accessible names, descriptions and tooltips, and a
// complete run taken with the keyboard alone.
#include "tests/requirements.h"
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

using requirements::kKey;
using requirements::kPictureCentre;

// An empty QString when Qt gives no accessible interface, so a missing interface fails the same
// comparisons a missing name would.
QString accessible(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString();
}

} // namespace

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

private:
    // Finds a child by object name and gives null when none matches; click reports such a name
    // through QVERIFY2.
    QWidget *widget(const QString &name) const { return form->findChild<QWidget *>(name); }
    void click(const QString &name)
    {
        QWidget *target = widget(name);
        QVERIFY2(target, qPrintable(name));
        // The click goes to the window at the target's centre in form coordinates, so whatever
        // widget lies on top at that point receives it.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(form.get(), target->rect().center()));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // Presses Tab until the focus is on a control `wanted` accepts.
    bool tabTo(const std::function<bool(const QString &)> &wanted)
    {
        // Twelve presses bound the search, so a focus that never reaches a wanted control fails
        // instead of looping; the last check covers the focus after the final press.
        for (int presses = 0; presses < 12; ++presses) {
            if (wanted(focused()))
                return true;
            key(Qt::Key_Tab);
        }
        return wanted(focused());
    }

    std::unique_ptr<Form1> form;
};

void AccessibilityTest::init()
{
    // A fresh form per test keeps state from carrying over; waiting for the window to be active
    // lets key clicks reach it.
    form = std::make_unique<Form1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void AccessibilityTest::cleanup() { form.reset(); }

void AccessibilityTest::progressMarksSayTheirVerdict()
{
    // Chooses level 1 through Option1 and answers two questions; the comments give the verdict
    // each answer must earn.
    click("Command3");
    click("Option1");
    click("Command2");
    click("Option4"); // A: right for question 1
    click("Command2");
    click("Command2"); // A again: wrong for question 2

    const QStringList expected{"Вопрос 1: верно", "Вопрос 2: неверно", "Вопрос 3: ещё не проверен"};
    // Marks 1 to 3 are Label6 to Label8 (5 + k); each must carry its verdict both as accessible
    // name and as tooltip.
    for (int k = 1; k <= 3; ++k) {
        QWidget *mark = widget(QString("Label%1").arg(5 + k));
        QCOMPARE(accessible(mark, QAccessible::Name), expected[k - 1]);
        QCOMPARE(mark->toolTip(), expected[k - 1]);
    }
    // The captions and colours stay what they were.
    QCOMPARE(qobject_cast<QLabel *>(widget("Label6"))->text(), QString("1"));

    // Eight more Command2 clicks (k = 3..10) and then Command1; afterwards mark 1's tooltip must
    // read unchecked again, so the names follow the marks back to their starting colour.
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
    for (QWidget *control : form->findChildren<QWidget *>()) {
        // Skips widgets with no object name, Label16 and those hidden within the form; every other
        // widget must have a non-empty accessible name.
        if (control->objectName().isEmpty() || control->objectName() == "Label16" ||
            !control->isVisibleTo(form.get()))
            continue;
        const QString name = accessible(control, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
    }
    // Spot checks: the button's name follows its caption, the level option its label, and the
    // picture is reported with the Graphic role.
    QCOMPARE(accessible(widget("Command2"), QAccessible::Name), QString("ввод"));
    QCOMPARE(accessible(widget("Option2"), QAccessible::Name), QString("средний"));
    QCOMPARE(accessible(widget("Image15"), QAccessible::Name), QString("Рисунок к вопросу 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(widget("Image15"))->role(),
             QAccessible::Graphic);
}

void AccessibilityTest::answerOptionsReadTheirAnswer()
{
    // Before any question, an option reads as its letter alone.
    QCOMPARE(accessible(widget("Option4"), QAccessible::Name), QString("A"));
    click("Command3");
    click("Option3");
    click("Command2");
    // Option4..Option7 pair with Label2..Label5; the expected name uses the label's shown text, so
    // this holds only for answers that need no rewriting to be heard.
    for (int letter = 0; letter < 4; ++letter) {
        const QString answer =
            qobject_cast<QLabel *>(widget(QString("Label%1").arg(2 + letter)))->text();
        QCOMPARE(accessible(widget(QString("Option%1").arg(4 + letter)), QAccessible::Name),
                 QString(QChar('A' + letter)) + ": " + answer);
    }
}

void AccessibilityTest::picturesDescribeTheirData_data()
{
    // Each row's tag is a picture's object name; its list holds phrases that must appear in that
    // picture's name or description.
    QTest::addColumn<QStringList>("mentions");
    QTest::newRow("Image2") << QStringList{"Простой уровень", "три балла", "от 8 до 10 — оценка 3"};
    QTest::newRow("Image4") << QStringList{"пять баллов", "9 или 10 — оценка 5"};
    QTest::newRow("Image9") << QStringList{"c = 500 Дж/(кг·°C)", "t1 = 20 °C", "t2 = 25 °C"};
    QTest::newRow("Image12") << QStringList{"Q = ΔU + A"};
    QTest::newRow("Image14") << QStringList{"T1 = 200 К", "T2 = 20 К"};
    QTest::newRow("Image19") << QStringList{"чугуна 540 Дж/(кг·°C)", "стали 500 Дж/(кг·°C)"};
    QTest::newRow("Image20") << QStringList{"−50, 0, 50, 100", "AB", "BC", "CD",
                                            "DE: температура не меняется, 100 °C"};
    QTest::newRow("Image24") << QStringList{"17,2 МДж", "2 кг", "q = 43 МДж/кг"};
    QTest::newRow("Image26") << QStringList{"Стакан 1: 100 °C", "стакан 2: 373 К",
                                            "стакан 3: 212 °F"};
    QTest::newRow("Image29") << QStringList{"0,5 ккал", "2100 Дж"};
    QTest::newRow("Image30") << QStringList{"точки 1 до точки 2", "в точке 3", "до точки 4"};
    QTest::newRow("Image31") << QStringList{"Прямая 1", "самая пологая",
                                            "4, фиолетовая, самая крутая"};
    QTest::newRow("Image32") << QStringList{"p = 3 кПа", "точки А при V = 1 м³",
                                            "точки В при V = 4 м³"};
    QTest::newRow("Image33") << QStringList{"впуск воздуха", "адиабатное сжатие (впрыск топлива)",
                                            "рабочий ход", "выпуск"};
    QTest::newRow("Image34") << QStringList{"20 л бензина за 1 ч", "q = 46 МДж/кг", "ρ = 700 кг/м³",
                                            "36 кВт"};
    QTest::newRow("Image37") << QStringList{"оценка — 4"};
}

void AccessibilityTest::picturesDescribeTheirData()
{
    QFETCH(QStringList, mentions);
    QWidget *picture = widget(QTest::currentDataTag());
    QVERIFY(picture);
    // Name and description are joined with a space, so each mention may sit in either.
    const QString text = accessible(picture, QAccessible::Name) + " " +
                         accessible(picture, QAccessible::Description);
    for (const QString &mention : mentions)
        QVERIFY2(text.contains(mention), qPrintable(mention + " not in: " + text));
}

void AccessibilityTest::wholeRunByKeyboard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("grade");
    // The grade picture expected at the end of an all-right run: Image36 for level 1, Image38 for
    // level 3.
    QTest::newRow("level 1, all right") << 1 << "Image36";
    QTest::newRow("level 3, all right") << 3 << "Image38";
}

void AccessibilityTest::wholeRunByKeyboard()
{
    QFETCH(int, level);
    QFETCH(QString, grade);
    // Predicates for tabTo; inGroup reads the number after "Option" (mid(6)), and any other focus
    // counts as 0, inside no group.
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
        // Options 1 to 3 are levels (Left/Right), 4 to 7 answers (Up/Down); the direction is
        // recomputed each press from the focused number, at most four presses. Example: focus on
        // Option4, wanted Option6: Space checks Option4, then two Down presses reach Option6.
        const bool row = wanted <= 3;
        key(Qt::Key_Space);
        for (int presses = 0; presses < 4 && focused() != QString("Option%1").arg(wanted);
             ++presses) {
            const bool forward = focused().mid(6).toInt() < wanted;
            key(row ? (forward ? Qt::Key_Right : Qt::Key_Left)
                    : (forward ? Qt::Key_Down : Qt::Key_Up));
        }
        // Succeeds only when the wanted option has ended up checked, not merely focused.
        return qobject_cast<QAbstractButton *>(widget(QString("Option%1").arg(wanted)))
            ->isChecked();
    };

    QVERIFY(tabTo(is("Command3")));
    key(Qt::Key_Space);
    QVERIFY(!widget("Command3")->isVisible());

    QVERIFY(tabTo(inGroup(1, 3)));
    QVERIFY(select(level));
    // The level's picture is Image(1 + level): Image2 for level 1, Image4 for level 3.
    QCOMPARE(form->childAt(kPictureCentre)->objectName(), QString("Image%1").arg(1 + level));
    QVERIFY(tabTo(is("Command2")));
    key(Qt::Key_Space);

    for (int k = 1; k <= 10; ++k) {
        // Question k of a level shows Image(4 + 10·(level − 1) + k): level 1, question 1 gives
        // Image5; level 3, question 10 gives Image34.
        QCOMPARE(form->childAt(kPictureCentre)->objectName(),
                 QString("Image%1").arg(4 + 10 * (level - 1) + k));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(tabTo(inGroup(4, 7)));
        // The key letter becomes an option number: 'C' − 'A' + 4 gives Option6.
        QVERIFY(select(4 + (kKey[level - 1][k - 1] - 'A')));
        QVERIFY(tabTo(is("Command2")));
        key(Qt::Key_Space);
        // Each mark's tooltip must say right as soon as its question is graded.
        QCOMPARE(widget(QString("Label%1").arg(5 + k))->toolTip(),
                 QString("Вопрос %1: верно").arg(k));
    }

    // After the tenth question Image39 is on top; Command1 then brings up the grade picture and
    // shows Command3 again.
    QCOMPARE(form->childAt(kPictureCentre)->objectName(), QString("Image39"));
    QVERIFY(tabTo(is("Command1")));
    key(Qt::Key_Space);
    QCOMPARE(form->childAt(kPictureCentre)->objectName(), grade);
    QVERIFY(widget("Command3")->isVisible());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
