/*
 * Reads the sample map from the resources of the binary and splices one more family element in
 * before the closing tag of the list.
 */
#include "SpidMaps.h"

#include <QFile>

namespace SpidMaps {

QByteArray withWideFamily()
{
    QFile file(QStringLiteral(":/config/zqt_res/config/SPID_XML_Map_and_Values.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray map = file.readAll();
    map.replace("</Platform_Families>",
                "<Platform_Family_ID Name=\"Zoltan Wide\" Id=\"0x10000\"/></Platform_Families>");
    return map;
}

} // namespace SpidMaps
