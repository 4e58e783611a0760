#pragma once
// Off-screen surfaces: a chart is drawn into a surface's own pixel canvas and
// then copied onto its window, a printer page or a JPEG file. The window layer
// provides the window side (its size, the kind of pixel canvas it needs and
// its own canvas during a repaint); tests provide recording ones.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/canvas.h"

namespace kettrel {

class FileReplacement;
class Prompts;
struct ProgramFolders;

// The window a surface belongs to.
class SurfaceWindow {
public:
    virtual ~SurfaceWindow() = default;
    virtual CanvasSize ClientSize() const = 0;
    // A pixel canvas of the given size for this window. Never null; its size
    // is 0 by 0 when no pixels of that size could be made.
    virtual std::unique_ptr<PixelCanvas> CreatePixelCanvas(CanvasSize size) = 0;
    // The window's own canvas for a copy onto it, or nullptr when the window
    // cannot be drawn on now. Each successful call is paired with EndWindowCanvas.
    virtual Canvas* BeginWindowCanvas() = 0;
    virtual void EndWindowCanvas() = 0;
};

struct OffscreenSurface {
    // The size that is saved as JPEG; a caller may lower the height to leave
    // out the bottom rows.
    int16_t width = 0;
    int16_t height = 0;
    // The surface's own canvas and pixels; callers draw into it between
    // BeginOffscreenDraw and EndOffscreenDraw.
    std::unique_ptr<PixelCanvas> memoryDc;
    SurfaceWindow* window = nullptr;
};

// Makes a surface the size of the window's client area (or the given size),
// replacing what the surface held. False when no pixels of that size could be
// made; the surface then still has a canvas, on which drawing does nothing.
bool CreateOffscreenForWindow(SurfaceWindow& window, OffscreenSurface& surface);
bool CreateOffscreen(SurfaceWindow& window, OffscreenSurface& surface, int16_t width, int16_t height);
void BeginOffscreenDraw(OffscreenSurface& surface);
void EndOffscreenDraw(OffscreenSurface& surface);
// Copies the whole surface onto its window one to one at the top left, or
// stretched onto a rectangle of its window, of another window or of any
// canvas (a printer page included). True when the copy was made.
bool BlitOffscreen(OffscreenSurface& surface);
bool StretchOffscreen(OffscreenSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h);
bool StretchOffscreenToWindow(SurfaceWindow& window, OffscreenSurface& surface, int32_t x, int32_t y, int32_t w,
                              int32_t h);
bool StretchOffscreenToDc(Canvas& canvas, const OffscreenSurface& surface, int32_t x, int32_t y, int32_t w,
                          int32_t h);
void DestroyOffscreen(OffscreenSurface& surface);

// Writes the top surface.width by surface.height pixels as a JPEG file at the
// quality given. A failure is reported to the user here ("Error Initializing
// JPG Properties!" or "Error Writing JPG File!") and gives false.
bool SaveBitmapAsJpeg(const std::string& path, const OffscreenSurface& surface, int32_t quality, Prompts& prompts);
// As SaveBitmapAsJpeg, but the file is only written whole beside `path` and
// put in place by the caller's Commit; nothing, with the failure reported,
// when it could not be written.
std::unique_ptr<FileReplacement> PrepareBitmapAsJpeg(const std::string& path, const OffscreenSurface& surface,
                                                     int32_t quality, Prompts& prompts);
// Puts a prepared image in place; false, with "Error Writing JPG File!"
// reported, when it could not be.
bool CommitJpeg(FileReplacement& file, Prompts& prompts);

// The save dialog for a chart image, suggesting `suggestedName` and starting
// in the JPG export folder (the program folder while that is empty). With
// folder tracking on, the chosen folder becomes the JPG export folder.
// The chosen path, ending in ".jpg" (WithSaveExtension), or nothing when the
// user cancelled.
std::optional<std::string> AskJpegFileName(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName);

}  // namespace kettrel
