#include "Tavrin.h"

#include "CustomOemDataTokenWidget.h"
#include "SimplifiedFruTokenWidget.h"
#include "SimplifiedMacAddressTokensWidget.h"
#include "SimplifiedSerialNumberTokenWidget.h"
#include "SimplifiedServiceTokensWidget.h"
#include "SimplifiedSpidTokenWidget.h"
#include "SimplifiedTeePolicyTokenWidget.h"
#include "SvkDebugTokenWidget.h"
#include "TmzDebugTokenWidget.h"
#include "TreeWidget.h"

#include <QList>
#include <QStandardItemModel>

namespace {

const char kVersion[] = "1.0.0.0";
const char kBuildDate[] = "Thursday August 09th 2018, 11:53:45 UTC";

} // namespace

namespace Tavrin {

QWidget* createWexlinYarvenTokenWidget(TOKEN_ID_LIST kind, QString fileName, QString platformName, bool antiCloning,
                                       QStandardItemModel* model, QString title, QString policyFlagsFileName,
                                       bool keepSelection, QString filter, AppSettings* settings, ZQT_API* api,
                                       QWidget* parent)
{
    switch (static_cast<unsigned int>(kind)) {
    case TOKEN_ID_SPID: {
        auto* editor = new SimplifiedSpidTokenWidget(parent);
        editor->fileName = fileName;
        editor->platformName = platformName;
        editor->antiCloning = antiCloning;
        editor->setModel(model);
        if (!keepSelection)
            editor->resetComboBoxSelection();
        return editor;
    }
    case TOKEN_ID_TEE_POLICY: {
        auto* editor = new SimplifiedTeePolicyTokenWidget(parent);
        editor->setFileName(fileName);
        editor->setPlatformName(platformName);
        editor->setAntiCloning(antiCloning);
        editor->setModel(model);
        editor->setSettings(settings);
        editor->setAPI(api);
        return editor;
    }
    case TOKEN_ID_CUSTOM_OEM_DATA: {
        auto* editor = new CustomOemDataTokenWidget(parent);
        editor->fileName = fileName;
        editor->platformName = platformName;
        editor->policyFlagsFileName = policyFlagsFileName;
        editor->antiCloning = antiCloning;
        editor->setModel(model);
        editor->initWidget();
        return editor;
    }
    case TOKEN_ID_SERIAL_NUMBER_IMEI: {
        auto* editor = new SimplifiedSerialNumberTokenWidget(parent);
        editor->setFileName(fileName);
        editor->setPlatformName(platformName);
        editor->setAntiCloning(antiCloning);
        editor->setModel(model);
        return editor;
    }
    case TOKEN_ID_FRU: {
        auto* editor = new SimplifiedFruTokenWidget(parent);
        editor->setFileName(fileName);
        editor->setPlatformName(platformName);
        editor->setAntiCloning(antiCloning);
        editor->setModel(model);
        return editor;
    }
    case TOKEN_ID_SERVICE_8:
    case TOKEN_ID_SERVICE_9:
    case TOKEN_ID_SERVICE_15:
    case TOKEN_ID_SERVICE_16:
    case TOKEN_ID_SERVICE_17:
    case TOKEN_ID_SERVICE_18:
    case TOKEN_ID_SERVICE_19:
    case TOKEN_ID_SERVICE_20:
    case TOKEN_ID_SERVICE_21:
    case TOKEN_ID_SERVICE_22:
    case TOKEN_ID_SERVICE_23:
    case TOKEN_ID_SERVICE_24: {
        auto* editor = new SimplifiedServiceTokensWidget(parent);
        editor->setTitle(title);
        editor->fileName = fileName;
        editor->platformName = platformName;
        editor->policyFlagsFileName = policyFlagsFileName;
        editor->antiCloning = antiCloning;
        editor->setModel(model);
        return editor;
    }
    case TOKEN_ID_WIFI_MAC_ADDRESS:
    case TOKEN_ID_BT_MAC_ADDRESS: {
        auto* editor = new SimplifiedMacAddressTokensWidget(parent);
        editor->fileName = fileName;
        editor->platformName = platformName;
        editor->antiCloning = antiCloning;
        editor->setModel(model);
        // The label follows the kind, which the editor learns only once loaded.
        editor->setMacAddressType(static_cast<SimplifiedMacAddressTokensWidget::TOKEN_ID_LIST>(kind));
        return editor;
    }
    default: {
        TreeWidget* editor = createTreeWidget(model, filter);
        editor->fileName = fileName;
        editor->platformName = platformName;
        editor->policyFlagsFileName = policyFlagsFileName;
        editor->antiCloning = antiCloning;
        return editor;
    }
    }
}

TreeWidget* createTreeWidget(QAbstractItemModel* model, QString filter)
{
    auto* editor = new TreeWidget(nullptr);
    editor->setModelToTreeView(model);
    editor->setFilter(filter);
    editor->expandAllTreeViewElements();
    editor->resizeColumnToContents(QList<int>{0, 1});
    return editor;
}

SvkDebugTokenWidget* createSorvikTokenWidget(SvkSecureToken* token, QString fileName, QString platformName)
{
    auto* editor = new SvkDebugTokenWidget(nullptr);
    editor->fileName = fileName;
    editor->setToken(token);
    editor->platformName = platformName;
    return editor;
}

TmzDebugTokenWidget* createTamzelTokenWidget(TmzSecureToken* token, QString fileName, QString platformName)
{
    auto* editor = new TmzDebugTokenWidget(nullptr);
    editor->fileName = fileName;
    editor->setToken(token);
    editor->platformName = platformName;
    return editor;
}

} // namespace Tavrin

namespace TavrinLib {

const char* getVersion()
{
    return kVersion;
}

const char* getBuildDate()
{
    return kBuildDate;
}

} // namespace TavrinLib

const char* TavrinLib_getVersion()
{
    return kVersion;
}

const char* TavrinLib_getBuildDate()
{
    return kBuildDate;
}
