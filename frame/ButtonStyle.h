#ifndef BUTTONSTYLE_H
#define BUTTONSTYLE_H

#include <QString>

#include <initializer_list>

class QWidget;

/**
 * The push-button style of the editors' forms (blue buttons, grey when
 * disabled), kept as one style sheet resource; each form chooses the
 * padding and the border width of its buttons.
 */
namespace ButtonStyle {

/** The style sheet with @p p_nPadding pixels of padding and borders of @p p_nBorderWidth points. */
QString sheet(int p_nPadding, int p_nBorderWidth);

/** Appends sheet(@p p_nPadding, @p p_nBorderWidth) to the own style sheet of each of @p p_kWidgets. */
void apply(std::initializer_list<QWidget*> p_kWidgets, int p_nPadding, int p_nBorderWidth);

} // namespace ButtonStyle

#endif // BUTTONSTYLE_H
