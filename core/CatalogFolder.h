#ifndef CATALOGFOLDER_H
#define CATALOGFOLDER_H

#include <QString>

/** Catalogue files of the host's installation, kept in the folder it names. */
namespace CatalogFolder {

/**
 * The path of the catalogue @p p_sFileName inside the folder named by the
 * application property APP_SECU_TOKEN_PATH. Empty, which no file opens,
 * when no folder is named (the path would start at the file system's root)
 * or when the file name could climb out of the folder or reach into
 * another one.
 */
QString filePath(const QString& p_sFileName);

} // namespace CatalogFolder

#endif // CATALOGFOLDER_H
