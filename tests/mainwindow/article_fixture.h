#pragma once
// A main window on a temporary program folder and workspace, drawing with
// routines that only build hit areas and content, with scripted dialogs.
#include "mainwindow/article.h"
#include "platform/scripted_dialogs.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tarvelo {
struct HitArea;
class PicEdit;
class TxtEdit;
}  // namespace tarvelo

namespace tarvelo::test {

// malben paints its box white; text, picture and koteret build what the
// real routines build for the window: hit areas, content nodes, kotxt, Coll;
// missingrecord fails as a picture missing from its database does.
const ObjectRoutines& hit_area_routines();

// Runs `open`, which opens the picture editor modally, and `edit` on the
// editor once it has framed its picture; the editor is cancelled if `edit`
// leaves it open. Returns the picture file the editor was given, empty when
// none opened.
QString with_picture_editor(const std::function<void()>& open, const std::function<void(PicEdit&)>& edit);

// A web pane that shows nothing, so the window has its control `Web`; the
// view inside it takes the focus, as the browser engine's does.
class BlankWebPanes : public WebPanes {
public:
    explicit BlankWebPanes(QWidget* window);
    QWidget* web() const override { return web_; }
    void navigate_web(const QUrl&) override {}
    void web_go_back() override {}
    void web_go_forward() override {}
    void set_web_visibility(const std::vector<ElementVisibility>&) override {}
    void navigate_web2(const QUrl&) override {}
    void read_web2_element(const QString&, std::function<void(std::optional<QString>)>) override {}
    void delete_cache_entry(const QUrl&) override {}

private:
    QWidget* web_;
};

class ArticleTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Puts the fixture store in place of the one the window will use.
    void install_store();
    // A fresh window on the fixture store, for one case of a table.
    void restart_with_store();
    Article& open_window();
    void choose_template(const QString& name);
    void choose_version(int version);
    // The texts of object `num` in version v of the in-memory store, in order.
    QStringList version_texts(const std::string& template_id, int version, int num) const;
    QStringList saved_texts(const std::string& template_id, int version, int num) const;
    int version_count(const std::string& template_id) const;
    void edit_current_text(const char* text);
    // A photo of one colour, written as a PNG file in the test's folder.
    QString write_photo(const QString& name);
    // From now on every save fails: the store's folder does not exist.
    void make_store_unwritable();
    // The "tall" template shown from the fixture store.
    void show_tall();
    // The "tall" template shown with an unsaved edit that cannot be saved.
    void open_tall_with_an_edit_that_cannot_be_saved();
    // Clicks the middle of the hit area on the layer that stands for it.
    void click_hit_area(const HitArea& area, Qt::MouseButton button = Qt::LeftButton);
    // Clicks the text hit area and runs `edit` on the editor it opens modally,
    // which is cancelled if `edit` leaves it open. Returns the object's Tag the
    // editor was given, empty when none opened.
    QString click_and_edit(const HitArea& area, const std::function<void(TxtEdit&)>& edit);
    // Delivers a pointer move with no button held, as the window system does.
    static void move_pointer(QWidget* widget, const QPoint& at);
    template <typename Control>
    Control* control(const char* name) const { return window->findChild<Control*>(name); }

    QTemporaryDir root;
    QString program;
    QString appdata;
    ScriptedDialogs answers;
    std::unique_ptr<ScopedDialogs> scoped;
    AppState app;
    WebPanesMaker web_panes_maker;  // none: the window has no web panes
    std::unique_ptr<Article> window;
};

}  // namespace tarvelo::test
