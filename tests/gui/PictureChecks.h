#pragma once

#include <QImage>
#include <QList>

class CreditsDocument;
class FontSet;

// The picture a fresh render pass draws for a document with the same content as document.
QImage freshRender(const CreditsDocument &document, const FontSet &fonts);
// Rows of picture that are mostly white: the top and bottom lines of a drawn block frame.
QList<int> frameLines(const QImage &picture);
// True when every pixel of picture is black.
bool isAllBlack(const QImage &picture);
