#include "KeyPoliciesView.h"

#include "KeyPoliciesModel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include <algorithm>

namespace KeyPoliciesView {

namespace {

constexpr int MaxRowsShown = 10;
constexpr int Spare = 20;

} // namespace

QTableView* create(QWidget* p_pkDialog, KeyPoliciesModel* p_pkModel)
{
    auto* view = new QTableView(p_pkDialog);
    p_pkModel->setParent(view);
    view->setModel(p_pkModel);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return view;
}

Size measure(const QTableView* p_pkView, const QWidget* p_pkDialog)
{
    const QMargins margins = p_pkView->contentsMargins();
    const int baseWidth = margins.left() + margins.right() + p_pkView->verticalHeader()->width() + Spare;
    const QAbstractItemModel* model = p_pkView->model();
    const int columns = model != nullptr ? model->columnCount() : 0;
    const int rows = model != nullptr ? std::min(model->rowCount(), MaxRowsShown) : 0;

    int allColumns = 0;
    for (int column = 0; column < columns; ++column)
        allColumns += p_pkView->columnWidth(column);
    int height = margins.top() + margins.bottom() + p_pkView->horizontalHeader()->height() + Spare;
    for (int row = 0; row < rows; ++row)
        height += p_pkView->rowHeight(row);

    const QScreen* screen = p_pkDialog != nullptr ? p_pkDialog->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
    const int maxWidth = 2 * available.width() / 3;
    const int maxHeight = 2 * available.height() / 3;

    return {std::min(baseWidth + allColumns, maxWidth),
            std::min(baseWidth + (columns > 0 ? p_pkView->columnWidth(0) : 0), maxWidth),
            std::min(height, maxHeight)};
}

} // namespace KeyPoliciesView
