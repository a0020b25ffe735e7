#include "pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <memory>

namespace {

constexpr int kDesignSize = 32;

// A folder of the resources, whose file names Qt lists without a look at each file.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

// The drawings of one picture by their size, found in the resources when a size other
// than the design's is first asked for.
class Drawings {
public:
    explicit Drawings(QString name) : name_(std::move(name)) {}

    // The file that draws a picture of side pixels.
    QString For(int side)
    {
        if (side == kDesignSize) return Design();
        const std::map<int, QString>& files = All();
        const auto larger = files.lower_bound(side);
        return larger != files.end() ? larger->second : files.rbegin()->second;
    }

    QList<QSize> Sizes()
    {
        QList<QSize> sizes;
        for (const auto& [side, file] : All()) sizes.append({side, side});
        return sizes;
    }

    // The pixmaps made so far, by size and mode: a button draws its picture at each paint.
    QHash<QPair<QSize, int>, QPixmap> made;

private:
    QString Design() const { return QStringLiteral(":/icons/") + name_ + QStringLiteral(".png"); }

    const std::map<int, QString>& All()
    {
        if (!scanned_) {
            scanned_ = true;
            files_[kDesignSize] = Design();
            const QString prefix = name_ + u'-';
            const QString suffix = QStringLiteral(".png");
            for (const QString& file : ResourceFolder(QStringLiteral(":/icons")).children()) {
                if (!file.startsWith(prefix) || !file.endsWith(suffix)) continue;
                bool number = false;
                const int side =
                    QStringView(file).sliced(prefix.size()).chopped(suffix.size()).toInt(&number);
                if (number && side != kDesignSize)
                    files_.emplace(side, QStringLiteral(":/icons/") + file);
            }
        }
        return files_;
    }

    QString name_;
    bool scanned_ = false;
    std::map<int, QString> files_;
};

class PictureEngine : public QIconEngine {
public:
    // offered: the sizes that the icon reports as its own (to a window manager that takes
    // every one of them), in pixels at a device pixel ratio of 1; none: every drawing.
    PictureEngine(QString name, QList<int> offered)
        : drawings_(std::make_shared<Drawings>(std::move(name))), offered_(std::move(offered))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override
    {
        if (size.isEmpty()) return {};
        QPixmap& picture = drawings_->made[{size, int(mode)}];
        if (!picture.isNull()) return picture;
        // Named as what it is, the file skips the look through every image format for it.
        if (!picture.load(drawings_->For(std::max(size.width(), size.height())), "PNG")) return {};
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return size;
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        if (offered_.isEmpty()) return drawings_->Sizes();
        QList<QSize> sizes;
        const qreal ratio = qApp->devicePixelRatio();
        for (const int side : offered_) {
            const int pixels = qRound(side * ratio);
            sizes.append({pixels, pixels});
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QString key() const override { return QStringLiteral("CorvanePicture"); }

private:
    std::shared_ptr<Drawings> drawings_; // shared by the copies of an icon
    QList<int> offered_;
};

} // namespace

QIcon DesignPicture(const QString& name) { return QIcon(new PictureEngine(name, {})); }

QIcon WindowPicture(const QString& name)
{
    // X11 hands the window manager every size the icon names, each read as the window
    // starts: a title bar's and a task switcher's. The manager scales them for the rest.
    return QIcon(new PictureEngine(name, {16, 32}));
}
