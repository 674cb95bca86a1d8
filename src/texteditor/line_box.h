#pragma once
// One line box of the text editor (element `index` of `txtwrit`): a
// single-line edit box that carries the typography of its line (text and
// back colour values, character set) beside its font.
#include <QLineEdit>
#include <cstdint>
#include <functional>

namespace tarvelo {

class LineBox : public QLineEdit {
    Q_OBJECT
public:
    LineBox(int index, QWidget* parent);

    // Element `index` as a copy of this one (font, colours, character set,
    // alignment, reading order, place, tooltip), parented like it and hidden.
    LineBox* clone_as(int index) const;

    int index() const { return index_; }

    // Colour values (red + 256 * green + 65536 * blue, or a system colour).
    int32_t fore_colour() const { return fore_colour_; }
    void set_fore_colour(int32_t colour);
    int32_t back_colour() const { return back_colour_; }
    void set_back_colour(int32_t colour);
    int16_t charset() const { return charset_; }
    void set_charset(int16_t charset) { charset_ = charset; }

    void set_face(const QString& face);
    void set_size(double points);
    // Bold is any weight above regular: a Medium face counts as bold.
    bool bold() const;
    void set_bold(bool bold);
    void set_weight(int weight);
    void set_italic(bool italic);
    // The smallest height that shows one line of the box's font.
    void fit_height();

signals:
    void got_focus(int index);
    void enter_pressed(int index);
    void edited(int index);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void change_font(const std::function<void(QFont&)>& change);

    int index_;
    int32_t fore_colour_ = 0;
    int32_t back_colour_ = 0;
    int16_t charset_ = 0;
};

}  // namespace tarvelo
