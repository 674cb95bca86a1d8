#pragma once
// The template list `tavnit`: a list box that reports a choice made with the
// mouse or the keyboard, the mouse press before it, and the pointer moving
// over it.
#include <QListWidget>

namespace tarvelo {

class TemplateList : public QListWidget {
    Q_OBJECT
public:
    explicit TemplateList(QWidget* parent);

signals:
    void chosen();
    void mouse_pressed();
    void mouse_moved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tarvelo
