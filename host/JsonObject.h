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

    /** Deepest nesting of objects and arrays that loadMemory reads. */
    static constexpr int MaxDepth = 1024;

    /**
     * Parses @p text, which must hold one JSON object as RFC 8259 writes it,
     * in UTF-8 (a byte order mark at the start is skipped). Returns false
     * and, when @p errorText is given, writes a message there (where the
     * text breaks off, or that its top level is no object); the object held
     * before is then kept. Refused as well: a zero byte anywhere, invalid
     * UTF-8 inside a text, nesting deeper than MaxDepth, and numbers beyond
     * the range of a double. Control characters written as they are inside
     * a text (a line feed in a name) are read as their escapes would be, as
     * Qt's own reader reads them.
     *
     * A key named more than once in one object keeps the value named last;
     * the earlier ones are dropped. Numbers are held as Qt's JSON values
     * hold them: whole numbers exactly up to 2^53, any other number as the
     * nearest double.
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
