#pragma once
// The one widget over the preview that stands for every hit area: it finds
// the area under the pointer, paints the areas' outlines, backgrounds and
// signs, walks them by keyboard in reading order and offers them to screen
// readers. Areas created later lie over earlier ones, as raised widgets did.
#include "mainwindow/hit_area.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tarvelo {

class HitAreaAccessibles;
class HitAreaModel;

class HitAreaLayer : public QWidget {
    Q_OBJECT
public:
    // Covers `preview`, following its size.
    HitAreaLayer(const HitAreaModel& katava_model, const HitAreaModel& gpic_model, QWidget* preview);
    ~HitAreaLayer() override;

    // The elements above 0 of either array, by object number.
    const std::map<int, HitArea>& elements(HitAreaKind kind) const;
    const HitArea* find(HitAreaKind kind, int index) const;

    // Element `index` as a copy of its model, over every area made before
    // it, not yet placed; false when it exists already or `index` is not
    // above 0.
    bool create(HitAreaKind kind, int index, const QRectF& box_twips);
    void remove(HitAreaKind kind, int index);
    void clear();
    // Every area moved to x0 + left * r, y0 + top * r, sized by r.
    void place(double r, double x0, double y0);

    // The topmost placed area at `point`, in the layer's coordinates.
    const HitArea* area_at(QPoint point) const;
    void set_raised(HitAreaKind kind, int index, bool raised);
    void show_text_backgrounds(bool shown);

    // Tab walks the areas only while the cover is on show.
    void set_walkable(bool walkable);
    // Reading order: from the top, then from the left, or from the right on
    // a cover that reads from the right.
    void set_right_to_left(bool right_to_left);
    const std::vector<const HitArea*>& reading_order() const;
    const HitArea* focused() const { return focused_; }
    void focus_area(const HitArea& area);

    // What a screen reader calls an area.
    using Describer = std::function<QString(const HitArea&)>;
    void set_describer(Describer describe) { describe_ = std::move(describe); }
    QString accessible_name(const HitArea& area) const;
    HitAreaAccessibles& accessibles() const { return *accessibles_; }
    // As Enter does on the focused area.
    void activate(const HitArea& area);

signals:
    void pointed(HitAreaKind kind, int index);
    void released(HitAreaKind kind, int index, Qt::MouseButton button);
    // Enter or Space on the focused area, and Delete on a picture frame.
    void activated(HitAreaKind kind, int index);
    void emptied(int index);
    void picture_dropped(int index, const QString& path);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::map<int, HitArea>& elements_of(HitAreaKind kind);
    const HitAreaModel& model_of(HitAreaKind kind) const;
    void forget(const HitArea& area);
    void update_focus_policy();
    void order_changed();
    void paint_area(QPainter& painter, const HitArea& area) const;
    const HitArea* picture_frame_at(QPoint point) const;

    const HitAreaModel& katava_model_;
    const HitAreaModel& gpic_model_;
    std::map<int, HitArea> katava_;
    std::map<int, HitArea> gpic_;
    std::vector<HitArea*> stack_;  // bottom first
    uint64_t next_stacking_ = 0;
    bool walkable_ = false;
    bool right_to_left_ = false;
    mutable std::optional<std::vector<const HitArea*>> reading_order_;
    const HitArea* focused_ = nullptr;
    std::optional<std::pair<HitAreaKind, int>> pressed_;
    Describer describe_;
    std::unique_ptr<HitAreaAccessibles> accessibles_;
};

}  // namespace tarvelo
