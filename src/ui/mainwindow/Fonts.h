#pragma once
// The skin's texts are set in 10-point "宋体" (SimSun). Linux has no such face, so the program
// maps both of its names to a Song-style CJK face that is installed, so Chinese never shows as
// boxes. Call InstallSongFont() once after the QApplication exists.

#include <QFont>
#include <QString>

namespace tamblo {

inline constexpr int SONG_FONT_POINTS = 10;
inline constexpr const char* SONG_FONT_FAMILY = "宋体";
inline constexpr const char* SONG_FONT_ALIAS = "SimSun";
inline constexpr const char* PREFERRED_SONG_FACE = "Noto Serif CJK SC";

// Maps "宋体" and "SimSun" to "Noto Serif CJK SC", or to any face that covers Simplified Chinese.
// Returns the face chosen, or an empty text when no CJK face is installed.
QString InstallSongFont();

// The 10-point "宋体" of the windows' texts and child controls.
QFont SongFont();

}  // namespace tamblo
