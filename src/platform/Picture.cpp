#include "Picture.h"

namespace plat {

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
    p->loaded_ = !img.isNull();
    return p;
}

bool Picture::reload() { return loaded_; }
int Picture::Width() const { return img_.width(); }
int Picture::Height() const { return img_.height(); }
void Picture::setImage(QImage img) { img_ = std::move(img); }

} // namespace plat
