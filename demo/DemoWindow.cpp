#include "DemoWindow.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

DemoWindow::DemoWindow(const QList<DemoSession::Entry>& entries, QWidget* parent)
    : QMainWindow(parent)
    , m_entries(entries)
    , m_list(new QListWidget)
    , m_editorArea(new QScrollArea)
    , m_result(new QTreeView)
{
    setWindowTitle(QStringLiteral("Tavrin demo host"));
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(m_list);
    auto* takeBackButton = new QPushButton(QStringLiteral("Take token back"));
    leftLayout->addWidget(takeBackButton);
    for (const DemoSession::Entry& entry : m_entries)
        m_list->addItem(entry.label);

    m_editorArea->setWidgetResizable(true);
    m_result->setAlternatingRowColors(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(m_editorArea);
    splitter->addWidget(m_result);
    splitter->setStretchFactor(1, 2);
    splitter->setStretchFactor(2, 1);
    setCentralWidget(splitter);
    resize(1400, 800);

    connect(m_list, &QListWidget::currentRowChanged, this, &DemoWindow::openSelected);
    connect(takeBackButton, &QPushButton::clicked, this, &DemoWindow::takeBack);
}

DemoWindow::~DemoWindow()
{
    m_result->setModel(nullptr);
    // The scroll area must not delete the editor: the session owns it.
    if (QWidget* editor = m_editorArea->takeWidget())
        editor->setParent(nullptr);
}

void DemoWindow::openSelected()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    m_result->setModel(nullptr);
    if (QWidget* editor = m_editorArea->takeWidget())
        editor->setParent(nullptr);
    m_editorArea->setWidget(m_session.open(m_entries.at(row)));
}

void DemoWindow::takeBack()
{
    QStandardItemModel* model = m_session.takeBack();
    m_result->setModel(model);
    m_result->expandAll();
    m_result->header()->resizeSections(QHeaderView::ResizeToContents);
}
