#pragma once
// The changes the main window can undo and redo on the version on show, one
// command a kind. Each is recorded once its change is made, so its first
// redo does nothing; the version is looked up in the app state whenever a
// command runs, as the store's nodes are.
#include "model/app_state.h"

#include <QUndoCommand>
#include <cstdint>
#include <functional>

namespace tarvelo {

// A command pushed after its change: the push's redo is the change itself.
class RecordedCommand : public QUndoCommand {
public:
    using QUndoCommand::QUndoCommand;
    void redo() final;

protected:
    virtual void apply_again() = 0;

private:
    bool recorded_ = true;
};

// The line nodes of one text object, as copies.
class ObjectLines {
public:
    ObjectLines(pugi::xml_node version, int object_num);
    // Puts the copies in the place of the object's lines in `version`.
    void put_into(pugi::xml_node version) const;

private:
    int object_num_;
    pugi::xml_document lines_;
};

// The text editor's commit: the object's lines before and after it.
class TextCommitCommand : public RecordedCommand {
public:
    TextCommitCommand(AppState& app, ObjectLines before, ObjectLines after);
    void undo() override;

protected:
    void apply_again() override;

private:
    AppState& app_;
    ObjectLines before_;
    ObjectLines after_;
};

// A new picture name in a frame: the stored name is all it needs.
class PictureNameCommand : public RecordedCommand {
public:
    void undo() override;

protected:
    PictureNameCommand(AppState& app, int object_num, std::string before, std::string after);
    void apply_again() override;

private:
    void set_name(const std::string& name);

    AppState& app_;
    int object_num_;
    std::string before_;
    std::string after_;
};

// The picture editor's commit of a framed picture.
class PictureCommitCommand : public PictureNameCommand {
public:
    PictureCommitCommand(AppState& app, int object_num, std::string before, std::string after);
};

// A frame emptied from the preview: it shows the placeholder again.
class EmptyFrameCommand : public PictureNameCommand {
public:
    EmptyFrameCommand(AppState& app, int object_num, std::string before);
};

// The masthead colour, which lives in its button until the version is saved.
class MastheadColourCommand : public RecordedCommand {
public:
    MastheadColourCommand(std::function<void(int32_t)> set_colour, int32_t before, int32_t after);
    void undo() override;

protected:
    void apply_again() override;

private:
    std::function<void(int32_t)> set_colour_;
    int32_t before_;
    int32_t after_;
};

}  // namespace tarvelo
