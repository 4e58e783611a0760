#pragma once
// Conversions at the widget boundary: the program's Windows-1252 texts to and
// from QString, CR LF line breaks to and from the '\n' of multi-line widgets,
// and colour words (0x00BBGGRR) to and from QColor.

#include <QColor>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kettrel {

QString ToQString(std::string_view cp1252);
// A character with no Windows-1252 byte becomes '?'.
std::string FromQString(const QString& text);
// The same, cut to at most maxBytes bytes (the limit of the field it goes to).
std::string FromQString(const QString& text, std::size_t maxBytes);

// Texts whose lines end in CR LF, as multi-line widgets show them, and back.
QString ToQStringLines(std::string_view cp1252);
std::string FromQStringLines(const QString& text);

// The number of Windows-1252 characters before a position in a QString (a
// character outside the Basic Multilingual Plane takes two QString places).
int CharsBefore(const QString& text, int position);

QColor ToQColor(uint32_t colourWord);
uint32_t ColourWordOf(const QColor& colour);

}  // namespace kettrel
