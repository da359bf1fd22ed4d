#ifndef POLICYFLAGSSELECTIONEDITOR_H
#define POLICYFLAGSSELECTIONEDITOR_H

#include "tavrin_export.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PolicyFlag;
class QTreeWidgetItem;
class Ui_PolicyFlagsSelectionEditor;

/**
 * Modal dialog choosing a 16-byte policy-flags value, either by picking named
 * flags of the platform's catalogue (automatic mode) or by typing the value
 * as hexadecimal text (manual mode). Flag n is bit n % 8 of byte n / 8.
 *
 * The catalogue is read from the folder named by the application property
 * APP_SECU_TOKEN_PATH. After an accepted exec() the caller reads the value
 * from policyFlags (or getPolicyFlags) and the catalogue version from version.
 */
class TAVRIN_EXPORT PolicyFlagsSelectionEditor : public QDialog
{
    Q_OBJECT

public:
    /** Reads the catalogue @p p_sFileName; @p p_sPlatformName is not used. */
    PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName, const QString& p_sFileName,
                               const char* p_pkPolicyFlags, bool p_bAutomatic, QWidget* p_pkParent);
    PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName, const QString& p_sFileName,
                               const unsigned char* p_pkPolicyFlags, bool p_bAutomatic, QWidget* p_pkParent);
    /** Reads the catalogue "policy_flags_<platform name>.xml" (lower case, blanks as "_"). */
    PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName, const char* p_pkPolicyFlags,
                               bool p_bAutomatic, QWidget* p_pkParent);
    PolicyFlagsSelectionEditor(const QString& p_sTitle, const QString& p_sPlatformName,
                               const unsigned char* p_pkPolicyFlags, bool p_bAutomatic, QWidget* p_pkParent);
    ~PolicyFlagsSelectionEditor() override;

    /** Copies the 16 bytes of the value into @p p_pkBuffer; false (nothing written) when @p p_nSize is below 16. */
    bool getPolicyFlags(unsigned char* p_pkBuffer, int p_nSize) const;
    /** Replaces the value by 16 bytes read from @p p_pkPolicyFlags; the widgets are not refreshed. */
    void setPolicyFlags(const char* p_pkPolicyFlags);
    void setPolicyFlags(const unsigned char* p_pkPolicyFlags);

private slots:
    void on_pushButton_Add_clicked();
    void on_pushButton_DeleteFlags_clicked();
    void on_buttonBox_accepted();
    void on_checkBox_SelectAllFlags_toggled(bool checked);
    void on_radioButton_Automatic_clicked();
    void on_radioButton_Manual_clicked();
    void on_pushButton_AddAll_clicked();
    void on_comboBox_PolicyFlagsList_currentIndexChanged(int index);

private:
    void init(const QString& p_sTitle, const QString& p_sFileName, const unsigned char* p_pkPolicyFlags,
              bool p_bAutomatic);
    void initAppStyle();
    void AdjustDisplay();
    bool loadPolicyFlagsFile();
    void updateDisplay();
    void AddFlagToUi(QString p_sName, int p_nBit, int p_nIndex);

    Ui_PolicyFlagsSelectionEditor* ui;
    QList<QTreeWidgetItem*> m_activatedRows;
    bool m_automaticMode;
    QString m_catalogPath;
    QStringList m_flagNames;
    QHash<QString, PolicyFlag*> m_flags;

public:
    /** Version of the catalogue read (empty when it has none or could not be read). */
    QString version;
    /** The policy-flags value, byte 0 first. */
    unsigned char policyFlags[16];
};

#endif // POLICYFLAGSSELECTIONEDITOR_H
