// The parts of the picture and sound maker.
#pragma once

#include <QImage>

#include <string>
#include <vector>

// 52 faces in picture-id order and the back last, as transparent images of the card size;
// empty when no deck is installed.
std::vector<QImage> render_cards();

// Paints the picture `file` (one of the asset list) into `image`, a transparent canvas of its
// size; `cards` are the rendered faces for pictures that show cards. False for an unknown name.
bool paint_picture(const std::string& file, QImage& image, const std::vector<QImage>& cards);

// The finished 24-bit picture (unpainted pixels teal; see art::finish).
QImage finish_picture(const QImage& painted);

// Mono 16-bit samples of the named sound at kSoundRate; empty for an unknown name.
inline constexpr int kSoundRate = 22050;
std::vector<float> synthesize_sound(const std::string& name);

// The program icon at the given size.
QImage paint_icon(int size, const std::vector<QImage>& cards);
