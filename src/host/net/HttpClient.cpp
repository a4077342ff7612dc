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
    // Replies are small. Uncompressed, they are counted as they come and a large one is given up on early; Qt
    // gives a compressed one of more than 4 MiB cut short, as if it were whole.
    outgoing.setRawHeader("Accept-Encoding", "identity");
    if (!request.authorization.empty()) {
        outgoing.setRawHeader("Authorization", QByteArray::fromStdString(request.authorization));
    }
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

constexpr const char* TOO_LARGE = "tooLarge";

/// Gives up on a reply as soon as it is known to be too large, before all of it has come.
void capSize(QNetworkReply* reply) {
    const auto check = [reply] {
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > HttpClient::MAX_REPLY_BYTES ||
            reply->bytesAvailable() > HttpClient::MAX_REPLY_BYTES) {
            // Otherwise what came until the abort would pass for the whole.
            reply->setProperty(TOO_LARGE, true);
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, check);
}

Http::Reply bodyOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool succeeded = reply.error() == QNetworkReply::NoError && status / 100 == 2;
    // A compressed reply may have come whole before it could be counted.
    if (!succeeded || reply.property(TOO_LARGE).toBool() ||
        reply.bytesAvailable() > HttpClient::MAX_REPLY_BYTES) {
        return std::nullopt;
    }
    return reply.readAll().toStdString();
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
    capSize(reply);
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
