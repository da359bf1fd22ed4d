#ifndef TAVRIN_H
#define TAVRIN_H

#include "tavrin_export.h"

#include <QString>

class AppSettings;
class QAbstractItemModel;
class QStandardItemModel;
class QWidget;
class SvkDebugTokenWidget;
class SvkSecureToken;
class TmzDebugTokenWidget;
class TmzSecureToken;
class TreeWidget;
class ZQT_API;

/** The library's entry: one new editor widget per call. */
namespace Tavrin {

/** Kinds of OEM token. */
enum TOKEN_ID_LIST : int {
    TOKEN_ID_SPID = 1,
    TOKEN_ID_TEE_POLICY = 2,
    TOKEN_ID_CUSTOM_OEM_DATA = 3,
    TOKEN_ID_SERIAL_NUMBER_IMEI = 5,
    TOKEN_ID_FRU = 6,
    TOKEN_ID_SERVICE_8 = 8,
    TOKEN_ID_SERVICE_9 = 9,
    TOKEN_ID_WIFI_MAC_ADDRESS = 11,
    TOKEN_ID_BT_MAC_ADDRESS = 12,
    TOKEN_ID_SERVICE_15 = 15,
    TOKEN_ID_SERVICE_16 = 16,
    TOKEN_ID_SERVICE_17 = 17,
    TOKEN_ID_SERVICE_18 = 18,
    TOKEN_ID_SERVICE_19 = 19,
    TOKEN_ID_SERVICE_20 = 20,
    TOKEN_ID_SERVICE_21 = 21,
    TOKEN_ID_SERVICE_22 = 22,
    TOKEN_ID_SERVICE_23 = 23,
    TOKEN_ID_SERVICE_24 = 24,
};

/**
 * Builds the editor of an OEM token of kind @p kind over @p model. Kinds
 * without an editor of their own get the generic tree editor, without parent.
 * Never returns null.
 */
TAVRIN_EXPORT QWidget* createWexlinYarvenTokenWidget(TOKEN_ID_LIST kind, QString fileName, QString platformName,
                                                     bool antiCloning, QStandardItemModel* model, QString title,
                                                     QString policyFlagsFileName, bool keepSelection,
                                                     QString filter, AppSettings* settings, ZQT_API* api,
                                                     QWidget* parent);

/** Builds a generic tree editor over @p model, filtered by @p filter and expanded. */
TAVRIN_EXPORT TreeWidget* createTreeWidget(QAbstractItemModel* model, QString filter);

/** Builds the editor of a Sorvik debug token; the token stays the caller's. */
TAVRIN_EXPORT SvkDebugTokenWidget* createSorvikTokenWidget(SvkSecureToken* token, QString fileName,
                                                           QString platformName);

/** Builds the editor of a Tamzel debug token; the token stays the caller's. */
TAVRIN_EXPORT TmzDebugTokenWidget* createTamzelTokenWidget(TmzSecureToken* token, QString fileName,
                                                           QString platformName);

} // namespace Tavrin

/** Version texts of the library, of static storage. */
namespace TavrinLib {
TAVRIN_EXPORT const char* getVersion();
TAVRIN_EXPORT const char* getBuildDate();
} // namespace TavrinLib

extern "C" {
TAVRIN_EXPORT const char* TavrinLib_getVersion();
TAVRIN_EXPORT const char* TavrinLib_getBuildDate();
}

#endif // TAVRIN_H
