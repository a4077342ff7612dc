#include "host/graphics/QtGraphics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainterPath>
#include <algorithm>

namespace velko::host {
namespace {

/// Characters are taken at this size, at which nothing of their form is rounded away.
constexpr int REFERENCE_SIZE = 256;

QFont fontFor(Font font) {
    QFont face(font == Font::sans || font == Font::sansBold ? "sans-serif" : "NanumSquareRound");
    face.setBold(font != Font::sans);
    face.setPixelSize(REFERENCE_SIZE);
    face.setHintingPreference(QFont::PreferNoHinting);
    return face;
}

QString textOf(char32_t character) {
    return QString::fromUcs4(&character, 1);
}

Rgba premultipliedPixel(QRgb straight) {
    const QRgb pixel = qAlpha(straight) == 0xFF ? straight : qPremultiply(straight);
    const auto byte = [](int channel) { return static_cast<std::uint8_t>(channel); };
    return {byte(qRed(pixel)), byte(qGreen(pixel)), byte(qBlue(pixel)), byte(qAlpha(pixel))};
}

}  // namespace

double QtGraphics::advance(Font font, char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace({font, character});
    if (isNew)
        entry->second = QFontMetricsF(fontFor(font)).horizontalAdvance(textOf(character)) / REFERENCE_SIZE;
    return entry->second;
}

Path QtGraphics::outline(Font font, char32_t character, double size) {
    QPainterPath strokes;
    strokes.setFillRule(Qt::WindingFill);
    strokes.addText(0, 0, fontFor(font), textOf(character));
    QPainterPath flattened;
    flattened.setFillRule(Qt::WindingFill);
    for (const QPolygonF& polygon : strokes.toSubpathPolygons()) flattened.addPolygon(polygon);

    Path path;
    for (const QPolygonF& polygon : flattened.simplified().toSubpathPolygons()) {
        for (const QPointF& point : polygon)
            path.lineTo(Point{point.x(), point.y()} * (size / REFERENCE_SIZE));
        path.close();
    }
    return path;
}

Pixels QtGraphics::decode(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdString(file.string()));
    const QSize size = reader.size();
    if (size.isEmpty()) return {};

    // An atlas page is large, so where the formats allow, it is decoded and converted in the result's memory.
    Pixels pixels(size.width(), size.height());
    const auto format =
        reader.imageFormat() == QImage::Format_RGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    QImage image(reinterpret_cast<uchar*>(pixels.cells.data()), size.width(), size.height(), format);
    if (!reader.read(&image) || image.size() != size) return {};
    image.convertTo(format);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::transform(row, row + pixels.width, &pixels.at(0, y), premultipliedPixel);
    }
    return pixels;
}

}  // namespace velko::host
