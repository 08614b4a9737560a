// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

namespace quiz::ui {

// Shows one picture from the program's resources, stretched to fill the
// box whatever its own proportions, with a thin border. The picture is
// decoded when it is painted, straight to the size it is drawn at, and let
// go when the view is hidden: of all the views only a few are shown at once.
class PictureView : public QWidget {
    Q_OBJECT

public:
    PictureView(const QString &resource, QWidget *parent);

    // The size in device pixels the picture was last decoded at; empty when
    // it is not held.
    QSize decodedSize() const { return scaled_.size(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QString resource_;
    QString displaySized_; // the same picture, scaled by the build for display scale 1
    QPixmap scaled_;
};

} // namespace quiz::ui
