#pragma once
// What the picture editor needs of the window that opened it: the version
// being edited, the redraw after a commit, and where framed pictures go.
#include <QString>
#include <pugixml.hpp>

namespace tarvelo {

class PictureEditorHost {
public:
    virtual ~PictureEditorHost() = default;

    // The version the last drawing of the cover used.
    virtual pugi::xml_node current_version() = 0;
    virtual void mark_edited() = 0;
    virtual void viewpic() = 0;
    // The temppic folder to write into, made when missing; empty when none can be written.
    virtual QString temppic_folder() = 0;
};

}  // namespace tarvelo
