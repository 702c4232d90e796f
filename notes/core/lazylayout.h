#pragma once
// A change that touches much of a long note, made so that the note is laid out again
// afterwards from the top a screenful at a time, as an opened note is, instead of all at
// once as the change is made.
#include <functional>

class QTextDocument;

void changeLaidOutLazily(QTextDocument &doc, const std::function<void()> &change);
