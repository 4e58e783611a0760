#pragma once
// Drawing BMP pictures with a painter, and finding the program's small
// images. The pictures come from the BMP reader (output/bmp_file.h); the
// small images are PNG files in the program folder's art folder, which the
// Qt search path "icons" points at.
//
// A window that draws a picture file at every repaint keeps a BmpFilePicture
// and loads it before painting (when it opens, or when the path changes), so
// that a failure's message box is shown outside the paint event:
//
//     background_.Load(prompts, path);          // on start-up or theme change
//     ...
//     void paintEvent(QPaintEvent*) {
//         QPainter painter(this);
//         DrawBmpFileStretched(painter, prompts, background_, path, w, h);
//     }

#include <string>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "base/prompts.h"
#include "output/bmp_file.h"
#include "shell/art_catalog.h"

namespace kettrel {

// The picture as a Qt image (a copy); a null image for an empty holder.
QImage BmpImage(const BmpHolder& holder);

// The held picture at its natural size with its top left at x, y; nothing
// for an empty holder (a picture that did not load).
void DrawBmp(QPainter& painter, const BmpHolder* holder, int x, int y);
// Decoded pixels likewise.
void DrawRgbImage(QPainter& painter, const RgbImage& pixels, int x, int y);

// The picture of the file at 0, 0: at its natural size, or stretched to
// width by height. The file is loaded through `picture`, which keeps it
// (and reports a failure once) across repaints. 1 when drawn, 0 when the
// picture did not load.
int DrawBmpFile(QPainter& painter, Prompts& prompts, BmpFilePicture& picture, const std::string& path);
int DrawBmpFileStretched(QPainter& painter, Prompts& prompts, BmpFilePicture& picture, const std::string& path,
                         int width, int height);

// Points the search path "icons" at the program folder's art folder, where
// "icons:<NAME>.png" finds the small images.
void UseArtFolderForIcons(const std::string& programFolder);

// A small image from "icons:<NAME>.png": an icon at exactly its listed size
// (scaled when the file has another), the calendar bitmap as stored. Null
// when it cannot be loaded; its buttons then keep their text.
QPixmap SharedImagePixmap(const SharedImage& image);

// The images many windows share, loaded once at start-up.
struct SharedButtonImages {
    QIcon windowIcon;  // GENICON
    QPixmap calendar;  // CAL_BITMAP
    QPixmap refractometer;
    QPixmap mash;
    QPixmap water;
    QPixmap printer;
    QPixmap help;
};
SharedButtonImages LoadSharedButtonImages();

}  // namespace kettrel
