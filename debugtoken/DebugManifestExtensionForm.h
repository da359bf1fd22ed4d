#ifndef DEBUGMANIFESTEXTENSIONFORM_H
#define DEBUGMANIFESTEXTENSIONFORM_H

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QSpinBox;
class QTabWidget;
class QWidget;
class TabBatch;

/**
 * The form of a manifest extension editor of either debug family: the
 * flags, expiration, type and manufacturing lot fields and the tabs of the
 * part IDs, one page each, titled "#n" by the number of tabs at the time
 * the tab was added.
 *
 * A field that the user did not change since it was last loaded or saved
 * leaves its stored value alone, so a value the form cannot show whole (a
 * negative expiration) survives a save; a changed text that is no number
 * the field can store keeps the stored value as well.
 */
class DebugManifestExtensionForm
{
public:
    /** The four numbers of a manifest extension. */
    struct Values
    {
        quint32 flags;
        qint32 expiration;
        quint32 type;
        quint32 lot;
    };

    template <typename Ui>
    DebugManifestExtensionForm(QWidget* p_pkEditor, Ui* p_pkUi)
        : DebugManifestExtensionForm(p_pkEditor, p_pkUi->lineEdit_Flags, p_pkUi->spinBox_Expiration,
                                     p_pkUi->lineEdit_Type, p_pkUi->lineEdit_ManufacturingLot,
                                     p_pkUi->tabWidget_PartIds)
    {
    }

    /**
     * Empties the tab widget (deleting the form's own placeholder page), lets
     * the number fields take only unsigned 32-bit numbers and ties the tabs'
     * close buttons to the editor's closeTab(int).
     */
    void setUp();

    /** Shows @p p_kValues in the four fields. */
    void show(const Values& p_kValues);
    /** Puts into @p p_kValues the fields the user changed that hold a storable number. */
    void save(Values& p_kValues);

    QTabWidget* tabs() const { return m_tabs; }
    /** Removes every tab and deletes its page. */
    void removeAllTabs();
    /**
     * Adds @p p_pkPage as the last tab, titled by the tab count, and makes it
     * current; with @p p_pkBatch, as a tab of that batch of a load on tabs(),
     * which makes its last tab current.
     */
    void addTab(QWidget* p_pkPage, TabBatch* p_pkBatch = nullptr);
    /**
     * Asks the user whether the tab at @p p_nIndex goes (the last tab never
     * does). Returns its page, taken out of the tab widget, or null when the
     * tab stays; the caller deletes the page.
     */
    QWidget* takeTabOnConfirmation(int p_nIndex);

    /** The flags field as a 32-bit pattern, for the flags dialog (0 when it is no number). */
    int flagsForDialog() const;
    /** Shows the pattern @p p_nFlags that the flags dialog returned, as an unsigned number. */
    void setFlagsFromDialog(int p_nFlags);

private:
    DebugManifestExtensionForm(QWidget* p_pkEditor, QLineEdit* p_pkFlags, QSpinBox* p_pkExpiration,
                               QLineEdit* p_pkType, QLineEdit* p_pkLot, QTabWidget* p_pkTabs);

    QWidget* m_editor;
    QLineEdit* m_flags;
    QSpinBox* m_expiration;
    QLineEdit* m_type;
    QLineEdit* m_lot;
    QTabWidget* m_tabs;

    // What the fields showed when they were last loaded or saved.
    QString m_shownFlags;
    int m_shownExpiration = 0;
    QString m_shownType;
    QString m_shownLot;
};

#endif // DEBUGMANIFESTEXTENSIONFORM_H
