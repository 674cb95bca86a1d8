/*
 * Serves canned pages to the web pane's tests over real sockets, driven by the event loop of the
 * thread that owns it. A new connection is wired to serve, which gathers the request head, records
 * the request, looks up its target and answers. Tests fill the page table beforehand and read the
 * recorded requests afterwards.
 */
#include "local_http_server.h"

#include <QTcpSocket>

namespace tarvelo::test {

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::base() const
{
    return QString("http://127.0.0.1:%1/").arg(server_.serverPort());
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests_for(const QString& target) const
{
    // Returns copies in order of arrival. The match is exact and includes the query string.
    std::vector<Request> found;
    for (const Request& request : requests_)
        if (request.target == target)
            found.push_back(request);
    return found;
}

QString LocalHttpServer::down_base()
{
    // Listening briefly makes the system pick a free port; closing it again leaves an address that
    // refuses connections.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    return QString("http://127.0.0.1:%1/").arg(port);
}

// Answers once the whole head has come; every answer closes the connection.
void LocalHttpServer::serve(QTcpSocket* socket)
{
    // A head can arrive in pieces, so what has come so far is kept on the socket between calls.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> request_line = lines.first().trimmed().split(' ');
    if (request_line.size() < 2)
        return socket->disconnectFromHost();
    Request request{QString::fromLatin1(request_line[1]), {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    // Recorded before the lookup, so requests answered with 404 are counted too.
    requests_.push_back(request);

    const auto found = pages.find(request.target);
    const Page page = found != pages.end() ? found->second : Page{404, "<html><body>Not found</body></html>", {}};
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(page.status) + (page.status == 200 ? " OK" : " Error") +
                        "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(page.body.size()) + "\r\n";
    if (!page.cache_control.isEmpty())
        answer += "Cache-Control: " + page.cache_control + "\r\n";
    socket->write(answer + "\r\n" + page.body);
    // Qt sends what is still waiting to be written before it closes the connection.
    socket->disconnectFromHost();
}

// The text is inserted without escaping, so markup in it becomes part of the page.
QByteArray version_page(const QString& inner_html)
{
    return "<!DOCTYPE html><html><body><p>Version news</p><div id=\"navigate\">" + inner_html.toUtf8() +
           "</div></body></html>";
}

}  // namespace tarvelo::test
