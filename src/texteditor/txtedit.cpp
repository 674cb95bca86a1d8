// The window, its controls and the opening on one text object.
#include "texteditor/txtedit.h"

#include "model/conversions.h"
#include "render/text_objects.h"
#include "spelling/spell_checker.h"
#include "texteditor/editor_spelling.h"
#include "texteditor/line_box.h"
#include "texteditor/multi_line_box.h"
#include "texteditor/toolbar_icons.h"
#include "widgets/controls.h"
#include "widgets/form_controls.h"
#include "widgets/form_scale.h"
#include "widgets/form_services.h"
#include "widgets/screen_fit.h"
#include "widgets/twips_geometry.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextOption>
#include <QToolBar>
#include <algorithm>
#include <limits>

namespace tarvelo {
namespace {

// The design, in twips.
constexpr int form_width = 9150;
constexpr int form_height = 6300;
constexpr int lines_top = 450;      // the line area, below the tool bar
constexpr int lines_bottom = 4920;  // where the limit line ends, below the last design line
constexpr int check_left_ltr = 300;
constexpr int line_gap = 100;
constexpr int marker_height = 120;

// The window background, which line boxes have by design.
constexpr int32_t window_background = static_cast<int32_t>(0x80000005u);
// Text never shows in its own colour: a line coloured like the cover gets this grey.
constexpr int32_t same_colour_grey = 0x99A8AC;

QFont marker_font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setBold(true);
    return font;
}


std::optional<double> number_of(pugi::xml_node node, const char* query)
{
    const pugi::xpath_node found = node.select_node(query);
    return to_double(found.attribute() ? found.attribute().value() : found.node().text().get());
}

QString text_of(pugi::xml_node line)
{
    return QString::fromUtf8(line.text().get());
}

}  // namespace

// Where the object is and where its lines are shown, in twips.
struct ObjectPlace {
    double width = 0;
    double limit_x = 0;  // where the object's width ends at display scale
    double l0 = 0;       // left of the first line box
    bool ltr = false;
    QPoint centre;       // the cover point behind the object's centre
};

TxtEdit::TxtEdit(AppState& app, TextEditorHost& host, QWidget* parent) : QDialog(parent), app_(app), host_(host)
{
    build_controls();
    Form_Load();
}

TxtEdit::~TxtEdit() = default;

void TxtEdit::build_controls()
{
    set_up_form(*this, "txtedit", QStringLiteral("עריכת טקסט"), form_width, form_height);

    // Beneath the line area, which lets it show through between the lines.
    Lin_ = make_control<QFrame>(this, "Lin", QRect(pixels(840) - 1, 0, 3, pixels(lines_bottom)));
    Lin_->setFrameShape(QFrame::VLine);
    Lin_->setFrameShadow(QFrame::Plain);
    build_lines_area();
    QWidget* page = lines_->widget();

    // Control arrays: language files address their elements by index.
    auto* first = new LineBox(0, page);
    first->setObjectName("txtwrit");
    set_control_index(first, 0);
    set_tag(first, {});
    first->setGeometry(twips_rect(535, 480 - lines_top, 7900, 360));
    first->setMaxLength(std::numeric_limits<int>::max());
    QFont design_font(QStringLiteral("Arial"));
    design_font.setPointSizeF(12);
    first->setFont(design_font);
    first->set_charset(177);
    first->set_back_colour(window_background);
    txtwrit_.push_back(first);

    auto* tick = make_control<QCheckBox>(page, "Checkk", twips_rect(8520, 480 - lines_top, 255, 255));
    set_control_index(tick, 0);
    Checkk_.push_back(tick);
    Checkall_ = make_control<QCheckBox>(this, "Checkall", twips_rect(8520, 120, 255, 255));
    Checkall_->setToolTip(QStringLiteral("בחר את כולם"));
    // The name of each line's check box, %1 the line; translatable.
    set_tag(Checkall_, QStringLiteral("שורה %1"));

    auto* marker = make_control<QLabel>(page, "ALLI", twips_rect(535, 840 - lines_top, 7900, marker_height));
    marker->setText(QStringLiteral("........"));
    marker->setFont(marker_font());
    set_control_index(marker, 0);
    ALLI_.push_back(marker);

    multiframe_ = make_control<QGroupBox>(this, "multiframe", twips_rect(0, 0, form_width, form_height));
    multiframe_->setTitle(QStringLiteral("שורות"));
    set_tag(multiframe_, QStringLiteral("שורות"));
    // Opaque, as it covers the line boxes.
    multiframe_->setAutoFillBackground(true);
    multiframe_->hide();
    multi_ = make_control<QTextEdit>(multiframe_, "multi", twips_rect(3360, 600, 2055, 3615));
    multi_->setAcceptRichText(false);
    multi_->setLineWrapMode(QTextEdit::WidgetWidth);
    multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    multi_->installEventFilter(this);

    build_txtbar();
    build_bottom_panel();
    spelling_ = new EditorSpelling(spell_checker(app_.appdata_dir), latin_dictionary_for(app_.interface_lang), *this);
    spelling_->attach(*first);
    spelling_->attach(*multi_);

    connect(first, &LineBox::got_focus, this, &TxtEdit::txtwrit_GotFocus);
    connect(first, &LineBox::got_focus, this, &TxtEdit::scroll_to_line);
    connect(first, &LineBox::enter_pressed, this, &TxtEdit::txtwrit_KeyDown);
    connect(first, &LineBox::edited, this, &TxtEdit::txtwrit_Change);
    connect(tick, &QCheckBox::clicked, this, [this] { Checkk_Click(0); });
    connect(Checkall_, &QCheckBox::clicked, this, &TxtEdit::Checkall_Click);
    Checkall_->installEventFilter(this);
    connect(multi_, &QTextEdit::textChanged, this, &TxtEdit::multi_Change);
}

// The lines scroll in it once the window has grown as far as the screen
// allows; the tool bar above and the buttons below stay where they are.
void TxtEdit::build_lines_area()
{
    lines_ = make_control<QScrollArea>(this, "lines", twips_rect(0, lines_top, form_width, lines_bottom - lines_top));
    lines_->setFrameShape(QFrame::NoFrame);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->viewport()->setAutoFillBackground(false);
    // Its bar on the right whatever the reading order, so the lines sit
    // across the window as the limit line does.
    lines_->setLayoutDirection(Qt::LeftToRight);
    auto* page = new QWidget;
    page->setLayoutDirection(layoutDirection());
    page->resize(lines_->size());
    lines_->setWidget(page);
    // The limit line shows through between the lines.
    page->setAutoFillBackground(false);
}

void TxtEdit::build_txtbar()
{
    txtbar_ = new QToolBar(this);
    txtbar_->setObjectName("txtbar");
    set_tag(txtbar_, {});
    txtbar_->setGeometry(twips_rect(3200, 30, 2700, 420));
    txtbar_->setIconSize(QSize(20, 20));
    txtbar_->setLayoutDirection(Qt::LeftToRight);
    // Opaque, so the limit line beneath it does not cut through its tools.
    txtbar_->setAutoFillBackground(true);
    auto* alignments = new QActionGroup(txtbar_);
    alignments->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    struct Button {
        const char* key;
        const char* code;
        QString tooltip;
        const char* shortcut;
    };
    const Button buttons[] = {
        {"font", nullptr, QStringLiteral("גופן"), "Ctrl+Shift+F"},
        {"color", nullptr, QStringLiteral("צבע"), "Ctrl+Shift+C"},
        {"left", "0", QStringLiteral("יישור לשמאל"), "Ctrl+Shift+L"},
        {"center", "2", QStringLiteral("מרכוז"), "Ctrl+Shift+E"},
        {"right", "1", QStringLiteral("יישור לימין"), "Ctrl+Shift+R"},
    };
    for (const Button& button : buttons) {
        if (button.code && buttons_.count("left") == 0)
            txtbar_->addSeparator();
        QAction* action = txtbar_->addAction(button.tooltip);
        action->setObjectName(button.key);
        action->setShortcut(QKeySequence(QString::fromLatin1(button.shortcut)));
        action->setToolTip(button.tooltip + " (" + action->shortcut().toString(QKeySequence::NativeText) + ")");
        set_tag(action, button.code ? QString::fromLatin1(button.code) : QString());
        if (button.code) {
            action->setCheckable(true);
            alignments->addAction(action);
        }
        action->setEnabled(false);
        buttons_[QString::fromLatin1(button.key)] = action;
    }
    connect(txtbar_, &QToolBar::actionTriggered, this, &TxtEdit::txtbar_ButtonClick);
}

void TxtEdit::build_bottom_panel()
{
    tkContainer1_ = make_control<QFrame>(this, "tkContainer1", twips_rect(120, 5000, 8910, 420));
    tkContainer1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    hesber_ = make_control<QLabel>(tkContainer1_, "hesber", twips_rect(60, 45, 8790, 330));
    hesber_->setText(QStringLiteral("כיתוב מעבר לקו האופקי, יכווץ את השורה!"));
    hesber_->setAlignment(Qt::AlignCenter);

    tkContainer2_ = make_control<QFrame>(this, "tkContainer2", twips_rect(4560, 5520, 4470, 540));
    tkContainer2_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    RESET_ = make_control<QRadioButton>(tkContainer2_, "RESET", twips_rect(2280, 105, 2100, 330));
    RESET_->setText(QStringLiteral("איפוס הגדרות"));
    RESET_->setToolTip(QStringLiteral("גופן וצבעים"));
    // An option button on its own: selected by a click, cleared by the program.
    RESET_->setAutoExclusive(false);
    black_ = make_control<QCheckBox>(tkContainer2_, "black", twips_rect(90, 105, 2100, 330));
    black_->setText(QStringLiteral("תצוגה כהה"));

    updatetxt_ = make_button(this, "updatetxt", QStringLiteral("עדכן"), twips_rect(3060, 5540, 1380, 500));
    updatetxt_->setToolTip(QStringLiteral("עדכן שינויים"));
    updatetxt_->setDefault(false);
    updatetxt_->setAutoDefault(false);
    cansul_ = make_button(this, "cansul", QStringLiteral("סגור"), twips_rect(1590, 5540, 1380, 500));
    cansul_->setToolTip(QStringLiteral("סגירה ללא עדכון"));
    cansul_->setAutoDefault(false);
    nikuy_ = make_button(this, "nikuy", QStringLiteral("נקה"), twips_rect(120, 5540, 1380, 500));
    nikuy_->setToolTip(QStringLiteral("מחיקת הטקסט בכל השורות"));
    nikuy_->setAutoDefault(false);

    connect(RESET_, &QRadioButton::clicked, this, [this] {
        RESET_->setChecked(true);
        RESET_Click();
    });
    connect(black_, &QCheckBox::clicked, this, &TxtEdit::black_Click);
    connect(nikuy_, &QPushButton::clicked, this, &TxtEdit::nikuy_Click);
    connect(cansul_, &QPushButton::clicked, this, &TxtEdit::cansul_Click);
    connect(updatetxt_, &QPushButton::clicked, this, &TxtEdit::updatetxt_Click);
}

void TxtEdit::Form_Load()
{
    scale_form(*this);
    apply_language(*this, app_);
    for (auto& [key, button] : buttons_)
        button->setIcon(piclist_icon(key, txtbar_->iconSize().height()));
    txtwrit_[0]->setAccessibleName(line_tick_name(0));
    Checkk_[0]->setAccessibleName(line_tick_name(0));
}

// The lines are laid out before the window is placed, so it is placed at
// the size it shows with.
void TxtEdit::showEvent(QShowEvent* event)
{
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
    QDialog::showEvent(event);
}

// A line's box and check box are named by the line they hold.
QString TxtEdit::line_tick_name(int index) const
{
    return tag(Checkall_).arg(index + 1);
}

int TxtEdit::object_tag() const
{
    return to_int16(tag(updatetxt_).toStdString()).value_or(-1);
}

// Every step that fails is skipped and the next one runs.
void TxtEdit::Form_Activate()
{
    const int t = object_tag();
    const int n = t + 1;

    if (app_.current_version && t >= 0) {
        const std::string query = "text[@obj='" + std::to_string(n) + "']";
        for (const pugi::xpath_node& line : app_.current_version.select_nodes(query.c_str()))
            state_.TxtLines.push_back(line.node());
    }

    // Positions count from 1 in the query language.
    const std::string object = "//object[" + std::to_string(t + 1) + "]/objdim/@";
    const pugi::xml_document& paper = app_.template_doc;
    const double left = number_of(paper, (object + "left").c_str()).value_or(0);
    const double top = number_of(paper, (object + "top").c_str()).value_or(0);
    const double width = number_of(paper, (object + "width").c_str()).value_or(0);
    const int16_t height = to_int16(paper.select_node((object + "height").c_str()).attribute().value()).value_or(0);

    state_.TxtSel.clear();
    state_.ColorEdit = to_bool(paper.select_node("//coloredit").node().text().get()).value_or(false);

    LineBox* first = txtwrit_[0];
    const double w0 = twips(first->width());
    const double l0 = twips(first->x());
    const double ratio = round_half_even(w0 * 0.8 / 17200 * 100) / 100;

    Checkk_[0]->setVisible(state_.ColorEdit);
    Checkall_->setVisible(state_.ColorEdit);
    RESET_->setVisible(state_.ColorEdit);
    state_.Txtali.clear();

    for (pugi::xml_node line : state_.TxtLines)
        if (auto fs = to_double(line.attribute("fontsize").value()))
            state_.TxtScale = *fs < 24 ? ratio * 24 / *fs : ratio;

    const bool ltr = app_.paper_align == "ltr";
    const double limit_x = ltr ? l0 + width * state_.TxtScale : (l0 + w0) - width * state_.TxtScale;
    const Qt::Alignment reading = Qt::AlignAbsolute | (ltr ? Qt::AlignLeft : Qt::AlignRight);
    for (QWidget* box : std::initializer_list<QWidget*>{first, multi_})
        box->setLayoutDirection(ltr ? Qt::LeftToRight : Qt::RightToLeft);
    first->setAlignment(reading);
    // For every paragraph of the box, typed or set.
    QTextOption paragraphs = multi_->document()->defaultTextOption();
    paragraphs.setAlignment(reading);
    paragraphs.setTextDirection(ltr ? Qt::LeftToRight : Qt::RightToLeft);
    multi_->document()->setDefaultTextOption(paragraphs);
    if (ltr) {
        Checkall_->move(design_pixels_x(*this, check_left_ltr), Checkall_->y());
        Checkk_[0]->move(design_pixels_x(*this, check_left_ltr), Checkk_[0]->y());
    }

    const ObjectPlace place{width, limit_x, l0, ltr,
                            QPoint(static_cast<int>(left + std::trunc(width / 2)), static_cast<int>(top + height / 2))};
    LineTypography typography;
    for (std::size_t i = 0; i < state_.TxtLines.size(); ++i) {
        const int index = static_cast<int>(i);
        read_typography(state_.TxtLines[i], typography);
        state_.Txtali[index] = typography.align;
        if (index > 0)
            add_line_controls(index);
        load_line(index, state_.TxtLines[i], typography, place);
    }
    last_typography_ = typography;
    Lin_->move(pixels(limit_x) - 1, Lin_->y());
    fit_lines_area();

    if (!state_.TxtLines.empty() && state_.Txtali[0] == u"full")
        open_full_justified(width, height);

    if (state_.TxtLines.size() == 1 && !Checkk_[0]->isHidden())
        set_ticked(0, true);
    multi_KeyUp();
    state_.TxtChanged = false;
    previewing_ = true;

    set_tab_order();
    // The selection starts as the opening left it: the first focus goes
    // to a control that selects nothing.
    if (!multiframe_->isHidden())
        multi_->setFocus();
    else if (state_.ColorEdit)
        Checkall_->setFocus();
    else
        first->setFocus();
}

// Down the lines, each box before its check box, then the buttons below.
void TxtEdit::set_tab_order()
{
    std::vector<QWidget*> order{Checkall_};
    for (std::size_t i = 0; i < txtwrit_.size(); ++i) {
        order.push_back(txtwrit_[i]);
        order.push_back(Checkk_[i]);
    }
    order.insert(order.end(), {multi_, RESET_, black_, updatetxt_, cansul_, nikuy_});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TxtEdit::add_line_controls(int index)
{
    LineBox* box = txtwrit_[0]->clone_as(index);
    set_control_index(box, index);
    LineBox* above = txtwrit_[index - 1];
    box->move(box->x(), above->y() + above->height() + design_pixels_y(*this, line_gap));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setAccessibleName(line_tick_name(index));
    txtwrit_.push_back(box);
    connect(box, &LineBox::got_focus, this, &TxtEdit::txtwrit_GotFocus);
    connect(box, &LineBox::got_focus, this, &TxtEdit::scroll_to_line);
    connect(box, &LineBox::enter_pressed, this, &TxtEdit::txtwrit_KeyDown);
    connect(box, &LineBox::edited, this, &TxtEdit::txtwrit_Change);
    spelling_->attach(*box);

    // A new element takes the settings of element 0.
    auto* tick = make_control<QCheckBox>(Checkk_[0]->parentWidget(), "Checkk", Checkk_[0]->geometry());
    set_control_index(tick, index);
    tick->setLayoutDirection(Checkk_[0]->layoutDirection());
    tick->setToolTip(Checkk_[0]->toolTip());
    tick->setStyleSheet(Checkk_[0]->styleSheet());
    tick->setAccessibleName(line_tick_name(index));
    tick->move(tick->x(), box->y());
    tick->setVisible(state_.ColorEdit);
    Checkk_.push_back(tick);
    connect(tick, &QCheckBox::clicked, this, [this, index] { Checkk_Click(index); });

    auto* marker = make_control<QLabel>(ALLI_[0]->parentWidget(), "ALLI", ALLI_[0]->geometry());
    set_control_index(marker, index);
    marker->setText(ALLI_[0]->text());
    marker->setFont(ALLI_[0]->font());
    marker->setToolTip(ALLI_[0]->toolTip());
    ALLI_.push_back(marker);
}

void TxtEdit::load_line(int index, pugi::xml_node line, const LineTypography& typography,
                        const ObjectPlace& place)
{
    LineBox* box = txtwrit_[index];
    box->setText(text_of(line));

    const QString& align = typography.align;
    set_marker_alignment(index, align == u"left" ? 0 : align == u"right" ? 1 : 2);
    ALLI_[index]->show();

    if (const std::optional<int32_t> sample = host_.cover_colour_at(place.centre)) {
        state_.BackSample = *sample;
        box->set_back_colour(typography.colour == state_.BackSample ? same_colour_grey : state_.BackSample);
    }

    bool bold = false;
    bool italic = false;
    fstyle_flags(typography.style_word, bold, italic);
    box->set_face(typography.face);
    box->set_fore_colour(typography.colour);
    box->set_charset(typography.charset);
    box->set_size(typography.size * state_.TxtScale);
    box->set_bold(bold);
    box->set_italic(italic);
    box->fit_height();
    box->show();

    QLabel* marker = ALLI_[index];
    const double marker_width = place.width * state_.TxtScale - 30;
    const double marker_left = place.ltr ? place.l0 : place.limit_x + 20;
    marker->setGeometry(pixels(marker_left), box->y() + box->height(), std::max(0, pixels(marker_width)),
                        marker->height());
    marker->setText(QString(std::max(0, static_cast<int>(round_half_even(marker_width) / 300)), u'.'));
}

void TxtEdit::set_marker_alignment(int index, int code)
{
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    ALLI_[index]->setAlignment(Qt::AlignAbsolute | Qt::AlignTop | horizontal);
}

// After a change of font a line may need another height: every line is
// fitted again, the lines below follow it, and the window grows to hold them.
void TxtEdit::restack_lines()
{
    for (std::size_t i = 0; i < txtwrit_.size(); ++i) {
        LineBox* box = txtwrit_[i];
        if (i > 0) {
            const LineBox* above = txtwrit_[i - 1];
            box->move(box->x(), above->y() + above->height() + design_pixels_y(*this, line_gap));
            Checkk_[i]->move(Checkk_[i]->x(), box->y());
        }
        box->fit_height();
        ALLI_[i]->move(ALLI_[i]->x(), box->y() + box->height());
    }
    fit_lines_area();
    for (std::size_t i = 0; i < txtwrit_.size(); ++i)
        if (txtwrit_[i]->hasFocus())
            scroll_to_line(static_cast<int>(i));
}

// Lines of large type can reach below the design's last line: the window
// grows as far as the screen allows, so none is hidden under the buttons,
// and past that the lines scroll.
void TxtEdit::fit_lines_area()
{
    const QLabel* last = ALLI_.back();
    const int content = last->y() + last->height();
    const int design_area = lines_->height() - growth_;
    const int area = design_area + grow_to(content - design_area);
    lines_->resize(lines_->width(), area);
    const bool scrolls = content > area;
    lines_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = scrolls ? lines_->verticalScrollBar()->sizeHint().width() : 0;
    lines_->widget()->resize(lines_->width() - bar, std::max(content, area));
}

// The window is `extra` pixels taller than its design, or as much of it as
// fits on the screen; the controls below the lines move down with it.
int TxtEdit::grow_to(int extra)
{
    const int room = room_on_screen(*this).height() - (height() - growth_);
    const int growth = std::clamp(extra, 0, std::max(0, room));
    const int down = growth - growth_;
    if (down == 0)
        return growth;
    for (QWidget* below : std::initializer_list<QWidget*>{tkContainer1_, tkContainer2_, updatetxt_, cansul_, nikuy_})
        below->move(below->x(), below->y() + down);
    Lin_->resize(Lin_->width(), Lin_->height() + down);
    setFixedSize(width(), height() + down);
    growth_ = growth;
    if (isVisible())
        keep_on_screen(*this);
    return growth;
}

void TxtEdit::scroll_to_line(int index)
{
    lines_->ensureWidgetVisible(txtwrit_[index], 0, ALLI_[index]->height());
}

void TxtEdit::open_full_justified(double width, double height)
{
    const LineTypography& last = last_typography_;
    bool bold = false;
    bool italic = false;
    fstyle_flags(last.style_word, bold, italic);
    drawing_font_ = QFont(last.face);
    drawing_font_.setBold(bold);
    drawing_font_.setItalic(italic);
    Checkk_[0]->hide();
    txtbar_->hide();

    // Words wrap at the object's width with the cover's own font, as on the
    // cover, and the box is as high as the object, so every line it may hold
    // shows (the window grows for a large object).
    drawing_font_.setPixelSize(static_cast<int>(round_half_even(last.size * 20 / window_twips_per_pixel)));
    drawing_font_.setKerning(false);
    multi_->setFont(drawing_font_);
    // The wrap width holds the document's margins as well as its lines.
    const int document_margins = 2 * static_cast<int>(multi_->document()->documentMargin());
    multi_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    multi_->setLineWrapColumnOrWidth(pixels(width) + document_margins);
    const int margins = 2 * multi_->frameWidth() + document_margins;
    QSize box(pixels(width + 260), pixels(height) + margins);
    const int side = design_pixels_x(*this, 240);
    const int widest = std::max(this->width(), room_on_screen(*this).width());
    setFixedSize(std::clamp(box.width() + side, this->width(), widest), this->height());
    const int box_top = design_pixels_y(*this, 600);
    const int needed = box_top + box.height() + design_pixels_y(*this, 80) - (tkContainer1_->y() - growth_);
    // Where the screen is too small for the object, the box scrolls.
    const QSize cut(std::max(0, box.width() + side - this->width()), std::max(0, needed - grow_to(needed)));
    box -= cut;
    if (cut.width() > 0)
        multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (cut.height() > 0)
        multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    multi_->setGeometry(std::max(side / 2, pixels((twips(this->width()) - width) / 2)), box_top, box.width(),
                        box.height());

    const double letter_height = QFontMetricsF(drawing_font_).height() * window_twips_per_pixel;
    set_tag(multi_, QString::number(line_limit(height, letter_height)));

    multiframe_->setGeometry(0, 0, this->width(), this->height());
    multiframe_->show();
    for (QWidget* above : std::initializer_list<QWidget*>{tkContainer1_, tkContainer2_, updatetxt_, cansul_, nikuy_})
        above->raise();

    const QString text = text_of(state_.TxtLines.back());
    multi_->setPlainText(text);
    txtwrit_[0]->setText(text);
    shrink();
}

void TxtEdit::shrink()
{
    const QFontMetricsF metrics(drawing_font_);
    const double space = round_half_even(metrics.horizontalAdvance(u' ') * window_twips_per_pixel);
    if (space <= 0)
        return;
    const int longest = static_cast<int>(round_half_even(twips(multi_->width())) / space);
    multi_->setPlainText(collapse_space_runs(multi_->toPlainText(), longest));
}

namespace {

// A key that writes a character; Space stays the check box's own.
bool writes_text(const QKeyEvent& key)
{
    const QString text = key.text();
    return !text.isEmpty() && text != u" " && text.at(0).isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

bool TxtEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == multi_ && event->type() == QEvent::KeyRelease)
        multi_KeyUp();
    // The editor opens with the focus on the box that selects nothing; typing
    // there writes over the first line, entered as Enter enters a line.
    if (watched == Checkall_ && event->type() == QEvent::KeyPress && writes_text(*static_cast<QKeyEvent*>(event))) {
        LineBox* first = txtwrit_[0];
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        QCoreApplication::sendEvent(first, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TxtEdit::reset_mode() const
{
    return RESET_->isChecked();
}

}  // namespace tarvelo
