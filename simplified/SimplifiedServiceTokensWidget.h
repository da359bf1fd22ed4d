#ifndef SIMPLIFIEDSERVICETOKENSWIDGET_H
#define SIMPLIFIEDSERVICETOKENSWIDGET_H

#include "SimplifiedTokenEditor.h"
#include "tavrin_export.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QLineEdit;
class QStandardItem;
class Ui_SimplifiedServiceTokensWidget;

/**
 * Editor of the service tokens: the token header, the policy SET and CLEAR
 * flags (16-byte values, typed or picked in the policy-flag dialog) and the
 * hashes of the public keys #10 to #13 (typed or computed from a PEM file).
 * The six texts go between the model and the form exactly as they stand.
 * The version of the policy-flags catalogue travels in the datagroup.
 */
class TAVRIN_EXPORT SimplifiedServiceTokensWidget : public QWidget, public SimplifiedTokenEditor
{
    Q_OBJECT

public:
    explicit SimplifiedServiceTokensWidget(QWidget* parent = nullptr);
    ~SimplifiedServiceTokensWidget() override;

    /** The editor's window title, which tells the service token kinds apart. */
    void setTitle(QString title);

    void setPolicySetFlags(QString flags);
    void setPolicyClearFlags(QString flags);
    void setKeyIndex1(QString hash);
    void setKeyIndex2(QString hash);
    void setKeyIndex3(QString hash);
    void setKeyIndex4(QString hash);

    /**
     * Runs the policy-flag dialog titled @p title on the value of the field
     * text @p flags. A text that does not convert opens on 16 zero bytes.
     * When accepted, puts the new field text into @p result, takes over the
     * catalogue's version and returns true.
     */
    bool openPolicyFlags(QString title, QString flags, QString& result);
    /** Asks for a public-key file and returns its hash text; empty when none was made. */
    QString getKeyHash();

    // Held for the host; the platform name and the catalogue file name go to the policy-flag dialog.
    QString fileName;
    QString platformName;
    QString policyFlagsFileName;
    bool antiCloning;

private slots:
    void on_pushButton_PolicySetFlags_clicked();
    void on_pushButton_PolicyClearFlags_clicked();
    void on_pushButton_BrowseKeyIndex1_clicked();
    void on_pushButton_BrowseKeyIndex2_clicked();
    void on_pushButton_BrowseKeyIndex3_clicked();
    void on_pushButton_BrowseKeyIndex4_clicked();

private:
    void editPolicyFlags(QLineEdit* field, const QString& title);
    void browseKey(QLineEdit* field);
    QLineEdit* keyField(int index) const;
    /** The value cells below the datagroup @p group with their fields, in order. */
    QList<QPair<QStandardItem*, QLineEdit*>> valueCells(QStandardItem* group) const;
    void loadValues(QStandardItem* token);
    void saveValues(QStandardItem* token);

    Ui_SimplifiedServiceTokensWidget* ui;
    QString policyFlagsVersion;
};

#endif // SIMPLIFIEDSERVICETOKENSWIDGET_H
