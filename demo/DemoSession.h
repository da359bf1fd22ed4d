#ifndef DEMOSESSION_H
#define DEMOSESSION_H

#include "SampleToken.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class AppSettings;
class QStandardItemModel;
class QWidget;
class SvkSecureToken;
class TmzSecureToken;
class ZQT_API;

/**
 * What the host does with one token: asks the factory for its editor, keeps
 * whatever the editor does not own, and takes the edited token back.
 */
class DemoSession
{
public:
    /** One entry of the demo's token list: an OEM sample or a debug token family. */
    struct Entry {
        enum Type { Oem, SorvikDebug, TamzelDebug } type = Oem;
        SampleToken sample;
        QString name;
        QString label;
    };

    /** The samples of @p samplesDir and the two debug families; errors go to @p errors. */
    static QList<Entry> entries(const QString& samplesDir, QStringList* errors);

    DemoSession();
    ~DemoSession();
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    /** Opens @p entry through the factory; the editor has no parent yet. */
    QWidget* open(const Entry& entry);
    QWidget* editor() const { return m_editor; }

    /**
     * Takes the edited token back, as the host does before signing it: the
     * model with the form written into it, or for a debug token a tree of
     * what the token object holds. The model stays the session's or the
     * editor's; it lives until the session closes.
     */
    QStandardItemModel* takeBack();

    /** Destroys the editor and everything the session kept. */
    void close();

private:
    /** Settings and API object of the signing service, for an OEM editor of @p platformName. */
    void openSigningService(const QString& platformName);

    QPointer<QWidget> m_editor;
    QPointer<QStandardItemModel> m_model;
    std::unique_ptr<QStandardItemModel> m_summary;
    std::unique_ptr<SvkSecureToken> m_sorvik;
    std::unique_ptr<TmzSecureToken> m_tamzel;
    // The signing service of the OEM editors; they keep plain pointers.
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<ZQT_API> m_api;
};

#endif // DEMOSESSION_H
