#include "ui/picture_view.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace quiz::ui {

PictureView::PictureView(const QString &resource, QWidget *parent)
    : QWidget(parent), resource_(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (scaled_.size() != target) {
        // At the ordinary display size the build has already scaled it.
        const QString prescaled = QString(resource_).replace(QLatin1String(":/pictures/"),
                                                             QLatin1String(":/pictures/297/"));
        const bool ordinary = target == QSize(297, 297) && QFile::exists(prescaled);
        QImageReader reader(ordinary ? prescaled : resource_);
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
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureView::hideEvent(QHideEvent *)
{
    scaled_ = QPixmap();
}

} // namespace quiz::ui
