#ifndef FIELDEDITOR_H
#define FIELDEDITOR_H

#include "tavrinhost_export.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

/**
 * The host's dialog for editing one value field of a given size.
 *
 * The user chooses the entry format (decimal, hexadecimal or text) and types
 * the value; after acceptance the caller reads both back. The entry is
 * limited to what the field can hold: hexadecimal digits for twice the size,
 * text of the size in characters, decimal digits with an optional minus.
 * Choosing a format that the text does not fit clears the text, and the
 * hint below the field says so; a value handed over that does not fit its
 * format is shown as it is, with a hint, and every key typed is checked.
 */
class TAVRINHOST_EXPORT FieldEditor : public QDialog
{
    Q_OBJECT

public:
    enum EntryFormat { Decimal = 0, Hexadecimal = 1, Text = 2 };

    FieldEditor(unsigned int size, int format, QString value, QWidget* parent = nullptr);
    ~FieldEditor() override;

    /** The entry format chosen: 0 decimal, 1 hexadecimal, 2 text. */
    int getEntryFormat() const;
    /** The text entered in the value field. */
    QString getEnteredText() const;
    /** The field size in bytes given at construction. */
    unsigned int getFieldSize() const;

private slots:
    void applyFormat(int format);

private:
    unsigned int m_size;
    QComboBox* m_format;
    QLineEdit* m_value;
    QLabel* m_hint;
};

#endif // FIELDEDITOR_H
