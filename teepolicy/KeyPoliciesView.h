#ifndef KEYPOLICIESVIEW_H
#define KEYPOLICIESVIEW_H

#include <QString>

class KeyPoliciesModel;
class QDialog;
class QTableView;
class QWidget;

/** The key usage policy dialogs: their table view, how large it asks to be, and the dialog around it. */
namespace KeyPoliciesView {

/** Sizes wanted by a view, each capped at two thirds of its screen. */
struct Size {
    int fullWidth;   ///< every key column visible
    int narrowWidth; ///< only the first column visible
    int height;      ///< the header and up to 10 rows
};

/**
 * A table view, child of @p p_pkDialog, showing @p p_pkModel; the model
 * becomes the view's child and dies with it. Columns fit their contents.
 */
QTableView* create(QWidget* p_pkDialog, KeyPoliciesModel* p_pkModel);

/** What @p p_pkView needs to show its rows, capped by the screen of @p p_pkDialog. */
Size measure(const QTableView* p_pkView, const QWidget* p_pkDialog);

/** What tells the key usage dialogs apart. */
struct DialogOptions {
    QString label;              ///< rich text above the table; none when empty
    bool writesSource = false;  ///< an Apply button; Ok and Apply write the table into the model's source
    bool alternatingRows = false;
    bool fixedHeight = false;   ///< the table is no taller than its rows need
};

/**
 * Makes @p p_kDialog an application-modal key usage dialog titled
 * @p p_sTitle: the label, the table over @p p_pkModel (which becomes the
 * table's child) and the buttons Ok and Cancel, centred. The dialog opens
 * wide enough for every key column and can then be narrowed down to the
 * first. Runs it and returns what exec() returns; the model lives on with
 * the dialog.
 */
int runDialog(QDialog& p_kDialog, const QString& p_sTitle, KeyPoliciesModel* p_pkModel,
              const DialogOptions& p_kOptions);

} // namespace KeyPoliciesView

#endif // KEYPOLICIESVIEW_H
