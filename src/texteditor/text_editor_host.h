#pragma once
// What the text editor needs from the window that opens it: the colour of
// the drawn cover, the cover as the lines stand while they are edited, and
// the two calls that follow a commit which changed something. The cover's
// data itself is the program's state.
#include <QPoint>
#include <cstdint>
#include <optional>
#include <pugixml.hpp>

namespace tarvelo {

class TextEditorHost {
public:
    virtual ~TextEditorHost() = default;

    // The colour value of the drawn cover at a point in twips; nothing when
    // the cover cannot be read there.
    virtual std::optional<int32_t> cover_colour_at(QPoint twips) = 0;
    // Shows the cover drawn with `version`, a scratch copy of the current
    // version holding the lines as they stand; nothing is stored. The
    // stored cover comes back once the editor is closed.
    virtual void show_preview(pugi::xml_node version) = 0;
    // The current version now holds unsaved edits.
    virtual void mark_edited() = 0;
    // Draws the cover again from the store, with the preview.
    virtual void viewpic() = 0;
};

}  // namespace tarvelo
