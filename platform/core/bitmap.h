#pragma once
// Loads a BMP picture from a file for a button face.
#include <QImage>
#include <QString>

// Throws AppError "Cannot open file %s" when the file cannot be read and
// "Bitmap image is not valid" when it is not a BMP picture.
QImage loadBitmap(const QString &path);

// The picture as a bitmap button shows it: every pixel of the colour of its bottom-left
// pixel is transparent, so the picture sits on the button's own face.
QImage withTransparentBackground(const QImage &bitmap);
