// The SPID composer on a generated 5,000-entry map, against one
// QXmlStreamReader pass over the same map.

#include "BenchTimer.h"
#include "SPIDWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QXmlStreamReader>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = QStringLiteral(":/config/zqt_res/config/SPID_XML_Map_and_Values.xml");

    const double baseline = BenchTimer::medianMs(9, [&] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        int elements = 0;
        while (!reader.atEnd())
            elements += reader.readNext() == QXmlStreamReader::StartElement ? 1 : 0;
    });
    const double construction = BenchTimer::medianMs(9, [&] { SPIDWidget composer; });
    SPIDWidget composer;
    auto* vendors = composer.findChild<QComboBox*>(QStringLiteral("comboBox_VendorID"));
    int next = 0;
    const double vendorChange = BenchTimer::medianMs(9, [&] {
        next = (next + 7) % (vendors->count() - 1);
        vendors->setCurrentIndex(next);
    });
    BenchTimer::report(QStringLiteral("SPID composer construction, 5000 entries, vs one QXmlStreamReader pass"),
                       construction, baseline, 2.0);
    BenchTimer::report(QStringLiteral("SPID composer vendor change, 5000 entries, vs one QXmlStreamReader pass"),
                       vendorChange, baseline, 2.0);
    return 0;
}
