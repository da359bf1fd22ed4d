#include "HostileModels.h"

#include "TokenModelBuilder.h"

#include <QStandardItemModel>

#include <memory>

QStandardItemModel* HostileModel::make(const std::function<QStandardItemModel*()>& fixture) const
{
    if (kind == NoModel)
        return nullptr;
    QStandardItemModel* model = fixture();
    switch (kind) {
    case EmptyModel:
        model->clear();
        break;
    case NoTokenNode:
        model->item(0, 0)->removeRows(0, model->item(0, 0)->rowCount());
        break;
    case WithoutPath:
        if (!TokenModelBuilder::drop(model, TokenModelBuilder::paths(model).value(path)))
            qWarning("HostileModel: fixture has no path %d", path);
        break;
    case NoModel:
        break;
    }
    return model;
}

QList<HostileModel> HostileModel::variants(const std::function<QStandardItemModel*()>& fixture,
                                           const QList<Kind>& kinds)
{
    QList<HostileModel> result;
    for (const Kind kind : kinds) {
        HostileModel variant;
        variant.kind = kind;
        switch (kind) {
        case NoModel: variant.name = QStringLiteral("no model"); break;
        case EmptyModel: variant.name = QStringLiteral("empty model"); break;
        case NoTokenNode: variant.name = QStringLiteral("no token node"); break;
        case WithoutPath: continue;
        }
        result << variant;
    }
    const std::unique_ptr<QStandardItemModel> model(fixture());
    const QList<TokenModelBuilder::NodePath> paths = TokenModelBuilder::paths(model.get());
    for (int i = 0; i < paths.size(); ++i) {
        HostileModel variant;
        variant.name = QStringLiteral("without ") + paths[i].toString();
        variant.path = i;
        variant.nodeDropped = !paths[i].valueCell;
        result << variant;
    }
    return result;
}
