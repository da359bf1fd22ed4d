#include "CustomOemHelpers.h"

#include "TabBatch.h"
#include "TabTitle.h"
#include "TokenModel.h"

#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>

namespace CustomOem {

QStandardItem* newNode(const QString& text)
{
    auto* node = new QStandardItem(text);
    node->setData(QStringLiteral("simple"), VisibilityRole);
    node->setEditable(false);
    return node;
}

QList<QStandardItem*> fieldRow(const QString& name, const QString& visibility, const QString& value, bool editable)
{
    auto* key = new QStandardItem(name);
    key->setData(visibility, VisibilityRole);
    auto* cell = new QStandardItem(value);
    cell->setEditable(editable);
    return {key, cell};
}

void removeNode(QStandardItem* list, const QStandardItem* node)
{
    const int row = rowOf(list, node);
    if (row >= 0)
        list->removeRow(row);
}

void addTab(QTabWidget* tabs, QWidget* page, const QString& name, TabBatch* batch)
{
    if (batch != nullptr) {
        batch->add(page, TabTitle::fromName(name));
        return;
    }
    if (tabs->isHidden())
        tabs->show();
    tabs->addTab(page, TabTitle::fromName(name));
    tabs->setCurrentWidget(page);
}

void renameTab(QTabWidget* tabs, QObject* page, const QString& name)
{
    const int index = tabs->indexOf(qobject_cast<QWidget*>(page));
    if (index >= 0)
        tabs->setTabText(index, TabTitle::fromName(name));
}

bool confirmAndCloseTab(QTabWidget* tabs, int index, const QString& title, const QString& question,
                        const std::function<void(QWidget*)>& removeFromModel)
{
    if (index < 0 || index >= tabs->count())
        return false;
    QPointer<QWidget> page = tabs->widget(index);

    QMessageBox box;
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(question.arg(TabTitle::toName(tabs->tabText(index))));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();

    // A page that still exists is a child of the tabs, so the tabs and the
    // page holding them exist too.
    if (answer != QMessageBox::Yes || page.isNull())
        return false;
    const int at = tabs->indexOf(page);
    if (at < 0)
        return false;
    tabs->removeTab(at);
    removeFromModel(page.data());
    delete page.data();
    if (tabs->count() == 0)
        tabs->hide();
    return true;
}

} // namespace CustomOem
