#ifndef TOKENPROFILEEDITOR_H
#define TOKENPROFILEEDITOR_H

#include "tavrin_export.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

class KeptValues;
class QAbstractItemModel;
class QLineEdit;
class Ui_TokenProfileEditor;

/**
 * Page of one token profile of a TEE policy token: the profile's packed
 * fields 2 to 7 (policy SET and CLEAR flags, reset time-out, token
 * configuration, key usage policy, DfX state bindings).
 *
 * A field the user leaves alone is written back as stored whenever the page
 * could not show it whole; bits that no check box covers are always kept.
 */
class TAVRIN_AUTOTEST_EXPORT TokenProfileEditor : public QWidget
{
    Q_OBJECT

public:
    explicit TokenProfileEditor(QWidget* parent = nullptr);
    ~TokenProfileEditor() override;

public slots:
    /** Finds the field cells below the profile node @p p_kIndex, fills the form and returns the profile's title. */
    QString setRootIndex(const QModelIndex& p_kIndex);
    /** Writes the form into the field cells of @p p_pkModel. */
    void saveToModel(QAbstractItemModel* p_pkModel);

signals:
    /** Asks the owner to edit the policy-flags line edit @p p_pkField in place, under @p p_sTitle. */
    void editFlags(const QString& p_sTitle, QLineEdit* p_pkField);

private slots:
    void onEditTokenProfileSetFlags();
    void onEditTokenProfileClearFlags();
    void onConfigureKeyUsagePolicy();

private:
    /** Packed field numbers the page shows. */
    enum Field : int {
        SetFlagsField = 2,
        ClearFlagsField = 3,
        ResetTimeoutField = 4,
        TokenConfigField = 5,
        KeyUsageField = 6,
        DfxBindingsField = 7,
        FirstField = SetFlagsField,
        LastField = DfxBindingsField,
    };
    static constexpr int FieldCount = LastField - FirstField + 1;

    /** What the load read of one numeric field. */
    struct Loaded {
        unsigned int stored = 0;  ///< the stored number, for bits that no box covers
        bool readable = true;     ///< the stored text read as a 32-bit number
    };

    void loadUiFromModel();
    QVariant formValue(int p_nField) const;
    /** The widget that shows @p p_nField (for the boxes, the widget holding them). */
    const QObject* fieldWidget(int p_nField) const;
    QPersistentModelIndex& cell(int p_nField);
    const QPersistentModelIndex& cell(int p_nField) const;
    Loaded& loaded(int p_nField);
    const Loaded& loaded(int p_nField) const;

    Ui_TokenProfileEditor* ui;
    QString m_title;
    // Persistent: the cells follow their rows when the host inserts or
    // removes rows after the load, and a cell whose row went is not written.
    QPersistentModelIndex m_cells[FieldCount];
    Loaded m_loaded[FieldCount];
    // Fields whose stored value did not fit their widget: left untouched,
    // they are not written.
    std::unique_ptr<KeptValues> m_keptValues;
};

#endif // TOKENPROFILEEDITOR_H
