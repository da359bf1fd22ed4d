// The custom OEM data editor's load and save, and its reload while shown,
// on tokens of n and 2n subgroups of 20 items: the cost must grow linearly
// with the token.

#include "BenchTimer.h"
#include "CustomOemDataTokenWidget.h"
#include "TokenModel.h"

#include <QApplication>
#include <QStandardItemModel>

#include <memory>

namespace {

QList<QStandardItem*> field(const QString& name, const QString& value)
{
    return {new QStandardItem(name), new QStandardItem(value)};
}

// A custom OEM data token of the host's layout with @p subgroups x @p items.
std::unique_ptr<QStandardItemModel> generatedToken(int subgroups, int items)
{
    auto model = std::make_unique<QStandardItemModel>();
    auto* top = new QStandardItem(QStringLiteral("tokens"));
    model->appendRow(top);
    auto* token = new QStandardItem(QStringLiteral("token"));
    top->appendRow(token);
    const QStringList header = {QStringLiteral("version"),        QStringLiteral("token_id"),
                                QStringLiteral("part_specific_id"), QStringLiteral("timestamp_mac"),
                                QStringLiteral("lifetime_nonce"), QStringLiteral("lifetime_timestamp"),
                                QStringLiteral("lifetime"),       QStringLiteral("reserved"),
                                QStringLiteral("flags")};
    for (const QString& name : header)
        token->appendRow(field(name, QStringLiteral("0")));
    auto* datagroup = new QStandardItem(QStringLiteral("datagroup"));
    token->appendRow(datagroup);
    const QStringList groupFields = {QStringLiteral("version"), QStringLiteral("datagroup_id"),
                                     QStringLiteral("current_version"), QStringLiteral("subgroup_count"),
                                     QStringLiteral("reserved"), QStringLiteral("flags"), QStringLiteral("size"),
                                     QStringLiteral("policy_flags_version")};
    for (const QString& name : groupFields)
        datagroup->appendRow(field(name, QString::number(subgroups)));
    auto* list = new QStandardItem(QStringLiteral("subgroups"));
    datagroup->appendRow(list);
    for (int s = 0; s < subgroups; ++s) {
        auto* subgroup = new QStandardItem(QStringLiteral("subgroup"));
        list->appendRow(subgroup);
        subgroup->appendRow(field(QStringLiteral("name"), QStringLiteral("subgroup %1").arg(s)));
        subgroup->appendRow(field(QStringLiteral("id"), QString::number(10 + s)));
        subgroup->appendRow(field(QStringLiteral("size"), QString()));
        subgroup->appendRow(field(QStringLiteral("crypt_id"), QString()));
        subgroup->appendRow(field(QStringLiteral("item_count"), QString::number(items)));
        subgroup->appendRow(field(QStringLiteral("items_encrypted"), QStringLiteral("0")));
        subgroup->appendRow(field(QStringLiteral("flags"), QStringLiteral("0")));
        auto* itemList = new QStandardItem(QStringLiteral("items"));
        subgroup->appendRow(itemList);
        for (int i = 0; i < items; ++i) {
            auto* item = new QStandardItem(QStringLiteral("item"));
            itemList->appendRow(item);
            item->appendRow(field(QStringLiteral("name"), QStringLiteral("item %1").arg(i)));
            item->appendRow(field(QStringLiteral("id"), QString::number(1 + i)));
            item->appendRow(field(QStringLiteral("packed"), QStringLiteral("0")));
            item->appendRow(field(QStringLiteral("data_size"), QStringLiteral("8")));
            item->appendRow(field(QStringLiteral("data_type"), QStringLiteral("6")));
            item->appendRow(field(QStringLiteral("padding_size"), QStringLiteral("4")));
            item->appendRow(field(QStringLiteral("data_value"), QStringLiteral("(h)0102030405060708")));
        }
    }
    return model;
}

// Load and save as a host does them: the editor is built, given the token
// and shown by the event loop, later asked for the token back. Only the load
// (with the events it posts) and the save are timed.
double loadAndSave(const QStandardItemModel* p_pkModel)
{
    auto* model = const_cast<QStandardItemModel*>(p_pkModel);
    std::unique_ptr<CustomOemDataTokenWidget> editor;
    return BenchTimer::onceMs(
        [&] {
            editor = std::make_unique<CustomOemDataTokenWidget>();
            QCoreApplication::processEvents();
        },
        [&] {
            editor->setModel(model);
            editor->initWidget();
            QCoreApplication::processEvents();
            editor->getModel(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

// A reload while the editor is shown on the token, then a save: the host
// asks the editor to read its model again (updateData(false)).
double reloadShown(const QStandardItemModel* p_pkModel)
{
    auto* model = const_cast<QStandardItemModel*>(p_pkModel);
    std::unique_ptr<CustomOemDataTokenWidget> editor;
    return BenchTimer::onceMs(
        [&] {
            editor = std::make_unique<CustomOemDataTokenWidget>();
            editor->resize(900, 700);
            editor->show();
            editor->setModel(model);
            editor->initWidget();
            QCoreApplication::processEvents();
        },
        [&] {
            editor->updateData(false);
            QCoreApplication::processEvents();
            editor->getModel(true);
        },
        BenchTimer::deleteAndSettle(editor));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchTimer::Cases cases(argc, argv, 5);
    const auto half = generatedToken(50, 20);
    const auto full = generatedToken(100, 20);
    const auto wide128 = generatedToken(128, 20);
    const auto wide256 = generatedToken(256, 20);
    loadAndSave(generatedToken(4, 4).get()); // warms up the styles and the first widget of each kind

    cases.row(QStringLiteral("custom OEM data load and save, 100 x 20 vs 50 x 20"), 2.2, QStringLiteral("load-50"),
              [&] { return loadAndSave(half.get()); }, QStringLiteral("load-100"),
              [&] { return loadAndSave(full.get()); });
    cases.row(QStringLiteral("custom OEM data load and save, 256 x 20 vs 128 x 20"), 2.2, QStringLiteral("load-128"),
              [&] { return loadAndSave(wide128.get()); }, QStringLiteral("load-256"),
              [&] { return loadAndSave(wide256.get()); });
    cases.row(QStringLiteral("custom OEM data reload while shown, 256 x 20 vs 128 x 20"), 2.2,
              QStringLiteral("reload-128"), [&] { return reloadShown(wide128.get()); }, QStringLiteral("reload-256"),
              [&] { return reloadShown(wide256.get()); });
    return 0;
}
