#include "Tavrin.h"
#include "TreeWidget.h"
#include "Converter.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("tokens")));
    QWidget* editor = Tavrin::createWexlinYarvenTokenWidget(Tavrin::TOKEN_ID_LIST(0), QString(), QString(), false,
                                                            &model, QString(), QString(), true,
                                                            QStringLiteral("true"), nullptr, nullptr, nullptr);
    const bool ok = qobject_cast<TreeWidget*>(editor) != nullptr && std::strcmp(TavrinLib_getVersion(), "1.0.0.0") == 0
                    && Converter::convertStringToUInt32(QStringLiteral("(h)10"), 10, nullptr) == 16;
    delete editor;
    std::printf("installed package %s\n", ok ? "works" : "is broken");
    return ok ? 0 : 1;
}
