#include "TreeWidget.h"

#include "TokenModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QVBoxLayout>

// The form is small enough to be built here rather than in a designer file.
class Ui_TreeWidget
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QTreeView* treeView = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("TreeWidget"));
        form->resize(400, 300);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        treeView = new QTreeView(form);
        treeView->setObjectName(QStringLiteral("treeView"));
        treeView->setAlternatingRowColors(true);
        treeView->setSelectionBehavior(QAbstractItemView::SelectItems);
        verticalLayout->addWidget(treeView);
        retranslateUi(form);
        QMetaObject::connectSlotsByName(form);
    }

    void retranslateUi(QWidget* form) { form->setWindowTitle(QCoreApplication::translate("TreeWidget", "Form")); }
};

TreeWidget::NoEditDelegate::NoEditDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* TreeWidget::NoEditDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}

TreeWidget::TreeWidget(QWidget* parent)
    : QWidget(parent)
    , antiCloning(false)
    , ui(new Ui_TreeWidget)
    , m_proxy(nullptr)
{
    ui->setupUi(this);

    fileName.clear();
    platformName.clear();
    policyFlagsFileName.clear();
    policyFlagsVersion.clear();
    antiCloning = false;
    m_proxy = new QSortFilterProxyModel;
    ui->treeView->setWindowTitle(QStringLiteral("Token"));
    ui->treeView->setItemDelegateForColumn(0, new NoEditDelegate(this));
    connect(ui->treeView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(doubleClicked(QModelIndex)));
}

TreeWidget::~TreeWidget()
{
    // The view must not keep a pointer to the proxy while the widgets go.
    ui->treeView->setModel(nullptr);
    delete m_proxy;
    delete ui;
}

void TreeWidget::setModelToTreeView(QAbstractItemModel* model)
{
    m_proxy->setSourceModel(model);
    m_proxy->setFilterRole(VisibilityRole);
    m_proxy->setFilterRegExp(QStringLiteral("true"));
    m_proxy->setFilterKeyColumn(-1);
    ui->treeView->setModel(m_proxy);
}

void TreeWidget::setFilter(const QString& filter)
{
    if (m_proxy != nullptr)
        m_proxy->setFilterRegExp(filter);
}

void TreeWidget::expandAllTreeViewElements()
{
    ui->treeView->expandAll();
}

void TreeWidget::resizeColumnToContents(int column)
{
    ui->treeView->resizeColumnToContents(column);
}

void TreeWidget::resizeColumnToContents(QList<int> columns)
{
    for (const int column : qAsConst(columns))
        resizeColumnToContents(column);
}

QTreeView* TreeWidget::getTreeView()
{
    return ui->treeView;
}

void TreeWidget::doubleClicked(QModelIndex index)
{
    // Value editing is added with the edit dialogs.
    Q_UNUSED(index)
}
