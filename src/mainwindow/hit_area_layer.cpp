/*
 * Keeps the hit areas in two maps, one per kind, with a single bottom-to-top stack of pointers
 * into both. Map nodes do not move when others come or go, so the stack, the focus and the
 * accessibility cache can hold addresses until a record is erased. An area is created without a
 * rectangle; place() gives it one, and from then on hit tests, painting and the keyboard walk can
 * reach it. Mouse, key and drop events are resolved to an area and leave as signals carrying its
 * number. The reading order is a cached sort, dropped whenever areas, geometry or direction
 * change.
 */
#include "mainwindow/hit_area_layer.h"

#include "mainwindow/hit_area_accessible.h"
#include "mainwindow/hit_area_placement.h"
#include "mainwindow/picture_drop.h"

#include <qdrawutil.h>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>
#include <algorithm>
#include <tuple>

namespace tarvelo {
namespace {

// Compares kind and number, since both arrays can hold the same number. No area, or no recorded
// press, never matches.
bool same_area(const HitArea* area, const std::optional<std::pair<HitAreaKind, int>>& identity)
{
    return area && identity && area->kind == identity->first && area->index == identity->second;
}

}  // namespace

HitAreaLayer::HitAreaLayer(const HitAreaModel& katava_model, const HitAreaModel& gpic_model, QWidget* preview)
    : QWidget(preview),
      katava_model_(katava_model),
      gpic_model_(gpic_model),
      accessibles_(std::make_unique<HitAreaAccessibles>(*this))
{
    install_hit_area_accessibility();
    setMouseTracking(true);
    setAcceptDrops(true);
    setGeometry(preview->rect());
    // The layer is a child of the preview and in no layout, so it learns of a new size only by
    // watching the preview's resize events.
    preview->installEventFilter(this);
    update_focus_policy();
}

// Defined here because the unique_ptr needs the complete HitAreaAccessibles to destroy it. That
// member is declared last and so goes first, while the records its interfaces refer to still
// exist.
HitAreaLayer::~HitAreaLayer() = default;

const std::map<int, HitArea>& HitAreaLayer::elements(HitAreaKind kind) const
{
    return kind == HitAreaKind::text ? katava_ : gpic_;
}

std::map<int, HitArea>& HitAreaLayer::elements_of(HitAreaKind kind)
{
    return kind == HitAreaKind::text ? katava_ : gpic_;
}

const HitAreaModel& HitAreaLayer::model_of(HitAreaKind kind) const
{
    return kind == HitAreaKind::text ? katava_model_ : gpic_model_;
}

// The pointer leads into the map and holds until that element is removed or the layer cleared.
const HitArea* HitAreaLayer::find(HitAreaKind kind, int index) const
{
    const std::map<int, HitArea>& areas = elements(kind);
    const auto found = areas.find(index);
    return found == areas.end() ? nullptr : &found->second;
}

bool HitAreaLayer::create(HitAreaKind kind, int index, const QRectF& box_twips)
{
    std::map<int, HitArea>& areas = elements_of(kind);
    // Number 0 belongs to the model, so it is refused along with negative and repeated numbers.
    if (index <= 0 || areas.count(index))
        return false;
    HitArea& area = areas.emplace(index, model_of(kind).copy_as(index)).first->second;
    area.full_box_twips = box_twips;
    // One counter serves both kinds and is not restarted by clear(), so a larger value always
    // means made later.
    area.stacking = next_stacking_++;
    stack_.push_back(&area);
    order_changed();
    return true;
}

// Drops what refers to a record about to go, so it must run while the record still exists. A press
// in progress is cancelled whichever area it began on.
void HitAreaLayer::forget(const HitArea& area)
{
    accessibles_->forget(area);
    if (focused_ == &area)
        focused_ = nullptr;
    pressed_.reset();
    update(area.geometry);
}

void HitAreaLayer::remove(HitAreaKind kind, int index)
{
    std::map<int, HitArea>& areas = elements_of(kind);
    const auto found = areas.find(index);
    if (found == areas.end())
        return;
    // The order counts: forget reads the record and the stack is searched by its address, so the
    // map entry goes last.
    forget(found->second);
    stack_.erase(std::find(stack_.begin(), stack_.end(), &found->second));
    areas.erase(found);
    // The cached order still holds the erased address; it is dropped before the change is
    // announced, since a reader may answer by asking for the children.
    order_changed();
    accessibles_->children_changed();
}

void HitAreaLayer::clear()
{
    // The interfaces refer to the records, so they go before the maps are emptied.
    accessibles_->forget_all();
    focused_ = nullptr;
    pressed_.reset();
    stack_.clear();
    katava_.clear();
    gpic_.clear();
    order_changed();
    accessibles_->children_changed();
    update();
}

void HitAreaLayer::place(double r, double x0, double y0)
{
    for (HitArea* area : stack_)
        area->geometry = place_hit_area(area->full_box_twips, r, x0, y0);
    order_changed();
    // Once per build, not per area: a reader then asks for the new children.
    accessibles_->children_changed();
    update();
}

const HitArea* HitAreaLayer::area_at(QPoint point) const
{
    // Searched from the top of the stack, so the latest made of overlapping areas wins. An
    // unplaced area's empty rectangle contains no point.
    const auto top = std::find_if(stack_.rbegin(), stack_.rend(),
                                  [point](const HitArea* area) { return area->geometry.contains(point); });
    return top == stack_.rend() ? nullptr : *top;
}

// Looks at the topmost area alone: a text area lying over a frame hides it from drops. Whether
// frames take drops at all is read from the picture model's own setting.
const HitArea* HitAreaLayer::picture_frame_at(QPoint point) const
{
    const HitArea* area = area_at(point);
    return area && area->kind == HitAreaKind::picture && gpic_model_.acceptDrops() ? area : nullptr;
}

void HitAreaLayer::set_raised(HitAreaKind kind, int index, bool raised)
{
    std::map<int, HitArea>& areas = elements_of(kind);
    const auto found = areas.find(index);
    if (found == areas.end() || found->second.raised == raised)
        return;
    found->second.raised = raised;
    update(found->second.geometry);
}

void HitAreaLayer::show_text_backgrounds(bool shown)
{
    // Changes existing records only; text areas created later take the flag from their model.
    for (auto& [index, area] : katava_)
        area.background_shown = shown;
    update();
}

void HitAreaLayer::set_walkable(bool walkable)
{
    walkable_ = walkable;
    update_focus_policy();
}

void HitAreaLayer::update_focus_policy()
{
    // Counts areas not yet placed too, as it looks at the stack and not at the reading order.
    setFocusPolicy(walkable_ && !stack_.empty() ? Qt::TabFocus : Qt::NoFocus);
}

void HitAreaLayer::set_right_to_left(bool right_to_left)
{
    right_to_left_ = right_to_left;
    order_changed();
}

void HitAreaLayer::order_changed()
{
    reading_order_.reset();
    update_focus_policy();
}

const std::vector<const HitArea*>& HitAreaLayer::reading_order() const
{
    if (!reading_order_) {
        std::vector<const HitArea*> order;
        order.reserve(stack_.size());
        // Areas with no rectangle are left out, so neither the keyboard nor a reader reaches them.
        for (const HitArea* area : stack_)
            if (!area->geometry.isEmpty())
                order.push_back(area);
        const auto key = [this](const HitArea* area) {
            const QRectF& box = area->full_box_twips;
            // Sorts on full-size boxes, so pixel rounding cannot change the order. Read from the
            // right, two boxes at the same top with right edges 900 and 400 get keys -900 and
            // -400, and the one at 900 comes first. Creation order settles ties.
            return std::make_tuple(box.top(), right_to_left_ ? -box.right() : box.left(), area->stacking);
        };
        std::sort(order.begin(), order.end(), [&key](const HitArea* a, const HitArea* b) { return key(a) < key(b); });
        reading_order_ = std::move(order);
    }
    return *reading_order_;
}

void HitAreaLayer::focus_area(const HitArea& area)
{
    // The focus ring reaches past the area's edge, so the old and new places are repainted with a
    // margin of two pixels.
    if (focused_)
        update(focused_->geometry.adjusted(-2, -2, 2, 2));
    focused_ = &area;
    update(area.geometry.adjusted(-2, -2, 2, 2));
    // An area chosen while the layer lacks the focus is remembered but not announced.
    if (hasFocus())
        accessibles_->announce_focus(area);
}

QString HitAreaLayer::accessible_name(const HitArea& area) const
{
    // Without a describer the numbered tooltip serves as the name.
    return describe_ ? describe_(area) : area.tooltip;
}

void HitAreaLayer::activate(const HitArea& area)
{
    emit activated(area.kind, area.index);
}

bool HitAreaLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only observed, so the preview still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Outside every area the preview's own tooltip shows.
bool HitAreaLayer::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const HitArea* area = area_at(help->pos())) {
            QToolTip::showText(help->globalPos(), area->tooltip, this, area->geometry);
            return true;
        }
        // Ignoring the event is what makes Qt offer it to the parent, even though true is
        // returned.
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void HitAreaLayer::paint_area(QPainter& painter, const HitArea& area) const
{
    const QRect& box = area.geometry;
    if (area.kind == HitAreaKind::text && area.background_shown)
        painter.fillRect(box, katava_model_.background());
    if (area.kind == HitAreaKind::picture && !gpic_model_.pixmap().isNull()) {
        const QPixmap sign = gpic_model_.pixmap();
        painter.save();
        painter.setClipRect(box);
        // A sign 32 pixels wide starts 16 left of the centre. The clip keeps a larger sign inside
        // its area, and the restore lifts it again for the areas painted next.
        painter.drawPixmap(box.center() - QPoint(sign.width() / 2, sign.height() / 2), sign);
        painter.restore();
    }
    if (area.raised)
        qDrawShadePanel(&painter, box, palette(), false, 2);
}

void HitAreaLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Bottom first, so later areas paint over earlier ones, as the hit test finds them.
    for (const HitArea* area : stack_)
        if (area->geometry.intersects(exposed))
            paint_area(painter, *area);
    // A ring no cover colour hides: dark outside, light dashes inside.
    if (focused_ && hasFocus()) {
        // For an area starting at 10 and 50 wide, the dark ring starts at 9 with width 51, and the
        // dashes start at 10 with width 49. A one-pixel pen then covers pixels 10 to 59, the
        // area's own edge.
        const QRect ring = focused_->geometry.adjusted(-1, -1, 0, 0);
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.drawRect(ring);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        painter.drawRect(ring.adjusted(1, 1, -1, -1));
    }
}

void HitAreaLayer::mouseMoveEvent(QMouseEvent* event)
{
    // Outside every area the move goes on to the preview, which resets the pointer.
    const HitArea* area = area_at(event->position().toPoint());
    if (!area) {
        event->ignore();
        return;
    }
    event->accept();
    emit pointed(area->kind, area->index);
}

void HitAreaLayer::mousePressEvent(QMouseEvent* event)
{
    pressed_.reset();
    // Kept as kind and number, not as a pointer, so it cannot outlive a record.
    if (const HitArea* area = area_at(event->position().toPoint()))
        pressed_ = std::make_pair(area->kind, area->index);
    event->accept();
}

// A button let go outside the area it was pressed on is no click on it.
void HitAreaLayer::mouseReleaseEvent(QMouseEvent* event)
{
    const HitArea* area = area_at(event->position().toPoint());
    // Compared before the press is cleared, which happens whether or not it was a click.
    const bool click = same_area(area, pressed_);
    pressed_.reset();
    if (click)
        emit released(area->kind, area->index, event->button());
}

void HitAreaLayer::keyPressEvent(QKeyEvent* event)
{
    if (!focused_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Copied out so the values hold even if a slot removes the focused area.
    const HitAreaKind kind = focused_->kind;
    const int index = focused_->index;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated(kind, index);
        return;
    case Qt::Key_Delete:
        if (kind == HitAreaKind::picture) {
            emit emptied(index);
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void HitAreaLayer::focusInEvent(QFocusEvent* event)
{
    const std::vector<const HitArea*>& order = reading_order();
    if (!order.empty()) {
        // Tab enters at the first area and Shift+Tab at the last; any other way in returns to the
        // remembered area, or to the first if there is none.
        if (event->reason() == Qt::TabFocusReason)
            focus_area(*order.front());
        else if (event->reason() == Qt::BacktabFocusReason)
            focus_area(*order.back());
        else
            focus_area(focused_ ? *focused_ : *order.front());
    }
    QWidget::focusInEvent(event);
}

void HitAreaLayer::focusOutEvent(QFocusEvent* event)
{
    // Repaints to take the ring away but keeps the area remembered for the next focus.
    if (focused_)
        update(focused_->geometry.adjusted(-2, -2, 2, 2));
    QWidget::focusOutEvent(event);
}

// Past the last area (or before the first) the focus leaves the cover.
bool HitAreaLayer::focusNextPrevChild(bool next)
{
    const std::vector<const HitArea*>& order = reading_order();
    // With no focused area, or one not in the order, the search ends at end() and Qt moves the
    // focus on. Returning true tells Qt the step was taken inside the layer.
    const auto at = std::find(order.begin(), order.end(), focused_);
    if (at != order.end()) {
        if (next && at + 1 != order.end()) {
            focus_area(**(at + 1));
            return true;
        }
        if (!next && at != order.begin()) {
            focus_area(**(at - 1));
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

// Anything but one picture file is refused at once; over anything but a
// frame the pointer says so.
void HitAreaLayer::dragEnterEvent(QDragEnterEvent* event)
{
    // Unless the enter event is accepted, Qt sends no move or drop events for this drag.
    if (dropped_picture_file(event->mimeData()))
        event->acceptProposedAction();
}

void HitAreaLayer::dragMoveEvent(QDragMoveEvent* event)
{
    if (const HitArea* frame = picture_frame_at(event->position().toPoint()))
        event->accept(frame->geometry);
    else
        event->ignore();
}

void HitAreaLayer::dropEvent(QDropEvent* event)
{
    const HitArea* frame = picture_frame_at(event->position().toPoint());
    const std::optional<QString> path = dropped_picture_file(event->mimeData());
    // Both are checked again at the drop, as the pointer may have left the frame.
    if (!frame || !path)
        return;
    event->acceptProposedAction();
    emit picture_dropped(frame->index, *path);
}

}  // namespace tarvelo
