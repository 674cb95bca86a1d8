#pragma once
// The settings window: the JPEG quality of saved covers, the interface
// language and whether the start looks for news. It starts from the stored
// settings each time it opens and stores them only through its update button.
#include "model/app_state.h"
#include "settings/settings_host.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tarvelo {

class OptionFrm : public QDialog {
    Q_OBJECT
public:
    OptionFrm(AppState& app, SettingsHost& host, QWidget* parent);

    void counter_Change();
    void Slider_Scroll();
    void update_Click();

    QSlider* slider() const { return Slider_; }
    QLineEdit* counter() const { return counter_; }
    QComboBox* langinter() const { return langinter_; }
    // The file name of the language chosen in the list.
    QString language_choice() const;
    QCheckBox* checknews() const { return checknews_; }
    QPushButton* update_button() const { return update_; }

private:
    void build_controls();
    void Form_Load();

    AppState& app_;
    SettingsHost& host_;
    QGroupBox* Frame1_ = nullptr;
    QSlider* Slider_ = nullptr;
    QLineEdit* counter_ = nullptr;
    QLabel* loww_ = nullptr;
    QLabel* highh_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    QComboBox* langinter_ = nullptr;
    QCheckBox* checknews_ = nullptr;
    QPushButton* update_ = nullptr;
};

}  // namespace tarvelo
