#pragma once
// Pictures loaded from BMP/PNG files, shared by every control that shows them.
// Identity matters: game code compares `cnv->Backdrop == wel->Image` to know a state.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

namespace plat {

class Picture {
public:
    // Loads `path`; with whiteTransparent every exact (255,255,255) pixel becomes transparent.
    // A failed load still gives a picture (isLoaded() false) that draws a visible placeholder;
    // reload() may fill the same object later.
    static std::shared_ptr<Picture> load(const QString& path, bool whiteTransparent);
    // A picture drawn in code (tests, generated placeholders).
    static std::shared_ptr<Picture> fromImage(const QImage& img, bool whiteTransparent = false);

    bool reload(); // tries the file again; true when now loaded
    bool isLoaded() const { return loaded_; }
    bool whiteTransparent() const { return transparent_; }
    int Width() const;
    int Height() const;
    const QPixmap& pixmap() const { return pix_; }
    const QImage& image() const { return img_; }
    QString path() const { return path_; }

private:
    QString path_;
    bool transparent_ = false;
    bool loaded_ = false;
    QImage img_;
    QPixmap pix_;
    void setImage(QImage img);
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace plat
