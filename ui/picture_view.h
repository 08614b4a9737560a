#pragma once

#include <QPixmap>
#include <QWidget>

namespace quiz::ui {

// Shows one picture from the program's resources, stretched to fill the
// box whatever its own proportions, with a thin border. The picture is
// decoded when it is first painted, straight to the size it is drawn at.
class PictureView : public QWidget {
public:
    PictureView(const QString &resource, QWidget *parent);

    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    QPixmap scaled_;
};

} // namespace quiz::ui
