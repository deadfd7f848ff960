#pragma once
// The default skin's colours and measures: dark surfaces, cyan for hover, violet for pressed.

#include <QColor>

namespace skingen {

enum class State { Normal, Over, Down };

namespace palette {
inline const QColor backgroundTop{0x0E, 0x10, 0x14};
inline const QColor backgroundBottom{0x16, 0x1A, 0x21};
inline const QColor bar{0x0B, 0x0D, 0x11};  // title and status bars
inline const QColor panel{0x1B, 0x1F, 0x27};
inline const QColor panelEdge{0x2A, 0x30, 0x3B};
inline const QColor surfaceTop{0x27, 0x2C, 0x38};
inline const QColor surfaceBottom{0x20, 0x24, 0x2F};
inline const QColor surfaceEdge{0x34, 0x3B, 0x49};
inline const QColor overTop{0x31, 0x38, 0x48};
inline const QColor overBottom{0x29, 0x2F, 0x3D};
inline const QColor cyan{0x27, 0xD3, 0xF5};
inline const QColor violet{0x9B, 0x4D, 0xFF};
// Pressed and selected controls: a deep violet fill under a bright violet edge, so that white labels
// and the red label of a hovered region both stay readable on it.
inline const QColor violetTop{0x4C, 0x25, 0x96};
inline const QColor violetBottom{0x35, 0x19, 0x6C};
inline const QColor violetEdge{0xB4, 0x80, 0xFF};
inline const QColor violetBright{0xA8, 0x62, 0xFF};  // small marks without text
inline const QColor ink{0xE8, 0xEB, 0xF0};           // texts drawn into the pictures
inline const QColor caption{0x7E, 0x87, 0x96};       // small captions drawn into the pictures
inline const QColor dim{0x4A, 0x53, 0x64};           // unlit marks, ticks
inline const QColor track{0x2C, 0x32, 0x3E};
inline const QColor field{0x00, 0x00, 0x00};  // under the white-on-black child controls

// The LED colours of DPI levels 1..4, as the colour page previews them.
inline const QColor ledBlue{0x2F, 0x7B, 0xFF};
inline const QColor ledPink{0xFF, 0x4F, 0xA8};
inline const QColor ledRed{0xFF, 0x2B, 0x3A};
inline const QColor ledPurple{0xA8, 0x4D, 0xFF};
inline const QColor ledOff{0x39, 0x3F, 0x4B};
}  // namespace palette

namespace metrics {
inline constexpr qreal panelRadius = 8;
inline constexpr qreal controlRadius = 6;
inline constexpr qreal windowRadius = 12;
inline constexpr qreal windowChamfer = 24;  // the cut top-right and bottom-left corners
inline constexpr int jpegQuality = 96;
}  // namespace metrics

}  // namespace skingen
