#include "platform/text_convert.h"

#include <algorithm>

#include "base/text_encoding.h"

namespace kettrel {

QString ToQString(std::string_view cp1252)
{
    QString out;
    out.reserve(static_cast<qsizetype>(cp1252.size()));
    for (const char c : cp1252)
        out.append(QChar(static_cast<char16_t>(UnicodeOf1252(static_cast<unsigned char>(c)))));
    return out;
}

std::string FromQString(const QString& text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back('?');  // outside the Basic Multilingual Plane: nothing in Windows-1252
            ++i;
        } else if (c.isSurrogate()) {
            out.push_back('?');
        } else {
            out.push_back(Cp1252Of(c.unicode()));
        }
    }
    return out;
}

std::string FromQString(const QString& text, std::size_t maxBytes)
{
    std::string out = FromQString(text);
    if (out.size() > maxBytes)
        out.resize(maxBytes);
    return out;
}

QString ToQStringLines(std::string_view cp1252)
{
    std::string lf;
    lf.reserve(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        if (cp1252[i] == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n')
            continue;
        lf.push_back(cp1252[i]);
    }
    return ToQString(lf);
}

std::string FromQStringLines(const QString& text)
{
    const std::string lf = FromQString(text);
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 16);
    for (const char c : lf) {
        if (c == '\n')
            crlf.push_back('\r');
        crlf.push_back(c);
    }
    return crlf;
}

int CharsBefore(const QString& text, int position)
{
    const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
    int count = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    }
    return count;
}

QColor ToQColor(uint32_t word)
{
    return QColor(static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                  static_cast<int>((word >> 16) & 0xFF));
}

uint32_t ColourWordOf(const QColor& colour)
{
    return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
           (static_cast<uint32_t>(colour.blue()) << 16);
}

}  // namespace kettrel
