// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include "controls/roles.h"
#include "layout/control_table.h"
#include "ui/accessibility.h"
#include "ui/appearance.h"
#include "ui/colors.h"
#include "ui/picture_view.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

namespace quiz::ui {

namespace {

using layout::ControlKind;
using layout::ControlPlace;

QRect toQRect(const layout::Rect &r) { return {r.x, r.y, r.width, r.height}; }

// Each widget is parented to its container, which takes ownership of it. Pictures fall out of the
// switch and load a resource named after the control: Image7 reads ":/pictures/Image7.jpg".
QWidget *createWidget(const ControlPlace &place, QWidget *container)
{
    const QString caption = QString::fromUtf8(place.caption);
    switch (place.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(caption, container);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, container);
    case ControlKind::PushButton:
        return new QPushButton(caption, container);
    case ControlKind::BoxedLabel:
    case ControlKind::CreditLine:
        return new QLabel(caption, container);
    case ControlKind::Picture:
        break;
    }
    const QString name = QString::fromStdString(controlName(place.control));
    return new PictureView(QStringLiteral(":/pictures/%1.jpg").arg(name), container);
}

// Active and inactive text in `color`; disabled text greyed as the platform
// greys a disabled control.
void setTextColor(QPalette &palette, QPalette::ColorRole role, const QColor &color,
                  const QColor &disabled)
{
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, disabled);
}

void applyLook(QWidget *widget, const ControlPlace &place)
{
    // A point size of 0 keeps the inherited font; any other size gets the control face in bold,
    // for example 9.75 points for the level options.
    if (place.pointSize > 0) {
        QFont font(controlFontFamily());
        font.setPointSizeF(place.pointSize);
        font.setBold(true);
        widget->setFont(font);
    }

    QPalette palette = widget->palette();
    const QColor back = toQColor(place.backColor);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Button, back);
    // kPlatformColor must be caught before toQColor, whose low three bytes would be 0, 0, 0 and
    // turn it into black.
    if (place.foreColor != layout::kPlatformColor) {
        const QColor fore = toQColor(place.foreColor);
        const QColor greyed =
            toQColor(place.kind == ControlKind::GroupBox ? layout::kGreyedTitleColor
                                                         : layout::kGreyedCaptionColor);
        // Labels keep their colours inside a disabled group box.
        const bool isLabel = place.kind == ControlKind::BoxedLabel;
        setTextColor(palette, QPalette::WindowText, fore, isLabel ? fore : greyed);
        setTextColor(palette, QPalette::Text, fore, isLabel ? fore : greyed);
    } else if (place.kind == ControlKind::CreditLine) {
        palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    }
    widget->setPalette(palette);
    // Group boxes are not filled, so the form's colour shows through around and behind their
    // titles.
    widget->setAutoFillBackground(place.kind != ControlKind::GroupBox);

    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (place.kind == ControlKind::CreditLine) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            // Boxed labels get a one-pixel box and centred, wrapped text. Plain text format shows
            // a caption containing markup exactly as typed.
            label->setFrameShape(QFrame::Box);
            label->setLineWidth(1);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
        }
    }
}

} // namespace

Form1::Form1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(layout::kWindowTitle));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Form1.ico")));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(layout::kFormBackColor));
    setPalette(palette);
    setAutoFillBackground(true);
    // The window is registered first because createControls looks up each row's container through
    // controls_. The group boxes come before the rows they hold in the table, so they are
    // registered by then too.
    controls_.add(kWindow, this);

    createControls();
    connectControls();
    // The session's starting state is applied only once every widget exists and is connected. The
    // screen reader then starts from that same state.
    session_.loaded().applyTo(controls_);
    news_.start(session_.state());

    // It is resized first, then centred in the primary screen's available area. Without a primary
    // screen the window keeps its default position.
    const QSize clientSize(layout::kClientSize.width, layout::kClientSize.height);
    resize(clientSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, clientSize,
                                        screen->availableGeometry()));
}

void Form1::createControls()
{
    for (const ControlPlace &place : layout::controlPlaces()) {
        QWidget *container = controls_.widget(place.container);
        QWidget *widget = createWidget(place, container);
        // Each widget is named before forgetEarlierAccessibleObjects runs, because the accessible
        // object a control gets depends on its name.
        widget->setObjectName(QString::fromStdString(controlName(place.control)));
        widget->setGeometry(toQRect(place.geometry));
        applyLook(widget, place);
        controls_.add(place.control, widget);
    }
    describeControls();
    forgetEarlierAccessibleObjects(this);

    const auto order = layout::focusOrder();
    // The calls link neighbours pair by pair: ten controls give nine calls, from the level options
    // to the last button.
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(controls_.widget(order[i - 1]), controls_.widget(order[i]));
}

void Form1::describeControls()
{
    exposeWindowToScreenReaders();
    // Pictures are numbered from 1 to kPictureCount, and image(n) gives the control of picture n.
    for (int n = 1; n <= kPictureCount; ++n)
        describePicture(controls_.widget(image(n)), n);
}

// Every button and option tells the session of its clicks; an option also
// of being selected, which the arrow keys do without a click.
void Form1::connectControls()
{
    for (const ControlPlace &place : layout::controlPlaces()) {
        if (place.kind != ControlKind::OptionButton && place.kind != ControlKind::PushButton)
            continue;
        const Control control = place.control;
        // The cast holds because createWidget made a QRadioButton or QPushButton for exactly these
        // two kinds.
        auto *button = static_cast<QAbstractButton *>(controls_.widget(control));
        connect(button, &QAbstractButton::toggled, this, [this, control](bool checked) {
            // Only the newly checked option reports; the option being unchecked by the same change
            // stays silent.
            if (checked)
                session_.select(control);
        });
        connect(button, &QAbstractButton::clicked, this, [this, control] {
            // The session gets the control that holds the focus when the click happens, or nothing
            // when the focus is on a widget that stands for no control.
            apply(session_.click(control, controls_.controlOf(focusWidget())));
        });
    }
}

void Form1::apply(const session::Update &update)
{
    // The widgets are updated before the news is told, so ScreenReaderNews sees what the handler
    // hid or disabled when it chooses where the focus goes.
    update.applyTo(controls_);
    if (update.report)
        news_.tell(*update.report);
}

} // namespace quiz::ui
