#include "host/net/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>

#include "host/net/Address.h"

namespace velko::host {
namespace {

class DirectToLoopback final : public QNetworkProxyFactory {
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isLoopback(query.url())) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

QNetworkReply* start(QNetworkAccessManager& network, const Http::Request& request, const QUrl& url,
                     const std::string& language) {
    QNetworkRequest outgoing(url);
    outgoing.setRawHeader("Accept-Language", QByteArray::fromStdString(language));
    if (request.contentType.empty()) return network.get(outgoing);
    outgoing.setRawHeader("Content-Type", QByteArray::fromStdString(request.contentType));
    return network.post(outgoing, QByteArray::fromStdString(request.body));
}

void vetRedirects(QNetworkReply* reply) {
    QObject::connect(
        reply, &QNetworkReply::redirected, reply, [reply, from = reply->url()](const QUrl& to) mutable {
            isSafeRedirect(std::exchange(from, to), to) ? reply->redirectAllowed() : reply->abort();
        });
}

Http::Reply bodyOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool succeeded = reply.error() == QNetworkReply::NoError && status / 100 == 2;
    return succeeded ? Http::Reply(reply.readAll().toStdString()) : std::nullopt;
}

}  // namespace

HttpClient::HttpClient(std::string language, std::chrono::milliseconds timeOut)
    : _language(std::move(language)), _timeOut(timeOut), _network(std::make_unique<QNetworkAccessManager>()) {
    _network->setProxyFactory(std::make_unique<DirectToLoopback>().release());
    _network->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    _network->setAutoDeleteReplies(true);
}

HttpClient::~HttpClient() = default;

void HttpClient::send(const Request& request, std::function<void(Reply)> onReply) {
    ++_inFlight;
    // Queued, so that no reply comes from within `send`, nor while the client is being destroyed.
    const auto deliver = [this, onReply = std::move(onReply)](const Reply& body) {
        QTimer::singleShot(0, _network.get(), [this, onReply, body] {
            --_inFlight;
            onReply(body);
        });
    };
    const QUrl url(QString::fromStdString(request.url));
    if (!isSafe(url)) return deliver(std::nullopt);

    QNetworkReply* reply = start(*_network, request, url, _language);
    vetRedirects(reply);
    QTimer::singleShot(_timeOut, reply, &QNetworkReply::abort);
    QObject::connect(
        reply, &QNetworkReply::finished, _network.get(), [reply, deliver] { deliver(bodyOf(*reply)); },
        Qt::SingleShotConnection);
}

void HttpClient::waitUntilIdle() {
    while (_inFlight > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace velko::host
