#pragma once
// A browser page that opens no windows and no files of the computer, except
// the one local page the program itself shows in it.
#include <QWebEnginePage>

namespace tarvelo {

class GuardedPage : public QWebEnginePage {
    Q_OBJECT
public:
    GuardedPage(QWebEngineProfile* profile, QObject* parent);

    void allow_local_page(const QUrl& page) { local_page_ = page; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool is_main_frame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QUrl local_page_;
};

}  // namespace tarvelo
