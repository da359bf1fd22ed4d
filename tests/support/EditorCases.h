#ifndef EDITORCASES_H
#define EDITORCASES_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QStandardItemModel;
class QWidget;

/**
 * One OEM token editor as the robustness tests see it: a fixture of its
 * token, how to open the editor on a model and take the token back, and
 * which cells the editor may write.
 */
struct EditorCase {
    QString name;
    /** A new fixture model of this editor's token. */
    std::function<QStandardItemModel*()> fixture;
    /** Opens the editor on @p model (ownership as the editor's own rules say). */
    std::function<QWidget*(QStandardItemModel* model)> open;
    /** Takes the token back as the host does: getModel(true) or the like. */
    std::function<void(QWidget* editor)> save;
    /** Whether the editor owns (and deletes) the model it was opened on. */
    bool ownsModel = true;
    /** Whether it takes the model only when its root reads "tokens" and "token" (and stays the host's otherwise). */
    bool ownsOnlyTokenTrees = false;
    /** Cells the editor may write, as ModelSnapshot positions. */
    QStringList writableCells;
    /** Nodes below which the editor may write, add and remove anything. */
    QStringList writableNodes;
    /** Cells that an untouched load and save rewrites, with the reason. */
    QStringList roundTripRewrites;
    /** What a user edits in the open editor before a save, or nothing. */
    std::function<void(QWidget* editor)> edit;
    /** The cells that save then changes, with the texts written (ModelSnapshot positions). */
    QMap<QString, QString> editedCells;
};

/** Every OEM token editor that has one of its own, plus the tree editor. */
QList<EditorCase> editorCases();

/** Whether @p editor owns @p model once opened on it. */
bool owns(const EditorCase& editor, const QStandardItemModel* model);

/** Whether @p cell lies where @p editor may write. */
bool mayWrite(const EditorCase& editor, const QString& cell);

/** ModelSnapshot position of a value cell below the token node: "T/9/8/0:value" style rows. */
QString tokenCell(std::initializer_list<int> rows);

#endif // EDITORCASES_H
