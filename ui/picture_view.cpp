// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture_view.h"

#include "layout/control_table.h"
#include "ui/colors.h"

#include <QImageReader>
#include <QPainter>

namespace quiz::ui {

PictureView::PictureView(const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource),
      displaySized_(QString(resource).replace(QLatin1String(":/pictures/"),
                                              QLatin1String(":/pictures/display/")))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (scaled_.size() != target) {
        // The copy the build scaled is used where it has exactly the size
        // needed, which is at the ordinary display scale.
        QImageReader reader(displaySized_);
        if (reader.size() != target)
            reader.setFileName(resource_);
        reader.setScaledSize(target);
        QImage image = reader.read();
        if (image.size() != target) // a reader that cannot scale while decoding
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_ = QPixmap::fromImage(image);
        scaled_.setDevicePixelRatio(ratio);
    }

    QPainter painter(this);
    if (scaled_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawPixmap(0, 0, scaled_);
    painter.setPen(toQColor(layout::kPictureBorderColor));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureView::hideEvent(QHideEvent *) { scaled_ = QPixmap(); }

} // namespace quiz::ui
