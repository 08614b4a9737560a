// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the SVG sources of the pictures, so that tests can check the numbers,
// letters and graph points a student reads against the answer key.
//
// Conventions in the sources that these tests rely on:
//  - a text that carries data has an id, e.g. <text id="c">c = 500 Дж/(кг·°C)</text>;
//    its content is all the text inside it, <tspan>s joined;
//  - a graph's tick marks are <line class="tick-x" data-value="2" .../> (vertical
//    strokes, read at x1) and <line class="tick-y" data-value="50" .../> (horizontal
//    strokes, read at y1); its labelled points are <circle class="point"
//    data-name="A" cx=".." cy=".."/>; its plotted lines are <line class="series"
//    data-name="1" x1 y1 x2 y2/> or <polyline class="series" points="..."/>;
//  - the ticks, points and series of one graph share one coordinate system: no
//    transform on them, only on a group around the whole graph.
#pragma once

#include <QFile>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace quiz::test {

struct SvgElement {
    QString tag;
    QHash<QString, QString> attributes;
    QString text;         // everything written inside it, simplified
    qsizetype frame = -1; // the nearest element with a transform, itself included; -1: none

    QString attribute(const QString &name) const { return attributes.value(name); }
    double number(const QString &name) const { return attributes.value(name).toDouble(); }
    bool hasClass(const QString &name) const
    {
        return attributes.value(QStringLiteral("class"))
            .split(' ', Qt::SkipEmptyParts)
            .contains(name);
    }
};

// Every number written in a text, in Russian notation: "17,2" is 17.2 and
// both "-50" and "−50" (U+2212) are negative.
inline QList<double> numbersIn(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-'));
    static const QRegularExpression kNumber(QStringLiteral("-?\\d+(?:,\\d+)?"));
    QList<double> found;
    for (auto it = kNumber.globalMatch(text); it.hasNext();)
        found << it.next().captured().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return found;
}

class SvgSource {
public:
    explicit SvgSource(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error_ = QStringLiteral("cannot open ") + path;
            return;
        }
        QXmlStreamReader xml(&file);
        QList<qsizetype> open;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                SvgElement element;
                element.tag = xml.name().toString();
                for (const QXmlStreamAttribute &a : xml.attributes())
                    element.attributes.insert(a.qualifiedName().toString(), a.value().toString());
                element.frame = element.attributes.contains(QStringLiteral("transform"))
                                    ? elements_.size()
                                : open.isEmpty() ? -1
                                                 : elements_[open.last()].frame;
                open << elements_.size();
                elements_ << element;
            } else if (xml.isEndElement()) {
                open.removeLast();
            } else if (xml.isCharacters()) {
                for (qsizetype index : open)
                    elements_[index].text += xml.text();
            }
        }
        if (xml.hasError())
            error_ = path + QStringLiteral(": ") + xml.errorString();
        for (SvgElement &element : elements_)
            element.text = element.text.simplified();
    }

    bool isValid() const { return error_.isEmpty(); }
    const QList<SvgElement> &elements() const { return elements_; }
    QString errorString() const { return error_; }

    std::optional<SvgElement> byId(const QString &id) const
    {
        for (const SvgElement &element : elements_) {
            if (element.attribute(QStringLiteral("id")) == id)
                return element;
        }
        return std::nullopt;
    }

    // The text written in the element with that id; empty when there is none.
    QString text(const QString &id) const
    {
        const std::optional<SvgElement> element = byId(id);
        return element ? element->text : QString();
    }

    QList<SvgElement> byClass(const QString &name) const
    {
        QList<SvgElement> found;
        for (const SvgElement &element : elements_) {
            if (element.hasClass(name))
                found << element;
        }
        return found;
    }

    // The point of a graph named `name`, in the graph's own coordinates.
    std::optional<QPointF> point(const QString &name) const
    {
        for (const SvgElement &element : byClass(QStringLiteral("point"))) {
            if (element.attribute(QStringLiteral("data-name")) == name)
                return QPointF(element.number(QStringLiteral("cx")),
                               element.number(QStringLiteral("cy")));
        }
        return std::nullopt;
    }

    // The vertices of the plotted line `name` (a <line> or a <polyline>).
    QList<QPointF> series(const QString &name) const
    {
        QList<QPointF> points;
        for (const SvgElement &element : byClass(QStringLiteral("series"))) {
            if (element.attribute(QStringLiteral("data-name")) != name)
                continue;
            if (element.tag == QLatin1String("line")) {
                points << QPointF(element.number(QStringLiteral("x1")),
                                  element.number(QStringLiteral("y1")))
                       << QPointF(element.number(QStringLiteral("x2")),
                                  element.number(QStringLiteral("y2")));
            } else {
                const QStringList values =
                    element.attribute(QStringLiteral("points"))
                        .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
                for (qsizetype i = 0; i + 1 < values.size(); i += 2)
                    points << QPointF(values[i].toDouble(), values[i + 1].toDouble());
            }
        }
        return points;
    }

    // All the text of the picture, one text element a line.
    QString allText() const
    {
        QStringList texts;
        for (const SvgElement &element : elements_) {
            if (element.tag == QLatin1String("text"))
                texts << element.text;
        }
        return texts.join(QLatin1Char('\n'));
    }

    // Where a graph's data attributes disagree with what is drawn beside them:
    // every text written at a tick mark must be the tick's value, every point
    // must carry its name as the text nearest to it (tick labels aside), and
    // every straight plotted line is named by the text at its far end or by
    // the points it joins. Empty when the drawing says what the attributes say.
    QStringList dataNotAsDrawn() const
    {
        QStringList problems;
        const QList<SvgElement> points = byClass(QStringLiteral("point"));
        for (const SvgElement &text : texts()) {
            const SvgElement *tick = tickOf(text);
            const QList<double> numbers = numbersIn(text.text);
            if (tick && (numbers.size() != 1 ||
                         !qFuzzyCompare(1 + tick->number(QStringLiteral("data-value")),
                                        1 + numbers.first())))
                problems << QStringLiteral("the tick labelled \"%1\" has the value %2")
                                .arg(text.text, tick->attribute(QStringLiteral("data-value")));
        }
        for (const SvgElement &point : points) {
            const QPointF at(point.number(QStringLiteral("cx")),
                             point.number(QStringLiteral("cy")));
            const QString name = point.attribute(QStringLiteral("data-name"));
            const SvgElement *label = nearestText(point.frame, at, kLabelDistance);
            if (!label || label->text != name)
                problems << QStringLiteral("point %1 is labelled \"%2\"")
                                .arg(name, label ? label->text : QStringLiteral("(nothing)"));
        }
        for (const SvgElement &line : byClass(QStringLiteral("series"))) {
            if (line.tag != QLatin1String("line"))
                continue;
            const QString name = line.attribute(QStringLiteral("data-name"));
            const QPointF from(line.number(QStringLiteral("x1")),
                               line.number(QStringLiteral("y1")));
            const QPointF to(line.number(QStringLiteral("x2")), line.number(QStringLiteral("y2")));
            QString drawn;
            const QString joined = pointAt(from) + pointAt(to);
            if (!pointAt(from).isEmpty() && !pointAt(to).isEmpty()) {
                drawn = joined;
            } else if (const SvgElement *label = nearestText(line.frame, to, kLabelDistance)) {
                drawn = label->text;
            }
            if (drawn != name)
                problems << QStringLiteral("line %1 is labelled \"%2\"").arg(name, drawn);
        }
        return problems;
    }

    // Whether the ticks of the axis of this class ("tick-x", "tick-y") have
    // their values written beside them, so that a student can read them.
    bool ticksLabelled(const QString &tickClass) const
    {
        const QList<SvgElement> all = texts();
        return std::any_of(all.begin(), all.end(), [&](const SvgElement &text) {
            const SvgElement *tick = tickOf(text);
            return tick && tick->hasClass(tickClass);
        });
    }

private:
    static constexpr double kLabelDistance = 60;

    QList<SvgElement> texts() const
    {
        QList<SvgElement> found;
        for (const SvgElement &element : elements_) {
            if (element.tag == QLatin1String("text") && !element.text.isEmpty())
                found << element;
        }
        return found;
    }

    // Where a text stands: its anchor, raised to the middle of its digits.
    static QPointF placeOf(const SvgElement &text)
    {
        return QPointF(text.number(QStringLiteral("x")), text.number(QStringLiteral("y")) - 11);
    }

    const SvgElement *nearestText(qsizetype frame, const QPointF &at, double within) const
    {
        const SvgElement *nearest = nullptr;
        double distance = within;
        for (const SvgElement &element : elements_) {
            if (element.tag != QLatin1String("text") || element.frame != frame ||
                element.text.isEmpty() || tickOf(element))
                continue;
            const double d = QLineF(placeOf(element), at).length();
            if (d < distance) {
                distance = d;
                nearest = &element;
            }
        }
        return nearest;
    }

    // The tick mark a text is written at, if any: centred under a tick of the
    // horizontal axis, or left of a tick of the vertical axis at its height.
    const SvgElement *tickOf(const SvgElement &text) const
    {
        const QPointF at = placeOf(text);
        for (const SvgElement &tick : elements_) {
            if (tick.frame != text.frame)
                continue;
            const double x1 = tick.number(QStringLiteral("x1"));
            const double x2 = tick.number(QStringLiteral("x2"));
            const double y1 = tick.number(QStringLiteral("y1"));
            const double y2 = tick.number(QStringLiteral("y2"));
            if (tick.hasClass(QStringLiteral("tick-x")) && qAbs(at.x() - x1) <= 16 &&
                at.y() > qMax(y1, y2) && at.y() - qMax(y1, y2) <= 60)
                return &tick;
            if (tick.hasClass(QStringLiteral("tick-y")) && qAbs(at.y() - y1) <= 16 &&
                at.x() <= qMin(x1, x2) && qMin(x1, x2) - at.x() <= 40)
                return &tick;
        }
        return nullptr;
    }

    QString pointAt(const QPointF &at) const
    {
        for (const SvgElement &point : byClass(QStringLiteral("point"))) {
            const QPointF centre(point.number(QStringLiteral("cx")),
                                 point.number(QStringLiteral("cy")));
            if (QLineF(centre, at).length() < 0.5)
                return point.attribute(QStringLiteral("data-name"));
        }
        return QString();
    }

    QList<SvgElement> elements_;
    QString error_;
};

// A graph axis read off its tick marks: maps a coordinate to the value the
// axis gives it. Valid when it has two ticks or more and they are evenly
// spaced for their values.
class Axis {
public:
    Axis(const SvgSource &source, Qt::Orientation orientation)
    {
        const bool horizontal = orientation == Qt::Horizontal;
        const QString tickClass = horizontal ? QStringLiteral("tick-x") : QStringLiteral("tick-y");
        for (const SvgElement &tick : source.byClass(tickClass)) {
            ticks_ << qMakePair(
                tick.number(horizontal ? QStringLiteral("x1") : QStringLiteral("y1")),
                tick.number(QStringLiteral("data-value")));
        }
    }

    bool isValid() const
    {
        if (ticks_.size() < 2 || ticks_.first().first == ticks_.last().first)
            return false;
        for (const auto &[coordinate, value] : ticks_) {
            if (qAbs(valueAt(coordinate) - value) > 0.01 * qAbs(span()))
                return false;
        }
        return true;
    }

    double valueAt(double coordinate) const
    {
        const auto &[c0, v0] = ticks_.first();
        const auto &[c1, v1] = ticks_.last();
        return v0 + (coordinate - c0) * (v1 - v0) / (c1 - c0);
    }

private:
    double span() const { return ticks_.last().second - ticks_.first().second; }

    QList<QPair<double, double>> ticks_; // coordinate, value
};

} // namespace quiz::test
