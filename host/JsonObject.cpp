#include "JsonObject.h"

#include <QJsonArray>
#include <QJsonValue>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds Qt's JSON values while nlohmann's parser reads the text, without a
// document of its own in between. The parser keeps its nesting on a list,
// not on the call stack; so does this builder, and it refuses a text nested
// deeper than JsonObject::MaxDepth, which also bounds the recursion of Qt's
// own destructors over the result.
class QtJsonBuilder : public nlohmann::json::json_sax_t
{
public:
    bool null() override { return add(QJsonValue(QJsonValue::Null)); }
    bool boolean(bool p_bValue) override { return add(QJsonValue(p_bValue)); }
    bool number_integer(number_integer_t p_nValue) override { return add(QJsonValue(qint64(p_nValue))); }

    bool number_unsigned(number_unsigned_t p_nValue) override
    {
        if (p_nValue <= static_cast<number_unsigned_t>(INT64_MAX))
            return add(QJsonValue(qint64(p_nValue)));
        return add(QJsonValue(static_cast<double>(p_nValue)));
    }

    // The parser refuses a number beyond the range of a double itself.
    bool number_float(number_float_t p_dValue, const string_t&) override { return add(QJsonValue(p_dValue)); }

    bool string(string_t& p_sValue) override { return add(QJsonValue(text(p_sValue))); }

    bool binary(binary_t&) override { return fail(QStringLiteral("binary data is no JSON text")); }

    bool start_object(std::size_t) override { return open(true); }

    bool key(string_t& p_sKey) override
    {
        m_open.back().key = text(p_sKey);
        return true;
    }

    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& p_kError) override
    {
        // "[json.exception.parse_error.101] parse error at line 1, column 9: ..."
        QString message = QString::fromUtf8(p_kError.what());
        const int tagEnd = message.startsWith(QLatin1Char('[')) ? message.indexOf(QLatin1String("] ")) : -1;
        if (tagEnd >= 0)
            message.remove(0, tagEnd + 2);
        return fail(message);
    }

    // The text's top level, once the parse succeeded.
    bool isObject() const { return m_topIsObject; }
    const QJsonObject& object() const { return m_top; }
    const QString& error() const { return m_error; }

private:
    struct Container {
        bool isObject = false;
        QJsonObject object;
        QJsonArray array;
        QString key; // of the next value of an object
    };

    static QString text(const string_t& p_sUtf8)
    {
        // The parser has checked the UTF-8; a zero from "\u0000" stays in.
        return QString::fromUtf8(p_sUtf8.data(), static_cast<int>(p_sUtf8.size()));
    }

    bool fail(const QString& p_sMessage)
    {
        if (m_error.isEmpty())
            m_error = p_sMessage;
        return false;
    }

    bool open(bool p_bObject)
    {
        if (m_open.size() >= static_cast<std::size_t>(JsonObject::MaxDepth))
            return fail(QStringLiteral("the text is nested deeper than %1 levels").arg(JsonObject::MaxDepth));
        m_open.emplace_back();
        m_open.back().isObject = p_bObject;
        return true;
    }

    bool close()
    {
        Container done = std::move(m_open.back());
        m_open.pop_back();
        if (m_open.empty() && done.isObject) {
            m_top = std::move(done.object);
            m_topIsObject = true;
            return true;
        }
        return done.isObject ? add(QJsonValue(done.object)) : add(QJsonValue(done.array));
    }

    bool add(const QJsonValue& p_kValue)
    {
        if (m_open.empty())
            return true; // a value alone at the top: no object
        Container& into = m_open.back();
        if (into.isObject)
            into.object.insert(into.key, p_kValue); // a repeated key: the last one wins
        else
            into.array.append(p_kValue);
        return true;
    }

    std::vector<Container> m_open;
    QJsonObject m_top;
    bool m_topIsObject = false;
    QString m_error;
};

// Qt's own reader takes control characters written as they are inside a
// text, where JSON wants them escaped; a careless service may send a line
// feed in a name so. They are escaped here, so such an answer still reads.
QByteArray withControlsEscaped(const QByteArray& p_kText)
{
    QByteArray escaped;
    bool inText = false;
    bool afterBackslash = false;
    for (int i = 0; i < p_kText.size(); ++i) {
        const auto c = static_cast<unsigned char>(p_kText.at(i));
        if (inText && !afterBackslash && c < 0x20) {
            if (escaped.isNull()) {
                escaped.reserve(p_kText.size() + 16);
                escaped = p_kText.left(i);
            }
            static const char kDigits[] = "0123456789abcdef";
            escaped += "\\u00";
            escaped += kDigits[c >> 4];
            escaped += kDigits[c & 0xf];
            continue;
        }
        if (!escaped.isNull())
            escaped += static_cast<char>(c);
        if (afterBackslash)
            afterBackslash = false;
        else if (inText && c == '\\')
            afterBackslash = true;
        else if (c == '"')
            inText = !inText;
    }
    return escaped.isNull() ? p_kText : escaped;
}

} // namespace

JsonObject::JsonObject() = default;

JsonObject::JsonObject(const QJsonObject& object)
    : m_object(object)
{
}

JsonObject::~JsonObject() = default;

bool JsonObject::loadMemory(const QByteArray& text, QString* errorText)
{
    // The parser would take a zero byte for the end of the text.
    const int zero = text.indexOf('\0');
    if (zero >= 0) {
        if (errorText != nullptr)
            *errorText = QStringLiteral("the text holds a zero byte at offset %1").arg(zero);
        return false;
    }

    // Errors come back through the builder: nothing is thrown.
    QtJsonBuilder builder;
    const QByteArray json = withControlsEscaped(text);
    const bool parsed = nlohmann::json::sax_parse(json.constData(), json.constData() + json.size(), &builder);
    if (!parsed || !builder.isObject()) {
        if (errorText != nullptr)
            *errorText = !parsed ? builder.error() : QStringLiteral("the text is not a JSON object");
        return false;
    }
    m_object = builder.object();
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
