#pragma once
// Typing stops at a number of characters, while a longer text that the program puts
// into the box shows and stays whole until the user shortens it (a plain maximum
// length would cut it on loading). Deleting never lets it grow past the limit again.
#include <QString>

class QLineEdit;

void limitTyping(QLineEdit *edit, int limit);
// Puts a text of any length into a box set up with limitTyping.
void setLimitedText(QLineEdit *edit, const QString &text);
