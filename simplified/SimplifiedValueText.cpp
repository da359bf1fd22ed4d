#include "SimplifiedValueText.h"

#include "TokenValue.h"

#include <QLineEdit>

namespace SimplifiedValueText {

QString decodeCharacters(const QString& value)
{
    const TokenValue stored = TokenValue::parse(value);
    if (stored.is(TokenValue::Hexadecimal)) {
        QString digits = stored.body();
        if (digits.size() % 2 != 0)
            digits.prepend(QLatin1Char('0'));
        QString result;
        for (int i = 0; i + 1 < digits.size(); i += 2) {
            // A zero byte is dropped, and so is a pair that is not
            // hexadecimal: no value field takes either.
            bool ok = false;
            const uint code = digits.mid(i, 2).toUInt(&ok, 16);
            if (ok && code != 0)
                result.append(QChar(code));
        }
        return result;
    }
    if (stored.is(TokenValue::Text))
        return stored.body();
    return value;
}

void applyMask(QLineEdit* edit, const QString& mask)
{
    edit->setInputMask(mask);
    edit->setCursorPosition(0);
    edit->adjustSize();
}

void keepCursorAtStartWhenEmpty(QLineEdit* edit, int newPosition)
{
    if (newPosition != 0 && edit->text().isEmpty())
        edit->setCursorPosition(0);
}

bool returnCursorAfterBlankEdit(QLineEdit* edit, const QString& editedText, int positions)
{
    const bool blank = editedText.isEmpty() || editedText == QString(positions, QLatin1Char('_'));
    if (!blank || edit->cursorPosition() == 0)
        return false;
    edit->setCursorPosition(0);
    return true;
}

} // namespace SimplifiedValueText
