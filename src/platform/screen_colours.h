#pragma once
// The brushes of the screen colour categories (model/settings.h): one solid
// brush of each category's background colour, and a fixed white one for the
// mash charts. The main window makes them at start-up and releases them at
// shutdown; the settings pages rebuild a category's brush when its colour
// changes. A window gives a field its category's colours with
// UseScreenColours.

#include <QBrush>

#include <array>

#include "model/settings.h"

class QWidget;

namespace kettrel {

class ScreenColourBrushes {
public:
    // All eight, from the live colours.
    void Create(const LiveSettings& live);
    void Delete();
    // One category's brush again, after its background colour changed.
    void Rebuild(ScreenColourKind kind, const LiveSettings& live);

    bool Created() const { return created_; }
    // The category's brush (no brush before Create and after Delete).
    const QBrush& Brush(ScreenColourKind kind) const { return brushes_[static_cast<std::size_t>(kind)]; }
    const QBrush& White() const { return white_; }

private:
    std::array<QBrush, kScreenColourPairCount> brushes_;
    QBrush white_;
    bool created_ = false;
};

// Paints the control in the category's text colour on its brush.
void UseScreenColours(QWidget* control, ScreenColourKind kind, const ScreenColourBrushes& brushes,
                      const LiveSettings& live);

// Paints an edit's face and text in these colours (colour words), enabled or
// not.
void PaintControlColours(QWidget* control, uint32_t background, uint32_t text);

}  // namespace kettrel
