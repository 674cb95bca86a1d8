#pragma once
// One hit area over the preview: element `index` of `katava` (text objects)
// or `gpic` (picture objects). Transparent unless its background style is on;
// flat, or raised while it is the highlighted one. One that accepts drops
// takes a picture file dropped on it.
#include <QLabel>
#include <QRectF>

namespace tarvelo {

class HitArea : public QLabel {
    Q_OBJECT
public:
    HitArea(int index, QWidget* parent);

    // Element `index` as a copy of this model element (tooltip, background
    // style, colours), parented like it and still hidden.
    HitArea* clone_as(int index) const;

    // The object's box on the full-size cover, in twips.
    QRectF full_box_twips;

    bool background_shown() const { return autoFillBackground(); }
    void show_background(bool shown) { setAutoFillBackground(shown); }
    bool raised() const { return frameStyle() != QFrame::NoFrame; }
    void set_raised(bool raised);

signals:
    void pointed(int index);
    void released(int index, Qt::MouseButton button);
    void picture_dropped(int index, const QString& path);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int index_;
};

}  // namespace tarvelo
