/*
 * Turns a file or a ready image into a shared picture; both ways end in setImage, which converts
 * the pixels, builds the pixmap from them and marks the picture loaded.
 */
#include "Picture.h"

namespace plat {

namespace {
// Every exact white pixel becomes fully transparent; nothing near white does.
QImage maskWhite(const QImage& src) {
    // Without premultiplying, one compare tests alpha and colour together: opaque white matches,
    // half-transparent white (0x80FFFFFF) stays.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == 0xFFFFFFFFu) line[x] = 0;
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

std::shared_ptr<Picture> Picture::load(const QString& path, bool whiteTransparent) {
    auto p = std::make_shared<Picture>();
    p->path_ = path;
    p->transparent_ = whiteTransparent;
    p->reload();
    return p;
}

std::shared_ptr<Picture> Picture::fromImage(const QImage& img, bool whiteTransparent) {
    auto p = std::make_shared<Picture>();
    p->transparent_ = whiteTransparent;
    p->setImage(img);
    return p;
}

bool Picture::reload() {
    // A loaded picture is not read again, and one without a path, as fromImage makes, has no file
    // to try.
    if (loaded_) return true;
    if (path_.isEmpty()) return false;
    QImage img(path_);
    if (img.isNull()) return false;
    setImage(img);
    return loaded_;
}

int Picture::Width() const { return img_.width(); }
int Picture::Height() const { return img_.height(); }

void Picture::setImage(QImage img) {
    // Only fromImage can bring a null image here; its picture then stays unloaded.
    if (img.isNull()) return;
    img_ = transparent_ ? maskWhite(img)
                        : img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    pix_ = QPixmap::fromImage(img_);
    loaded_ = true;
}

} // namespace plat
