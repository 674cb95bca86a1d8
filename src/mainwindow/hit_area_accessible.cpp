/*
 * Presents the hit-area layer to Qt's accessibility as a group whose children are buttons with no
 * widget behind them. The factory makes the layer's interface, which resolves a child number, a
 * screen point or the focus to a HitArea by asking the layer. HitAreaAccessibles then turns that
 * record into an interface, made and registered on first request and looked up by id afterwards.
 * Interfaces are keyed by the record's address and keep a reference to it, so they must be
 * forgotten before the record is destroyed.
 */
#include "mainwindow/hit_area_accessible.h"

#include "mainwindow/hit_area_layer.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace tarvelo {
namespace {

// One area as a button. With no QObject behind it, Qt cannot end it along with an object, so it
// lives until its id is deleted in forget or forget_all.
class HitAreaAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HitAreaAccessible(HitAreaLayer& layer, const HitArea& area) : layer_(layer), area_(area) {}

    const HitArea& area() const { return area_; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return layer_.window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&layer_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return layer_.accessible_name(area_);
        if (kind == QAccessible::Description)
            return area_.tooltip;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // Screen coordinates: mapping the corner is enough, as the size stays the same.
        return QRect(layer_.mapToGlobal(area_.geometry.topLeft()), area_.geometry.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // The layer remembers its focused area after losing the keyboard focus, so both tests are
        // needed.
        state.focused = layer_.hasFocus() && layer_.focused() == &area_;
        // An area not yet placed has an empty rectangle.
        state.invisible = area_.geometry.isEmpty();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action interface is the second base, so its address differs from
        // that of the object, and a void pointer carries no type to correct it.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            layer_.activate(area_);
        else if (action == setFocusAction()) {
            // Taking the focus makes focusInEvent settle on the remembered or the first area; the
            // next call then moves it to the requested one.
            layer_.setFocus(Qt::OtherFocusReason);
            layer_.focus_area(area_);
        }
    }

private:
    HitAreaLayer& layer_;
    const HitArea& area_;
};

class HitAreaLayerAccessible : public QAccessibleWidget {
public:
    explicit HitAreaLayerAccessible(HitAreaLayer* layer) : QAccessibleWidget(layer, QAccessible::Grouping) {}

    // Children are numbered by reading order, so areas not yet placed are not counted.
    int childCount() const override { return static_cast<int>(layer()->reading_order().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<const HitArea*>& order = layer()->reading_order();
        if (index < 0 || index >= static_cast<int>(order.size()))
            return nullptr;
        return layer()->accessibles().of(*order[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Matches by the record's address; a foreign interface, or an area missing from the
        // reading order, gives -1.
        const auto* hit = dynamic_cast<const HitAreaAccessible*>(child);
        if (!hit)
            return -1;
        const std::vector<const HitArea*>& order = layer()->reading_order();
        const auto found = std::find(order.begin(), order.end(), &hit->area());
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const HitArea* area = layer()->area_at(layer()->mapFromGlobal(QPoint(x, y)));
        return area ? layer()->accessibles().of(*area) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const HitArea* area = layer()->focused();
        return layer()->hasFocus() && area ? layer()->accessibles().of(*area) : nullptr;
    }

    // Named as the preview it lies over.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && layer()->parentWidget())
            return layer()->parentWidget()->toolTip();
        return QAccessibleWidget::text(kind);
    }

private:
    HitAreaLayer* layer() const { return static_cast<HitAreaLayer*>(widget()); }
};

QAccessibleInterface* make_layer_interface(const QString& class_name, QObject* object)
{
    // The name compared is the meta-object's, namespace included. Null for other classes leaves
    // them to Qt's other factories.
    if (class_name == QLatin1String(HitAreaLayer::staticMetaObject.className()))
        return new HitAreaLayerAccessible(static_cast<HitAreaLayer*>(object));
    return nullptr;
}

}  // namespace

void install_hit_area_accessibility()
{
    // The static's initialiser runs once per process, so every layer's constructor can call this
    // without installing the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(make_layer_interface);
        return true;
    }();
    (void)installed;
}

HitAreaAccessibles::~HitAreaAccessibles()
{
    forget_all();
}

// Registration hands the new interface to Qt's cache, which owns it from then on; only the id is
// kept here, and deletion goes through that id.
QAccessibleInterface* HitAreaAccessibles::of(const HitArea& area)
{
    const auto found = ids_.find(&area);
    if (found != ids_.end())
        return QAccessible::accessibleInterface(found->second);
    QAccessibleInterface* made = new HitAreaAccessible(layer_, area);
    ids_.emplace(&area, QAccessible::registerAccessibleInterface(made));
    return made;
}

void HitAreaAccessibles::forget(const HitArea& area)
{
    const auto found = ids_.find(&area);
    if (found == ids_.end())
        return;
    QAccessible::deleteAccessibleInterface(found->second);
    ids_.erase(found);
}

void HitAreaAccessibles::forget_all()
{
    for (const auto& [area, id] : ids_)
        QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
}

void HitAreaAccessibles::announce_focus(const HitArea& area)
{
    // With no reader active, this return also avoids making an interface just to announce it.
    if (!QAccessible::isActive())
        return;
    // The event is built from the interface, not from an object, because an area has none.
    QAccessibleEvent event(of(area), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void HitAreaAccessibles::children_changed()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&layer_, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tarvelo
