#include "output/text_file.h"

namespace kettrel {

TextFile::~TextFile()
{
    Close();
}

bool TextFile::Open(const std::string& path)
{
    Close();
    failed_ = false;
    lastWasCr_ = false;
    file_ = std::fopen(path.c_str(), "wb");
    return file_ != nullptr;
}

void TextFile::Write(std::string_view text)
{
    if (!file_)
        return;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t feed = text.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        if (end > start) {
            if (std::fwrite(text.data() + start, 1, end - start, file_) != end - start)
                failed_ = true;
            lastWasCr_ = text[end - 1] == '\r';
        }
        if (feed == std::string_view::npos)
            break;
        // A line feed that already follows its carriage return (a note typed
        // with CR LF line ends) stays one line end.
        const std::string_view lineEnd = lastWasCr_ ? std::string_view("\n") : std::string_view("\r\n");
        if (std::fwrite(lineEnd.data(), 1, lineEnd.size(), file_) != lineEnd.size())
            failed_ = true;
        lastWasCr_ = false;
        start = feed + 1;
    }
}

bool TextFile::Close()
{
    if (!file_)
        return !failed_;
    if (std::fclose(file_) != 0)
        failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace kettrel
