#pragma once
// The hit areas over the preview: element i of `katava` (text objects) or
// `gpic` (picture objects) belongs to cover object i. Element 0 of each array
// is a hidden widget that language files address; every other element is a
// plain record made as a copy of it, which the one hit-area layer over the
// preview tests, paints and walks, so a cover of any number of objects costs
// one widget.
#include <QLabel>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace tarvelo {

enum class HitAreaKind { text, picture };

struct HitArea {
    HitAreaKind kind = HitAreaKind::text;
    int index = 0;
    QRectF full_box_twips;  // the object's box on the full-size cover
    QRect geometry;         // over the preview, once placed; empty before
    QString tooltip;
    bool background_shown = false;
    bool raised = false;    // the one the pointer was last over
    uint64_t stacking = 0;  // a later area lies over an earlier one
};

// Element 0 of a hit-area array, never shown.
class HitAreaModel : public QLabel {
    Q_OBJECT
public:
    HitAreaModel(HitAreaKind kind, const char* name, const QString& tooltip, const QColor& background,
                 QWidget* parent);

    HitAreaKind kind() const { return kind_; }
    // Element `index` as a copy of this one: its tooltip, numbered, and its
    // background style.
    HitArea copy_as(int index) const;

    bool background_shown() const { return autoFillBackground(); }
    void show_background(bool shown) { setAutoFillBackground(shown); }
    QColor background() const { return palette().color(QPalette::Window); }

private:
    HitAreaKind kind_;
};

}  // namespace tarvelo
