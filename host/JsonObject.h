#ifndef JSONOBJECT_H
#define JSONOBJECT_H

#include "tavrinhost_export.h"

#include <QJsonObject>
#include <QString>

#include <list>

class JsonObject;

/** A list of JSON objects, filled by JsonObject::getObjectList. */
using JsonObjectList = std::list<JsonObject>;

/** A JSON object read from text, with typed lookups by key. */
class TAVRINHOST_EXPORT JsonObject
{
public:
    /** Result of a lookup. */
    enum Status : int {
        Found = 0,     ///< the key holds a value of the asked kind
        BadFormat = 1, ///< the key holds a value of another kind
        Missing = 2,   ///< the key is not there
    };

    JsonObject();
    explicit JsonObject(const QJsonObject& object);
    ~JsonObject();

    /**
     * Parses @p text, which must hold one JSON object. Returns false and,
     * when @p errorText is given, writes the parser's message there.
     */
    bool loadMemory(const QByteArray& text, QString* errorText);

    /** Fills @p list with the objects of the array under @p key. */
    int getObjectList(const QString& key, JsonObjectList& list) const;
    /** Fills @p value with the text under @p key. */
    int getString(const QString& key, QString& value) const;

    QJsonObject object() const;

private:
    QJsonObject m_object;
};

#endif // JSONOBJECT_H
