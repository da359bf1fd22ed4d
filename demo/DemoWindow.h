#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include "DemoSession.h"

#include <QMainWindow>

class QListWidget;
class QScrollArea;
class QTreeView;

/** The demo host's window: the token list, the open editor, the token taken back. */
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DemoWindow(const QList<DemoSession::Entry>& entries, QWidget* parent = nullptr);
    ~DemoWindow() override;

private slots:
    void openSelected();
    void takeBack();

private:
    QList<DemoSession::Entry> m_entries;
    DemoSession m_session;
    QListWidget* m_list;
    QScrollArea* m_editorArea;
    QTreeView* m_result;
};

#endif // DEMOWINDOW_H
