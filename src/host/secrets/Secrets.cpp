/*
 * Turns the secrets into one compact JSON object, with item names as keys, and back.
 */
#include "host/secrets/Secrets.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace velko::host {

std::string pack(const Secrets& secrets) {
    QJsonObject object;
    for (const auto& [item, secret] : secrets)
        object[QString::fromStdString(item)] = QString::fromStdString(secret);
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

Secrets unpack(const std::string& packed) {
    // Text that does not parse gives a null document, whose object is empty, so damaged input ends
    // as an empty map.
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(packed)).object();
    Secrets secrets;
    for (const QString& item : object.keys())
        secrets[item.toStdString()] = object[item].toString().toStdString();
    return secrets;
}

}  // namespace velko::host
