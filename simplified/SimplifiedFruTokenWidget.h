#ifndef SIMPLIFIEDFRUTOKENWIDGET_H
#define SIMPLIFIEDFRUTOKENWIDGET_H

#include "SimplifiedTokenEditor.h"
#include "tavrin_export.h"

#include <QString>
#include <QWidget>

class QStandardItem;
class Ui_SimplifiedFruTokenWidget;

/**
 * Editor of the FRU token: the token header and the FRU value, 10 bytes
 * entered as 20 hexadecimal digits and stored as "(h)" and the digits. The
 * field turns red while the entry is incomplete and white once it is full.
 */
class TAVRIN_EXPORT SimplifiedFruTokenWidget : public QWidget, public SimplifiedTokenEditor
{
    Q_OBJECT

public:
    explicit SimplifiedFruTokenWidget(QWidget* parent = nullptr);
    ~SimplifiedFruTokenWidget() override;

    /** Given by the factory as to every editor; this one needs none of the three. */
    void setFileName(QString fileName);
    void setPlatformName(QString platformName);
    void setAntiCloning(bool antiCloning);

    /** The value as stored: "(h)" and the digits entered, however many. */
    QString getFruValue() const;
    /** Shows a stored value: a leading "(h)" is removed, the mask keeps the digits that fit. */
    void setFruValue(QString value);

private slots:
    void on_lineEdit_FRU_textEdited(const QString& p_sText);
    void on_lineEdit_FRU_cursorPositionChanged(int p_nOld, int p_nNew);

private:
    void loadValues(QStandardItem* token);
    void saveValues(QStandardItem* token);

    Ui_SimplifiedFruTokenWidget* ui;
};

#endif // SIMPLIFIEDFRUTOKENWIDGET_H
