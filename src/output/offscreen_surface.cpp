/*
 * Keeps a chart's pixels in a canvas that the OffscreenSurface owns, and copies them onto a
 * window, onto any canvas or into a JPEG file. CreateOffscreen or CreateOffscreenForWindow makes
 * the canvas, and drawing goes between BeginOffscreenDraw and EndOffscreenDraw. The copy and save
 * routines then read the canvas, and DestroyOffscreen frees it. Each copy and save first checks
 * through HasPixels that the canvas exists and has a positive size, so a surface whose creation
 * failed gives false instead of drawing. Saving runs through EncodeJpeg and a FileReplacement, and
 * each failure is shown to the user as a warning.
 */
#include "output/offscreen_surface.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "base/file_io.h"
#include "base/prompts.h"
#include "model/file_dialogs.h"
#include "model/system_files.h"
#include "output/jpeg_file.h"

namespace kettrel {

namespace {

// True only when the surface has a canvas of at least 1 by 1. CreatePixelCanvas gives a 0 by 0
// canvas when it fails, so a non-null pointer alone does not mean there are pixels.
bool HasPixels(const OffscreenSurface& surface)
{
    if (!surface.memoryDc)
        return false;
    const CanvasSize size = surface.memoryDc->Size();
    return size.width > 0 && size.height > 0;
}

// Client sizes outside 0 to 32767 are brought to the nearest end so that they fit the int16_t
// fields: -5 gives 0, and 40000 gives 32767.
int16_t ClampToInt16(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, 0, 32767));
}

bool CopyOntoWindow(SurfaceWindow& window, const OffscreenSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!HasPixels(surface))
        return false;
    // EndWindowCanvas is called only after a non-null canvas, as the pairing rule of SurfaceWindow
    // requires.
    Canvas* canvas = window.BeginWindowCanvas();
    if (!canvas)
        return false;
    canvas->DrawPixels(x, y, w, h, *surface.memoryDc);
    window.EndWindowCanvas();
    return true;
}

void ReportJpegFailure(Prompts& prompts, const char* text)
{
    prompts.Message(text, "Kettrel Error", MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

bool CreateOffscreen(SurfaceWindow& window, OffscreenSurface& surface, int16_t width, int16_t height)
{
    surface.window = &window;
    surface.width = width;
    surface.height = height;
    // A side of 0 or below asks for a 0 by 0 canvas, which HasPixels rejects; the call then
    // returns false, but the surface still holds a canvas. Assigning memoryDc frees any canvas
    // held before.
    const CanvasSize wanted = (width > 0 && height > 0) ? CanvasSize{width, height} : CanvasSize{0, 0};
    surface.memoryDc = window.CreatePixelCanvas(wanted);
    // A canvas of any other size than the one asked for also counts as a failure.
    return HasPixels(surface) && surface.memoryDc->Size() == wanted;
}

bool CreateOffscreenForWindow(SurfaceWindow& window, OffscreenSurface& surface)
{
    const CanvasSize client = window.ClientSize();
    return CreateOffscreen(window, surface, ClampToInt16(client.width), ClampToInt16(client.height));
}

void BeginOffscreenDraw(OffscreenSurface& surface)
{
    if (surface.memoryDc)
        surface.memoryDc->BeginDrawing();
}

void EndOffscreenDraw(OffscreenSurface& surface)
{
    if (surface.memoryDc)
        surface.memoryDc->EndDrawing();
}

bool BlitOffscreen(OffscreenSurface& surface)
{
    if (!surface.window || !HasPixels(surface))
        return false;
    // The copy uses the canvas's own size rather than surface.width and surface.height, so a
    // lowered height does not crop what the window shows.
    const CanvasSize size = surface.memoryDc->Size();
    return CopyOntoWindow(*surface.window, surface, 0, 0, size.width, size.height);
}

bool StretchOffscreen(OffscreenSurface& surface, int32_t x, int32_t y, int32_t w, int32_t h)
{
    if (!surface.window)
        return false;
    return CopyOntoWindow(*surface.window, surface, x, y, w, h);
}

bool StretchOffscreenToWindow(SurfaceWindow& window, OffscreenSurface& surface, int32_t x, int32_t y, int32_t w,
                              int32_t h)
{
    return CopyOntoWindow(window, surface, x, y, w, h);
}

bool StretchOffscreenToDc(Canvas& canvas, const OffscreenSurface& surface, int32_t x, int32_t y, int32_t w,
                          int32_t h)
{
    if (!HasPixels(surface))
        return false;
    canvas.DrawPixels(x, y, w, h, *surface.memoryDc);
    return true;
}

void DestroyOffscreen(OffscreenSurface& surface)
{
    // Only the canvas is freed; width, height and window stay. HasPixels then makes every later
    // copy and save fail.
    surface.memoryDc.reset();
}

std::unique_ptr<FileReplacement> PrepareBitmapAsJpeg(const std::string& path, const OffscreenSurface& surface,
                                                     int32_t quality, Prompts& prompts)
{
    // Without pixels there is nothing to write: the write step fails.
    if (!HasPixels(surface) || surface.width <= 0 || surface.height <= 0) {
        ReportJpegFailure(prompts, "Error Writing JPG File!");
        return nullptr;
    }
    // Only the top surface.width by surface.height pixels are read, so a lowered height leaves out
    // the bottom rows.
    const RgbImage image = surface.memoryDc->ReadPixels(surface.width, surface.height);
    JpegWriteResult result = JpegWriteResult::Ok;
    const std::optional<std::vector<uint8_t>> bytes = EncodeJpeg(image, quality, &result);
    // Only a setup failure has its own message. A failed encode, Write or Prepare all give the
    // write message below.
    if (result == JpegWriteResult::SetupFailed) {
        ReportJpegFailure(prompts, "Error Initializing JPG Properties!");
        return nullptr;
    }
    auto file = std::make_unique<FileReplacement>(path);
    // Write fills the replacement and Prepare finishes it beside path. The old file stays in place
    // until CommitJpeg.
    if (!bytes || !file->Write(*bytes) || !file->Prepare()) {
        ReportJpegFailure(prompts, "Error Writing JPG File!");
        return nullptr;
    }
    return file;
}

bool CommitJpeg(FileReplacement& file, Prompts& prompts)
{
    if (file.Commit())
        return true;
    ReportJpegFailure(prompts, "Error Writing JPG File!");
    return false;
}

bool SaveBitmapAsJpeg(const std::string& path, const OffscreenSurface& surface, int32_t quality, Prompts& prompts)
{
    const std::unique_ptr<FileReplacement> file = PrepareBitmapAsJpeg(path, surface, quality, prompts);
    return file && CommitJpeg(*file, prompts);
}

std::optional<std::string> AskJpegFileName(ProgramFolders& folders, Prompts& prompts, const std::string& suggestedName)
{
    FileDialogRequest request;
    request.title = "Save As";
    request.filterDescription = "JPEG Bitmap File";
    request.extension = "jpg";
    request.folder = std::string(DefaultFolderPath(folders.defaultFolders, kJpgExportFolder));
    if (request.folder.empty())
        request.folder = folders.programFolder;
    request.suggestedName = suggestedName;
    const std::optional<std::string> answer = prompts.SaveFile(request);
    // A cancelled dialog and an empty answer both give nothing, and no folder is changed.
    if (!answer || answer->empty())
        return std::nullopt;

    // A bare name is taken in the folder the dialog showed.
    const std::string path =
        WithSaveExtension(answer->front() == '/' ? *answer : JoinPath(request.folder, *answer), request.extension);
    // The folder is cut after the last slash and keeps that slash: /home/b/chart.jpg gives
    // /home/b/.
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string folder = path.substr(0, slash + 1);
        folders.currentFolder = folder;
        // A folder too long for its field is not tracked: cut, it would name another folder.
        if (folders.defaultFolders.trackFolders == 1 && folder.size() < kDefaultFolderFieldSize)
            SetDefaultFolderPath(folders.defaultFolders, kJpgExportFolder, folder);
    }
    return path;
}

}  // namespace kettrel
