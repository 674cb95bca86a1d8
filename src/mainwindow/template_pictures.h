#pragma once
// Small pictures of the templates' covers beside their names in the list:
// each template's first stored version, or a fresh one. They are drawn after
// the window is shown, on a thread of their own that also reads and writes
// the kept ones: kept in the workspace keyed by the template file's and the
// store's modification times and their size, so later starts show them at
// once. They grow with the screen as the window does.
#include "model/app_state.h"

#include <QImage>
#include <QListWidget>
#include <QObject>
#include <atomic>
#include <thread>
#include <vector>

namespace tarvelo {

class TemplatePictures : public QObject {
    Q_OBJECT
public:
    // The list's items carry their template's file name (Qt::UserRole).
    TemplatePictures(QListWidget& list, const AppState& app, const QString& edition_title);
    ~TemplatePictures() override;

    // Shows the kept pictures that are still current, and draws the others.
    void start();

    // The side of a picture on the design screen.
    static constexpr int picture_height = 40;
    int picture_side() const { return side_; }

signals:
    // Every picture is on the list.
    void finished();

private:
    struct Drawing {
        QString file_name;
        QString key;
    };
    struct Picture {
        QString file_name;
        QImage image;
    };
    QString kept_path(const QString& file_name) const;
    QString key_of(const QString& file_name) const;
    // Null when none is kept or it is not current.
    QImage read_kept(const QString& file_name, const QString& key) const;
    void keep(const QString& file_name, const QImage& picture) const;
    void show_picture(const Picture& picture);
    void draw_all(const std::vector<Drawing>& drawings);

    QListWidget& list_;
    AppState app_;  // only the folders, the store path and the edition settings
    QString edition_title_;
    int side_;
    std::vector<int> font_ids_;
    std::atomic<bool> stopping_{false};
    std::thread drawer_;
};

}  // namespace tarvelo
