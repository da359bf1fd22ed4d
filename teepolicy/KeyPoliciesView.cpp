#include "KeyPoliciesView.h"

#include "KeyPoliciesModel.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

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

int runDialog(QDialog& p_kDialog, const QString& p_sTitle, KeyPoliciesModel* p_pkModel,
              const DialogOptions& p_kOptions)
{
    p_kDialog.setWindowTitle(p_sTitle);
    p_kDialog.setWindowModality(Qt::ApplicationModal);

    QDialogButtonBox::StandardButtons standard = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    if (p_kOptions.writesSource)
        standard |= QDialogButtonBox::Apply;
    auto* buttons = new QDialogButtonBox(standard, Qt::Horizontal, &p_kDialog);
    buttons->setCenterButtons(true);

    QTableView* view = create(&p_kDialog, p_pkModel);
    if (p_kOptions.alternatingRows)
        view->setAlternatingRowColors(true);
    const Size size = measure(view, &p_kDialog);
    view->setMinimumWidth(size.fullWidth);
    view->setMinimumHeight(size.height);
    if (p_kOptions.fixedHeight)
        view->setMaximumHeight(size.height);

    QLabel* label = nullptr;
    if (!p_kOptions.label.isEmpty()) {
        label = new QLabel(&p_kDialog);
        label->setText(p_kOptions.label);
    }
    auto* layout = new QVBoxLayout(&p_kDialog);
    if (label != nullptr)
        layout->addWidget(label);
    layout->addWidget(view);
    layout->addWidget(buttons);

    if (p_kOptions.writesSource) {
        QObject::connect(buttons->button(QDialogButtonBox::Apply), SIGNAL(clicked()), p_pkModel,
                         SLOT(saveToSource()));
        QObject::connect(buttons->button(QDialogButtonBox::Ok), SIGNAL(clicked()), p_pkModel, SLOT(saveToSource()));
    }
    QObject::connect(buttons, SIGNAL(accepted()), &p_kDialog, SLOT(accept()));
    QObject::connect(buttons, SIGNAL(rejected()), &p_kDialog, SLOT(reject()));

    p_kDialog.show();
    view->setMinimumWidth(size.narrowWidth);
    return p_kDialog.exec();
}

} // namespace KeyPoliciesView
