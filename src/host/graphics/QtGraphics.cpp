#include "host/graphics/QtGraphics.h"

#include <png.h>
#include <QFont>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "host/graphics/RowReducer.h"

namespace velko::host {
namespace {

/// Characters are taken at this size, at which nothing of their form is rounded away.
constexpr int REFERENCE_SIZE = 256;
/// A page read in bands holds this many rows of it at a time.
constexpr int BAND_ROWS = 64;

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

bool stopped(const Reading& reading) {
    return reading.stop && reading.stop->load(std::memory_order_relaxed);
}

Pixels decodeWithQt(const std::filesystem::path& file) {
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

Pixels reduce(const Pixels& pixels, const Reading& reading) {
    if (pixels.cells.empty()) return {};
    RowReducer reducer(pixels.width, pixels.height, reading.scale);
    for (int y = 0; y < pixels.height; ++y) {
        if (stopped(reading)) return {};
        reducer.add({&pixels.at(0, y), static_cast<std::size_t>(pixels.width)});
    }
    return reducer.take();
}

void premultiplyRow(std::span<Rgba> row) {
    for (Rgba& pixel : row) {
        if (pixel.alpha == 0xFF) continue;
        const auto times = [alpha = pixel.alpha](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {times(pixel.red), times(pixel.green), times(pixel.blue), pixel.alpha};
    }
}

/// A PNG file, read with the decoder's own library so that its rows can be shrunk as they come.
class PngRows {
public:
    explicit PngRows(const std::filesystem::path& file)
        : _file(std::fopen(file.c_str(), "rb"), &std::fclose) {
        if (!_file) return;
        std::array<png_byte, 8> signature{};
        if (std::fread(signature.data(), 1, signature.size(), _file.get()) != signature.size() ||
            png_sig_cmp(signature.data(), 0, signature.size()) != 0)
            return;
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (_png) _info = png_create_info_struct(_png);
    }
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows() { png_destroy_read_struct(&_png, &_info, nullptr); }

    bool isPng() const { return _info != nullptr; }

    /// Empty where the file is damaged.
    Pixels reduced(RowReducer& reducer, std::vector<Rgba>& row, const Reading& reading) {
        // Nothing that needs destroying is made below: libpng leaves by a long jump on a fault.
        if (setjmp(png_jmpbuf(_png))) return {};
        for (int y = 0; y < _height; ++y) {
            if (stopped(reading)) return {};
            png_read_row(_png, reinterpret_cast<png_bytep>(row.data()), nullptr);
            premultiplyRow(row);
            reducer.add(row);
        }
        return reducer.take();
    }

    /// False where the file is damaged or the reading stopped.
    bool inBands(Pixels& band, const Reading& reading) {
        // As above: nothing that needs destroying is made below.
        if (setjmp(png_jmpbuf(_png))) return false;
        for (int top = 0; top < _height; top += band.height) {
            if (stopped(reading)) return false;
            const int rows = std::min(band.height, _height - top);
            for (int y = 0; y < rows; ++y) {
                png_read_row(_png, reinterpret_cast<png_bytep>(&band.at(0, y)), nullptr);
                premultiplyRow({&band.at(0, y), static_cast<std::size_t>(band.width)});
            }
            if (rows < band.height) {
                band.cells.resize(static_cast<std::size_t>(rows) * band.width);
                band.height = rows;
            }
            reading.bands(band, top);
        }
        return true;
    }

    /// Reads the header and sets the rows up as straight RGBA of 8 bits. False where they cannot be, or where
    /// the file is interlaced and so cannot be read a row at a time.
    bool readHeader() {
        if (setjmp(png_jmpbuf(_png))) return false;
        png_init_io(_png, _file.get());
        png_set_sig_bytes(_png, 8);
        png_read_info(_png, _info);
        const png_byte type = png_get_color_type(_png, _info);
        png_set_expand(_png);
        png_set_strip_16(_png);
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(_png);
        png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        if (png_set_interlace_handling(_png) != 1) return false;
        png_read_update_info(_png, _info);
        _width = static_cast<int>(png_get_image_width(_png, _info));
        _height = static_cast<int>(png_get_image_height(_png, _info));
        return png_get_rowbytes(_png, _info) == _width * sizeof(Rgba);
    }

    int width() const { return _width; }
    int height() const { return _height; }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _file;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    int _width = 0;
    int _height = 0;
};

/// Hands the file's pixels over a band of rows at a time, and holds no more than one band.
std::optional<Pixels> decodePngInBands(const std::filesystem::path& file, const Reading& reading) {
    PngRows png(file);
    if (!png.isPng() || !png.readHeader()) return std::nullopt;
    Pixels band(png.width(), std::min(png.height(), BAND_ROWS));
    if (!png.inBands(band, reading)) return Pixels{};
    Pixels size;
    size.width = png.width();
    size.height = png.height();
    return size;
}

/// Holds one row of the file and the reduced picture, or a band of it where it is read in bands, never the
/// whole of the file's pixels.
std::optional<Pixels> decodeReducedPng(const std::filesystem::path& file, const Reading& reading) {
    PngRows png(file);
    if (!png.isPng() || !png.readHeader()) return std::nullopt;
    RowReducer reducer(png.width(), png.height(), reading.scale, BAND_ROWS, reading.bands);
    std::vector<Rgba> row(png.width());
    return png.reduced(reducer, row, reading);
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

Pixels QtGraphics::decode(const std::filesystem::path& file, const Reading& reading) {
    const bool whole = reading.scale >= 1;
    if (whole && reading.bands) {
        if (std::optional<Pixels> size = decodePngInBands(file, reading)) return std::move(*size);
    }
    if (!whole) {
        if (std::optional<Pixels> reduced = decodeReducedPng(file, reading)) return std::move(*reduced);
    }
    Pixels pixels = whole ? decodeWithQt(file) : reduce(decodeWithQt(file), reading);
    if (!reading.bands || pixels.cells.empty()) return pixels;
    // A file that is not read a row at a time goes over as one band.
    reading.bands(pixels, 0);
    Pixels size;
    size.width = pixels.width;
    size.height = pixels.height;
    return size;
}

}  // namespace velko::host
