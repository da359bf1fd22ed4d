// Feeds arbitrary text to the image VRL magic validator in both modes, and
// to the boot-target page's magic field, switched between its two forms. A
// switch either keeps the text or leaves one that the field's validator
// lets stand: after a refused text QLineEdit would check no key typed.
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

namespace {

void switchForm(QComboBox* p_pkForm, QLineEdit* p_pkMagic, int p_nIndex)
{
    const QString before = p_pkMagic->text();
    p_pkForm->setCurrentIndex(p_nIndex);
    QString after = p_pkMagic->text();
    int position = after.size();
    if (after != before && p_pkMagic->validator()->validate(after, position) == QValidator::Invalid)
        __builtin_trap();
}

} // namespace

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
    switchForm(form, magic, hexadecimal ? 1 : 0);
    page->isVRLMagicValid();
    switchForm(form, magic, hexadecimal ? 0 : 1);
    page->isVRLMagicValid();
    return 0;
}
