#include "pictureeditor/picedit.h"

#include "pictureeditor/scroll_limits.h"
#include "widgets/controls.h"
#include "widgets/form_scale.h"
#include "widgets/form_services.h"
#include "widgets/picture_boxes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

namespace tarvelo {
namespace {

struct PicbarButton {
    const char* key;
    const char* caption;
};

// In toolbar order; the keys are what the click handler tells apart. The
// icons tell the two of a kind apart, and each caption is its tooltip, so a
// language file fits them all in the part of its section that is read.
const PicbarButton picbar_buttons[] = {
    {"reset", "איפוס"},       {"morebright", "בהירות"}, {"lessbright", "בהירות"}, {"morecont", "ניגודיות"},
    {"lesscont", "ניגודיות"}, {"sepia", "גוון"},        {"EdgeDetect", "קצוות"},
};

QScrollBar* make_scroll_bar(QWidget* parent, const char* name, Qt::Orientation orientation, const QRect& geometry,
                            const QString& tooltip)
{
    auto* bar = make_control<QScrollBar>(parent, name, geometry);
    bar->setOrientation(orientation);
    // The picture runs left to right whatever the window's reading direction.
    bar->setLayoutDirection(Qt::LeftToRight);
    // Clicking a bar makes it the active control, and its keys move it.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setToolTip(tooltip);
    return bar;
}

}  // namespace

PicEdit::PicEdit(AppState& app, PictureEditorHost& host, QWidget* parent)
    : QDialog(parent), app_(app), host_(host)
{
    build_controls();
    connect_controls();
    Form_Load();
}

PicEdit::~PicEdit() = default;

// The design, in twips: the framing on the left, the choices on the right,
// the adjustments along the foot.
void PicEdit::build_controls()
{
    set_up_form(*this, "picedit", QStringLiteral("עצוב תמונה"), 10200, 6900);

    Frame2_ = make_control<QFrame>(this, "Frame2", twips_rect(0, 0, 5415, 5700));
    siz_ = make_control<QLabel>(Frame2_, "siz", twips_rect(720, 600, 4695, 360));
    siz_->setToolTip(QStringLiteral("גודל המסגרת בשער, בנקודות"));
    // Over Frame2 like the preview it runs beside, which may reach past the frame.
    scrollv_ = make_scroll_bar(this, "scrollv", Qt::Vertical, twips_rect(360, 1080, 255, 3135),
                               QStringLiteral("הזז את התמונה למעלה ולמטה"));
    // Over Frame2 rather than in it, as `orginal` is: it runs along the
    // preview, which a wide object's proportions take past the frame.
    scrollh_ = make_scroll_bar(this, "scrollh", Qt::Horizontal, twips_rect(720, 4320, 4695, 255),
                               QStringLiteral("הזז את התמונה לצדדים"));
    for (QScrollBar* bar : {scrollh_, scrollv_}) {
        bar->setSingleStep(100);
        bar->setPageStep(2000);
    }
    Label1_ = make_control<QLabel>(Frame2_, "Label1", twips_rect(720, 4800, 4695, 300));
    Label1_->setText(QStringLiteral("שינוי גודל תמונה:"));
    zoom_ = make_scroll_bar(Frame2_, "zoom", Qt::Horizontal, twips_rect(720, 5160, 4695, 255),
                            QStringLiteral("הגדל את התמונה בתוך המסגרת"));
    set_scroll_limits(*zoom_, 10, 1);
    zoom_->setPageStep(20);
    set_scroll_value(*zoom_, 10);

    // Over Frame2 rather than in it: a wide object's preview may reach past the frame.
    orginal_ = new PersistentPictureBox(palette().color(QPalette::Window), this);
    orginal_->setObjectName("orginal");
    set_tag(orginal_, {});
    orginal_->setGeometry(twips_rect(720, 1080, 2775, 3135));
    orginal_->setToolTip(QStringLiteral("התמונה במסגרת: גרור להזזה, גלגלת להגדלה"));
    orginal_->installEventFilter(this);
    PiP_ = new PersistentPictureBox(Qt::white, this);
    PiP_->setObjectName("PiP");
    set_tag(PiP_, {});
    PiP_->hide();

    Frame1_ = make_control<QGroupBox>(this, "Frame1", twips_rect(6840, 240, 3120, 1560));
    Frame1_->setTitle(QStringLiteral("מיקום התמונה"));
    const char* mode_captions[] = {"מתוח", "מותאם לגובה", "מותאם לרוחב"};
    for (int mode = 0; mode < 3; ++mode) {
        picstat_[mode] = make_control<QRadioButton>(Frame1_, "picstat", twips_rect(120, 360 + 360 * mode, 2880, 300));
        picstat_[mode]->setProperty("Index", mode);
        picstat_[mode]->setText(QString::fromUtf8(mode_captions[mode]));
    }

    loadpic_ = make_button(this, "loadpic", QStringLiteral("טען תמונה..."), twips_rect(6840, 2040, 3120, 480));
    loadpic_->setToolTip(QStringLiteral("בחר קובץ תמונה אחר"));
    // Said when a chosen file cannot be opened; %1 is its name.
    set_tag(loadpic_, QStringLiteral("לא ניתן לפתוח את התמונה %1."));
    // In a container of its own: a language that reads from the left sets
    // it 100 twips in from the container's edge.
    auto* tkContainer1 = make_control<QFrame>(this, "tkContainer1", twips_rect(6840, 2700, 3120, 360));
    flip_ = make_control<QCheckBox>(tkContainer1, "flip", twips_rect(0, 0, 3120, 360));
    flip_->setText(QStringLiteral("הפוך תמונה"));
    flip_->setToolTip(QStringLiteral("הפוך את התמונה בין ימין לשמאל"));

    cansul_ = make_button(this, "cansul", QStringLiteral("סגור"), twips_rect(6840, 4920, 1500, 480));
    cansul_->setToolTip(QStringLiteral("סגור בלי לשנות את השער"));
    putpic_ = make_button(this, "putpic", QStringLiteral("עדכן"), twips_rect(8460, 4920, 1500, 480));
    putpic_->setToolTip(QStringLiteral("הכנס את התמונה הממוסגרת לשער"));
    putpic_->setDefault(true);
    // Said when the framed picture cannot be written.
    set_tag(putpic_, QStringLiteral("לא ניתן לשמור את התמונה הממוסגרת."));
    // Said when there is nothing to frame.
    set_tag(Frame2_, QStringLiteral("לא ניתן למסגר את התמונה."));

    build_picbar();
}

void PicEdit::build_picbar()
{
    Picbar_ = make_control<QToolBar>(this, "Picbar", twips_rect(0, 5880, 10200, 960));
    Picbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Picbar_->setIconSize(QSize(24, 24));
    const QDir piclist(QDir(app_.program_folder).filePath("images/picbar"));
    for (const PicbarButton& button : picbar_buttons) {
        QAction* action = Picbar_->addAction(QIcon(piclist.filePath(QString::fromLatin1(button.key) + ".png")),
                                             QString::fromUtf8(button.caption));
        action->setObjectName(button.key);
        connect(action, &QAction::triggered, this, [this, key = QString::fromLatin1(button.key)] {
            Picbar_ButtonClick(key);
        });
    }
}

void PicEdit::connect_controls()
{
    // A bar's value that moves while its thumb is held is the bar's Scroll
    // event; any other change of value is its Change event. Qt reports every
    // move by the user (keys, clicks, the wheel) as an action just before the
    // value changes; changes made by code come without one.
    auto route = [this](QScrollBar* bar, void (PicEdit::*change)(), void (PicEdit::*scroll)()) {
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar] {
            if (bar->sliderPosition() != bar->value())
                moved_by_user_ = bar;
        });
        connect(bar, &QScrollBar::valueChanged, this, [this, bar, change, scroll] {
            (this->*(bar->isSliderDown() ? scroll : change))();
            if (moved_by_user_ == bar)
                moved_by_user_ = nullptr;
        });
    };
    route(zoom_, &PicEdit::zoom_Change, &PicEdit::zoom_Scroll);
    route(scrollh_, &PicEdit::scrollh_Change, &PicEdit::scrollh_Scroll);
    route(scrollv_, &PicEdit::scrollv_Change, &PicEdit::scrollv_Scroll);
    for (int mode = 0; mode < 3; ++mode)
        connect(picstat_[mode], &QRadioButton::clicked, this, [this, mode] { picstat_Click(mode); });
    connect(loadpic_, &QPushButton::clicked, this, &PicEdit::loadpic_Click);
    connect(flip_, &QCheckBox::clicked, this, &PicEdit::flip_Click);
    connect(putpic_, &QPushButton::clicked, this, &PicEdit::putpic_Click);
    connect(cansul_, &QPushButton::clicked, this, &PicEdit::cansul_Click);
    // Finer copies of the photo for a zoomed-in window, once they show every change.
    connect(&photo_, &WorkPhoto::refined, this, &PicEdit::draw_frame_view);
}

void PicEdit::Form_Load()
{
    scale_form(*this);
    apply_language(*this, app_);
    // The preview as the screen has stretched it; the object's proportions shape it from there.
    orginal_size_ = QSizeF(twips(orginal_->width()), twips(orginal_->height()));
    place_orginal();
}

// Once the window is on screen, as the modal loop runs: Form_Activate lets
// pending events run, and a click among them must find the loop there to end.
void PicEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

// The scroll bars run along the preview, however the object's proportions
// shape it; the vertical one on the side where lines end: the left in a
// right-to-left interface, the right in any other.
void PicEdit::place_orginal()
{
    const QRect preview(orginal_->pos(), QSize(pixels(orginal_size_.width()), pixels(orginal_size_.height())));
    orginal_->setGeometry(preview);
    const int gap = design_pixels_y(*this, 105);
    scrollh_->setGeometry(preview.left(), preview.bottom() + 1 + gap, preview.width(), scrollh_->height());
    const int bar_x = QGuiApplication::isRightToLeft() ? preview.left() - gap - scrollv_->width()
                                                       : preview.right() + 1 + gap;
    scrollv_->setGeometry(bar_x, preview.top(), scrollv_->width(), preview.height());
}

const QImage& PicEdit::framed_picture() const
{
    return PiP_->persistent_image();
}

void PicEdit::cansul_Click()
{
    reject();
}

}  // namespace tarvelo
