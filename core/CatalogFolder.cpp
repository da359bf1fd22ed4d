#include "CatalogFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

namespace CatalogFolder {

namespace {

bool staysInFolder(const QString& p_sFileName)
{
    return !p_sFileName.isEmpty() && !p_sFileName.contains(QLatin1Char('/'))
        && !p_sFileName.contains(QLatin1Char('\\')) && !p_sFileName.contains(QLatin1String(".."));
}

} // namespace

QString filePath(const QString& p_sFileName)
{
    const QCoreApplication* app = QCoreApplication::instance();
    const QString folder = app != nullptr ? app->property("APP_SECU_TOKEN_PATH").toString() : QString();
    if (folder.isEmpty() || !staysInFolder(p_sFileName))
        return QString();
    return folder + QDir::separator() + p_sFileName;
}

} // namespace CatalogFolder
