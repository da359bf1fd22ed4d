// The custom OEM data editor's load and save, on 50 x 20 and on 100 x 20
// subgroups x items: the cost must grow linearly with the token.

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
double loadAndSave(int subgroups, int items)
{
    auto model = generatedToken(subgroups, items);
    std::unique_ptr<CustomOemDataTokenWidget> editor;
    return BenchTimer::medianMs(
        5,
        [&] {
            editor = std::make_unique<CustomOemDataTokenWidget>();
            QCoreApplication::processEvents();
        },
        [&] {
            editor->setModel(model.get());
            editor->initWidget();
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
    const double half = loadAndSave(50, 20);
    const double full = loadAndSave(100, 20);
    BenchTimer::report(QStringLiteral("custom OEM data load and save, 100 x 20 vs 50 x 20"), full, half, 2.2);
    return 0;
}
