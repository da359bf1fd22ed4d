#include "JsonObject.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

JsonObject::JsonObject() = default;

JsonObject::JsonObject(const QJsonObject& object)
    : m_object(object)
{
}

JsonObject::~JsonObject() = default;

bool JsonObject::loadMemory(const QByteArray& text, QString* errorText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (errorText != nullptr)
            *errorText = error.error != QJsonParseError::NoError ? error.errorString()
                                                                 : QStringLiteral("the text is not a JSON object");
        return false;
    }
    m_object = document.object();
    return true;
}

int JsonObject::getObjectList(const QString& key, JsonObjectList& list) const
{
    const auto found = m_object.constFind(key);
    if (found == m_object.constEnd())
        return Missing;
    if (!found->isArray())
        return BadFormat;
    const QJsonArray array = found->toArray();
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            return BadFormat;
    }
    for (const QJsonValue& value : array)
        list.push_back(JsonObject(value.toObject()));
    return Found;
}

int JsonObject::getString(const QString& key, QString& value) const
{
    const auto found = m_object.constFind(key);
    if (found == m_object.constEnd())
        return Missing;
    if (!found->isString())
        return BadFormat;
    value = found->toString();
    return Found;
}

QJsonObject JsonObject::object() const
{
    return m_object;
}
