#ifndef BOOTTARGETPROFILEEDITOR_H
#define BOOTTARGETPROFILEEDITOR_H

#include "tavrin_export.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class KeptValues;
class QAbstractItemModel;
class QLineEdit;
class Ui_BootTargetProfileEditor;
class VRLMagicValidator;

/**
 * Page of one boot-target profile of the TEE policy token: the image VRL
 * magic, the six boot flags and the policy set and clear flags.
 *
 * setRootIndex finds the four packed fields below the profile node (the
 * "data_value" cells marked 1 to 4 in PackedFieldIndexRole) and the
 * profile's name; saveToModel writes the form back into those cells. A
 * value the user did not change is written back as it was stored, also
 * where the form could not show it whole.
 *
 * The magic field never takes a text its validator refuses: a switch of
 * form whose result the other form cannot hold (a string with a blank next
 * to a character, a control character or a code above 7E; hexadecimal
 * digits of more than four bytes) is refused with a tool tip, and the combo
 * box goes back while the text stays. A stored text that the field's form
 * refuses is shown as stored, and every key typed after it is checked.
 */
class TAVRIN_AUTOTEST_EXPORT BootTargetProfileEditor : public QWidget
{
    Q_OBJECT

public:
    enum VRLMagicState {
        VRLMagicValid = 0,      ///< four printable characters
        VRLMagicIncomplete = 1, ///< may still become valid
        VRLMagicInvalid = 2,    ///< refused, or full length without being valid
        VRLMagicEmpty = 3,      ///< nothing typed
    };
    Q_ENUM(VRLMagicState)

    explicit BootTargetProfileEditor(QWidget* parent = nullptr);
    ~BootTargetProfileEditor() override;

    /** State of the VRL magic as the line edit shows it now. */
    VRLMagicState isVRLMagicValid() const;

public slots:
    /** Finds the field cells and the title below the profile node @p p_kIndex, fills the form; returns the title. */
    QString setRootIndex(const QModelIndex& p_kIndex);
    /** Writes the form into the field cells found, when they belong to @p p_pkModel. */
    void saveToModel(QAbstractItemModel* p_pkModel);

signals:
    /** Asks the owner to edit the policy-flags value of @p field in place. */
    void editFlags(QString title, QLineEdit* field);
    /** The state of the VRL magic after each change of its text. */
    void vrlImageMagicStateChanged(BootTargetProfileEditor::VRLMagicState state);

private slots:
    void onEditPolicySetFlags();
    void onEditPolicyClearFlags();
    void loadUiFromModel();
    void onVrlImageMagicChanged(const QString& text);
    void convertMagic(int index);

private:
    enum Field { MagicField = 0, BootFlagsField = 1, PolicySetField = 2, PolicyClearField = 3, FieldCount = 4 };

    void setMagicMode(bool p_bHexa);
    /** Keeps the magic as it is after a switch of form to another one: the combo box goes back to @p p_nIndex. */
    void refuseMagicConversion(int p_nIndex, const QString& p_sReason);
    void loadPolicyFlags(const QModelIndex& p_kCell, QLineEdit* p_pkField);
    QVariant policyFlagsToSave(const QLineEdit* p_pkField) const;
    /** The magic as the form shows it: its text and its notation. */
    QVariant shownMagic() const;

    Ui_BootTargetProfileEditor* ui;
    VRLMagicValidator* m_validator;
    QString m_title;
    QPersistentModelIndex m_fields[FieldCount];

    // What the last load read and showed, so that a save can give back a
    // value the user left alone exactly as it was stored.
    std::unique_ptr<KeptValues> m_keptValues;
    /** The stored boot flags when they read as a number (for the bits no box covers), else 0. */
    unsigned int m_storedBootFlags = 0;
};

#endif // BOOTTARGETPROFILEEDITOR_H
