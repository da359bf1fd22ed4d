// The generic tree editor over a large token model, against a bare tree
// view over a filter proxy on the same model.

#include "BenchTimer.h"
#include "Tavrin.h"
#include "TokenModel.h"
#include "TreeWidget.h"

#include <QApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <memory>

namespace {

// A token model of about @p rows rows: top, token, then nodes of 10 fields each.
std::unique_ptr<QStandardItemModel> generatedModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>();
    auto* top = new QStandardItem(QStringLiteral("tokens"));
    top->setData(QStringLiteral("true"), VisibilityRole);
    model->appendRow(top);
    auto* token = new QStandardItem(QStringLiteral("token"));
    token->setData(QStringLiteral("true"), VisibilityRole);
    top->appendRow(token);
    for (int n = 0; n < rows / 11; ++n) {
        auto* node = new QStandardItem(QStringLiteral("item"));
        node->setData(QStringLiteral("true"), VisibilityRole);
        for (int f = 0; f < 10; ++f) {
            auto* key = new QStandardItem(QStringLiteral("field_%1").arg(f));
            auto* value = new QStandardItem(QStringLiteral("(h)%1").arg(n * 10 + f, 8, 16, QLatin1Char('0')));
            key->setData(QStringLiteral("true"), VisibilityRole);
            value->setData(QStringLiteral("true"), VisibilityRole);
            node->appendRow({key, value});
        }
        token->appendRow(node);
    }
    return model;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto model = generatedModel(100000);

    const double baseline = BenchTimer::medianMs(5, [&] {
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(model.get());
        proxy.setFilterRole(VisibilityRole);
        proxy.setFilterRegExp(QStringLiteral("true"));
        proxy.setFilterKeyColumn(-1);
        QTreeView view;
        view.setModel(&proxy);
        view.expandAll();
        view.resizeColumnToContents(0);
        view.resizeColumnToContents(1);
    });
    const double ours = BenchTimer::medianMs(5, [&] {
        std::unique_ptr<TreeWidget> tree(Tavrin::createTreeWidget(model.get(), QStringLiteral("true")));
    });
    BenchTimer::report(QStringLiteral("tree editor, 100000 rows, vs bare QTreeView + proxy"), ours, baseline, 1.5);
    return 0;
}
