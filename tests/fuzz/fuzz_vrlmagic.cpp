// Feeds arbitrary text to the image VRL magic validator in both modes, and
// to the boot-target page's magic field, switched between its two forms.
//
// Input: one byte choosing the mode (bit 0: hexadecimal), then the text as
// UTF-8.

#include "BootTargetProfileEditor.h"
#include "FuzzApplication.h"
#include "VRLMagicValidator.h"

#include <QComboBox>
#include <QLineEdit>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzApplication();
    if (size == 0)
        return 0;
    static BootTargetProfileEditor* page = new BootTargetProfileEditor(nullptr);
    static QLineEdit* magic = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_ImageVrlMagic"));
    static QComboBox* form = page->findChild<QComboBox*>(QStringLiteral("comboBox_ImageVrlMagic"));

    const bool hexadecimal = (data[0] & 1) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));

    VRLMagicValidator validator(nullptr);
    validator.setModeHexa(hexadecimal);
    QString input = text;
    int position = input.size();
    validator.validate(input, position);
    validator.fixup(input);

    // The page's field in the chosen form, then converted to the other one and back.
    form->setCurrentIndex(hexadecimal ? 0 : 1);
    magic->setText(text);
    page->isVRLMagicValid();
    form->setCurrentIndex(hexadecimal ? 1 : 0);
    page->isVRLMagicValid();
    form->setCurrentIndex(hexadecimal ? 0 : 1);
    page->isVRLMagicValid();
    return 0;
}
