#ifndef KEYPOLICIESVIEW_H
#define KEYPOLICIESVIEW_H

class KeyPoliciesModel;
class QTableView;
class QWidget;

/** The table view of the key usage policy dialogs and how large it asks to be. */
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

} // namespace KeyPoliciesView

#endif // KEYPOLICIESVIEW_H
