#include "output/picform.h"

#include "export/cover_formats.h"
#include "export/cover_snapshot.h"
#include "export/print_cover.h"
#include "export/private_fonts.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/config.h"
#include "model/conversions.h"
#include "model/program_version.h"
#include "platform/dialogs.h"
#include "render/fit_to_box.h"
#include "widgets/background_work.h"
#include "widgets/busy_pointer.h"
#include "widgets/controls.h"
#include "widgets/form_controls.h"
#include "widgets/form_services.h"
#include "widgets/path_in_text.h"
#include "widgets/picture_boxes.h"
#include "widgets/remembered_folders.h"
#include "widgets/shortcuts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>

namespace tarvelo {
namespace {

constexpr int save_resolutions[] = {96, 150, 300, 600};

// Minimum 0, maximum the viewport less the canvas, large change the viewport,
// small change a fifth of it, all in twips. A canvas larger than the viewport
// gives a negative maximum, so moving the bar on moves the canvas back. Qt
// wants minimum <= maximum, so the bar holds the distance from 0 and the
// direction says which way it moves the canvas: its arrows, track, keys and
// wheel then all move the view the way they point. A change of direction
// puts the bar back at 0, where a value beyond the new range would clamp.
// The range is 32-bit, so a paper of any width the canvas takes can be seen.
int set_scroll_range(QScrollBar& bar, double inner_twips, double canvas_twips, int direction)
{
    const int32_t maximum = round_to_int32(inner_twips - canvas_twips).value_or(0);
    const int new_direction = maximum < 0 ? -1 : 1;
    if (new_direction != direction)
        bar.setValue(0);
    bar.setRange(0, std::abs(maximum));
    bar.setPageStep(round_to_int16(inner_twips).value_or(0));
    bar.setSingleStep(round_to_int16(inner_twips / 5).value_or(0));
    return new_direction;
}

}  // namespace

PicForm::PicForm(AppState& app, const CoverHost& host, QWidget* parent) : QDialog(parent), app_(app), host_(host)
{
    Form_Load();
}

PicForm::~PicForm()
{
    remove_private_fonts();
}

void PicForm::Form_Load()
{
    private_font_ids_ = add_private_fonts(app_.program_folder);
    create_controls();
    scale_form(*this);
    apply_language(*this, app_);
    version_->setText("ver: " + caption_version(config::version));
}

void PicForm::create_controls()
{
    setObjectName("picform");
    setWindowTitle("Lumiset");
    setFixedSize(twips_rect(0, 0, 12100, 8600).size());

    Picout_ = new PersistentPictureBox(Qt::darkGray, this);
    Picout_->setObjectName("Picout");
    Picout_->setGeometry(twips_rect(2280, 0, 9500, 8250));
    Picout_->installEventFilter(this);
    Picout_->setToolTip(QStringLiteral("השער"));

    Pic_ = new ImageView(pic_surface_.image(), Picout_);
    Pic_->setObjectName("Pic");
    Pic_->installEventFilter(this);
    Pic_->setToolTip(QStringLiteral("השער בגודל מלא"));
    Pic_->hide();

    Hbar_ = new QScrollBar(Qt::Horizontal, this);
    Hbar_->setObjectName("Hbar");
    Hbar_->setGeometry(twips_rect(2280, 8250, 9500, 255));
    Hbar_->setToolTip(QStringLiteral("גלילה לרוחב"));
    Hbar_->hide();
    Vbar_ = new QScrollBar(Qt::Vertical, this);
    Vbar_->setObjectName("Vbar");
    Vbar_->setGeometry(twips_rect(11780, 0, 255, 8250));
    Vbar_->setToolTip(QStringLiteral("גלילה לגובה"));
    Vbar_->hide();
    // The canvas is placed from the left whatever the interface language.
    Hbar_->setLayoutDirection(Qt::LeftToRight);
    Hbar_->installEventFilter(this);
    // Reachable by Tab so the full-size view scrolls with the arrow keys too.
    Hbar_->setFocusPolicy(Qt::StrongFocus);
    Vbar_->setFocusPolicy(Qt::StrongFocus);
    connect(Hbar_, &QScrollBar::valueChanged, this, &PicForm::Hbar_Change);
    connect(Vbar_, &QScrollBar::valueChanged, this, &PicForm::Vbar_Change);

    // The texts read from the right, as the window is designed.
    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setLayoutDirection(Qt::RightToLeft);
    Frame1->setGeometry(twips_rect(120, 120, 2040, 1200));
    const QString showme_captions[] = {QStringLiteral("הצג תמונה קטנה"), QStringLiteral("הצג תמונה גדולה")};
    for (int index = 0; index < 2; ++index) {
        showme_[index] = new QRadioButton(showme_captions[index], Frame1);
        showme_[index]->setObjectName("showme");
        set_control_index(showme_[index], index);
        showme_[index]->setGeometry(twips_rect(120, 150 + 500 * index, 1800, 400));
        connect(showme_[index], &QRadioButton::clicked, this, [this, index] { showme_Click(index); });
    }
    showme_[0]->setChecked(true);

    auto* tkContainer1 = new QFrame(this);
    tkContainer1->setObjectName("tkContainer1");
    tkContainer1->setLayoutDirection(Qt::RightToLeft);
    tkContainer1->setGeometry(twips_rect(120, 1440, 2040, 2700));
    editpage_ = make_button(tkContainer1, "editpage", QStringLiteral("ערוך כותרות"), twips_rect(0, 0, 2040, 540));
    cmdSave_ = make_button(tkContainer1, "cmdSave", QStringLiteral("שמור תמונה"), twips_rect(0, 720, 2040, 540));
    printo_ = make_button(tkContainer1, "printo", QStringLiteral("הדפסה"), twips_rect(0, 1440, 2040, 540));
    cmdExit_ = make_button(tkContainer1, "cmdExit", QStringLiteral("יציאה"), twips_rect(0, 2160, 2040, 540));
    // What the two buttons say when their work fails; %1 is the file.
    set_tag(cmdSave_, QStringLiteral("לא ניתן היה לשמור את התמונה בשם %1."));
    set_tag(printo_, QStringLiteral("ההדפסה לא הצליחה."));
    editpage_->setToolTip(QStringLiteral("חזרה לעריכת השער"));
    cmdSave_->setToolTip(QStringLiteral("שמור את השער כקובץ"));
    printo_->setToolTip(QStringLiteral("הדפס את השער"));
    cmdExit_->setToolTip(QStringLiteral("יציאה מהתוכנית"));
    give_shortcuts(*cmdSave_, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    give_shortcuts(*printo_, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    // Escape is the dialog's own way back.
    name_shortcuts(*editpage_, {QKeySequence(Qt::Key_Escape)});
    connect(editpage_, &QPushButton::clicked, this, &PicForm::editpage_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &PicForm::cmdSave_Click);
    connect(printo_, &QPushButton::clicked, this, &PicForm::printo_Click);
    connect(cmdExit_, &QPushButton::clicked, this, &PicForm::exit_requested);
    // Designed without behaviour of its own; kept hidden so language files
    // can still name it.
    make_button(tkContainer1, "edittemp", QStringLiteral("ערוך תבניות"), twips_rect(0, 2880, 2040, 540))->hide();
    setTabOrder(cmdExit_, Vbar_);
    setTabOrder(Vbar_, Hbar_);

    auto* resframe = new QFrame(this);
    resframe->setObjectName("resframe");
    resframe->setLayoutDirection(Qt::RightToLeft);
    resframe->setGeometry(twips_rect(120, 4320, 2040, 900));
    lblres_ = make_control<QLabel>(resframe, "lblres", twips_rect(0, 0, 2040, 330));
    lblres_->setText(QStringLiteral("רזולוציה לשמירה"));
    // Said when the chosen resolution would make too large a picture; %1 is the resolution.
    set_tag(lblres_, QStringLiteral("התמונה גדולה מדי לשמירה ב-%1 dpi; בחרו רזולוציה נמוכה יותר."));
    saveres_ = make_control<QComboBox>(resframe, "saveres", twips_rect(0, 360, 2040, 400));
    for (const int dots_per_inch : save_resolutions)
        saveres_->addItem(QStringLiteral("%1 dpi").arg(dots_per_inch), dots_per_inch);
    saveres_->setToolTip(QStringLiteral("פרטים בקובץ השמור: 96 למסך, 300 ומעלה להדפסה"));
    lblres_->setBuddy(saveres_);
    setTabOrder(printo_, saveres_);
    // The busy box of a long save, translatable.
    set_tag(saveres_, QStringLiteral("שומר את התמונה..."));
    const int stored_resolution = saveres_->findData(remembered_setting(app_, cover_resolution_setting).toInt());
    if (stored_resolution >= 0)
        saveres_->setCurrentIndex(stored_resolution);

    // Where the last save went, shown once there is one.
    savedframe_ = new QFrame(this);
    savedframe_->setObjectName("savedframe");
    savedframe_->setLayoutDirection(Qt::RightToLeft);
    savedframe_->setGeometry(twips_rect(120, 5400, 2040, 1680));
    savedto_ = make_control<QLabel>(savedframe_, "savedto", twips_rect(0, 0, 2040, 1080));
    savedto_->setWordWrap(true);
    savedto_->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    savedto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // %1 is the saved file.
    set_tag(savedto_, QStringLiteral("השער נשמר בשם %1"));
    openfolder_ = make_button(savedframe_, "openfolder", QStringLiteral("פתח את התיקייה"), twips_rect(0, 1140, 2040, 480));
    openfolder_->setToolTip(QStringLiteral("הצג את התיקייה של הקובץ השמור"));
    set_tag(openfolder_, QStringLiteral("לא ניתן לפתוח את התיקייה %1: אין במחשב תוכנה שמציגה תיקיות."));
    connect(openfolder_, &QPushButton::clicked, this, &PicForm::openfolder_Click);
    savedframe_->hide();

    auto* tkContainer2 = new QFrame(this);
    tkContainer2->setObjectName("tkContainer2");
    tkContainer2->setLayoutDirection(Qt::RightToLeft);
    tkContainer2->setGeometry(twips_rect(120, 7200, 2040, 1000));
    auto* credit = new QLabel(tkContainer2);
    credit->setObjectName("credit");
    credit->setGeometry(twips_rect(0, 0, 2040, 450));
    version_ = new QLabel(tkContainer2);
    version_->setObjectName("version");
    version_->setGeometry(twips_rect(0, 500, 2040, 450));
}

void PicForm::remove_private_fonts()
{
    tarvelo::remove_private_fonts(private_font_ids_);
}

QSizeF PicForm::canvas_size_twips() const
{
    return QSizeF(pic_surface_.image().size()) * window_twips_per_pixel;
}

void PicForm::Res(int16_t mode)
{
    if (mode == 0) {
        makesmall();
        const FittedBox box = fit_to_box(Picout_->height() * window_twips_per_pixel, Picout_->width() * window_twips_per_pixel,
                                         canvas_size_twips());
        // Cleared first so a smaller cover leaves nothing of a larger one.
        Picout_->clear();
        const double scale = 1 / window_twips_per_pixel;
        Picout_->paint_picture(pic_surface_.image(),
                              QRectF(box.x * scale, box.y * scale, box.w * scale, box.h * scale));
    } else if (mode == 1) {
        const QSizeF canvas = canvas_size_twips();
        Vbar_direction_ = set_scroll_range(*Vbar_, Picout_->contentsRect().height() * window_twips_per_pixel,
                                           canvas.height(), Vbar_direction_);
        Hbar_direction_ = set_scroll_range(*Hbar_, Picout_->contentsRect().width() * window_twips_per_pixel,
                                           canvas.width(), Hbar_direction_);
        Picout_->clear();
        Pic_->fit_to_image();
        Pic_->move(canvas_left(), canvas_top());
        Hbar_->show();
        Vbar_->show();
        Pic_->show();
    }
}

int16_t PicForm::chosen_view() const
{
    return showme_[0]->isChecked() ? 0 : 1;
}

void PicForm::makesmall()
{
    Pic_->hide();
    Hbar_->hide();
    Vbar_->hide();
}

void PicForm::showme_Click(int index)
{
    Res(static_cast<int16_t>(index));
}

int PicForm::canvas_left() const
{
    return pixels(Hbar_direction_ * Hbar_->value());
}

int PicForm::canvas_top() const
{
    return pixels(Vbar_direction_ * Vbar_->value());
}

void PicForm::Hbar_Change()
{
    Pic_->move(canvas_left(), Pic_->y());
}

void PicForm::Vbar_Change()
{
    Pic_->move(Pic_->x(), canvas_top());
}

bool PicForm::eventFilter(QObject* watched, QEvent* event)
{
    // Qt turns a horizontal bar's Left and Right keys round with its inverted
    // controls, which a scroll bar has so that its wheel runs the right way.
    if (watched == Hbar_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            Hbar_->triggerAction(key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                     : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    if ((watched == Pic_ || watched == Picout_) && event->type() == QEvent::Wheel && !Vbar_->isHidden()) {
        QCoreApplication::sendEvent(Vbar_, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PicForm::editpage_Click()
{
    Picout_->clear();
    hide();
}

void PicForm::reject()
{
    editpage_Click();
}

void PicForm::cmdSave_Click()
{
    const QString last_type = remembered_setting(app_, cover_type_setting);
    const std::optional<QString> path = dialogs().save_file(
        this, cover_save_filter(), last_type.isEmpty() ? "png" : last_type, remembered_folder(app_, cover_folder_setting));
    if (!path)
        return;
    const int dots_per_inch = saveres_->currentData().toInt();
    const bool pdf = path->right(3) == "pdf";
    const std::optional<int32_t> jpeg_quality = jpeg_quality_setting(app_);
    ImageResult failed;
    if (!pdf && dots_per_inch == screen_dots_per_inch) {
        const QImage canvas = pic_surface_.image();
        BusyPointer busy;
        run_in_background(this, tag(saveres_), [&] { failed = save_cover_image(canvas, *path, jpeg_quality); });
    } else {
        CoverSnapshot cover(app_, host_, pic_surface_);
        if (!pdf && !cover.image_size(dots_per_inch)) {
            dialogs().message(this, tag(lblres_).arg(dots_per_inch), windowTitle(), MessageIcon::warning);
            return;
        }
        BusyPointer busy;
        run_in_background(this, tag(saveres_), [&] {
            failed = pdf ? save_cover_pdf(cover, *path) : save_cover_drawn_at(cover, dots_per_inch, *path, jpeg_quality);
        });
    }
    if (failed) {
        dialogs().message(this, tag(cmdSave_).arg(path_in_text(*path)) + "\n" + failed->description, windowTitle(),
                          MessageIcon::critical);
        return;
    }
    show_saved_file(*path);
    remember_settings(app_, {{cover_folder_setting, QFileInfo(*path).absolutePath()},
                             {cover_type_setting, QFileInfo(*path).suffix().toLower()},
                             {cover_resolution_setting, QString::number(dots_per_inch)}});
}

void PicForm::show_saved_file(const QString& path)
{
    saved_file_ = path;
    savedto_->setText(tag(savedto_).arg(path_in_text(path)));
    savedframe_->show();
}

void PicForm::openfolder_Click()
{
    const QString folder = QFileInfo(saved_file_).absolutePath();
    if (!dialogs().show_folder(folder))
        dialogs().message(this, tag(openfolder_).arg(path_in_text(folder)), windowTitle(),
                          MessageIcon::warning);
}

void PicForm::printo_Click()
{
    // A printer of its own for every print: the choice made in the dialog
    // holds for this print only and the system's default is never touched.
    QPrinter printer(QPrinter::HighResolution);
    if (!dialogs().printer(this, printer))
        return;
    PrintResult printed;
    {
        BusyPointer busy;
        CoverSnapshot cover(app_, host_, pic_surface_);
        printed = print_cover(cover, printer);
    }
    if (!printed.ok)
        dialogs().message(this, tag(printo_) + "\n" + printed.error, windowTitle(), MessageIcon::critical);
}

}  // namespace tarvelo
