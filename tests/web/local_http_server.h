#pragma once
// A small HTTP server on 127.0.0.1 for the web pane's tests: it answers GET
// requests from a table of pages and records every request it receives.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <map>
#include <vector>

namespace tarvelo::test {

class LocalHttpServer : public QObject {
public:
    struct Page {
        int status = 200;
        QByteArray body;
        QByteArray cache_control;  // sent when not empty
    };
    struct Request {
        QString target;  // path and query, as sent
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    // Listens on a free port of 127.0.0.1.
    LocalHttpServer();

    // "http://127.0.0.1:<port>/"
    QString base() const;
    // Pages by target; any other target is answered 404.
    std::map<QString, Page> pages;
    const std::vector<Request>& requests() const { return requests_; }
    // The requests for `target` so far.
    std::vector<Request> requests_for(const QString& target) const;

    // A base address on which nothing listens: a server that is down.
    static QString down_base();

private:
    void serve(class QTcpSocket* socket);

    QTcpServer server_;
    std::vector<Request> requests_;
};

// An HTML page whose element "navigate" holds `inner_html`.
QByteArray version_page(const QString& inner_html);

}  // namespace tarvelo::test
