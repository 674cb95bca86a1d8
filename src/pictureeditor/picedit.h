#pragma once
// The picture editor `picedit`: frames a picture file to one picture object
// (stretched, fit to height, fit to width), zooms and moves the window over
// it, adjusts its colours, and commits the framed picture at the object's
// size into temppic. Opened modally with the object number in its Tag and
// the picture file in the Tag of `orginal`.
#include "imaging/framing_record.h"
#include "imaging/image_component.h"
#include "model/app_state.h"
#include "pictureeditor/picture_editor_host.h"
#include "pictureeditor/work_photo.h"
#include "widgets/picture_boxes.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolBar;
class QWheelEvent;

namespace tarvelo {

class PicEdit : public QDialog {
    Q_OBJECT
public:
    PicEdit(AppState& app, PictureEditorHost& host, QWidget* parent);
    ~PicEdit() override;

    // The preview of the framed picture, whose Tag holds the picture file.
    PersistentPictureBox* orginal() const { return orginal_; }
    // The framed picture at the object's pixel size.
    const QImage& framed_picture() const;
    // The full photo with every change, waited for.
    const ImageComponent& work_image();

    double obj_w() const { return obj_w_; }
    int16_t obj_h() const { return obj_h_; }
    double obj_ratio() const { return obj_ratio_; }
    double frame_w() const { return frame_w_; }
    double frame_h() const { return frame_h_; }
    float zoom_factor() const { return zoom_factor_; }
    // The design size of `orginal`, in twips.
    QSizeF orginal_size_twips() const { return orginal_size_; }

    // Event handlers and form procedures, under the names of their controls.
    void Form_Activate();
    [[nodiscard]] ImageResult Paintnorm();
    void picstat_Click(int mode);
    void draw_frame_view();
    void zoom_Change();
    void zoom_Scroll();
    void scrollh_Change();
    void scrollh_Scroll();
    void scrollv_Change();
    void scrollv_Scroll();
    void loadpic_Click();
    void Picbar_ButtonClick(const QString& key);
    void flip_Click();
    void putpic_Click();
    void cansul_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void build_picbar();
    void connect_controls();
    void Form_Load();
    void place_orginal();
    [[nodiscard]] ImageResult read_object_size();
    void paint_framed_picture(const ImageComponent& image, double scale_x, double scale_y);
    QSize object_size() const;
    bool is_active(const QScrollBar* control) const;
    void report_failure(const QString& what, const ImageError& failure);
    bool orginal_MouseDown(const QMouseEvent& event);
    bool orginal_MouseMove(const QMouseEvent& event);
    bool orginal_MouseUp(const QMouseEvent& event);
    bool orginal_Wheel(const QWheelEvent& event);
    void show_handling_pointer();
    [[nodiscard]] ImageResult write_framed_picture(QString& name);
    // Keeps beside the framed picture how it was framed from the photo.
    void write_framing_record(const QString& framed_path) const;

    AppState& app_;
    PictureEditorHost& host_;
    bool activated_ = false;
    // The bar whose value the user is moving, while its change is handled.
    const QScrollBar* moved_by_user_ = nullptr;

    // The screen is drawn from its copies; the commit frames the full photo.
    WorkPhoto photo_;
    // The mirrors and adjustments made to the photo since it was loaded.
    std::vector<FramingStep> framing_steps_;

    double obj_w_ = 0;
    int16_t obj_h_ = 0;
    double obj_ratio_ = 0;
    double frame_w_ = 0;
    double frame_h_ = 0;
    float zoom_factor_ = 1;
    QSizeF orginal_size_;

    // A drag on the preview: where it started, and the bars' values then.
    struct Drag {
        QPointF from;
        int left;
        int top;
    };
    std::optional<Drag> drag_;
    int wheel_turned_ = 0;  // in eighths of a degree, short of a notch

    PersistentPictureBox* orginal_ = nullptr;
    PersistentPictureBox* PiP_ = nullptr;
    QFrame* Frame2_ = nullptr;
    QScrollBar* scrollh_ = nullptr;
    QScrollBar* scrollv_ = nullptr;
    QScrollBar* zoom_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* siz_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    std::array<QRadioButton*, 3> picstat_{};
    QPushButton* loadpic_ = nullptr;
    QCheckBox* flip_ = nullptr;
    QToolBar* Picbar_ = nullptr;
    QPushButton* putpic_ = nullptr;
    QPushButton* cansul_ = nullptr;
};

}  // namespace tarvelo
