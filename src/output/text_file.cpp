/*
 * Gathers export text in memory, writing each line feed as CR LF unless a carriage return already
 * precedes it, and hands it to a FileReplacement in pieces of at least 64 KiB. Open comes first,
 * Write fills the pending text, and Close flushes the rest and commits. A failed write or commit
 * sets a flag that Close reports and only the next Open clears.
 */
#include "output/text_file.h"

#include <cstdint>
#include <span>

namespace kettrel {

namespace {

constexpr std::size_t kFlushBytes = 64 * 1024;

}  // namespace

bool TextFile::Open(const std::string& path)
{
    file_ = std::make_unique<FileReplacement>(path);
    pending_.clear();
    failed_ = false;
    lastWasCr_ = false;
    if (!file_->Ready())
        file_.reset();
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
            pending_.append(text.data() + start, end - start);
            // Kept across calls: a write ending in CR followed by one starting with LF still gives
            // one line end, since an empty piece leaves the flag as it was.
            lastWasCr_ = text[end - 1] == '\r';
        }
        if (feed == std::string_view::npos)
            break;
        // A line feed that already follows its carriage return (a note typed
        // with CR LF line ends) stays one line end.
        pending_ += lastWasCr_ ? "\n" : "\r\n";
        lastWasCr_ = false;
        start = feed + 1;
    }
    if (pending_.size() >= kFlushBytes)
        Flush();
}

void TextFile::Flush()
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(pending_.data());
    if (!file_->Write(std::span<const uint8_t>(bytes, pending_.size())))
        failed_ = true;
    pending_.clear();
}

bool TextFile::Close()
{
    if (!file_)
        return !failed_;
    Flush();
    // Commit runs even after a failed write, but Close still answers false then.
    if (!file_->Commit())
        failed_ = true;
    file_.reset();
    return !failed_;
}

}  // namespace kettrel
