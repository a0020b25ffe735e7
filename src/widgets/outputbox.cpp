/*
 * Makes a plain text editor read-only and leaves long lines unwrapped.
 */
#include "outputbox.h"

OutputBox::OutputBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}
