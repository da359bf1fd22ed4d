#ifndef SIMPLIFIEDTOKENEDITOR_H
#define SIMPLIFIEDTOKENEDITOR_H

#include "tavrin_export.h"

#include <QString>

#include <functional>
#include <memory>

class KeptValues;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class TokenHeaderWidget;

/**
 * What every simplified OEM token editor has in common: the token header
 * editor laid into the form, the token model it owns, loading the form from
 * the model and saving it back (header first, then the editor's own values),
 * and the header's accessors passed through.
 *
 * An editor derives from QWidget first and from this class second, builds
 * its form, then calls installTokenHeader() with the form's header container.
 * Its own values are read and written by the two handlers it gives the
 * constructor; each gets the token node, never null.
 */
class TAVRIN_EXPORT SimplifiedTokenEditor
{
public:
    /**
     * Takes @p model as the token model, deleting the one held before when it
     * is another object, and loads the form from it. The editor owns the
     * model from now on.
     */
    void setModel(QStandardItemModel* model);
    /** With @p update true saves the form into the model first; returns the token model. */
    QStandardItemModel* getModel(bool update);
    void updateUiFromModel();
    void updateModelFromUi();
    /** true saves the form into the model, false loads the form from it. */
    void updateData(bool toModel);

    void setPartSpecificId(QString value);
    QString getPartSpecificId() const;
    void setTimestampMac(QString value);
    QString getTimestampMac() const;
    void setLifetimeNonce(QString value);
    QString getLifetimeNonce() const;
    void setLifetimeTimestamp(QString value);
    QString getLifetimeTimestamp() const;
    void setLifetime(QString value);
    QString getLifetime() const;
    void setCurrentVersion(QString value);
    QString getCurrentVersion() const;
    void setTokenFlags(QString value);
    QString getTokenFlags() const;
    void setDatagroupFlags(QString value);
    QString getDatagroupFlags() const;

    SimplifiedTokenEditor(const SimplifiedTokenEditor&) = delete;
    SimplifiedTokenEditor& operator=(const SimplifiedTokenEditor&) = delete;

protected:
    using ValueHandler = std::function<void(QStandardItem* token)>;

    SimplifiedTokenEditor(ValueHandler loadValues, ValueHandler saveValues);
    ~SimplifiedTokenEditor();

    /** Creates the header editor inside @p container and the placeholder model. */
    void installTokenHeader(QWidget* container);
    /** Deletes the header editor, then the token model. */
    void releaseTokenHeaderAndModel();

    TokenHeaderWidget* tokenHeader() const { return m_tokenHeader; }
    QStandardItemModel* tokenModel() const { return m_tokenModel; }

    /**
     * The stored texts that the form's fields could not hold whole (a mask
     * cut them, or dropped characters), recorded by the editor's load and
     * written back by its save while the field is untouched. Cleared before
     * each load.
     */
    KeptValues& keptValues() { return *m_keptValues; }

private:
    QStandardItem* tokenNodeToEdit() const;

    TokenHeaderWidget* m_tokenHeader = nullptr;
    QStandardItemModel* m_tokenModel = nullptr;
    ValueHandler m_loadValues;
    ValueHandler m_saveValues;
    std::unique_ptr<KeptValues> m_keptValues;
};

#endif // SIMPLIFIEDTOKENEDITOR_H
