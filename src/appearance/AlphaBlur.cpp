#include "appearance/AlphaBlur.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Widths of three box blurs whose sequence approximates a Gaussian of `sigma`.
std::array<int, 3> boxWidths(qreal sigma) {
    const qreal ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const qreal m = (12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) / (-4.0 * lower - 4.0);
    const int lowerCount = static_cast<int>(std::lround(m));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i) widths[i] = i < lowerCount ? lower : upper;
    return widths;
}

// One box pass along a line of `count` values `stride` apart; values outside the line count as 0.
void boxLine(uchar* line, int count, int stride, int radius, std::vector<int>& scratch) {
    scratch.assign(count, 0);
    for (int i = 0; i < count; ++i) scratch[i] = line[i * stride];
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < count) ? scratch[i] : 0;
    for (int i = 0; i < count; ++i) {
        line[i * stride] = static_cast<uchar>((sum + width / 2) / width);
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0) sum -= scratch[leaving];
        if (entering < count) sum += scratch[entering];
    }
}

}  // namespace

QImage emptyCoverageMask(QSize size) {
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    return mask;
}

void blurCoverage(QImage& mask, qreal sigma) {
    if (sigma < 0.5 || mask.isNull()) return;
    Q_ASSERT(mask.format() == QImage::Format_Alpha8);
    const int w = mask.width();
    const int h = mask.height();
    const int bpl = static_cast<int>(mask.bytesPerLine());
    uchar* bits = mask.bits();
    std::vector<int> scratch;
    for (int width : boxWidths(sigma)) {
        const int radius = (width - 1) / 2;
        if (radius <= 0) continue;
        for (int y = 0; y < h; ++y) boxLine(bits + y * bpl, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x) boxLine(bits + x, h, bpl, radius, scratch);
    }
}

QImage tintedCoverage(const QImage& mask, const QColor& colour) {
    QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter painter(&tinted);
    painter.drawImage(0, 0, mask);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(tinted.rect(), colour);
    return tinted;
}
