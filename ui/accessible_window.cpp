// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_window.h"

#include "controls/roles.h"
#include "layout/control_table.h"
#include "ui/accessibility.h"
#include "ui/picture_view.h"
#include "ui/widget_controls.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace quiz::ui {

namespace {

// The one picture view a screen reader sees; it stands for whichever
// picture is on top.
constexpr Control kPictureObject = kTitlePicture;

// The names of the controls `container` shows a screen reader, in reading
// order. Hidden controls stay in the list (a screen reader is told they are
// not showing); the answer texts are read with their answer letters, and
// the picture views other than the picture object are left out.
QStringList readingOrderIn(Control container)
{
    QStringList names;
    for (Control c : layout::readingOrder()) {
        const bool coveredPicture = isPicture(c) && c != kPictureObject;
        if (layout::placeOf(c).container == container && !isAnswerLabel(c) && !coveredPicture)
            names << QString::fromStdString(controlName(c));
    }
    return names;
}

bool isPictureView(const QWidget *widget) { return qobject_cast<const PictureView *>(widget); }

// A container whose children are listed in a fixed reading order.
class OrderedContainer : public QAccessibleWidget {
public:
    OrderedContainer(QWidget *widget, QAccessible::Role role, Control container)
        : QAccessibleWidget(widget, role), order_(readingOrderIn(container))
    {
    }

    int childCount() const override { return int(order_.size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= int(order_.size()))
            return nullptr;
        const QWidget *container = widget();
        QWidget *found = container->findChild<QWidget *>(order_[index], Qt::FindDirectChildrenOnly);
        return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        return int(order_.indexOf(child->object()->objectName()));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (auto *box = qobject_cast<QGroupBox *>(widget()))
                return box->title();
        }
        return QAccessibleWidget::text(t);
    }

private:
    QStringList order_;
};

// The property of the picture object that names the picture on top.
constexpr const char *kPictureOnTop = "pictureOnTop";

// The picture object: named and described after the picture on top.
class PictureObject : public QAccessibleWidget {
public:
    explicit PictureObject(QWidget *view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        const QWidget *top = widget()->parentWidget()->findChild<QWidget *>(
            widget()->property(kPictureOnTop).toString(), Qt::FindDirectChildrenOnly);
        if (!top)
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name)
            return top->accessibleName();
        if (t == QAccessible::Description)
            return top->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
};

// A picture view other than the picture object: covered or hidden, or on
// top and told by the picture object; never shown to a screen reader.
class CoveredPicture : public QAccessibleWidget {
public:
    explicit CoveredPicture(QWidget *view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A progress mark: its verdict in words. Its tooltip says the same and is
// not read a second time as its description.
//
// A screen reader keeps the showing state it first read for an object, so
// the marks, which appear one by one, always report themselves as showing;
// a hidden mark has no name and nothing to read.
class ProgressMark : public QAccessibleWidget {
public:
    explicit ProgressMark(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (widget()->isHidden())
            return {};
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return {};
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        return state;
    }
};

// Where the news of a click is told when the focus stays where it is: an
// object that is never drawn and that screen readers speak, as they speak a
// notification, when it is said to show.
constexpr const char *kNewsObject = "ScreenReaderNews";

class NewsObject : public QAccessibleObject {
public:
    explicit NewsObject(QObject *news) : QAccessibleObject(news) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->property("text").toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

bool isProgressMarkLabel(const QWidget *widget)
{
    if (!qobject_cast<const QLabel *>(widget))
        return false;
    for (int k = 1; k <= kQuestionsPerLevel; ++k) {
        if (widget->objectName() == QString::fromStdString(controlName(progressMark(k))))
            return true;
    }
    return false;
}

QAccessibleInterface *windowObject(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (!object->isWidgetType()) {
        if (object->objectName() == QLatin1String(kNewsObject))
            return new NewsObject(object);
        return nullptr;
    }
    auto *widget = static_cast<QWidget *>(object);
    const QString name = widget->objectName();
    if (name == QLatin1String("Form1") && widget->isWindow())
        return new OrderedContainer(widget, QAccessible::Window, kWindow);
    if (!widget->window() || widget->window()->objectName() != QLatin1String("Form1"))
        return nullptr;
    if (name == QLatin1String("Frame1"))
        return new OrderedContainer(widget, QAccessible::Grouping, kLevelGroup);
    if (name == QLatin1String("Frame2"))
        return new OrderedContainer(widget, QAccessible::Grouping, kQuestionGroup);
    if (name == QLatin1String("Frame3"))
        return new OrderedContainer(widget, QAccessible::Grouping, kAnswerGroup);
    if (isPictureView(widget)) {
        if (name == QString::fromStdString(controlName(kPictureObject)))
            return new PictureObject(widget);
        return new CoveredPicture(widget);
    }
    if (isProgressMarkLabel(widget))
        return new ProgressMark(widget);
    return nullptr;
}

void notify(QWidget *widget, QAccessible::Event event)
{
    QAccessibleEvent change(widget, event);
    QAccessible::updateAccessibility(&change);
}

} // namespace

void exposeWindowToScreenReaders()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowObject);
        return true;
    }();
    Q_UNUSED(installed);
}

void forgetEarlierAccessibleObjects(QWidget *window)
{
    QObjectList objects{window};
    for (QObject *child : window->findChildren<QObject *>())
        objects << child;
    for (QObject *object : objects) {
        // Only objects a screen reader may already have asked about have
        // one; asking creates one for the others, which goes the same way.
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}

ScreenReaderNews::ScreenReaderNews(QWidget *window, const WidgetControls &widgets)
    : window_(window), widgets_(widgets)
{
    newsObject_.setObjectName(QLatin1String(kNewsObject));
    newsObject_.setParent(window);
}

ScreenReaderNews::~ScreenReaderNews() { newsObject_.setParent(nullptr); }

void ScreenReaderNews::start(const window::WindowState &state)
{
    for (const speech::NameChange &change : speech::namesOf(state))
        rename(widgets_.widget(change.control), change);
    widgets_.widget(kPictureObject)
        ->setProperty(kPictureOnTop, QString::fromStdString(controlName(state.pictureOnTop())));
}

void ScreenReaderNews::showPicture(Control top)
{
    QWidget *pictureObject = widgets_.widget(kPictureObject);
    pictureObject->setProperty(kPictureOnTop, QString::fromStdString(controlName(top)));
    notify(pictureObject, QAccessible::NameChanged);
    notify(pictureObject, QAccessible::DescriptionChanged);
}

void ScreenReaderNews::tell(const speech::ClickReport &report)
{
    for (const speech::NameChange &change : report.names)
        rename(widgets_.widget(change.control), change);
    if (report.pictureChanged)
        showPicture(report.pictureOnTop);
    // Screen readers tell a renamed button themselves.
    news_ = QString::fromStdString(report.news);
    moveFocusOrNotify(window_->isVisible() ? report.focus : std::nullopt);
}

void ScreenReaderNews::moveFocusOrNotify(std::optional<Control> target)
{
    // Where the focus moves, the news is the description of the control it
    // moves to, which a screen reader speaks with the control. Where it
    // stays, the news object tells it.
    if (announcedOn_)
        announcedOn_->setAccessibleDescription(QString());
    announcedOn_ = nullptr;

    if (target) {
        QWidget *widget = widgets_.widget(*target);
        widget->setAccessibleDescription(news_);
        announcedOn_ = widget;
        widget->setFocus(Qt::OtherFocusReason);
    } else if (!news_.isEmpty()) {
        newsObject_.setProperty("text", news_);
        QAccessibleEvent shown(&newsObject_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace quiz::ui
