#pragma once
// The hit areas as screen readers see them: the layer over the preview is a
// group named like the preview, holding one button per hit area in reading
// order, named by what the area holds, which a reader can press.
#include <QAccessible>
#include <map>

namespace tarvelo {

struct HitArea;
class HitAreaLayer;

// Makes the hit-area layer known to Qt's accessibility; once is enough.
void install_hit_area_accessibility();

// The interfaces of one layer's areas, made when a reader first asks.
class HitAreaAccessibles {
public:
    explicit HitAreaAccessibles(HitAreaLayer& layer) : layer_(layer) {}
    ~HitAreaAccessibles();
    HitAreaAccessibles(const HitAreaAccessibles&) = delete;
    HitAreaAccessibles& operator=(const HitAreaAccessibles&) = delete;

    QAccessibleInterface* of(const HitArea& area);
    // Before the area goes.
    void forget(const HitArea& area);
    void forget_all();
    void announce_focus(const HitArea& area);
    void children_changed();

private:
    HitAreaLayer& layer_;
    std::map<const HitArea*, QAccessible::Id> ids_;
};

}  // namespace tarvelo
