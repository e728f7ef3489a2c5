#pragma once

#include <QByteArray>
#include <QImage>

// A small, valid video without any encoder: an AVI file of `frames` Motion-JPEG frames, each the
// given picture, at `perSecond` frames a second. Every Qt multimedia back end plays it.
QByteArray tinyMotionJpegAvi(const QImage& picture, int frames = 10, int perSecond = 10);
