#include "SampleToken.h"

#include "TokenModel.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>

namespace {

struct RoleAttribute {
    const char* name;
    int role;
};

const RoleAttribute kRoleAttributes[] = {
    {"vis", VisibilityRole},          {"mode", EditModeRole},          {"subgroup", SubgroupNameRole},
    {"itemName", ItemNameRole},       {"size", ItemDataSizeRole},      {"packedIndex", PackedFieldIndexRole},
    {"packedName", PackedFieldNameRole}, {"packedSize", PackedFieldSizeRole},
};

QList<QStandardItem*> makeRow(const QDomElement& element)
{
    auto* key = new QStandardItem(element.attribute(QStringLiteral("name")));
    QList<QStandardItem*> row{key};
    if (element.hasAttribute(QStringLiteral("value")))
        row << new QStandardItem(element.attribute(QStringLiteral("value")));
    for (const RoleAttribute& attribute : kRoleAttributes) {
        const QString name = QString::fromLatin1(attribute.name);
        if (!element.hasAttribute(name))
            continue;
        for (QStandardItem* cell : row)
            cell->setData(element.attribute(name), attribute.role);
    }
    for (QDomElement child = element.firstChildElement(QStringLiteral("n")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("n")))
        key->appendRow(makeRow(child));
    return row;
}

} // namespace

bool SampleToken::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line)) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message);
        return false;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("sample")) {
        *error = QStringLiteral("%1: not a sample token").arg(path);
        return false;
    }
    m_path = path;
    name = QFileInfo(path).completeBaseName();
    label = root.attribute(QStringLiteral("label"), name);
    kind = root.attribute(QStringLiteral("kind")).toInt();
    fileName = root.attribute(QStringLiteral("file"));
    platformName = root.attribute(QStringLiteral("platform"));
    title = root.attribute(QStringLiteral("title"));
    filter = root.attribute(QStringLiteral("filter"), QStringLiteral("true"));
    return true;
}

QStandardItemModel* SampleToken::createModel() const
{
    auto* model = new QStandardItemModel;
    model->setHorizontalHeaderLabels({QStringLiteral("Field"), QStringLiteral("Value")});
    QFile file(m_path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return model;
    for (QDomElement top = document.documentElement().firstChildElement(QStringLiteral("n")); !top.isNull();
         top = top.nextSiblingElement(QStringLiteral("n")))
        model->appendRow(makeRow(top));
    return model;
}
