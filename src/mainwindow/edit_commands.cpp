/*
 * Undo and redo write a stored before or after state back into the version on show: whole line
 * nodes for text, a name for pictures, a number for the masthead colour. The XML commands look up
 * app_.current_version on each run and hold no version of their own, so the history must end
 * before another version is shown, or an undo would land there. They neither redraw nor mark the
 * version edited.
 */
#include "mainwindow/edit_commands.h"

#include "model/document_store.h"

#include <utility>

namespace tarvelo {

void RecordedCommand::redo()
{
    // QUndoStack::push calls redo at once; the flag swallows that call, and after an undo the next
    // redo reaches apply_again.
    if (recorded_) {
        recorded_ = false;
        return;
    }
    apply_again();
}

ObjectLines::ObjectLines(pugi::xml_node version, int object_num) : object_num_(object_num)
{
    for (const pugi::xpath_node& line : select_text_lines(version, object_num))
        lines_.append_copy(line.node());
}

// Where the object's first line stands, so the lines keep their place among
// the version's other content.
void ObjectLines::put_into(pugi::xml_node version) const
{
    // Queried before any insertion, so the removal below takes the old lines and not the fresh
    // copies. With three lines present and two stored, two go in ahead of the first, then the
    // three go.
    const pugi::xpath_node_set current = select_text_lines(version, object_num_);
    const pugi::xml_node place = current.empty() ? pugi::xml_node() : current.first().node();
    for (pugi::xml_node copy = lines_.first_child(); copy; copy = copy.next_sibling()) {
        if (place)
            version.insert_copy_before(copy, place);
        else
            version.append_copy(copy);
    }
    for (const pugi::xpath_node& line : current)
        version.remove_child(line.node());
}

TextCommitCommand::TextCommitCommand(AppState& app, ObjectLines before, ObjectLines after)
    : app_(app), before_(std::move(before)), after_(std::move(after))
{
}

void TextCommitCommand::undo()
{
    before_.put_into(app_.current_version);
}

void TextCommitCommand::apply_again()
{
    after_.put_into(app_.current_version);
}

PictureNameCommand::PictureNameCommand(AppState& app, int object_num, std::string before, std::string after)
    : app_(app), object_num_(object_num), before_(std::move(before)), after_(std::move(after))
{
}

void PictureNameCommand::undo()
{
    set_name(before_);
}

void PictureNameCommand::apply_again()
{
    set_name(after_);
}

void PictureNameCommand::set_name(const std::string& name)
{
    // A version without this picture is left unchanged.
    if (pugi::xml_node picture = select_picture(app_.current_version, object_num_))
        picture.text().set(name.c_str());
}

PictureCommitCommand::PictureCommitCommand(AppState& app, int object_num, std::string before, std::string after)
    : PictureNameCommand(app, object_num, std::move(before), std::move(after))
{
}

EmptyFrameCommand::EmptyFrameCommand(AppState& app, int object_num, std::string before)
    : PictureNameCommand(app, object_num, std::move(before), "nopic")
{
}

MastheadColourCommand::MastheadColourCommand(std::function<void(int32_t)> set_colour, int32_t before,
                                             int32_t after)
    : set_colour_(std::move(set_colour)), before_(before), after_(after)
{
}

void MastheadColourCommand::undo()
{
    // The callback may capture the window, as Coll_Click's does, so the command must not outlive
    // it.
    set_colour_(before_);
}

void MastheadColourCommand::apply_again()
{
    set_colour_(after_);
}

}  // namespace tarvelo
