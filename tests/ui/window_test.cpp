// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end tests: the real window in the offscreen platform, clicked by
// mouse on its named controls, read as a student sees it.
#include "bank/question_bank.h"
#include "controls/product.h"
#include "layout/control_table.h"
#include "tests/support/model/window_model.h"
#include "tests/support/requirements/requirements.h"
#include "tests/support/requirements/whole_runs.h"
#include "tests/support/shell/run_rows.h"
#include "tests/support/shell/window_controls.h"
#include "ui/appearance.h"
#include "ui/colors.h"
#include "ui/form1.h"
#include "ui/picture_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtMath>
// Clicks travel through the window as a real mouse click does, so a hidden
// control cannot be clicked: whatever lies beneath takes the click.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <memory>

using namespace quiz;
using quiz::bank::FindQuestion;
using quiz::bank::QuestionBank;
using quiz::bank::QuestionRecord;
using quiz::engine::RunFields;
using quiz::ui::Form1;

namespace {

using quiz::test::marks;
using quiz::test::nameOf;
using quiz::test::requirements::kPictureCentre;
// Text colours the platform's palette gives.
constexpr quint32 kButtonText = 0x1000000;
constexpr quint32 kHighlight = 0x2000000;

// Converts a colour written as &HBBGGRR, red in the low byte, into a QColor. For example, darkRed
// 0x0000C0 gives red 192, green 0 and blue 0. Bits above the lowest 24 are dropped, so kButtonText
// and kHighlight must be turned into palette colours before this is called, as looks() does.
QColor rgb(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

} // namespace

// Each private slot is one Qt Test case. init() and cleanup() run around every case and every data
// row, so each starts from a newly built and shown Form1 with no state left by the one before.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowOpensAtItsSize();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void stackingOrder();
    void focusOrder();
    void looks_data();
    void looks();
    void disabledCaptionsAreGreyed_data();
    void disabledCaptionsAreGreyed();
    void startShowsOnlyOk();
    void creditLineIsWhole();
    void wholeRunByMouse_data();
    void wholeRunByMouse();
    void clicksOnHiddenOrDisabledControlsChangeNothing();
    void clickingTheSelectedLevelAgainStartsIt();
    void everyTextFitsItsLabel();
    void resizingMovesNothing();
    void picturesAreDecodedAtTheScreensResolution();

private:
    // Finds a descendant of the form by object name. The callers that can meet a missing control
    // test the pointer for null before they use it.
    QWidget *widget(const QString &name) const { return quiz::test::controlNamed(*form_, name); }
    void click(const QString &name);
    // Several pictures share one box, so the one a student sees is the topmost widget at the box's
    // centre. childAt reports exactly that, or null when nothing lies there, which gives an empty
    // name.
    QString pictureOnTop() const
    {
        QWidget *top = form_->childAt(kPictureCentre);
        return top ? top->objectName() : QString();
    }
    // The window colour of a control's palette. The run tests read it on the progress marks, whose
    // back colour shows whether an answer was right.
    QColor back(const QString &name) const
    {
        return widget(name)->palette().color(QPalette::Window);
    }
    // What a student could click now.
    QStringList clickable() const;

    // Owned by the fixture and reset in cleanup(), so no window outlives its test.
    std::unique_ptr<Form1> form_;
};

void WindowTest::init()
{
    // Runs before the form is constructed, so whatever it sets is in place when the controls are
    // made.
    quiz::ui::applyAppearance();
    form_ = std::make_unique<Form1>();
    form_->show();
    // Mouse clicks go through the platform's window handling, so the window must be exposed before
    // any click can reach it.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowTest::cleanup() { form_.reset(); }

void WindowTest::click(const QString &name)
{
    QWidget *target = widget(name);
    QVERIFY2(target, qPrintable("no control " + name));
    // Clicks the centre of the control's own rectangle. Because the click is routed as a real one,
    // a widget stacked above that point, or beneath a hidden target, receives it instead.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
}

// Only buttons are collected, so labels and pictures never appear. isVisible() is false when any
// ancestor is hidden. Sorting makes the list independent of child order.
QStringList WindowTest::clickable() const
{
    QStringList names;
    for (QAbstractButton *button : form_->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled())
            names << button->objectName();
    }
    names.sort();
    return names;
}

void WindowTest::windowOpensAtItsSize()
{
    QCOMPARE(form_->objectName(), QString("Form1"));
    QCOMPARE(form_->windowTitle(), QString::fromUtf8(quiz::product::kName));
    QCOMPARE(form_->size(), QSize(800, 539));
    QVERIFY(!form_->windowIcon().isNull());
    // 0x400000 is read as &HBBGGRR through rgb(), the same window colour that looks_data calls
    // window.
    QCOMPARE(form_->palette().color(QPalette::Window), rgb(0x400000));
}

void WindowTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    auto row = [](const char *name, const char *container, QRect geometry) {
        QTest::newRow(name) << QString(container) << geometry;
    };
    // Each row's tag is a control's object name. Coordinates are relative to the named container.
    row("Frame1", "Form1", {16, 0, 297, 65});
    row("Option1", "Frame1", {8, 32, 89, 25});
    row("Option2", "Frame1", {104, 32, 89, 25});
    row("Option3", "Frame1", {200, 32, 89, 25});
    // The three command buttons overlap. Each click lands on its own button's centre, though:
    // Command1's centre x is 92, left of Command3's edge at 96. Command3's centre is 164, left of
    // Command2's edge at 168. Command2's centre is 236, right of Command3's last column at 232.
    row("Command1", "Form1", {24, 408, 137, 41});
    row("Command3", "Form1", {96, 408, 137, 41});
    row("Command2", "Form1", {168, 408, 137, 41});
    row("Frame2", "Form1", {328, 0, 457, 121});
    row("Label1", "Frame2", {8, 24, 441, 89});
    row("Frame3", "Form1", {328, 128, 457, 337});
    row("Label2", "Frame3", {72, 24, 377, 73});
    row("Option4", "Frame3", {8, 40, 57, 41});
    row("Label3", "Frame3", {72, 104, 377, 73});
    row("Option5", "Frame3", {8, 120, 57, 41});
    row("Label4", "Frame3", {72, 184, 377, 65});
    row("Option6", "Frame3", {8, 200, 57, 41});
    row("Label5", "Frame3", {72, 256, 377, 65});
    row("Option7", "Frame3", {8, 264, 57, 41});
    row("Label6", "Form1", {40, 480, 73, 25});
    row("Label10", "Form1", {328, 480, 73, 25});
    row("Label15", "Form1", {688, 480, 73, 25});
    row("Label16", "Form1", {216, 520, 329, 25});
    // All four pictures share one box, which is why pictureOnTop() relies on stacking rather than
    // geometry.
    row("Image1", "Form1", quiz::test::requirements::kPictureBox);
    row("Image5", "Form1", quiz::test::requirements::kPictureBox);
    row("Image36", "Form1", quiz::test::requirements::kPictureBox);
    row("Image39", "Form1", quiz::test::requirements::kPictureBox);
}

void WindowTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QWidget *control = widget(QTest::currentDataTag());
    QVERIFY2(control, QTest::currentDataTag());
    // The parent is compared by name, so a control placed in the wrong group fails even when its
    // coordinates happen to match.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
}

void WindowTest::stackingOrder()
{
    // Bottom first, as Qt keeps siblings.
    QStringList formOrder{"Image1", "Image2", "Image3", "Image4"};
    // Label7 to Label15 lie beneath every picture, while Label6 and Label16 lie above them. The
    // Form1 list has 4 + 9 + 35 + 8 = 56 names.
    for (int n = 7; n <= 15; ++n)
        formOrder << QString("Label%1").arg(n);
    for (int n = 5; n <= 39; ++n)
        formOrder << QString("Image%1").arg(n);
    // Later entries are drawn over earlier ones and take clicks first. Command3 sits above
    // Command2, so where the two overlap (x 168 to 232) a click goes to Command3 while both are
    // shown.
    formOrder << "Label6"
              << "Label16"
              << "Frame1"
              << "Frame2"
              << "Frame3"
              << "Command1"
              << "Command2"
              << "Command3";
    const QMap<QString, QStringList> expected{
        {"Form1", formOrder},
        {"Frame1", {"Option1", "Option2", "Option3"}},
        {"Frame2", {"Label1"}},
        {"Frame3",
         {"Label2", "Label3", "Label4", "Label5", "Option4", "Option5", "Option6", "Option7"}},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QStringList actual;
        for (QObject *child : widget(it.key())->children()) {
            // Non-widget children and unnamed widgets are skipped, so only the named controls are
            // compared.
            if (child->isWidgetType() && !child->objectName().isEmpty())
                actual << child->objectName();
        }
        QCOMPARE(actual, it.value());
    }
}

void WindowTest::focusOrder()
{
    QStringList chain;
    QWidget *w = widget("Option1");
    // Walks ten Tab stops from Option1, skipping widgets without Tab focus. The focus chain is
    // circular, so the inner loop ends as long as some widget accepts Tab.
    for (int i = 0; i < 10; ++i, w = w->nextInFocusChain()) {
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        chain << w->objectName();
    }
    QCOMPARE(chain, (QStringList{"Option1", "Option2", "Option3", "Option4", "Option5", "Option6",
                                 "Option7", "Command1", "Command2", "Command3"}));
    // Labels must never take focus, otherwise Tab would stop on text.
    for (QLabel *label : form_->findChildren<QLabel *>())
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void WindowTest::looks_data()
{
    // For every control with a caption: caption, face, size, weight, back colour
    // and text colour (&HBBGGRR), stated apart from the control table so that a
    // wrong row of it cannot agree with itself.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points"); // 0: the interface font at its own size, regular
    QTest::addColumn<quint32>("backColor");
    QTest::addColumn<quint32>("textColor");
    auto row = [](const char *name, const char *caption, double points, quint32 back,
                  quint32 text) {
        QTest::newRow(name) << QString::fromUtf8(caption) << points << back << text;
    };
    // Plain colours in &HBBGGRR. kButtonText and kHighlight stand for palette colours instead.
    const quint32 window = 0x400000, face = 0xDFD6D5, navy = 0x800000, darkRed = 0x0000C0,
                  green = 0x008000, white = 0xFFFFFF;
    row("Frame1", "выбор уровня сложности", 12, window, darkRed);
    row("Frame2", "вопрос", 12, window, darkRed);
    row("Frame3", "варианты ответов", 12, window, darkRed);
    row("Option1", "простой", 9.75, face, navy);
    row("Option2", "средний", 9.75, face, navy);
    row("Option3", "сложный", 9.75, face, navy);
    row("Option4", "A", 18, face, navy);
    row("Option5", "B", 18, face, navy);
    row("Option6", "C", 18, face, navy);
    row("Option7", "D", 18, face, navy);
    row("Command1", "оценка", 15, darkRed, kButtonText);
    row("Command2", "начать", 15, green, kButtonText);
    row("Command3", "Ok", 15, face, kButtonText);
    row("Label1", "", 18, face, navy);
    for (const char *name : {"Label2", "Label3", "Label4", "Label5"})
        row(name, "", 15, face, navy);
    const char *const marks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // Row k is named after progressMark(k) and captioned with its number, from "1" for the first
    // to "10" for the tenth.
    for (int k = 1; k <= 10; ++k)
        row(qPrintable(nameOf(progressMark(k))), marks[k - 1], 12, face, white);
    // The caption comes from the model's credit line, so the desktop and the model must produce
    // the same text. points 0 selects the application font at regular weight.
    row("Label16", quiz::test::model::creditLine().c_str(), 0, window, kHighlight);
}

void WindowTest::looks()
{
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(quint32, backColor);
    QFETCH(quint32, textColor);
    QWidget *control = widget(QTest::currentDataTag());
    QVERIFY2(control, QTest::currentDataTag());

    // The caption is read by control type: a group's title, a button's text or a label's text. Any
    // other type leaves it empty.
    QString shown;
    if (auto *box = qobject_cast<QGroupBox *>(control))
        shown = box->title();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        shown = button->text();
    else if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    QCOMPARE(shown, caption);

    const QFont font = control->font();
    // A control with its own size must use the control font family, in bold, at exactly that point
    // size.
    if (points > 0) {
        QCOMPARE(font.family(), quiz::ui::controlFontFamily());
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.weight(), QFont::Bold);
    } else {
        QCOMPARE(font.family(), QApplication::font().family());
        QCOMPARE(font.pointSizeF(), QApplication::font().pointSizeF());
        QCOMPARE(font.weight(), QFont::Normal);
    }
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());

    const QPalette &palette = control->palette();
    // Push buttons paint their face in the Button role; every other control paints it in Window.
    const QPalette::ColorRole face =
        qobject_cast<QPushButton *>(control) ? QPalette::Button : QPalette::Window;
    QCOMPARE(palette.color(face), rgb(backColor));
    // The two values that lie above 24 bits are mapped to the application palette's ButtonText and
    // Highlight. Every other value goes through rgb().
    const QColor text =
        textColor == kButtonText  ? QApplication::palette().color(QPalette::ButtonText)
        : textColor == kHighlight ? QApplication::palette().color(QPalette::Highlight)
                                  : rgb(textColor);
    // Both Active and Inactive are checked, so the text keeps its colour when the window loses
    // focus.
    QCOMPARE(palette.color(QPalette::Active, control->foregroundRole()), text);
    QCOMPARE(palette.color(QPalette::Inactive, control->foregroundRole()), text);
    // Every caption fits its control on one line.
    if (qobject_cast<QAbstractButton *>(control))
        QVERIFY(control->sizeHint().width() <= control->width());
}

void WindowTest::disabledCaptionsAreGreyed_data()
{
    // At the start the level choice and the answers are shown locked. Their
    // captions are drawn in these greys (&HBBGGRR), stated apart from the
    // control table; a text's fully covered pixels take its colour exactly,
    // so the grey is compared exactly, not within an anti-aliasing tolerance.
    QTest::addColumn<quint32>("grey");
    // Group titles and option captions are drawn in two different greys.
    const quint32 title = 0x808080, caption = 0x998C8A;
    for (const char *name : {"Frame1", "Frame3"})
        QTest::newRow(name) << title;
    for (const char *name : {"Option1", "Option2", "Option3", "Option4", "Option7"})
        QTest::newRow(name) << caption;
}

void WindowTest::disabledCaptionsAreGreyed()
{
    QFETCH(quint32, grey);
    QWidget *control = widget(QTest::currentDataTag());
    QVERIFY2(control, qPrintable(QStringLiteral("no control ") + QTest::currentDataTag()));
    // Each row's control must be shown yet locked at the start.
    QVERIFY(control->isVisible() && !control->isEnabled());

    // Where the caption is drawn, as the style lays the control out.
    QRect caption;
    // The title rectangle is asked of the style, with the same option fields a group box paints
    // with, so the pixels examined are where the title is actually drawn.
    if (auto *box = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.lineWidth = 1;
        caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                               QStyle::SC_GroupBoxLabel, box);
    } else {
        // Every row that is not a group box is an option, so this cast yields a button.
        // SE_RadioButtonContents is the text area beside the indicator.
        auto *button = qobject_cast<QAbstractButton *>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        caption = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    }
    // RGB32 gives every pixel full alpha, matching QColor::rgb(), so exact comparisons are
    // meaningful.
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    // Logical coordinates are scaled to device pixels, flooring the start and ceiling the end so
    // partly covered edge pixels are included. At ratio 1.5, a left edge of 5 becomes 7 and a
    // right edge of 20 becomes 30.
    const QRect pixels(QPoint(qFloor(caption.left() * ratio), qFloor(caption.top() * ratio)),
                       QPoint(qCeil(caption.right() * ratio), qCeil(caption.bottom() * ratio)));
    int greyPixels = 0;
    int enabledColourPixels = 0;
    const QRgb enabledColour =
        control->palette().color(QPalette::Active, control->foregroundRole()).rgb();
    // Rounding up can reach past the grabbed image, so both loops stop at its last row and column.
    for (int y = pixels.top(); y <= qMin(pixels.bottom(), image.height() - 1); ++y) {
        for (int x = pixels.left(); x <= qMin(pixels.right(), image.width() - 1); ++x) {
            const QRgb pixel = image.pixel(x, y);
            greyPixels += pixel == rgb(grey).rgb();
            enabledColourPixels += pixel == enabledColour;
        }
    }
    // At least eight pixels must be exactly the grey, and none may be in the enabled text colour.
    QVERIFY2(greyPixels >= 8,
             qPrintable(QStringLiteral("%1 pixels of the caption in the grey").arg(greyPixels)));
    QCOMPARE(enabledColourPixels, 0);
}

void WindowTest::startShowsOnlyOk()
{
    // At the start, "Ok" is the only thing a student can press, and the title picture is on top.
    QCOMPARE(clickable(), QStringList{"Command3"});
    QCOMPARE(pictureOnTop(), QString("Image1"));
    for (const char *name : {"Option1", "Option2", "Option3", "Frame1"})
        QVERIFY(widget(name)->isVisible() && !widget(name)->isEnabled());
    // All ten of Label6 to Label15 start hidden, while the credit line is shown.
    for (int k = 6; k <= 15; ++k)
        QVERIFY(!widget(QString("Label%1").arg(k))->isVisible());
    QVERIFY(widget("Label16")->isVisible());
}

void WindowTest::creditLineIsWhole()
{
    auto *credit = qobject_cast<QLabel *>(widget("Label16"));
    // An address only where the build sets one: none by default.
    QCOMPARE(credit->text().contains(QLatin1Char('@')), quiz::product::kHasContact);
    if (quiz::product::kHasContact)
        QVERIFY(credit->text().endsWith(QString::fromUtf8(quiz::product::kContact)));
    QCOMPARE(credit->frameShape(), QFrame::NoFrame);
    QCOMPARE(credit->font().weight(), QFont::Normal);
    QCOMPARE(credit->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Highlight));
    // The web page, which has no platform, draws what the desktop draws here.
    QCOMPARE(QApplication::palette().color(QPalette::Highlight),
             quiz::ui::toQColor(quiz::layout::kPageHighlightColor));
    QCOMPARE(QApplication::palette().color(QPalette::ButtonText),
             quiz::ui::toQColor(quiz::layout::kPageButtonTextColor));
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText),
             quiz::ui::toQColor(quiz::layout::kPageDisabledButtonTextColor));
    // The credit line must fit its label's width.
    QVERIFY2(credit->sizeHint().width() <= credit->width(), qPrintable(credit->text()));
}

void WindowTest::wholeRunByMouse_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("answers");   // the letter chosen for each question, '-' for none
    QTest::addColumn<QList<bool>>("right"); // per question: its mark green, else dark red
    QTest::addColumn<QString>("grade");     // the mark picture on top at the end
    // Each whole run of the requirements becomes a row. Its verdicts become a list of booleans,
    // and its mark picture number becomes the name of an image.
    for (const quiz::test::requirements::WholeRun &run : quiz::test::requirements::kWholeRuns)
        QTest::newRow(run.name) << run.level << run.answers << marks(run.verdicts)
                                << QString("Image%1").arg(run.markPicture);
}

void WindowTest::wholeRunByMouse()
{
    QFETCH(int, level);
    QFETCH(QString, answers);
    QFETCH(QList<bool>, right);
    QFETCH(QString, grade);
    const QString levelOption = nameOf(quiz::levelOption(level));

    // "Ok" unlocks exactly the three level options, and Command2 reads "начать" again.
    click("Command3");
    QCOMPARE(clickable(), (QStringList{"Option1", "Option2", "Option3"}));
    QCOMPARE(qobject_cast<QAbstractButton *>(widget("Command2"))->text(), QString("начать"));
    // Choosing a level brings its picture to the top and unlocks Command2.
    click(levelOption);
    QCOMPARE(pictureOnTop(), nameOf(levelPicture(level)));
    QCOMPARE(clickable(), (QStringList{"Command2", "Option1", "Option2", "Option3"}));
    click("Command2");

    for (int k = 1; k <= 10; ++k) {
        // The result is dereferenced, so the bank must hold questions 1 to 10 of the level.
        const QuestionRecord &question = *FindQuestion(level, k);
        QCOMPARE(pictureOnTop(), nameOf(questionPicture(level, k)));
        QCOMPARE(qobject_cast<QLabel *>(widget("Label1"))->text(),
                 QString::fromUtf8(question.QuestionText.data()));
        // Label5 shows AnswerTexts[3]; the answer labels Label2 to Label5 take answers 0 to 3 in
        // turn.
        QCOMPARE(qobject_cast<QLabel *>(widget("Label5"))->text(),
                 QString::fromUtf8(question.AnswerTexts[3].data()));
        QCOMPARE(qobject_cast<QAbstractButton *>(widget("Command2"))->text(), QString("ввод"));
        QCOMPARE(clickable(),
                 (QStringList{"Command2", "Option4", "Option5", "Option6", "Option7"}));
        const QString mark = nameOf(progressMark(k));
        QVERIFY(widget(mark)->isVisible());
        // The current mark is shown in the face colour before the answer, and the next one is
        // still hidden.
        QCOMPARE(back(mark), rgb(ControlFaceColor));
        if (k < 10)
            QVERIFY(!widget(nameOf(progressMark(k + 1)))->isVisible());

        // '-' leaves every answer unclicked before Command2 is pressed. A letter such as 'C' gives
        // index 2, so AnswerLetter(2) picks that answer's option.
        if (answers[k - 1] != '-')
            click(nameOf(answerOption(AnswerLetter(answers[k - 1].unicode() - 'A'))));
        click("Command2");
        // Pressing "ввод" colours the mark for this question by its verdict.
        QCOMPARE(back(mark), rgb(right[k - 1] ? MarkColorCorrect : MarkColorWrong));
    }

    // After the tenth question the final picture is on top, only "оценка" can be pressed, and all
    // five text labels are empty.
    QCOMPARE(pictureOnTop(), QString("Image39"));
    QCOMPARE(clickable(), QStringList{"Command1"});
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(qobject_cast<QLabel *>(widget(QString("Label%1").arg(n)))->text(), QString());

    click("Command1");
    // The grade picture replaces the final one. All ten marks are hidden and their colour returns
    // to the face colour, ready for the next run.
    QCOMPARE(pictureOnTop(), grade);
    QCOMPARE(clickable(), QStringList{"Command3"});
    for (int k = 6; k <= 15; ++k) {
        QVERIFY(!widget(QString("Label%1").arg(k))->isVisible());
        QCOMPARE(back(QString("Label%1").arg(k)), rgb(ControlFaceColor));
    }

    // And again: "Ok" takes away the mark and shows the title.
    click("Command3");
    QCOMPARE(pictureOnTop(), QString("Image1"));
    // The level stays checked, but Command2 stays locked until a level is clicked again.
    QVERIFY(qobject_cast<QRadioButton *>(widget(levelOption))->isChecked());
    QVERIFY(!widget("Command2")->isEnabled());
}

void WindowTest::clicksOnHiddenOrDisabledControlsChangeNothing()
{
    // Snapshot of the run state, compared after the clicks to show that nothing moved.
    const RunFields before = form_->fields();
    // Each of these is hidden or disabled at the start, so each click falls to whatever lies
    // beneath it.
    for (const char *name : {"Command1", "Command2", "Option1", "Option2", "Option3", "Option4",
                             "Option7", "Label6", "Image1", "Image39"})
        click(name);
    QCOMPARE(clickable(), QStringList{"Command3"});
    QCOMPARE(pictureOnTop(), QString("Image1"));
    QCOMPARE(form_->fields().QuestionCounter, before.QuestionCounter);
    for (QRadioButton *option : form_->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));

    // Finished: answers and "ввод" are locked, only "оценка" works.
    click("Command3");
    click("Option2");
    click("Command2");
    click("Option5");
    for (int k = 1; k <= 10; ++k)
        click("Command2");
    // A counter of 11 means one past the tenth question; index 1 is the counter of the level
    // Option2 chose.
    QCOMPARE(form_->fields().QuestionCounter[1], std::int16_t(11));
    const RunFields finished = form_->fields();
    // Once the run is finished, these clicks must change neither counters nor scores, and both
    // earlier choices stay checked.
    for (const char *name : {"Command2", "Command3", "Option4", "Option6", "Option1", "Option3"})
        click(name);
    QCOMPARE(form_->fields().QuestionCounter, finished.QuestionCounter);
    QCOMPARE(form_->fields().Score, finished.Score);
    QVERIFY(qobject_cast<QRadioButton *>(widget("Option5"))->isChecked());
    QVERIFY(qobject_cast<QRadioButton *>(widget("Option2"))->isChecked());
    QCOMPARE(pictureOnTop(), QString("Image39"));
}

void WindowTest::clickingTheSelectedLevelAgainStartsIt()
{
    // Plays the third level through to its grade and back to "Ok".
    click("Command3");
    click("Option3");
    click("Command2");
    for (int k = 1; k <= 10; ++k)
        click("Command2");
    click("Command1");
    click("Command3");
    QVERIFY(!widget("Command2")->isEnabled());
    // Clicking an already checked radio button leaves it checked and does not toggle it, so the
    // form must act on the click itself to unlock Command2.
    click("Option3"); // already selected from the run before
    QVERIFY(widget("Command2")->isEnabled());
    click("Command2");
    QCOMPARE(pictureOnTop(), QString("Image25"));
}

void WindowTest::everyTextFitsItsLabel()
{
    // Each text is laid out as its label lays it out, at the label's font,
    // and must fit inside the label's border without a word cut, with room
    // to spare: laid out 4 % narrower it still fits. The face a system gives
    // for the control font differs from system to system (Windows maps it to
    // its own sans serif, a little wider here and narrower there), and the
    // margin keeps every text whole there too.
    const QFontInfo face(widget("Label1")->font());
    // QFontInfo reports the face actually resolved, which shows in the log which system face was
    // measured.
    qInfo("control face: %s", qPrintable(face.family()));
    double tallest = 0;
    QString tallestText;
    // Every bank question is checked against every text label: Label1 takes the question, and
    // Label n takes answer n - 2.
    for (const QuestionRecord &question : QuestionBank) {
        for (int n = 1; n <= 5; ++n) {
            auto *label = qobject_cast<QLabel *>(widget(QString("Label%1").arg(n)));
            const std::string_view utf8 =
                n == 1 ? question.QuestionText : question.AnswerTexts[size_t(n - 2)];
            const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
            const QRect box = label->contentsRect();
            // With integer arithmetic a 377-pixel-wide label leaves 377 * 96 / 100 = 361 pixels.
            const QRect narrower(box.topLeft(), QSize(box.width() * 96 / 100, box.height()));
            // Measured with centring and word wrap inside the narrower box. The width check
            // catches a single word too long to wrap.
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(narrower, Qt::AlignCenter | Qt::TextWordWrap, text);
            const QByteArray what = QString("%1 in Label%2 needs %3x%4 of %5x%6")
                                        .arg(text)
                                        .arg(n)
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(narrower.width())
                                        .arg(box.height())
                                        .toUtf8();
            QVERIFY2(needed.height() <= box.height() && needed.width() <= narrower.width(), what);
            // Records the text that fills its label's height the most, so the log shows how much
            // room is left.
            const double share = double(needed.height()) / box.height();
            if (share > tallest) {
                tallest = share;
                tallestText = QString::fromUtf8(what);
            }
        }
    }
    qInfo("tallest text: %s (%.0f%% of its label)", qPrintable(tallestText), tallest * 100);
}

void WindowTest::resizingMovesNothing()
{
    QMap<QString, QRect> before;
    for (QWidget *child : form_->findChildren<QWidget *>())
        before[child->objectName()] = child->geometry();
    // Both a smaller and a larger size are tried. processEvents delivers the resize before
    // geometries are compared again.
    for (QSize size : {QSize(300, 200), QSize(1200, 900)}) {
        form_->resize(size);
        QCoreApplication::processEvents();
        for (QWidget *child : form_->findChildren<QWidget *>())
            QCOMPARE(child->geometry(), before[child->objectName()]);
    }
}

void WindowTest::picturesAreDecodedAtTheScreensResolution()
{
    // Run at QT_SCALE_FACTOR 1.25, 1.5 and 2 as well: pixels stay sharp.
    auto *title = qobject_cast<quiz::ui::PictureView *>(widget("Image1"));
    // The picture box is 297 by 297 logical pixels; at ratio 1.5, 445.5 rounds to 446 device
    // pixels.
    const QSize devicePixels = (QSizeF(297, 297) * form_->devicePixelRatioF()).toSize();
    // QTRY_COMPARE retries until its timeout, because decoding may finish after the picture is
    // shown.
    QTRY_COMPARE(title->decodedSize(), devicePixels);

    // A hidden picture lets go of its pixels, and gets them back when shown.
    click("Command3");
    click("Option3");
    // Choosing Option3 shows Image4, which must then be decoded at the screen's resolution.
    auto *level = qobject_cast<quiz::ui::PictureView *>(widget("Image4"));
    QTRY_COMPARE(level->decodedSize(), devicePixels);
    click("Option1");
    // Once Option1 hides Image4, its pixels must already be gone, so this check does not wait.
    QVERIFY(level->decodedSize().isEmpty());
}

// The class is declared in this source file, so its meta-object code comes from including the
// generated moc file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
