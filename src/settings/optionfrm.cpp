/*
 * Lets the user change the JPEG quality, the interface language and the news check. The
 * constructor builds the controls, connects them and then has Form_Load fill them from the
 * settings. The slider holds the quality: the number box and the slider update each other, and
 * update_Click reads the slider alone. That click writes the choices into the shared AppState,
 * stores them, has the host apply the language and closes the window.
 */
#include "settings/optionfrm.h"

#include "model/conversions.h"
#include "model/paths.h"
#include "model/settings.h"
#include "platform/dialogs.h"
#include "widgets/controls.h"
#include "widgets/form_services.h"
#include "widgets/interface_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace tarvelo {
namespace {

// Refuses a key that would make a number past the slider's range ("150" while
// the top is 100), so the box never shows a quality the update would not store.
class QualityValidator : public QIntValidator {
public:
    using QIntValidator::QIntValidator;
    State validate(QString& input, int& pos) const override
    {
        // Qt calls "150" Intermediate, as it has no more digits than 100, and would let it be
        // typed; made Invalid, the key is refused. Empty text stays Intermediate, so the box can
        // be cleared before a new number is typed.
        const State state = QIntValidator::validate(input, pos);
        return state == Intermediate && !input.isEmpty() ? Invalid : state;
    }
};

}  // namespace

OptionFrm::OptionFrm(AppState& app, SettingsHost& host, QWidget* parent) : QDialog(parent), app_(app), host_(host)
{
    build_controls();
    connect(counter_, &QLineEdit::textChanged, this, &OptionFrm::counter_Change);
    connect(Slider_, &QSlider::valueChanged, this, &OptionFrm::Slider_Scroll);
    connect(update_, &QPushButton::clicked, this, &OptionFrm::update_Click);
    // Runs after the connections, so a stored quality set on the slider already reaches the number
    // box through Slider_Scroll.
    Form_Load();
}

// Read from the right: the low end of the quality is on the right.
void OptionFrm::build_controls()
{
    set_up_form(*this, "optionfrm", QStringLiteral("הגדרות"), 5040, 4200);

    Frame1_ = make_control<QGroupBox>(this, "Frame1", twips_rect(120, 120, 4800, 1560));
    Frame1_->setTitle(QStringLiteral("JPG איכות"));
    Slider_ = make_control<QSlider>(Frame1_, "Slider", twips_rect(180, 360, 4440, 420));
    Slider_->setOrientation(Qt::Horizontal);
    Slider_->setRange(0, 100);
    Slider_->setSingleStep(1);
    Slider_->setPageStep(10);
    Slider_->setTickPosition(QSlider::TicksBelow);
    Slider_->setTickInterval(10);
    Slider_->setToolTip(QStringLiteral("איכות קובצי JPG"));
    loww_ = make_control<QLabel>(Frame1_, "loww", twips_rect(3300, 900, 1320, 345));
    loww_->setText(QStringLiteral("נמוכה"));
    highh_ = make_control<QLabel>(Frame1_, "highh", twips_rect(180, 900, 1320, 345));
    highh_->setText(QStringLiteral("גבוהה"));
    highh_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter_ = make_control<QLineEdit>(Frame1_, "counter", twips_rect(1980, 870, 1080, 405));
    counter_->setAlignment(Qt::AlignCenter);
    counter_->setToolTip(QStringLiteral("איכות בין 0 ל-100"));
    // The limits are read from the slider, so its range must be set before this. The box is the
    // validator's parent and deletes it.
    counter_->setValidator(new QualityValidator(Slider_->minimum(), Slider_->maximum(), counter_));

    Frame2_ = make_control<QGroupBox>(this, "Frame2", twips_rect(120, 1800, 4800, 1080));
    Frame2_->setTitle(QStringLiteral("שפת ממשק"));
    langinter_ = make_control<QComboBox>(Frame2_, "langinter", twips_rect(180, 420, 4440, 435));
    langinter_->setToolTip(QStringLiteral("שפת ממשק"));
    // Said when Hebrew is chosen in another language: the open windows keep
    // the texts they have until the next start.
    set_tag(Frame2_, QStringLiteral("העברית תוצג מההפעלה הבאה של התוכנית."));

    checknews_ = make_control<QCheckBox>(this, "checknews", twips_rect(120, 3000, 4800, 330));
    checknews_->setText(QStringLiteral("חפש חדשות באתר בכל הפעלה"));

    update_ = make_button(this, "update", QStringLiteral("עדכן"), twips_rect(1770, 3480, 1500, 540));
    update_->setDefault(true);
    // The tag carries the text update_Click puts before the reason when the settings cannot be
    // stored.
    set_tag(update_, QStringLiteral("לא ניתן היה לשמור את ההגדרות."));
}

// Every step stands on its own: one that fails leaves the next to run.
void OptionFrm::Form_Load()
{
    scale_form(*this);
    apply_language(*this, app_);
    // A setting that gives no number leaves the slider at its starting 0; one outside the range is
    // clamped by the slider, so 250 becomes 100.
    if (const std::optional<int16_t> quality = to_int16(setting_text(app_, "//jpgcompress")))
        Slider_->setValue(*quality);
    // The slider signals a change and not a repeat: with a stored 0, or no readable number,
    // Slider_Scroll has not run and the box would stay empty without this.
    counter_->setText(QString::number(Slider_->value()));

    // Each language under its own name; the settings keep its file name.
    langinter_->clear();
    // The design language goes in first, whatever the folder holds, so the list has at least one
    // entry and index 0 is a valid fallback.
    QStringList names = {QString::fromLatin1(design_language_name)};
    const QStringList files = QDir(language_folder(app_.program_folder))
                                  .entryList({"*.lng"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Dropping the four characters of ".lng" leaves the name that the settings keep.
    for (const QString& file : files)
        names << file.chopped(4);
    // Each row shows the language's own name and carries the file name as its data, which findData
    // below and language_choice read.
    for (const QString& name : names)
        langinter_->addItem(language_identity(app_.program_folder, name).own_name, name);
    // "hebrew", the design language, is the list's "Hebrew".
    const int shown = langinter_->findData(app_.interface_lang, Qt::UserRole, Qt::MatchFixedString);
    // findData gives -1 for a language not in the list, such as one whose file is gone; the design
    // language is then shown, and an update would store it.
    langinter_->setCurrentIndex(shown < 0 ? 0 : shown);

    checknews_->setChecked(news_check_on(app_));
}

void OptionFrm::counter_Change()
{
    // An empty or unusable text leaves the slider, and so the quality to be stored, at the last
    // good number.
    const std::optional<int16_t> quality = to_int16(counter_->text().toStdString());
    if (!quality || *quality < Slider_->minimum() || *quality > Slider_->maximum())
        return;
    // The typed text stays as typed.
    const QSignalBlocker blocker(Slider_);
    // With the slider's signals blocked, Slider_Scroll does not run; it would rewrite a typed "07"
    // as "7" while the user is still typing.
    Slider_->setValue(*quality);
}

void OptionFrm::Slider_Scroll()
{
    // The new text comes back through counter_Change, which sets the value the slider already has,
    // so the exchange ends there.
    counter_->setText(QString::number(Slider_->value()));
}

void OptionFrm::update_Click()
{
    set_setting_text(app_, "jpgcompress", std::to_string(Slider_->value()));
    // Must be worked out before interface_lang is overwritten below. It is true for a change from
    // another language to the design one; keeping Hebrew as Hebrew brings no message.
    const bool hebrew_later = is_design_language(language_choice()) && !is_design_language(app_.interface_lang);
    app_.interface_lang = language_choice();
    set_setting_text(app_, "lang", app_.interface_lang.toStdString());
    set_setting_text(app_, "checknews", checknews_->isChecked() ? "1" : "0");
    // A failed save is reported but does not stop the rest: the choices stay in app_ for this run
    // and the window still closes.
    const XmlSaveResult stored = store_settings(app_);
    if (!stored.ok)
        dialogs().message(this, tag(update_) + "\n" + stored.error, windowTitle(), MessageIcon::critical);
    if (hebrew_later)
        dialogs().message(this, tag(Frame2_), windowTitle(), MessageIcon::information);
    // Comes after interface_lang is set, since the host is told that the language has changed but
    // not which one it is.
    host_.apply_new_language();
    accept();
}

QString OptionFrm::language_choice() const
{
    return langinter_->currentData().toString();
}

}  // namespace tarvelo
