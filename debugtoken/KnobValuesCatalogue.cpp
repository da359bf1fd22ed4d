#include "KnobValuesCatalogue.h"

#include "CatalogFolder.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QFile>
#include <QMessageBox>
#include <QVariant>
#include <QXmlItem>
#include <QXmlQuery>
#include <QtDebug>

namespace {

// The knob's name and identifier enter as bound values, so that no text of
// the token can change what the query selects.
const char* const kLookupQuery = "declare variable $knobName external;\n"
                                 "declare variable $knobId external;\n"
                                 "//knobs/knob[@name = $knobName and @id = $knobId]/value";

void bindText(QXmlQuery& query, const QString& name, const QString& value)
{
    // A null text would erase the binding rather than bind "", and the
    // query would then no longer compile.
    query.bindVariable(name, QXmlItem(QVariant(value.isNull() ? QStringLiteral("") : value)));
}

} // namespace

namespace KnobValuesCatalogue {

bool read(QWidget* p_pkParent, const QString& p_sFileName, QByteArray* p_pkContent)
{
    const QString path = CatalogFolder::filePath(p_sFileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The texts belong to the page that asked, as its other texts do.
        const char* context = p_pkParent != nullptr ? p_pkParent->metaObject()->className() : "KnobValuesCatalogue";
        const QString text
            = QCoreApplication::translate(context, "Couldn't open the XML file in read-only mode. Loading aborted.");
        QMessageBox::warning(p_pkParent, QCoreApplication::translate(context, "Open file error"), text,
                             QMessageBox::Ok);
        qWarning().noquote() << text;
        return false;
    }
    *p_pkContent = file.readAll();
    file.close();
    return true;
}

Choices lookup(const QByteArray& p_aContent, const QString& p_sName, const QString& p_sId)
{
    Choices choices;
    QXmlQuery query;
    // The text ends at the first zero byte.
    if (!query.setFocus(QString::fromLatin1(p_aContent.constData())))
        return choices;
    bindText(query, QStringLiteral("knobName"), p_sName);
    bindText(query, QStringLiteral("knobId"), QStringLiteral("0x") + p_sId);
    query.setQuery(QString::fromLatin1(kLookupQuery));
    if (!query.isValid())
        return choices;
    QString result;
    if (!query.evaluateTo(&result))
        return choices;

    QDomDocument document;
    if (!document.setContent(QStringLiteral("<values>") + result + QStringLiteral("</values>")))
        return choices;
    const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("value"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement value = nodes.at(i).toElement();
        choices.values.append(value.attribute(QStringLiteral("val")));
        choices.names.append(value.attribute(QStringLiteral("name")));
        choices.descriptions.append(value.attribute(QStringLiteral("description")));
    }
    return choices;
}

} // namespace KnobValuesCatalogue
